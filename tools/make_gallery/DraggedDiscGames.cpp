// The gallery's dragged discs, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): their descriptions (root "TWordsDesc"), resource scripts and one
// picture of looks each. Each disc is turned by dragging it round its middle; its arrow shows
// its angle and points up (angle 0) at home.
// - dragged_discs_gallery (type 92): three brass discs of 8 notches on a wooden panel (mutex 0,
//   id 1); disc 1 (id 2) turns disc 2 (id 3) the other way along, disc 3 (id 4) turns disc 2
//   the same way (their "Points"); the panel's bars show the links, crossed for the other way.
// - rotate_discs_gallery (type 60): four painted discs of 6 positions on a board (mutex 0, id 1)
//   about a star (mutex 0, id 6, sparkling); disc 1 (id 2) turns disc 2 (id 3) the same way
//   along, disc 4 (id 5) turns disc 3 (id 4) the other way (their "sequence" and
//   "accept_good_state"); the board's bars show the links, crossed for the other way.
// - door_discs_gallery (type 42): a door plate (mutex 0, id 1) with three lock wheels (mutex
//   100, ids 2 to 4) whose arrows must point at the plate's marks (0, 90 and 225 degrees, within
//   6); wheels 1 and 2 stand at each other's marks, so two clicks exchange them.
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

const std::string kTool = "make_gallery_dragged_discs";
constexpr float kDiscPi = 3.14159265f;
constexpr int kPanelW = 512;
constexpr int kPanelH = 384;

// A disc's face centred in a cell of `cell` pixels: a rim (lit under the pointer, brighter when
// held), the face, `ticks` marks round it and an arrow pointing up from the middle.
void DiscFace(Canvas& c, float x0, float y0, float cell, float r, std::uint32_t face, int ticks, int look)
{
    const float cx = x0 + cell / 2.0f, cy = y0 + cell / 2.0f;
    const std::uint32_t rims[3] = {0x4a3424, 0xe8c860, 0xfff4c0};
    Disc(c, cx, cy, r, Hex(rims[look]));
    Disc(c, cx, cy, r - 6.0f, Hex(face));
    Ring(c, cx, cy, r - 24.0f, 2.0f, Hex(0xffffff, 0.3f));
    for (int k = 0; k < ticks; ++k) {
        const float a = static_cast<float>(k) * 2.0f * kDiscPi / static_cast<float>(ticks);
        const float s = std::sin(a), co = -std::cos(a);
        Line(c, cx + (r - 16.0f) * s, cy + (r - 16.0f) * co, cx + (r - 9.0f) * s, cy + (r - 9.0f) * co, 1.8f,
             Hex(0x000000, 0.45f));
    }
    FillPolygon(c, {{cx, cy - r + 12}, {cx + 15, cy - r + 34}, {cx + 6, cy - r + 34}, {cx + 6, cy + 14}, {cx - 6, cy + 14},
                    {cx - 6, cy - r + 34}, {cx - 15, cy - r + 34}},
                Hex(0xfff8e8));
    Disc(c, cx, cy, 7.0f, Hex(0x302418));
}

// The looks of `discs` discs, three a disc (plain, lit, held) in rows of cells from y0; their
// sprites named PREFIX_K, PREFIX_K_over, PREFIX_K_held.
std::string DiscLooks(Canvas& c, const std::string& game, const std::string& prefix, int discs, int cell, int y0, float r,
                      const std::uint32_t* faces, int ticks)
{
    std::string res;
    const char* suffix[3] = {"", "_over", "_held"};
    for (int k = 0; k < discs; ++k)
        for (int look = 0; look < 3; ++look) {
            const int x = look * cell, y = y0 + k * cell;
            DiscFace(c, static_cast<float>(x), static_cast<float>(y), static_cast<float>(cell), r, faces[k], ticks, look);
            res += Sprite(game, prefix + std::to_string(k + 1) + suffix[look], x, y, cell, cell, cell / 2, cell / 2);
        }
    return res;
}

std::vector<std::string> DiscStates(const std::string& prefix, int k)
{
    const std::string name = prefix + std::to_string(k);
    return {name, name, name + "_over", name + "_held"};
}

// A bar between two disc places, with arrows the same way round or crossed.
void LinkBar(Canvas& c, float ax, float bx, float y, bool opposite)
{
    Box(c, ax, y - 9.0f, bx, y + 9.0f, 6.0f, Hex(0x5a3c20));
    const float mid = (ax + bx) / 2.0f;
    const Rgba ink = Hex(0xf0d890);
    Line(c, mid - 14.0f, y, mid + 14.0f, y, 1.8f, ink);
    FillPolygon(c, {{mid + 18.0f, y}, {mid + 10.0f, y - 6.0f}, {mid + 10.0f, y + 6.0f}}, ink);
    if (opposite)
        FillPolygon(c, {{mid - 18.0f, y}, {mid - 10.0f, y - 6.0f}, {mid - 10.0f, y + 6.0f}}, ink);
    else
        FillPolygon(c, {{mid - 6.0f, y}, {mid - 14.0f, y - 6.0f}, {mid - 14.0f, y + 6.0f}}, ink);
}

