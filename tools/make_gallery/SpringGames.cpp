// The gallery's springs and weights, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): its description (root "TWordsDesc"), resource script and one picture
// of its looks.
// - springs_gallery: three springs lying in rows, each with a weight at its end (the heavier the
//   weight, the faster its spring stretches). A spring's number is how far it stretches. Two
//   springs clicked change rows; the check button stretches them all, and the puzzle is solved
//   when every spring arrives at once.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <filesystem>
#include <string>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;
constexpr int kCoil = 80;     // a spring's picture at length 1
constexpr int kCoilHigh = 44;
constexpr int kWeight = 48;
constexpr int kButtonW = 120;
constexpr int kButtonH = 56;
constexpr float kLeft = 40.0f;
constexpr float kRowTop = 70.0f;
constexpr float kRowStep = 95.0f;

// Each spring stretches from length 1 to its own; with its weight's rate they all arrive after
// the same 40.5 steps of 1/60 s exactly when spring k hangs in row k: each moves over 2
// hundredths a step, so that all of them pass their lengths on the same step.
struct TSpring
{
    int digit;
    float to;
};
const TSpring kSprings[3] = {{2, 2.0f}, {3, 2.5f}, {4, 3.0f}};
const float kWeightRates[3] = {788.889f, 1233.333f, 1677.778f};
// The spring first in each row.
const int kStartRow[3] = {2, 0, 1};

void CoilLook(Canvas& c, float x0, float y0, int digit, int look)
{
    const Rgba wire = look == 3 ? Hex(0xf0c040) : look == 2 ? Hex(0xd8d8e0) : Hex(0xa0a0b0);
    Box(c, x0, y0 + kCoilHigh / 2.0f - 3, x0 + 6, y0 + kCoilHigh / 2.0f + 3, 2, Hex(0x504840));
    for (int k = 0; k < 5; ++k) {
        const float x = x0 + 6.0f + 14.0f * static_cast<float>(k);
        Line(c, x, y0 + 4, x + 7, y0 + kCoilHigh - 4, 2.5f, wire);
        Line(c, x + 7, y0 + kCoilHigh - 4, x + 14, y0 + 4, 2.5f, wire);
    }
    Digit(c, x0 + 30.0f, y0 + 11.0f, 22.0f, digit, look == 3 ? Hex(0xfff0b0) : Hex(0x70d0ff));
}

void WeightLook(Canvas& c, float x0, float y0, int n)
{
    const float r = 12.0f + 4.0f * static_cast<float>(n);
    Box(c, x0, y0 + kWeight / 2.0f - 2, x0 + 6, y0 + kWeight / 2.0f + 2, 1, Hex(0x504840));
    Disc(c, x0 + 6 + r, y0 + kWeight / 2.0f, r, Hex(0x303438));
    Disc(c, x0 + 6 + r, y0 + kWeight / 2.0f, r - 3, Hex(0x6a7078));
    Digit(c, x0 + r - 1.0f, y0 + kWeight / 2.0f - 8.0f, 16.0f, n, Hex(0xf8ecd0));
}

void ButtonLook(Canvas& c, float x0, float y0, int look)
{
    Box(c, x0 + 2, y0 + 2, x0 + kButtonW - 2, y0 + kButtonH - 2, 12, Hex(0x1a1412));
    Box(c, x0 + 5, y0 + 5, x0 + kButtonW - 5, y0 + kButtonH - 5, 10,
        look == 3 ? Hex(0x408040) : look == 2 ? Hex(0x70c070) : Hex(0x50a050));
    // A tick.
    Line(c, x0 + 44, y0 + 28, x0 + 56, y0 + 40, 4, Hex(0xf8ecd0));
    Line(c, x0 + 56, y0 + 40, x0 + 78, y0 + 16, 4, Hex(0xf8ecd0));
}

} // namespace

