// The gallery's colour gun, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x 384
// at (256, 160): its description (root "TWordsDesc"), resource script and one picture of looks.
// - color_gun_gallery: four targets in a row at the top, each ringed in the colour it takes; a
//   gun at the bottom middle turns toward the pointer once the start button at the bottom left
//   is pressed. A press fires the loaded ball (red, green, blue or yellow; the next one waits
//   beside the gun); a ball on the target of its colour adds 4 s and fills the bar at the right
//   by a sixth, one on another target (or the time, 40 s, run out) loses the attempt and opens
//   the play screen's "WrongDialog". Six right hits win.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;
constexpr int kBall = 28;
constexpr int kTarget = 72;
constexpr int kGunW = 64;
constexpr int kGunH = 96;
// The gun's pivot within its look, and on the field.
constexpr int kPivotY = 64;
constexpr float kGunX = 256.0f;
constexpr float kGunY = 300.0f;
constexpr int kButtonW = 96;
constexpr int kButtonH = 48;
constexpr int kBarW = 20;
constexpr int kBarH = 240;
constexpr int kColours = 4;
constexpr std::uint32_t kColour[kColours] = {0xd84a3a, 0x4ab858, 0x3a78e0, 0xe8c838};
const char* const kColourName[kColours] = {"red", "green", "blue", "yellow"};
constexpr float kTargetX[kColours] = {70.0f, 180.0f, 290.0f, 400.0f};
constexpr float kTargetY = 92.0f;

const int kBallsY = kHeight;
const int kTargetsY = kBallsY + kBall;
const int kButtonsY = kTargetsY + 2 * kTarget;
const int kGunY0 = kButtonsY + kButtonH;
const int kBarX0 = 4 * kButtonW + 8;

void BallLook(Canvas& c, float x0, float y0, std::uint32_t colour)
{
    const float cx = x0 + kBall / 2.0f, cy = y0 + kBall / 2.0f;
    Disc(c, cx, cy, 12.5f, Hex(0x101010));
    Disc(c, cx, cy, 11.0f, Hex(colour));
    Disc(c, cx + 3.5f, cy - 3.5f, 3.5f, Hex(0xffffff, 0.6f));
}

// A round target ringed in the colour it takes; the flash is lit white.
void TargetLook(Canvas& c, float x0, float y0, std::uint32_t colour, bool flash)
{
    const float cx = x0 + kTarget / 2.0f, cy = y0 + kTarget / 2.0f;
    Disc(c, cx, cy, 34.0f, Hex(0x141414));
    Disc(c, cx, cy, 31.0f, Hex(flash ? 0xfff8e0 : colour));
    Disc(c, cx, cy, 22.0f, Hex(flash ? 0xffffff : 0xf0ece0));
    Disc(c, cx, cy, 14.0f, Hex(flash ? 0xfff8e0 : colour));
    Disc(c, cx, cy, 6.0f, Hex(flash ? 0xffffff : 0x202020));
}

// The start button: a rounded plate with a play arrow; over, held and pressed looks.
void ButtonLook(Canvas& c, float x0, float y0, int look)
{
    const std::uint32_t plate[4] = {0x3c6a3c, 0x4e8c4e, 0x2c502c, 0x505850};
    Box(c, x0 + 2, y0 + 2, x0 + kButtonW - 2, y0 + kButtonH - 2, 10.0f, Hex(0x101410));
    Box(c, x0 + 5, y0 + 5, x0 + kButtonW - 5, y0 + kButtonH - 5, 8.0f, Hex(plate[look]));
    const float cx = x0 + kButtonW / 2.0f, cy = y0 + kButtonH / 2.0f;
    const Rgba arrow = Hex(look == 3 ? 0x9aa29a : 0xf4f0d8);
    Line(c, cx - 8.0f, cy - 11.0f, cx - 8.0f, cy + 11.0f, 2.5f, arrow);
    Line(c, cx - 8.0f, cy - 11.0f, cx + 12.0f, cy, 2.5f, arrow);
    Line(c, cx - 8.0f, cy + 11.0f, cx + 12.0f, cy, 2.5f, arrow);
}

// The gun pointing up from its pivot: a round base and the barrel.
void GunLook(Canvas& c, float x0, float y0)
{
    const float px = x0 + kGunW / 2.0f, py = y0 + kPivotY;
    Box(c, px - 10.0f, py - 58.0f, px + 10.0f, py, 4.0f, Hex(0x181a20));
    Box(c, px - 8.0f, py - 56.0f, px + 8.0f, py - 2.0f, 3.0f, Hex(0xa8acb8));
    Box(c, px - 13.0f, py - 62.0f, px + 13.0f, py - 48.0f, 4.0f, Hex(0xc89840));
    Disc(c, px, py, 26.0f, Hex(0x181a20));
    Disc(c, px, py, 23.0f, Hex(0x687088));
    Disc(c, px, py, 9.0f, Hex(0xd8dce8));
}

