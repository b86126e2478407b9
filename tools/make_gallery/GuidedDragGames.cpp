// The gallery's guided drags, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x
// 384 at (256, 160): each a description (root "TWordsDesc"), resource script and pictures, the
// table painted on the mini window's back; what is hit by its pixels (the board, the piece, the
// obstacles, the button) is a texture of its own.
// - guided_table_gallery: a walled table; the brass puck is pushed along its floor, a short
//   move at a time, round two walls and three red spikes to the gold square at the bottom
//   right. Touching a spike sends the puck back to its start, as does holding the round button
//   at the bottom left.
// - height_sliders_gallery: four knobs on upright grooves, each to be slid onto the gold notch
//   of its groove; a knob set down on its notch turns green.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;

// --- The guided table.

// The floor the puck's middle may stand on: the table less two walls, field units.
struct TBox
{
    float x0, y0, x1, y1;
};
constexpr TBox kFloor = {40, 40, 472, 344};
constexpr TBox kWalls[2] = {{150, 40, 210, 250}, {300, 134, 360, 344}};
// The puck's radius: the painted floor reaches that much past where its middle may go.
constexpr float kPuck = 18.0f;
constexpr float kSpike = 16.0f;
constexpr Pt kStart = {95, 90};
constexpr Pt kSpikes[3] = {{95, 200}, {250, 190}, {415, 200}};
constexpr TBox kGoal = {385, 270, 445, 330};
// A way round the walls and spikes, from the start into the goal.
const std::vector<std::pair<float, float>> kRoute = {{95, 90},   {130, 130}, {130, 300}, {255, 300}, {280, 260},
                                                     {280, 85},  {420, 85},  {450, 120}, {450, 290}, {415, 300}};
constexpr Pt kButton = {62, 322};

// The signed distance to the floor grown by `grow` (negative inside).
float SdFloor(float x, float y, float grow)
{
    float d = SdRoundBox(x, y, kFloor.x0 - grow, kFloor.y0 - grow, kFloor.x1 + grow, kFloor.y1 + grow, grow + 2.0f);
    // A wall thins by `grow` and its free end draws back by it; its other end stays on the edge.
    for (const TBox& w : kWalls) {
        const bool fromTop = w.y0 == kFloor.y0;
        const float y0 = fromTop ? w.y0 - grow - 40.0f : w.y0 + grow;
        const float y1 = fromTop ? w.y1 - grow : w.y1 + grow + 40.0f;
        d = std::max(d, -SdRoundBox(x, y, w.x0 + grow, y0, w.x1 - grow, y1, 4.0f));
    }
    return d;
}

void TableBack(Canvas& c)
{
    Box(c, 8, 8, kWidth - 8, kHeight - 8, 16, Hex(0x3a2616));
    Box(c, 14, 14, kWidth - 14, kHeight - 14, 12, Hex(0x6a4424));
    c.FillColor(0, 0, kWidth, kHeight, [](float x, float y) { return SdFloor(x, y, kPuck); }, Hex(0x2e5a3a));
    c.FillColor(0, 0, kWidth, kHeight, [](float x, float y) { return SdFloor(x, y, kPuck - 3.0f); }, Hex(0x3c7048));
    // The goal: a gold frame round the square the puck's middle must reach.
    const float g = kPuck;
    c.FillColor(kGoal.x0 - g, kGoal.y0 - g, kGoal.x1 + g, kGoal.y1 + g,
                [=](float x, float y) {
                    return std::fabs(SdRoundBox(x, y, kGoal.x0 - g + 3, kGoal.y0 - g + 3, kGoal.x1 + g - 3, kGoal.y1 + g - 3,
                                                8)) - 2.5f;
                },
                Hex(0xf0c040));
    Disc(c, (kGoal.x0 + kGoal.x1) / 2, (kGoal.y0 + kGoal.y1) / 2, 6.0f, Hex(0xf0c040, 0.8f));
    // The start: a faint ring.
    Ring(c, kStart.x, kStart.y, kPuck + 2.0f, 1.5f, Hex(0xd8e8d0, 0.6f));
}