bool WriteSpringGames(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_springs";
    const std::string game = "springs_gallery";
    const int looksTop = kHeight;
    Canvas picture(kWidth, kHeight + 3 * kCoilHigh + kWeight + kButtonH);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x24282c));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x34383c));
    // The wall the springs hang from, and each row's groove.
    Box(picture, 26, 40, kLeft, kRowTop + 2 * kRowStep + 70, 3, Hex(0x6a5a48));
    for (int r = 0; r < 3; ++r) {
        const float y = kRowTop + kRowStep * static_cast<float>(r) + kCoilHigh / 2.0f;
        Box(picture, kLeft, y + 26, 400, y + 30, 2, Hex(0x2a2e32));
    }
    std::string res = Sprite(game, "spt_springs_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int s = 0; s < 3; ++s)
        for (int look = 1; look <= 3; ++look) {
            const int x = (look - 1) * (kCoil + 4);
            const int y = looksTop + s * kCoilHigh;
            CoilLook(picture, static_cast<float>(x), static_cast<float>(y), kSprings[s].digit, look);
            res += Sprite(game, "spt_springs_coil_" + std::to_string(s) + "_" + std::to_string(look), x, y, kCoil, kCoilHigh, 0,
                          kCoilHigh / 2);
        }
    for (int w = 0; w < 3; ++w) {
        const int x = w * (kWeight + 8);
        const int y = looksTop + 3 * kCoilHigh;
        WeightLook(picture, static_cast<float>(x), static_cast<float>(y), w + 1);
        res += Sprite(game, "spt_springs_weight_" + std::to_string(w), x, y, kWeight, kWeight, 0, kWeight / 2);
    }
    for (int look = 1; look <= 3; ++look) {
        const int x = (look - 1) * (kButtonW + 4);
        const int y = looksTop + 3 * kCoilHigh + kWeight;
        ButtonLook(picture, static_cast<float>(x), static_cast<float>(y), look);
        res += Sprite(game, "spt_springs_check_" + std::to_string(look), x, y, kButtonW, kButtonH, kButtonW / 2, kButtonH / 2);
    }
    std::string elements = Element(90, 0, States({"spt_springs_back"}), 0, 0, "");
    for (int r = 0; r < 3; ++r) {
        const int s = kStartRow[r];
        const std::string coil = "spt_springs_coil_" + std::to_string(s) + "_";
        elements += Element(101 + s, 100, States({coil + "1", coil + "1", coil + "2", coil + "3"}), kLeft,
                            kRowTop + kRowStep * static_cast<float>(r),
                            "<min_height>1</min_height><max_height>" + Num(kSprings[s].to) +
                                "</max_height><min_length>100</min_length><user_sound1>snd_click</user_sound1>"
                                "<user_sound3>snd_hover</user_sound3><cursor>spt_cursor_hand</cursor>");
    }
    for (int w = 0; w < 3; ++w) {
        const std::string look = "spt_springs_weight_" + std::to_string(w);
        elements += Element(201 + w, 200, States({look, look, look, look}), kLeft + kCoil, kRowTop + kRowStep * static_cast<float>(w),
                            "<min_length>" + Num(kWeightRates[w]) +
                                "</min_length><particle_fx>Get_Hint</particle_fx>" + Point("particle_fx_delta", 30, 0) +
                                "<particle_fx_highlight>dialog_sparkle</particle_fx_highlight>" +
                                Point("particle_fx_highlight_delta", 30, 0));
    }
    elements += Element(301, 300, States({"spt_springs_check_1", "spt_springs_check_1", "spt_springs_check_2", "spt_springs_check_3"}),
                        440, 330, "<press_sound>snd_game_start</press_sound><cursor>spt_cursor_hand</cursor>");
    const std::string head = "    <coeff_swap>1.5</coeff_swap>\n    <pause_time>1.5</pause_time>\n";
    const std::string desc = Description(tool,
                                         "The gallery's springs and weights: three springs (mutex 100) stretching from "
                                         "min_height to max_height at min_length plus their row's weight's (mutex 200); "
                                         "the check button (mutex 300)",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's springs and weights: the wall, the springs, the weights and the button",
                     res, desc);
}
