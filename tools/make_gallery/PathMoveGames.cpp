// The gallery's path-moving games, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): per game its description (root "TWordsDesc"), its resource script
// and one picture of its looks.
// - cycles_gallery: five coloured slots in two triangles that share the middle slot (101, 102,
//   103 turn by the left cycle, 103, 104, 105 by the right, from slots 104 and 105); five stones
//   stand dealt three turns away from their colours (left, right, left) and come home in six.
// - sliders_gallery: two crank wheels drive three sliders along brass rails: the upper wheel
//   pushes the top slider right and the middle one left, the lower wheel the middle one right
//   and the bottom one right; a second of the upper and one and a half of the lower bring all
//   three under their marks.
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

const std::string kTool = "make_gallery_paths";

// --- Slot cycles ---

constexpr int kSlot = 72;
constexpr int kStone = 56;
const std::uint32_t kColours[5] = {0xc83a30, 0x2f62c8, 0x2f9a4a, 0xe0b020, 0x8a40b0};

// A slot of a colour: 1 plain, 2 under the pointer.
void SlotLook(Canvas& c, float x0, float y0, int colour, int look)
{
    const float cx = x0 + kSlot / 2.0f;
    const float cy = y0 + kSlot / 2.0f;
    Disc(c, cx, cy, 33.0f, look == 2 ? Hex(0xfff0b0) : Hex(0x3a3028));
    Ring(c, cx, cy, 29.0f, 5.0f, Hex(kColours[colour]));
    Disc(c, cx, cy, 24.0f, look == 2 ? Hex(0x8a8070) : Hex(0x5a5048));
}

// A stone of a colour: 1 plain, 2 lit (under the pointer or on its cycle), 3 home (gold edge).
void StoneLook(Canvas& c, float x0, float y0, int colour, int look)
{
    const float cx = x0 + kStone / 2.0f;
    const float cy = y0 + kStone / 2.0f;
    if (look == 3)
        Disc(c, cx, cy, 27.0f, Hex(0xf0c030));
    Rgba body = Hex(kColours[colour]);
    if (look == 2)
        body = Mix(body, Hex(0xffffff), 0.3f);
    Disc(c, cx, cy, look == 3 ? 23.0f : 25.0f, body);
    Disc(c, cx - 7.0f, cy - 7.0f, 6.0f, Mix(body, Hex(0xffffff), 0.5f));
}

bool WriteCycles(const std::filesystem::path& folder)
{
    const std::string game = "cycles_gallery";
    const int width = 2 * kSlot + 3 * kStone;
    Canvas picture(width, 5 * kSlot);
    std::string res;
    for (int colour = 0; colour < 5; ++colour) {
        const std::string k = std::to_string(colour);
        const int y = colour * kSlot;
        for (int look = 1; look <= 2; ++look) {
            const int x = (look - 1) * kSlot;
            SlotLook(picture, static_cast<float>(x), static_cast<float>(y), colour, look);
            res += Sprite(game, "spt_cycles_slot" + k + "_" + std::to_string(look), x, y, kSlot, kSlot, kSlot / 2, kSlot / 2);
        }
        for (int look = 1; look <= 3; ++look) {
            const int x = 2 * kSlot + (look - 1) * kStone;
            StoneLook(picture, static_cast<float>(x), static_cast<float>(y), colour, look);
            res += Sprite(game, "spt_cycles_stone" + k + "_" + std::to_string(look), x, y, kStone, kStone, kStone / 2,
                          kStone / 2);
        }
    }
    // The slots (mutex 101 to 105, paint 1 to 5) and their cycles.
    const float places[5][2] = {{120, 110}, {120, 274}, {256, 192}, {392, 110}, {392, 274}};
    const char* cycles[5] = {"101|102|103", "101|102|103", "101|102|103", "103|104|105", "103|104|105"};
    std::string elements;
    for (int s = 0; s < 5; ++s) {
        const std::string k = std::to_string(s);
        const std::string slot = "spt_cycles_slot" + k;
        elements += Element(101 + s, 101 + s, States({slot + "_1", slot + "_1", slot + "_2"}), places[s][0], places[s][1],
                            Tag("paint", s + 1) + "<neighbors>" + cycles[s] + "</neighbors>");
    }
    // The stones dealt by the left, right and left turns from home: slot 101 holds colour 5,
    // 102 colour 3, 103 colour 1, 104 colour 2, 105 colour 4.
    const int dealt[5] = {5, 3, 1, 2, 4};
    for (int s = 0; s < 5; ++s) {
        const std::string stone = "spt_cycles_stone" + std::to_string(dealt[s] - 1);
        elements += Element(11 + s, 10, States({stone + "_1", stone + "_1", stone + "_2", stone + "_3"}), places[s][0],
                            places[s][1],
                            Tag("sequence", 101 + s) + Tag("paint", dealt[s]) +
                                "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>");
    }
    const std::string head = "    <coeff_swap>1.2</coeff_swap>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's slot cycles: five slots (mutex 101 to 105, colours by paint) in two "
                                         "cycles by neighbors sharing slot 103; a click on a stone (mutex 10, its slot by "
                                         "sequence) turns its slot's cycle one slot on; every stone on its colour wins",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's slot cycles: slots (plain, lit) and stones (plain, lit, home) of five colours", res, desc);
}

// --- Handle sliders ---

constexpr int kWheel = 80;
constexpr int kRunner = 40;
constexpr int kRail = 264;