Canvas BoardMask()
{
    Canvas c(kWidth, kHeight);
    c.FillColor(0, 0, kWidth, kHeight, [](float x, float y) { return SdFloor(x, y, 0.0f); }, Hex(0xffffff));
    return c;
}

Canvas PuckLook(bool held)
{
    const int size = static_cast<int>(2 * kPuck) + 4;
    const float m = size / 2.0f;
    Canvas c(size, size);
    Disc(c, m, m, kPuck, Hex(0x2a1a0a));
    Disc(c, m, m, kPuck - 3.0f, held ? Hex(0xffe080) : Hex(0xc89838));
    Ring(c, m, m, kPuck - 9.0f, 1.5f, Hex(0x7a5418));
    Disc(c, m - 5.0f, m - 5.0f, 3.0f, Hex(0xfff4d0, 0.8f));
    return c;
}

Canvas SpikeLook()
{
    const int size = static_cast<int>(2 * kSpike) + 4;
    const float m = size / 2.0f;
    Canvas c(size, size);
    std::vector<Pt> star;
    for (int k = 0; k < 16; ++k) {
        const float a = static_cast<float>(k) * 3.1415927f / 8.0f;
        const float r = k % 2 == 0 ? kSpike : kSpike * 0.55f;
        star.push_back({m + r * std::sin(a), m - r * std::cos(a)});
    }
    FillPolygon(c, star, Hex(0xb02818));
    Disc(c, m, m, kSpike * 0.4f, Hex(0xe85030));
    return c;
}

Canvas ButtonLook()
{
    Canvas c(32, 32);
    Disc(c, 16, 16, 14, Hex(0x2a1a0a));
    Disc(c, 16, 16, 11, Hex(0x5a7ab0));
    // A turned arrow: back to the start.
    Ring(c, 16, 16, 6, 1.5f, Hex(0xf0f0f0));
    FillPolygon(c, {{16, 6}, {21, 10}, {16, 13}}, Hex(0xf0f0f0));
    return c;
}

