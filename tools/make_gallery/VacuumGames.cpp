// The gallery's vacuum gun, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x 384
// at (256, 160): its description (root "TWordsDesc"), resource script and one picture of looks.
// - vacuum_gallery: a gun at the bottom middle turns toward the pointer and locks onto one of
//   three rings of six balls (red, green, blue) that turn a radian a second, up left, up and up
//   right of it. The disc in a ring's middle shows the colour it wants; a press while a ball of
//   that colour sits at the nozzle sucks it in, and the bar at the right fills by a sixth; a
//   press on another colour starts every ring over and opens the play screen's "WrongDialog".
//   Every press gives every ball another colour. Two balls from each ring fill the bar and open
//   "VacuumWinDialog", whose close wins.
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
constexpr int kBall = 32;
constexpr int kRingLook = 128;
constexpr int kGunW = 128;
constexpr int kGunH = 48;
constexpr float kGunX = 256.0f;
constexpr float kGunY = 336.0f;
// The rings' reach from the gun, the balls' from a ring's centre, the nozzle's from the gun.
constexpr float kRingReach = 170.0f;
constexpr float kBallReach = 44.0f;
constexpr float kPi = 3.1415927f;
constexpr std::uint32_t kColours[3] = {0xd84a3a, 0x4ab858, 0x3a78e0};
const char* const kColourNames[3] = {"red", "green", "blue"};
constexpr int kRingAngles[3] = {210, 270, 330};
constexpr int kBarW = 20;
constexpr int kBarH = 200;

const int kBallsY = kHeight;
const int kRingsY = kBallsY + kBall;
const int kGunY0 = kRingsY + 2 * kRingLook;
// Clear of the ring looks: a turned ring samples a texel past its own edge.
const int kBarX0 = 3 * kRingLook + 4;

void BallLook(Canvas& c, float x0, float y0, std::uint32_t colour)
{
    const float cx = x0 + kBall / 2.0f, cy = y0 + kBall / 2.0f;
    Disc(c, cx, cy, 14.0f, Hex(0x101010));
    Disc(c, cx, cy, 12.5f, Hex(colour));
    Disc(c, cx + 4.0f, cy - 4.0f, 4.0f, Hex(0xffffff, 0.6f));
}

// A ring's track about its middle, the wanted colour in the middle; lit brighter.
void RingLook(Canvas& c, float x0, float y0, std::uint32_t wanted, bool lit)
{
    const float cx = x0 + kRingLook / 2.0f, cy = y0 + kRingLook / 2.0f;
    Ring(c, cx, cy, kBallReach, 5.0f, Hex(lit ? 0xe8d8a0 : 0x8a8070));
    Ring(c, cx, cy, kBallReach, 2.5f, Hex(lit ? 0xfff4d0 : 0xb0a890));
    for (int s = 0; s < 6; ++s) {
        const float a = kPi / 3.0f * static_cast<float>(s);
        Line(c, cx + std::cos(a) * 20.0f, cy + std::sin(a) * 20.0f, cx + std::cos(a) * (kBallReach - 6.0f),
             cy + std::sin(a) * (kBallReach - 6.0f), 1.5f, Hex(lit ? 0xc8b888 : 0x6a6458));
    }
    Disc(c, cx, cy, 19.0f, Hex(lit ? 0xfff4d0 : 0x1a1814));
    Disc(c, cx, cy, 15.0f, Hex(wanted));
}

// The gun pointing right from its pivot at (24, 24): a round body, the barrel and its nozzle.
void GunLook(Canvas& c, float x0, float y0, bool lit)
{
    const float px = x0 + 24.0f, py = y0 + 24.0f;
    const Rgba metal = Hex(lit ? 0xd8dce8 : 0xa8acb8);
    Box(c, px, py - 9.0f, px + 92.0f, py + 9.0f, 4.0f, Hex(0x181a20));
    Box(c, px + 2.0f, py - 7.0f, px + 90.0f, py + 7.0f, 3.0f, metal);
    Box(c, px + 84.0f, py - 14.0f, px + 102.0f, py + 14.0f, 5.0f, Hex(0x181a20));
    Box(c, px + 86.0f, py - 12.0f, px + 100.0f, py + 12.0f, 4.0f, Hex(lit ? 0xf0c060 : 0xc89840));
    Disc(c, px, py, 23.0f, Hex(0x181a20));
    Disc(c, px, py, 20.0f, Hex(lit ? 0x8890a8 : 0x687088));
    Disc(c, px, py, 8.0f, metal);
}