// A crank wheel: 1 plain, 2 under the pointer, 3 held (its spokes show its turn).
void WheelLook(Canvas& c, float x0, float y0, int look)
{
    const float cx = x0 + kWheel / 2.0f;
    const float cy = y0 + kWheel / 2.0f;
    Disc(c, cx, cy, 38.0f, look == 3 ? Hex(0xf0c030) : look == 2 ? Hex(0xfff0b0) : Hex(0x5a3a1a));
    Disc(c, cx, cy, 33.0f, Hex(0x8a5a2a));
    for (int k = 0; k < 3; ++k) {
        const float a = 2.0943951f * static_cast<float>(k);
        Line(c, cx, cy, cx + 30.0f * std::cos(a), cy + 30.0f * std::sin(a), 4.0f, Hex(0xd8b070));
    }
    Disc(c, cx, cy, 8.0f, Hex(0x3a2410));
    Disc(c, cx + 30.0f, cy, 5.0f, Hex(0xe8d8b0));
}

// A runner: 1 away from its mark, 2 at it (or under the pointer).
void RunnerLook(Canvas& c, float x0, float y0, int look)
{
    const float cx = x0 + kRunner / 2.0f;
    const float cy = y0 + kRunner / 2.0f;
    Box(c, cx - 18, cy - 18, cx + 18, cy + 18, 6, look == 2 ? Hex(0x40c060) : Hex(0x404858));
    Box(c, cx - 13, cy - 13, cx + 13, cy + 13, 4, look == 2 ? Hex(0xa0f0b0) : Hex(0x8090a8));
}

// A rail with its mark at `mark` units from its left end.
void RailLook(Canvas& c, float x0, float y0, float mark)
{
    Box(c, x0, y0 + 14, x0 + kRail, y0 + 26, 5, Hex(0x8a6a30));
    Box(c, x0 + 4, y0 + 17, x0 + kRail - 4, y0 + 23, 3, Hex(0xd0b060));
    const float mx = x0 + 12.0f + mark;
    Box(c, mx - 2, y0 + 2, mx + 2, y0 + 38, 1, Hex(0xe04030));
}

bool WriteSliders(const std::filesystem::path& folder)
{
    const std::string game = "sliders_gallery";
    // The rails' marks, their runners' starts (percent), their links; a rail runs 240 units from
    // x = 200 (its picture 12 units wider at each end).
    struct TRail {
        float y;
        int start;
        float goal;
        const char* links;
    };
    const TRail rails[3] = {{80, 10, 84, "1,60"}, {190, 50, 155, "1,-40 | 2,50"}, {300, 20, 115.5f, "2,45"}};
    Canvas picture(3 * kWheel + 2 * kRunner, kWheel + 3 * 40);
    std::string res;
    for (int look = 1; look <= 3; ++look) {
        WheelLook(picture, static_cast<float>((look - 1) * kWheel), 0, look);
        res += Sprite(game, "spt_sliders_wheel_" + std::to_string(look), (look - 1) * kWheel, 0, kWheel, kWheel, kWheel / 2,
                      kWheel / 2);
    }
    for (int look = 1; look <= 2; ++look) {
        RunnerLook(picture, static_cast<float>(3 * kWheel + (look - 1) * kRunner), 0, look);
        res += Sprite(game, "spt_sliders_runner_" + std::to_string(look), 3 * kWheel + (look - 1) * kRunner, 0, kRunner,
                      kRunner, kRunner / 2, kRunner / 2);
    }
    std::string elements;
    for (int r = 0; r < 3; ++r) {
        RailLook(picture, 0, static_cast<float>(kWheel + r * 40), rails[r].goal);
        const std::string rail = "spt_sliders_rail" + std::to_string(r);
        res += Sprite(game, rail, 0, kWheel + r * 40, kRail, 40, 12, 20);
        elements += Element(1 + r, 0, States({rail}), 200, rails[r].y, "");
    }
    const float wheels[2] = {130, 270};
    for (int w = 0; w < 2; ++w)
        elements += Element(4 + w, 10,
                            States({"spt_sliders_wheel_1", "spt_sliders_wheel_1", "spt_sliders_wheel_2", "spt_sliders_wheel_3"}),
                            80, wheels[w],
                            Tag("sequence", w + 1) + "<speed>3</speed><press_sound>snd_hover</press_sound>"
                            "<cursor>spt_cursor_hand</cursor>");
    for (int r = 0; r < 3; ++r)
        elements += Element(11 + r, 20, States({"spt_sliders_runner_1", "spt_sliders_runner_1", "spt_sliders_runner_2"}), 0, 0,
                            "<Points>" + Point("engVector", 200, rails[r].y) + Point("engVector", 440, rails[r].y) +
                                "</Points>" + Tag("brush", rails[r].start) + Point("need_position", 200 + rails[r].goal, rails[r].y) +
                                "<min_length>4</min_length><neighbors>" + rails[r].links + "</neighbors>");
    const std::string desc = Description(kTool,
                                         "The gallery's handle sliders: two wheels (mutex 10, numbers by sequence) drive "
                                         "three runners (mutex 20) along their rails (Points) by their links (neighbors: "
                                         "wheel,rate); every runner within 4 of its mark (need_position) at a release wins",
                                         game, "", elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's handle sliders: wheels (plain, lit, held), runners (away, at the mark) and rails", res,
                     desc);
}

} // namespace

bool WritePathMoveGames(const std::filesystem::path& folder)
{
    const bool ok = WriteCycles(folder);
    return WriteSliders(folder) && ok;
}
