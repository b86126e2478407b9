// The gallery's rainbow ball run, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): its description (root "TWordsDesc"), resource script and one picture
// (the window's back among its looks).
// - rainbow_gallery: a diamond of sixteen coloured points in seven rows, each tied to the two
//   below it by a bar that stands along the link (open) or across it (blocked); a click turns a
//   bar. The start button at the bottom right plays a glint over the upper rows and drops the
//   ball, which rolls down the open bars; the first seven points it reaches must run red,
//   orange, yellow, green, light blue, blue, violet (the strip at the right shows the order).
//   A wrong run deals a new board and opens the play screen's "WrongDialog".
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;
constexpr int kPoint = 32;
constexpr int kBarW = 46;
constexpr int kBarH = 12;
constexpr int kBall = 26;
constexpr int kButtonW = 88;
constexpr int kButtonH = 44;
constexpr int kStripW = 40;
constexpr int kStripH = 7 * 30 + 10;
constexpr int kColours = 7;
constexpr std::uint32_t kColour[kColours] = {0xe04038, 0xf08a28, 0xf0d838, 0x48b850, 0x48b8e0, 0x3858d8, 0x9048c8};

const int kPointsY = kHeight;
const int kPartsY = kPointsY + 2 * kPoint;

void PointLook(Canvas& c, float x0, float y0, std::uint32_t colour, bool passed)
{
    const float cx = x0 + kPoint / 2.0f, cy = y0 + kPoint / 2.0f;
    Disc(c, cx, cy, 15.0f, Hex(passed ? 0xfff6c0 : 0x101010));
    Disc(c, cx, cy, passed ? 11.5f : 13.0f, Hex(colour));
    Disc(c, cx - 3.5f, cy - 3.5f, 3.5f, Hex(0xffffff, 0.5f));
}

void BarLook(Canvas& c, float x0, float y0, bool lit)
{
    Box(c, x0 + 1, y0 + 1, x0 + kBarW - 1, y0 + kBarH - 1, 5.0f, Hex(0x1a1410));
    Box(c, x0 + 3, y0 + 3, x0 + kBarW - 3, y0 + kBarH - 3, 3.0f, Hex(lit ? 0xf0d8a0 : 0xb08858));
}

void ButtonLook(Canvas& c, float x0, float y0, int look)
{
    const std::uint32_t plate[3] = {0x3c5a78, 0x4e76a0, 0x2a405a};
    Box(c, x0 + 2, y0 + 2, x0 + kButtonW - 2, y0 + kButtonH - 2, 10.0f, Hex(0x10141a));
    Box(c, x0 + 5, y0 + 5, x0 + kButtonW - 5, y0 + kButtonH - 5, 8.0f, Hex(plate[look]));
    const float cx = x0 + kButtonW / 2.0f, cy = y0 + kButtonH / 2.0f;
    const Rgba arrow = Hex(0xf4f0d8);
    Line(c, cx - 7.0f, cy - 10.0f, cx - 7.0f, cy + 10.0f, 2.5f, arrow);
    Line(c, cx - 7.0f, cy - 10.0f, cx + 11.0f, cy, 2.5f, arrow);
    Line(c, cx - 7.0f, cy + 10.0f, cx + 11.0f, cy, 2.5f, arrow);
}

std::string Settings()
{
    const char* const lines[] = {"start_point | 230 | 46",  "width | 110",           "height | 84",
                                 "max_count | 4",           "ball_start_speed | 60", "ball_max_speed | 320",
                                 "ball_acceleration | 260", "sound_win | snd_game_start", "sound_lose | snd_click",
                                 "line_1 | 0,1,1"};
    std::string out = "    <random_objects size=\"" + std::to_string(sizeof lines / sizeof lines[0]) + "\">";
    for (const char* line : lines)
        out += std::string("<action>") + line + "</action>";
    return out + "</random_objects>\n";
}