bool WriteColorGun(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_color_gun";
    const std::string game = "color_gun_gallery";
    Canvas picture(kWidth, kGunY0 + kGunH);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x1e2424));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x2a3434));
    // The time's plate at the top middle and the gun's stand.
    Box(picture, 206, 22, 306, 60, 8, Hex(0x141a1a));
    Box(picture, kGunX - 44.0f, kGunY + 12.0f, kGunX + 44.0f, kGunY + 40.0f, 8.0f, Hex(0x161c1c));
    std::string res = Sprite(game, "spt_color_gun_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int k = 0; k < kColours; ++k) {
        BallLook(picture, static_cast<float>(k * kBall), static_cast<float>(kBallsY), kColour[k]);
        res += Sprite(game, std::string("spt_color_gun_ball_") + kColourName[k], k * kBall, kBallsY, kBall, kBall, kBall / 2,
                      kBall / 2);
        for (int flash = 0; flash < 2; ++flash) {
            const int x = k * kTarget, y = kTargetsY + flash * kTarget;
            TargetLook(picture, static_cast<float>(x), static_cast<float>(y), kColour[k], flash == 1);
            res += Sprite(game, std::string("spt_color_gun_target_") + kColourName[k] + (flash ? "_flash" : ""), x, y, kTarget,
                          kTarget, kTarget / 2, kTarget / 2);
        }
    }
    const char* const buttonLooks[4] = {"", "_over", "_held", "_pressed"};
    for (int look = 0; look < 4; ++look) {
        ButtonLook(picture, static_cast<float>(look * kButtonW), static_cast<float>(kButtonsY), look);
        res += Sprite(game, std::string("spt_color_gun_start") + buttonLooks[look], look * kButtonW, kButtonsY, kButtonW,
                      kButtonH, kButtonW / 2, kButtonH / 2);
    }
    GunLook(picture, 0.0f, static_cast<float>(kGunY0));
    res += Sprite(game, "spt_color_gun_gun", 0, kGunY0, kGunW, kGunH, kGunW / 2, kPivotY);
    // The bar's frame and its fill, a gradient from the bottom.
    Box(picture, kBarX0, kButtonsY, kBarX0 + kBarW + 8, kButtonsY + kBarH + 8, 5.0f, Hex(0x101418));
    Box(picture, kBarX0 + 3, kButtonsY + 3, kBarX0 + kBarW + 5, kButtonsY + kBarH + 5, 3.0f, Hex(0x3a4048));
    res += Sprite(game, "spt_color_gun_bar_frame", kBarX0, kButtonsY, kBarW + 8, kBarH + 8, 0, 0);
    const int fillX = kBarX0 + kBarW + 16;
    for (int y = 0; y < kBarH; ++y) {
        const float t = static_cast<float>(y) / static_cast<float>(kBarH);
        const Rgba col{0.95f - 0.55f * t, 0.55f + 0.35f * t, 0.2f + 0.1f * t, 1.0f};
        picture.FillColor(static_cast<float>(fillX), static_cast<float>(kButtonsY + y), static_cast<float>(fillX + kBarW),
                          static_cast<float>(kButtonsY + y + 1), [](float, float) { return -1.0f; }, col);
    }
    res += Sprite(game, "spt_color_gun_bar", fillX, kButtonsY, kBarW, kBarH, 0, 0);

    std::string elements = Element(90, 0, States({"spt_color_gun_back"}), 0, 0, "");
    elements += Element(91, 0, States({"spt_color_gun_bar_frame"}), 470.0f, 76.0f, "");
    elements += Element(92, 2, States({"spt_color_gun_bar"}), 474.0f, 80.0f, "");
    // The ball colours stand off the field: they are never drawn nor hit.
    for (int k = 0; k < kColours; ++k)
        elements += Element(10 + k, 10 + k, States({std::string("spt_color_gun_ball_") + kColourName[k]}), -400.0f,
                            -400.0f - 40.0f * static_cast<float>(k), "");
    for (int k = 0; k < kColours; ++k) {
        const std::string look = std::string("spt_color_gun_target_") + kColourName[k];
        elements += Element(50 + k, 50 + k, States({look, look, look + "_flash"}), kTargetX[k], kTargetY,
                            Tag("need_state", 10 + k) + Text("user_sound1", "snd_game_start") +
                                Text("user_sound2", "snd_click") + Text("particle_fx", "dialog_sparkle"));
    }
    elements += Element(3, 3,
                        States({"spt_color_gun_start", "spt_color_gun_start", "spt_color_gun_start_over",
                                "spt_color_gun_start_held", "spt_color_gun_start_pressed"}),
                        70.0f, 334.0f, Text("user_sound1", "snd_click") + "<cursor>spt_cursor_hand</cursor>");
    elements += Element(1, 1, States({"spt_color_gun_gun"}), kGunX, kGunY,
                        Points({{0.0f, -56.0f}, {-46.0f, 12.0f}}) + "<min_length>520</min_length>" +
                            Text("user_sound2", "snd_hover"));
    const std::string head = "    <time_spawn_period>40</time_spawn_period>\n    <prompt_life_time>4</prompt_life_time>\n"
                             "    <time_gun_spawn>0.3</time_gun_spawn>\n    <max_count>6</max_count>\n"
                             "    <fire_anim>fnt_main</fire_anim>\n    " +
                             Point("fire_position", 256, 30) +
                             "\n    <random_objects size=\"1\"><action>wrong_shot_dialog_name | WrongDialog</action>"
                             "</random_objects>\n";
    const std::string desc = Description(
        tool,
        "The gallery's colour gun: scenery (mutex 0) the back 90 and the bar's frame 91; the level bar 92 (mutex 2); "
        "ball colours 10 red, 11 green, 12 blue, 13 yellow (mutex 10 to 13); targets 50 to 53 (mutex 50 to 53, "
        "need_state the colour each takes, look 2 the blink); the start button 3 (mutex 3, looks 1 idle, 2 over, 3 "
        "held, 4 pressed); the gun 1 (mutex 1, Points the muzzle and the next ball, min_length the balls' speed). "
        "time_spawn_period 40 s an attempt, prompt_life_time 4 s a hit, time_gun_spawn 0.3 s between shots, "
        "max_count 6 hits; the time in fire_anim's font at fire_position; WrongDialog after a lost attempt",
        game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's colour gun: the back, balls, targets, button, gun and bar",
                     res, desc);
}

} // namespace

bool WriteColorGunGames(const std::filesystem::path& folder)
{
    return WriteColorGun(folder);
}
