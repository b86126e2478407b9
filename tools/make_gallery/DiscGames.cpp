// The gallery's disc games, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x 384
// at (256, 160): their descriptions (root "TWordsDesc"), resource scripts and one picture each of
// their looks.
// - discs_gallery: four picture discs in a square, each with an arrow that must point up; discs
//   1 and 2 stand on each other's places, as do discs 3 and 4, and the two buttons at the right
//   swap those pairs. A press turns a disc a quarter turn; disc 1 turns disc 2 along with it.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

const std::string kTool = "make_gallery_discs";
constexpr int kCell = 128;
constexpr float kRadius = 58.0f;
constexpr int kButtonW = 72;
constexpr int kButtonH = 56;
constexpr float kQuarter = 1.5707964f;

const std::uint32_t kFaces[4] = {0x3a78c0, 0xc05a3a, 0x4aa050, 0xb08a30};

// A disc: its face in a colour of its own, a rim, four spokes and an arrow pointing up (the
// target angle 0); look 2 a lighter rim.
void DiscLook(Canvas& c, float x0, float y0, std::uint32_t face, bool over)
{
    const float cx = x0 + kCell / 2.0f;
    const float cy = y0 + kCell / 2.0f;
    Disc(c, cx, cy, kRadius, over ? Hex(0xfff0b0) : Hex(0x4a3424));
    Disc(c, cx, cy, kRadius - 5.0f, Hex(face));
    Ring(c, cx, cy, kRadius - 22.0f, 3.0f, Hex(0xffffff, 0.35f));
    for (int k = 0; k < 4; ++k) {
        const float a = static_cast<float>(k) * kQuarter + 0.785398f;
        Line(c, cx, cy, cx + (kRadius - 12.0f) * std::cos(a), cy + (kRadius - 12.0f) * std::sin(a), 1.5f, Hex(0x000000, 0.3f));
    }
    FillPolygon(c, {{cx, cy - kRadius + 8}, {cx + 16, cy - 14}, {cx + 6, cy - 14}, {cx + 6, cy + 24}, {cx - 6, cy + 24},
                    {cx - 6, cy - 14}, {cx - 16, cy - 14}},
                Hex(0xfff8e8));
    Disc(c, cx, cy + 30.0f, 6.0f, Hex(0x202020, 0.6f));
}

// A swap button: a plate with two arrows opposite; look 2 lighter.
void ButtonLook(Canvas& c, float x0, float y0, bool over)
{
    Box(c, x0 + 2, y0 + 2, x0 + kButtonW - 2, y0 + kButtonH - 2, 8, over ? Hex(0xd0c0a0) : Hex(0x8a7a60));
    Box(c, x0 + 6, y0 + 6, x0 + kButtonW - 6, y0 + kButtonH - 6, 6, over ? Hex(0xf0e4c8) : Hex(0xb0a080));
    const float mid = y0 + kButtonH / 2.0f;
    Line(c, x0 + 16, mid - 8, x0 + kButtonW - 16, mid - 8, 2.0f, Hex(0x302418));
    FillPolygon(c, {{x0 + kButtonW - 12, mid - 8}, {x0 + kButtonW - 22, mid - 14}, {x0 + kButtonW - 22, mid - 2}}, Hex(0x302418));
    Line(c, x0 + 16, mid + 8, x0 + kButtonW - 16, mid + 8, 2.0f, Hex(0x302418));
    FillPolygon(c, {{x0 + 12, mid + 8}, {x0 + 22, mid + 2}, {x0 + 22, mid + 14}}, Hex(0x302418));
}

std::string DiscName(int k, bool over)
{
    return "spt_disc_" + std::to_string(k) + (over ? "_over" : "");
}

} // namespace

bool WriteDiscGames(const std::filesystem::path& folder)
{
    const std::string game = "discs_gallery";
    Canvas picture(4 * kCell, 2 * kCell + kButtonH);
    std::string res;
    for (int k = 0; k < 4; ++k)
        for (int over = 0; over < 2; ++over) {
            DiscLook(picture, static_cast<float>(k * kCell), static_cast<float>(over * kCell), kFaces[k], over == 1);
            res += Sprite(game, DiscName(k + 1, over == 1), k * kCell, over * kCell, kCell, kCell, kCell / 2, kCell / 2);
        }
    for (int over = 0; over < 2; ++over) {
        ButtonLook(picture, static_cast<float>(over * kButtonW), 2.0f * kCell, over == 1);
        res += Sprite(game, over ? "spt_disc_swap_over" : "spt_disc_swap", over * kButtonW, 2 * kCell, kButtonW, kButtonH,
                      kButtonW / 2, kButtonH / 2);
    }
    // The discs' places; disc 1 stands where disc 2 belongs and the other way round, and so do
    // discs 3 and 4. Their start turns in quarters: disc 1 is turned back by disc 2's along.
    const float places[4][2] = {{112, 104}, {272, 104}, {112, 280}, {272, 280}};
    const int homes[4] = {2, 1, 4, 3};
    const int quarters[4] = {1, 2, 3, 1};
    std::string elements;
    for (int k = 0; k < 4; ++k)
        elements += Element(k + 1, 100, States({DiscName(k + 1, false), DiscName(k + 1, false), DiscName(k + 1, true)}),
                            places[k][0], places[k][1],
                            Tag("sequence", homes[k]) + Tag("need_angle", 0) + Tag("first_angle", 0) +
                                Text("rotate", Num(static_cast<float>(quarters[k]) * kQuarter)) +
                                (k == 0 ? Tag("parent", 2) : std::string()) + Text("press_sound", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    for (int b = 0; b < 2; ++b)
        elements += Element(11 + b, 10, States({"spt_disc_swap", "spt_disc_swap", "spt_disc_swap_over"}), 432,
                            b == 0 ? 104.0f : 280.0f, Text("press_sound", "snd_click") + Text("cursor", "spt_cursor_hand"));
    const std::string head = "    <step>90</step>\n    <type_no_demo>1</type_no_demo>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's discs: four discs (mutex 100) turn a quarter a press until their "
                                         "arrows point up; button 11 swaps discs 1 and 2, button 12 discs 3 and 4 (mutex "
                                         "10); disc 1 turns disc 2 along",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's discs: four discs (plain, under the pointer) and the swap button", res, desc);
}