bool WriteDraggedDiscs(const std::filesystem::path& folder)
{
    const std::string game = "dragged_discs_gallery";
    constexpr int kCell = 144;
    constexpr float kR = 66.0f;
    Canvas picture(kPanelW, kPanelH + 3 * kCell);
    // The panel: wood, with the discs' link bars between their places.
    Box(picture, 0, 0, kPanelW, kPanelH, 14.0f, Hex(0x3c2818));
    Box(picture, 8, 8, kPanelW - 8, kPanelH - 8, 10.0f, Hex(0x6e4c2c));
    for (int k = 0; k < 9; ++k)
        Line(picture, 16.0f, 40.0f + 38.0f * static_cast<float>(k), kPanelW - 16.0f, 44.0f + 38.0f * static_cast<float>(k), 1.0f,
             Hex(0x563a20, 0.6f));
    LinkBar(picture, 96.0f, 256.0f, 318.0f, true);
    LinkBar(picture, 256.0f, 416.0f, 318.0f, false);
    std::string res = Sprite(game, "spt_dragged_panel", 0, 0, kPanelW, kPanelH, 0, 0);
    const std::uint32_t faces[3] = {0xb08a30, 0x8a6a28, 0xc09a40};
    res += DiscLooks(picture, game, "spt_dragged_disc_", 3, kCell, kPanelH, kR, faces, 8);
    std::string elements = Element(1, 0, States({"spt_dragged_panel"}), 0, 0, "");
    const float xs[3] = {96, 256, 416};
    const int first[3] = {3, 5, 6};
    const std::string links[3] = {Points({{2.0f, 1.0f}}), "", Points({{2.0f, 0.0f}})};
    for (int k = 0; k < 3; ++k)
        elements += Element(k + 2, k + 1, States(DiscStates("spt_dragged_disc_", k + 1)), xs[k], 168.0f,
                            Tag("angles", 8) + Tag("first_angle", first[k]) + links[k] + Text("user_sound1", "snd_click") +
                                Text("press_sound", "snd_hover") + Text("user_sound2", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    const std::string head = "    <coeff_swap>3</coeff_swap>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's dragged discs: a panel (mutex 0) and three discs of 8 notches "
                                         "(mutex 1 to 3); disc 1 turns disc 2 the other way, disc 3 turns it the same way; "
                                         "home is every arrow up",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture, "The gallery's dragged discs: the panel and three discs (plain, lit, held)",
                     res, desc);
}

// A star of `points` points.
void Star(Canvas& c, float cx, float cy, float outer, float inner, int points, Rgba col)
{
    std::vector<Pt> v;
    for (int k = 0; k < 2 * points; ++k) {
        const float a = static_cast<float>(k) * kDiscPi / static_cast<float>(points);
        const float r = k % 2 == 0 ? outer : inner;
        v.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
    }
    FillPolygon(c, v, col);
}

bool WriteRotateDiscs(const std::filesystem::path& folder)
{
    const std::string game = "rotate_discs_gallery";
    constexpr int kCell = 136;
    constexpr float kR = 62.0f;
    constexpr int kLooks = kPanelH;
    Canvas picture(kPanelW, kLooks + 4 * kCell + 96);
    // The board: velvet in a frame, the link bars between the discs' places (crossed: the other
    // way).
    Box(picture, 0, 0, kPanelW, kPanelH, 14.0f, Hex(0x1c2440));
    Box(picture, 8, 8, kPanelW - 8, kPanelH - 8, 10.0f, Hex(0x2c3a64));
    LinkBar(picture, 176.0f, 336.0f, 112.0f, false);
    LinkBar(picture, 176.0f, 336.0f, 272.0f, true);
    std::string res = Sprite(game, "spt_rotate_board", 0, 0, kPanelW, kPanelH, 0, 0);
    const std::uint32_t faces[4] = {0x3a78c0, 0xc05a3a, 0x4aa050, 0x8a50b0};
    res += DiscLooks(picture, game, "spt_rotate_disc_", 4, kCell, kLooks, kR, faces, 6);
    // The star between the discs.
    const float starY = static_cast<float>(kLooks + 4 * kCell) + 48.0f;
    Star(picture, 48.0f, starY, 44.0f, 18.0f, 4, Hex(0xf0c040));
    Star(picture, 48.0f, starY, 30.0f, 12.0f, 4, Hex(0xfff0a0));
    res += Sprite(game, "spt_rotate_star", 0, kLooks + 4 * kCell, 96, 96, 48, 48);
    std::string elements = Element(1, 0, States({"spt_rotate_board"}), 0, 0, "");
    elements += Element(6, 0, States({"spt_rotate_star"}), 256, 192,
                        Text("particle_fx", "dialog_sparkle") + Point("particle_fx_delta", 0, 0));
    const float places[4][2] = {{176, 112}, {336, 112}, {176, 272}, {336, 272}};
    const int first[4] = {2, 1, 4, 3};
    struct TLink {
        int mutex;
        bool same;
    };
    const TLink links[4] = {{2, true}, {0, false}, {0, false}, {3, false}};
    for (int k = 0; k < 4; ++k)
        elements += Element(k + 2, k + 1, States(DiscStates("spt_rotate_disc_", k + 1)), places[k][0], places[k][1],
                            Tag("angles", 6) + Tag("first_angle", first[k]) + Tag("sequence", links[k].mutex) +
                                Text("accept_good_state", links[k].same ? "1" : "0") + Text("press_sound", "snd_click") +
                                Text("user_sound1", "snd_hover") + Text("cursor", "spt_cursor_hand"));
    const std::string head = "    <coeff_swap>3</coeff_swap>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's rotating discs: a board and a star (mutex 0, ids 1 and 6, the star "
                                         "sparkling) and four discs of 6 positions (mutex 1 to 4, ids 2 to 5); disc 1 turns "
                                         "disc 2 the same way (sequence 2), disc 4 turns disc 3 the other way; home is every "
                                         "arrow up",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's rotating discs: the board, four discs (plain, lit, held) and the star", res, desc);
}

bool WriteDoorDiscs(const std::filesystem::path& folder)
{
    const std::string game = "door_discs_gallery";
    constexpr int kCell = 136;
    constexpr float kR = 60.0f;
    Canvas picture(kPanelW, kPanelH + 3 * kCell);
    // The door plate: iron with rivets, a mark at each wheel's target angle.
    Box(picture, 0, 0, kPanelW, kPanelH, 18.0f, Hex(0x2c3034));
    Box(picture, 10, 10, kPanelW - 10, kPanelH - 10, 12.0f, Hex(0x586068));
    for (float x : {30.0f, kPanelW - 30.0f})
        for (float y : {30.0f, kPanelH - 30.0f})
            Disc(picture, x, y, 7.0f, Hex(0x30343a));
    const float xs[3] = {96, 256, 416};
    const int targets[3] = {0, 90, 225};
    const int first[3] = {90, 0, 130};
    for (int k = 0; k < 3; ++k) {
        Ring(picture, xs[k], 192.0f, kR + 6.0f, 3.0f, Hex(0x30343a));
        const float a = static_cast<float>(targets[k]) * kDiscPi / 180.0f;
        const float s = std::sin(a), co = -std::cos(a);
        const float tip = kR + 6.0f, base = kR + 20.0f;
        FillPolygon(picture, {{xs[k] + tip * s, 192.0f + tip * co}, {xs[k] + base * s + 8.0f * co, 192.0f + base * co - 8.0f * s},
                              {xs[k] + base * s - 8.0f * co, 192.0f + base * co + 8.0f * s}},
                    Hex(0xf0d040));
    }
    std::string res = Sprite(game, "spt_door_plate", 0, 0, kPanelW, kPanelH, 0, 0);
    const std::uint32_t faces[3] = {0x8a3a30, 0x3a6a8a, 0x4a7a3a};
    res += DiscLooks(picture, game, "spt_door_wheel_", 3, kCell, kPanelH, kR, faces, 12);
    std::string elements = Element(1, 0, States({"spt_door_plate"}), 0, 0, "");
    for (int k = 0; k < 3; ++k)
        elements += Element(k + 2, 100, States(DiscStates("spt_door_wheel_", k + 1)), xs[k], 192.0f,
                            Tag("first_angle", first[k]) + Tag("angles", targets[k]) + Text("press_sound", "snd_click") +
                                Text("user_sound_rotate", "snd_hover") + Text("user_sound1", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    const std::string head = "    <coeff_swap>3</coeff_swap>\n    <points size=\"1\">" + Point("point", -6.0f, 6.0f) +
                             "</points>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's door lock: a plate (mutex 0) and three wheels (mutex 100) whose "
                                         "targets (angles) are 0, 90 and 225 degrees within the points' -6 to 6; wheels 1 "
                                         "and 2 stand at each other's targets",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture, "The gallery's door lock: the plate and three wheels (plain, lit, held)", res,
                     desc);
}

} // namespace

bool WriteDraggedDiscGames(const std::filesystem::path& folder)
{
    return WriteDraggedDiscs(folder) && WriteRotateDiscs(folder) && WriteDoorDiscs(folder);
}