bool WriteGuidedTable(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_guided_table";
    const std::string game = "guided_table_gallery";
    Canvas picture(kWidth, kHeight);
    TableBack(picture);
    std::string res = Sprite(game, "spt_guided_table_back", 0, 0, kWidth, kHeight, 0, 0);
    const int puck = static_cast<int>(2 * kPuck) + 4;
    const int spike = static_cast<int>(2 * kSpike) + 4;
    bool ok = OwnPicture(folder, "guided_table_board", BoardMask(), 0, 0, res);
    ok = OwnPicture(folder, "guided_table_puck", PuckLook(false), puck / 2, puck / 2, res) && ok;
    ok = OwnPicture(folder, "guided_table_puck_held", PuckLook(true), puck / 2, puck / 2, res) && ok;
    ok = OwnPicture(folder, "guided_table_spike", SpikeLook(), spike / 2, spike / 2, res) && ok;
    ok = OwnPicture(folder, "guided_table_button", ButtonLook(), 16, 16, res) && ok;

    // The board first (never drawn), its "Points" (which the game does not read) the way round
    // for the players' scripts; the puck last, over everything, so that a press finds it first.
    std::string elements = Element(1, 0, States({"spt_guided_table_board"}), 0, 0, Points(kRoute));
    int id = 10;
    for (const Pt& s : kSpikes)
        elements += Element(++id, 2, States({"spt_guided_table_spike"}), s.x, s.y, "");
    elements += Element(20, 3, States({"spt_guided_table_button"}), kButton.x, kButton.y,
                        Text("cursor", "spt_cursor_hand"));
    elements += Element(30, 1, States({"spt_guided_table_puck", "spt_guided_table_puck", "spt_guided_table_puck_held"}),
                        kStart.x, kStart.y, Text("user_sound1", "snd_hover") + Text("cursor", "spt_cursor_hand"));
    const std::string head = "    <points size=\"2\">" + Point("point", kGoal.x0, kGoal.y0) + Point("point", kGoal.x1, kGoal.y1) +
                             "</points>\n    <step>12</step>\n";
    const std::string desc = Description(tool,
                                         "The gallery's guided table: the board (id 1, mutex 0, hidden) whose opaque "
                                         "pixels are where the puck's middle may stand, three spikes (ids 11-13, mutex 2) "
                                         "that send it back to its start, the button (id 20, mutex 3) that does the same, "
                                         "and the puck (id 30, mutex 1), moved by pointer moves shorter than step; won "
                                         "inside the rectangle of the two points",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's guided table: the table and its walls", res, desc) && ok;
}

// --- The height sliders.

constexpr int kKnob = 40;
constexpr float kTop = 70.0f;
constexpr float kBottom = 314.0f;
const float kGrooves[4] = {106.0f, 206.0f, 306.0f, 406.0f};
const float kStarts[4] = {290.0f, 90.0f, 250.0f, 120.0f};
const float kNotches[4] = {150.0f, 260.0f, 110.0f, 220.0f};
constexpr float kNear = 8.0f;

void PanelBack(Canvas& c)
{
    Box(c, 8, 8, kWidth - 8, kHeight - 8, 16, Hex(0x2a2e36));
    Box(c, 16, 16, kWidth - 16, kHeight - 16, 12, Hex(0x4a5262));
    for (int k = 0; k < 4; ++k) {
        const float x = kGrooves[k];
        Box(c, x - 7, kTop - 14, x + 7, kBottom + 14, 7, Hex(0x14161c));
        Box(c, x - 30, kNotches[k] - 3, x + 30, kNotches[k] + 3, 2, Hex(0xf0c040));
        FillPolygon(c, {{x - 38, kNotches[k] - 8}, {x - 30, kNotches[k]}, {x - 38, kNotches[k] + 8}}, Hex(0xf0c040));
    }
}

Canvas KnobLook(Rgba face)
{
    Canvas c(kKnob, kKnob);
    const float m = kKnob / 2.0f;
    Box(c, 1, 6, kKnob - 1, kKnob - 6, 8, Hex(0x101216));
    Box(c, 4, 9, kKnob - 4, kKnob - 9, 6, face);
    Line(c, 8, m, kKnob - 8, m, 1.5f, Hex(0x101216, 0.7f));
    return c;
}

bool WriteHeightSliders(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_height_sliders";
    const std::string game = "height_sliders_gallery";
    Canvas picture(kWidth, kHeight);
    PanelBack(picture);
    std::string res = Sprite(game, "spt_height_sliders_back", 0, 0, kWidth, kHeight, 0, 0);
    // Looks 1 idle, 2 under the pointer, 3 on its notch.
    const char* looks[3] = {"height_sliders_knob", "height_sliders_knob_lit", "height_sliders_knob_set"};
    const Rgba faces[3] = {Hex(0xb8bcc4), Hex(0xf0f0f8), Hex(0x60c070)};
    bool ok = true;
    for (int k = 0; k < 3; ++k)
        ok = OwnPicture(folder, looks[k], KnobLook(faces[k]), kKnob / 2, kKnob / 2, res) && ok;
    std::string elements;
    for (int k = 0; k < 4; ++k)
        elements += Element(k + 1, k + 1,
                            States({"spt_height_sliders_knob", "spt_height_sliders_knob", "spt_height_sliders_knob_lit",
                                    "spt_height_sliders_knob_set"}),
                            kGrooves[k], kStarts[k],
                            Text("min_height", Num(kTop)) + Text("max_height", Num(kBottom)) +
                                Point("need_position", kGrooves[k], kNotches[k]) + Text("min_length", Num(kNear)) +
                                Text("user_sound1", "snd_hover") + Text("user_sound2", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    const std::string desc = Description(tool,
                                         "The gallery's height sliders: four knobs (ids 1-4) slid up and down strictly "
                                         "between min_height and max_height, each to come within min_length of its "
                                         "need_position, the gold notch painted on the window's back "
                                         "(spt_height_sliders_back)",
                                         game, "", elements);
    return WriteGame(tool, folder, game, picture, "The gallery's height sliders: the panel and its grooves", res, desc) && ok;
}

} // namespace

bool WriteGuidedDragGames(const std::filesystem::path& folder)
{
    return WriteGuidedTable(folder) && WriteHeightSliders(folder);
}