bool WriteRainbow(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_rainbow";
    const std::string game = "rainbow_gallery";
    Canvas picture(kWidth, kPartsY + kStripH + 4);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x1c2026));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x2c3440));
    // The diamond's shade under the board.
    Box(picture, 50, 24, 410, 322, 20, Hex(0x242a34));
    std::string res = Sprite(game, "spt_rainbow_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int k = 0; k < kColours; ++k)
        for (int passed = 0; passed < 2; ++passed) {
            PointLook(picture, static_cast<float>(k * kPoint), static_cast<float>(kPointsY + passed * kPoint), kColour[k],
                      passed == 1);
            res += Sprite(game, "spt_rainbow_point_" + std::to_string(k + 1) + (passed ? "_passed" : ""), k * kPoint,
                          kPointsY + passed * kPoint, kPoint, kPoint, kPoint / 2, kPoint / 2);
        }
    int x = 0;
    for (int lit = 0; lit < 2; ++lit) {
        BarLook(picture, static_cast<float>(x), static_cast<float>(kPartsY), lit == 1);
        res += Sprite(game, lit ? "spt_rainbow_bar_lit" : "spt_rainbow_bar", x, kPartsY, kBarW, kBarH, kBarW / 2, kBarH / 2);
        x += kBarW + 2;
    }
    Disc(picture, x + kBall / 2.0f, kPartsY + kBall / 2.0f, 12.5f, Hex(0x101010));
    Disc(picture, x + kBall / 2.0f, kPartsY + kBall / 2.0f, 11.0f, Hex(0xe8e8f0));
    Disc(picture, x + kBall / 2.0f - 3.0f, kPartsY + kBall / 2.0f - 3.0f, 3.5f, Hex(0xffffff));
    res += Sprite(game, "spt_rainbow_ball", x, kPartsY, kBall, kBall, kBall / 2, kBall / 2);
    x += kBall + 2;
    const char* const buttonLooks[3] = {"", "_over", "_pressed"};
    for (int look = 0; look < 3; ++look) {
        ButtonLook(picture, static_cast<float>(x), static_cast<float>(kPartsY), look);
        res += Sprite(game, std::string("spt_rainbow_start") + buttonLooks[look], x, kPartsY, kButtonW, kButtonH,
                      kButtonW / 2, kButtonH / 2);
        x += kButtonW + 2;
    }
    // The order of the colours, top to bottom.
    Box(picture, x, kPartsY, x + kStripW, kPartsY + kStripH, 8.0f, Hex(0x141820));
    for (int k = 0; k < kColours; ++k) {
        const float cy = kPartsY + 20.0f + 30.0f * static_cast<float>(k);
        Disc(picture, x + kStripW / 2.0f, cy, 11.0f, Hex(kColour[k]));
    }
    res += Sprite(game, "spt_rainbow_order", x, kPartsY, kStripW, kStripH, kStripW / 2, 0);

    std::string elements;
    for (int k = 0; k < kColours; ++k) {
        const std::string look = "spt_rainbow_point_" + std::to_string(k + 1);
        elements += Element(k + 1, k + 1, States({look, look, look + "_passed"}), -400.0f, -400.0f - 40.0f * k,
                            Text("user_sound1", "snd_hover"));
    }
    elements += Element(10, 10, States({"spt_rainbow_bar", "spt_rainbow_bar", "spt_rainbow_bar_lit"}), -400.0f, -800.0f,
                        Text("user_sound1", "snd_click") + "<cursor>spt_cursor_hand</cursor>");
    elements += Element(11, 11, States({"spt_rainbow_ball"}), -400.0f, -900.0f, "");
    elements += Element(20, 20,
                        States({"spt_rainbow_start", "spt_rainbow_start", "spt_rainbow_start_over", "spt_rainbow_start_pressed"}),
                        452.0f, 336.0f, Text("user_sound1", "snd_game_start") + "<cursor>spt_cursor_hand</cursor>");
    elements += Element(50, 50, States({"spt_rainbow_order"}), 468.0f, 40.0f, "");
    // The glint's layer stands at (512, 352) of the screen: moved to the board's upper rows, its turning
    // square within the window.
    const std::string head = Settings() + "    <fire_anim>timing_glow</fire_anim>\n    " +
                             Point("fire_position", 230.0f + 256.0f - 512.0f - 256.0f, 106.0f + 160.0f - 352.0f - 160.0f) +
                             "\n    <steam_def_anim>WrongDialog</steam_def_anim>\n";
    const std::string desc = Description(
        tool,
        "The gallery's rainbow ball run: the colours 1 to 7 (mutex 1 to 7, look 1 a point, 2 a passed one), the bar "
        "(mutex 10, look 2 under the pointer), the ball (11), the start button (20, looks 1 idle, 2 over, 3 pressed) "
        "and the colours' order (50, drawn last); the settings in random_objects: the top point, the lattice's width "
        "and height, four points in the middle column, the ball's speeds, the sounds and the top point's fixed "
        "layout (its left bar blocked, its right one open); the start movie fire_anim at fire_position; WrongDialog "
        "after a lost run",
        game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's rainbow ball run: the back, points, bars, ball and button",
                     res, desc);
}

} // namespace

bool WriteRainbowGames(const std::filesystem::path& folder)
{
    return WriteRainbow(folder);
}