bool WriteVacuum(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_vacuum";
    const std::string game = "vacuum_gallery";
    Canvas picture(kWidth, kGunY0 + kGunH);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x1c2228));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x283038));
    // The gun's stand under its pivot.
    Box(picture, kGunX - 40.0f, kGunY + 10.0f, kGunX + 40.0f, kGunY + 36.0f, 8.0f, Hex(0x181c20));
    std::string res = Sprite(game, "spt_vacuum_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int k = 0; k < 3; ++k) {
        BallLook(picture, static_cast<float>(k * kBall), static_cast<float>(kBallsY), kColours[k]);
        res += Sprite(game, std::string("spt_vacuum_ball_") + kColourNames[k], k * kBall, kBallsY, kBall, kBall,
                      kBall / 2, kBall / 2);
        for (int lit = 0; lit < 2; ++lit) {
            const int x = k * kRingLook, y = kRingsY + lit * kRingLook;
            RingLook(picture, static_cast<float>(x), static_cast<float>(y), kColours[k], lit == 1);
            res += Sprite(game, std::string("spt_vacuum_ring_") + kColourNames[k] + (lit ? "_lit" : ""), x, y, kRingLook,
                          kRingLook, kRingLook / 2, kRingLook / 2);
        }
    }
    for (int lit = 0; lit < 2; ++lit) {
        GunLook(picture, static_cast<float>(lit * kGunW), static_cast<float>(kGunY0), lit == 1);
        res += Sprite(game, lit ? "spt_vacuum_gun_lit" : "spt_vacuum_gun", lit * kGunW, kGunY0, kGunW, kGunH, 24, 24);
    }
    // The bar's frame and its fill, a gradient from the bottom.
    Box(picture, kBarX0, kRingsY, kBarX0 + kBarW + 8, kRingsY + kBarH + 8, 5.0f, Hex(0x101418));
    Box(picture, kBarX0 + 3, kRingsY + 3, kBarX0 + kBarW + 5, kRingsY + kBarH + 5, 3.0f, Hex(0x3a4048));
    res += Sprite(game, "spt_vacuum_bar_frame", kBarX0, kRingsY, kBarW + 8, kBarH + 8, 0, 0);
    const int fillX = kBarX0 + kBarW + 16;
    for (int y = 0; y < kBarH; ++y) {
        const float t = static_cast<float>(y) / static_cast<float>(kBarH);
        const Rgba col{0.95f - 0.5f * t, 0.75f + 0.15f * t, 0.25f + 0.2f * t, 1.0f};
        picture.FillColor(static_cast<float>(fillX), static_cast<float>(kRingsY + y), static_cast<float>(fillX + kBarW),
                          static_cast<float>(kRingsY + y + 1), [](float, float) { return -1.0f; }, col);
    }
    res += Sprite(game, "spt_vacuum_bar", fillX, kRingsY, kBarW, kBarH, 0, 0);

    std::string elements = Element(90, 0, States({"spt_vacuum_back"}), 0, 0, "");
    elements += Element(91, 0, States({"spt_vacuum_bar_frame"}), 470.0f, 70.0f, "");
    elements += Element(92, 400, States({"spt_vacuum_bar"}), 474.0f, 74.0f, Tag("brush", 1));
    // The ball kinds stand off the field: they are never drawn nor found under the pointer.
    for (int k = 0; k < 3; ++k)
        elements += Element(k + 1, k + 1, States({std::string("spt_vacuum_ball_") + kColourNames[k]}), -400.0f,
                            -400.0f - 40.0f * static_cast<float>(k), "<min_length>" + Num(kBallReach) + "</min_length>");
    for (int r = 0; r < 3; ++r) {
        const std::string ring = std::string("spt_vacuum_ring_") + kColourNames[r];
        elements += Element(101 + r, 101 + r, States({ring, ring, ring + "_lit"}), kGunX, kGunY,
                            Tag("first_angle", kRingAngles[r]) + "<min_length>" + Num(kRingReach) + "</min_length>" +
                                Tag("first_state", 6) + Tag("paint", r + 1) + Tag("sequence", 2) +
                                "<cursor>spt_cursor_hand</cursor>");
    }
    elements += Element(300, 300, States({"spt_vacuum_gun", "spt_vacuum_gun", "spt_vacuum_gun_lit"}), kGunX, kGunY,
                        "<max_height>" + Num(kRingReach - kBallReach) + "</max_height><min_height>90</min_height>" +
                            Text("user_sound1", "snd_game_start") + Text("user_sound2", "snd_hover"));
    const std::string head = "    <step>1</step>\n    <min_time_limit>3</min_time_limit>\n"
                             "    <steam_def_anim>VacuumWinDialog</steam_def_anim>\n    <fire_anim>WrongDialog</fire_anim>\n";
    const std::string desc = Description(
        tool,
        "The gallery's vacuum gun: scenery (mutex 0) the back 90 and the bar's frame 91; the bar 92 (mutex 400, "
        "brush 1: it fills from the bottom); ball kinds 1 red, 2 green, 3 blue (mutex 1 to 3, min_length their "
        "distance from a ring's centre); rings 101 to 103 (mutex 101 to 103, first_angle and min_length where each "
        "lies from the gun, first_state 6 balls, paint the wanted kind, sequence 2 balls needed); the gun 300 "
        "(mutex 300, max_height its nozzle, min_height how far a sucked ball flies back). step 1: the rings turn a "
        "radian a second; min_time_limit 3 s between re-deals when no ring shows its colour; VacuumWinDialog opens "
        "when the bar is full, WrongDialog after a wrong ball",
        game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's vacuum gun: the back, balls, rings, gun and bar", res,
                     desc);
}

} // namespace

bool WriteVacuumGames(const std::filesystem::path& folder)
{
    return WriteVacuum(folder);
}
