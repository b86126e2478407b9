// The gallery's ring games, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x 384
// at (256, 160): their descriptions (root "TWordsDesc"), resource scripts and one picture of
// looks each.
// - bead_rings_gallery: two rings of four beads that share one place; the buttons below each
//   ring shift its beads one place round, either way; the sockets on the discs show the colour
//   each place wants: red on the left ring, blue on the right, gold where they meet.
// - rotors_gallery: two rotors whose rings of four pieces share two places; a click on a rotor
//   turns its pieces a quarter clockwise; the pieces' colours belong on the sockets of theirs:
//   red left, green in the middle, blue right.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace template_text;

const std::string kTool = "make_gallery_rings";

constexpr int kDisc = 176;
constexpr float kRing = 64.0f;
constexpr int kBead = 36;
constexpr int kArrowW = 56;
constexpr int kArrowH = 40;

const Rgba kRed = Hex(0xd83838);
const Rgba kBlue = Hex(0x3868d8);
const Rgba kGold = Hex(0xe8b828);

// A disc with four sockets (east, south, west, north at the ring's radius), each rimmed in the
// colour its place wants; `rim` the disc's edge (normal, lit, turning).
void DiscLook(Canvas& c, float x0, float y0, const Rgba sockets[4], Rgba rim)
{
    const float r = kDisc / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    Disc(c, cx, cy, r - 1.0f, rim);
    Disc(c, cx, cy, r - 8.0f, Hex(0x4a3424));
    Ring(c, cx, cy, kRing, 3.0f, Hex(0x6a4c34));
    const float at[4][2] = {{kRing, 0.0f}, {0.0f, kRing}, {-kRing, 0.0f}, {0.0f, -kRing}};
    for (int k = 0; k < 4; ++k) {
        Disc(c, cx + at[k][0], cy + at[k][1], 23.0f, sockets[k]);
        Disc(c, cx + at[k][0], cy + at[k][1], 18.0f, Hex(0x1e1610));
    }
    Disc(c, cx, cy, 16.0f, Hex(0xa8743c));
    Disc(c, cx, cy, 6.0f, Hex(0xffe8a0));
}

void BeadLook(Canvas& c, float x0, float y0, Rgba colour, bool lit)
{
    const float r = kBead / 2.0f;
    Disc(c, x0 + r, y0 + r, r - 1.0f, lit ? Hex(0xfff0c0) : Shade(colour, 0.6f));
    Disc(c, x0 + r, y0 + r, r - 4.0f, colour);
    Disc(c, x0 + r - 5.0f, y0 + r - 5.0f, 5.0f, Hex(0xffffff, 0.55f));
}

// A round arrow button: `clockwise` the way it turns its ring; `look` 1 normal, 2 lit.
void ArrowLook(Canvas& c, float x0, float y0, bool clockwise, int look)
{
    Box(c, x0 + 2.0f, y0 + 2.0f, x0 + kArrowW - 2.0f, y0 + kArrowH - 2.0f, 10.0f, look == 2 ? Hex(0xf0e0b0) : Hex(0x8a6234));
    Box(c, x0 + 6.0f, y0 + 6.0f, x0 + kArrowW - 6.0f, y0 + kArrowH - 6.0f, 7.0f, Hex(0x2c3a58));
    const float cx = x0 + kArrowW / 2.0f;
    const float cy = y0 + kArrowH / 2.0f;
    // An arc over the top and its head at the end it turns to.
    for (int k = 0; k <= 12; ++k) {
        const float a = 3.1415927f * (1.15f + 0.7f * static_cast<float>(k) / 12.0f);
        Disc(c, cx + 14.0f * std::cos(a), cy + 6.0f + 14.0f * std::sin(a), 2.6f, Hex(0xffe8a0));
    }
    const float side = clockwise ? 1.0f : -1.0f;
    const float hx = cx + side * 12.0f;
    const float hy = cy - 2.0f;
    FillPolygon(c, {{hx + side * 7.0f, hy - 4.0f}, {hx - side * 5.0f, hy - 9.0f}, {hx - side * 1.0f, hy + 6.0f}}, Hex(0xffe8a0));
}

std::string IntList(const std::vector<std::pair<int, int>>& points)
{
    std::string out = "<vector_int size=\"" + std::to_string(points.size() * 2) + "\">";
    for (const auto& [x, y] : points)
        out += Tag("param", x) + Tag("param", y);
    return out + "</vector_int>";
}

bool WriteBeadRings(const std::filesystem::path& folder)
{
    const std::string game = "bead_rings_gallery";
    // Row 0: the left disc (normal, lit, turning), the right disc (the same). Row 1: the beads
    // (red, blue, gold, each normal and lit), then the arrows (clockwise, counter-clockwise,
    // each normal and lit).
    Canvas picture(6 * kDisc, kDisc + kArrowH);
    std::string res;
    const Rgba left[4] = {kGold, kRed, kRed, kRed};
    const Rgba right[4] = {kBlue, kBlue, kGold, kBlue};
    const Rgba rims[3] = {Hex(0x8a6234), Hex(0xf0e0b0), Hex(0xe0a830)};
    const char* lookNames[3] = {"", "_lit", "_turning"};
    for (int disc = 0; disc < 2; ++disc)
        for (int look = 0; look < 3; ++look) {
            const int cell = disc * 3 + look;
            DiscLook(picture, static_cast<float>(cell * kDisc), 0.0f, disc == 0 ? left : right, rims[look]);
            res += Sprite(game, std::string("spt_rings_disc_") + (disc == 0 ? "left" : "right") + lookNames[look], cell * kDisc, 0,
                          kDisc, kDisc, kDisc / 2, kDisc / 2);
        }
    const Rgba colours[3] = {kRed, kBlue, kGold};
    const char* colourNames[3] = {"red", "blue", "gold"};
    for (int k = 0; k < 3; ++k)
        for (int lit = 0; lit < 2; ++lit) {
            const int x = (k * 2 + lit) * kBead;
            BeadLook(picture, static_cast<float>(x), static_cast<float>(kDisc), colours[k], lit == 1);
            res += Sprite(game, std::string("spt_rings_bead_") + colourNames[k] + (lit ? "_lit" : ""), x, kDisc, kBead, kBead,
                          kBead / 2, kBead / 2);
        }
    for (int way = 0; way < 2; ++way)
        for (int look = 1; look <= 2; ++look) {
            const int x = 6 * kBead + (way * 2 + look - 1) * kArrowW;
            ArrowLook(picture, static_cast<float>(x), static_cast<float>(kDisc), way == 0, look);
            res += Sprite(game, std::string("spt_rings_arrow_") + (way == 0 ? "cw" : "ccw") + (look == 2 ? "_lit" : ""), x, kDisc,
                          kArrowW, kArrowH, kArrowW / 2, kArrowH / 2);
        }

    // The discs (mutex 5, ids 1 and 2, four beads each) 128 apart, so that the left one's east
    // place is the right one's west.
    const float ax = 192.0f;
    const float bx = 320.0f;
    const float cy = 176.0f;
    std::string elements;
    const std::string discSounds = Text("press_sound", "snd_click") + Text("user_sound_rotate", "snd_hover");
    elements += Element(1, 5, States({"spt_rings_disc_left", "spt_rings_disc_left", "spt_rings_disc_left_lit", "spt_rings_disc_left_turning"}),
                        ax, cy, Tag("sequence", 4) + discSounds);
    elements += Element(2, 5, States({"spt_rings_disc_right", "spt_rings_disc_right", "spt_rings_disc_right_lit", "spt_rings_disc_right_turning"}),
                        bx, cy, Tag("sequence", 4) + discSounds);
    // The beads (mutex 15, paint 1 red, 2 blue, 3 gold), three shifts from home: left ring
    // clockwise, right ring clockwise, left ring clockwise.
    const int ring = static_cast<int>(kRing);
    const int x0 = static_cast<int>(ax);
    const int x1 = static_cast<int>(bx);
    const int y = static_cast<int>(cy);
    const std::pair<int, int> shared = {x0 + ring, y};
    const std::vector<std::pair<int, int>> redHome = {{x0, y + ring}, {x0 - ring, y}, {x0, y - ring}};
    const std::vector<std::pair<int, int>> blueHome = {{x1, y + ring}, {x1 + ring, y}, {x1, y - ring}};
    struct TStart
    {
        int paint;
        std::pair<int, int> at;
    };
    const TStart beads[7] = {{2, {x0, y + ring}}, {3, {x0 - ring, y}}, {1, {x0, y - ring}}, {1, shared},
                             {2, {x1, y + ring}}, {2, {x1 + ring, y}}, {1, {x1, y - ring}}};
    for (int k = 0; k < 7; ++k) {
        const std::string colour = colourNames[beads[k].paint - 1];
        elements += Element(11 + k, 15, States({"spt_rings_bead_" + colour, "spt_rings_bead_" + colour, "spt_rings_bead_" + colour + "_lit"}),
                            static_cast<float>(beads[k].at.first), static_cast<float>(beads[k].at.second), Tag("paint", beads[k].paint));
    }
    // The buttons (mutex 7, ids 21-24) below their discs (parent): brush 0 clockwise (toward
    // larger angles), 1 counter-clockwise.
    const std::string hover = Text("user_sound1", "snd_hover") + Text("cursor", "spt_cursor_hand");
    const float below = cy + 124.0f;
    elements += Element(21, 7, States({"spt_rings_arrow_ccw", "spt_rings_arrow_ccw", "spt_rings_arrow_ccw_lit"}), ax - 80.0f, below,
                        Tag("parent", 1) + Tag("brush", 1) + hover);
    elements += Element(22, 7, States({"spt_rings_arrow_cw", "spt_rings_arrow_cw", "spt_rings_arrow_cw_lit"}), ax - 8.0f, below,
                        Tag("parent", 1) + Tag("brush", 0) + hover);
    elements += Element(23, 7, States({"spt_rings_arrow_ccw", "spt_rings_arrow_ccw", "spt_rings_arrow_ccw_lit"}), bx + 8.0f, below,
                        Tag("parent", 2) + Tag("brush", 1) + hover);
    elements += Element(24, 7, States({"spt_rings_arrow_cw", "spt_rings_arrow_cw", "spt_rings_arrow_cw_lit"}), bx + 80.0f, below,
                        Tag("parent", 2) + Tag("brush", 0) + hover);
    // The goals of each paint (id paint + 100): scenery without looks.
    elements += Element(101, 0, "", 0.0f, 0.0f, IntList(redHome));
    elements += Element(102, 0, "", 0.0f, 0.0f, IntList(blueHome));
    elements += Element(103, 0, "", 0.0f, 0.0f, IntList({shared}));
    const std::string head = "    <CheckButtonNeed>1</CheckButtonNeed>\n    <step>2.5</step>\n    <arroy_rotation>80</arroy_rotation>\n"
                             "    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's rings of beads: two discs (mutex 5, ids 1 and 2, sequence 4) whose rings "
                                         "share a place; the buttons (mutex 7, ids 21-24, parent their disc, brush 0 clockwise) "
                                         "slide the four beads of a ring one place round (CheckButtonNeed, step 2.5 radians a "
                                         "second, rings within 80 pixels: arroy_rotation); the beads (mutex 15, paint 1 red, "
                                         "2 blue, 3 gold) belong on the places listed by the elements 101-103 (vector_int)",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's rings of beads: the two discs (normal, lit, turning), the beads (red, blue, gold; normal, "
                     "lit) and the arrow buttons (clockwise, counter-clockwise; normal, lit)",
                     res, desc);
}

constexpr int kRotor = 176;
constexpr float kCorner = 48.0f;
constexpr int kPiece = 40;

// A rotor: a turning plate with a hub and a curved arrow (clockwise) round it; `rim` its edge
// (normal, lit, turning).
void RotorLook(Canvas& c, float x0, float y0, Rgba rim)
{
    const float r = kRotor / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    Disc(c, cx, cy, r - 1.0f, rim);
    Disc(c, cx, cy, r - 8.0f, Hex(0x34404e));
    for (int k = 0; k <= 20; ++k) {
        const float a = 3.1415927f * (0.2f + 1.5f * static_cast<float>(k) / 20.0f);
        Disc(c, cx + 30.0f * std::cos(a), cy + 30.0f * std::sin(a), 3.0f, Hex(0xffe8a0));
    }
    const float a = 3.1415927f * 1.7f;
    const float hx = cx + 30.0f * std::cos(a);
    const float hy = cy + 30.0f * std::sin(a);
    FillPolygon(c, {{hx + 10.0f, hy + 2.0f}, {hx - 6.0f, hy - 8.0f}, {hx - 2.0f, hy + 10.0f}}, Hex(0xffe8a0));
    Disc(c, cx, cy, 12.0f, Hex(0xa8743c));
    Disc(c, cx, cy, 5.0f, Hex(0xffe8a0));
}

// A socket on the board under a corner: a dark recess rimmed in the colour it wants.
void SocketLook(Canvas& c, float cx, float cy, Rgba colour)
{
    Disc(c, cx, cy, 24.0f, colour);
    Disc(c, cx, cy, 19.0f, Hex(0x141820));
}

void PieceLook(Canvas& c, float x0, float y0, Rgba colour, bool lit)
{
    const float s = static_cast<float>(kPiece);
    Box(c, x0 + 2.0f, y0 + 2.0f, x0 + s - 2.0f, y0 + s - 2.0f, 9.0f, lit ? Hex(0xfff0c0) : Shade(colour, 0.6f));
    Box(c, x0 + 6.0f, y0 + 6.0f, x0 + s - 6.0f, y0 + s - 6.0f, 6.0f, colour);
    Disc(c, x0 + 13.0f, y0 + 13.0f, 4.0f, Hex(0xffffff, 0.5f));
}

bool WriteRotors(const std::filesystem::path& folder)
{
    const std::string game = "rotors_gallery";
    const float ax = 208.0f;
    const float bx = 304.0f;
    const float cy = 184.0f;
    // Row 0: the sockets (clear between them, so that they lie over the rotors and a click
    // between them reaches a rotor), then the rotor (normal, lit, turning). Row 1: the
    // pieces (red, green, blue; each normal and lit).
    const int boardW = 288;
    const int boardH = 176;
    Canvas picture(boardW + 3 * kRotor, kRotor + kPiece);
    std::string res;
    // The board's sockets at the six corners, relative to the board's middle (256, 184).
    const Rgba green = Hex(0x38b048);
    const float columns[3] = {ax - kCorner, 256.0f, bx + kCorner};
    const Rgba wants[3] = {kRed, green, kBlue};
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 2; ++row)
            SocketLook(picture, columns[col] - 256.0f + boardW / 2.0f, (row == 0 ? -kCorner : kCorner) + boardH / 2.0f, wants[col]);
    res += Sprite(game, "spt_rotors_board", 0, 0, boardW, boardH, boardW / 2, boardH / 2);
    const Rgba rims[3] = {Hex(0x8a6234), Hex(0xf0e0b0), Hex(0xe0a830)};
    const char* lookNames[3] = {"", "_lit", "_turning"};
    for (int look = 0; look < 3; ++look) {
        const int x = boardW + look * kRotor;
        RotorLook(picture, static_cast<float>(x), 0.0f, rims[look]);
        res += Sprite(game, std::string("spt_rotors_rotor") + lookNames[look], x, 0, kRotor, kRotor, kRotor / 2, kRotor / 2);
    }
    const char* colourNames[3] = {"red", "green", "blue"};
    for (int k = 0; k < 3; ++k)
        for (int lit = 0; lit < 2; ++lit) {
            const int x = (k * 2 + lit) * kPiece;
            PieceLook(picture, static_cast<float>(x), static_cast<float>(kRotor), wants[k], lit == 1);
            res += Sprite(game, std::string("spt_rotors_piece_") + colourNames[k] + (lit ? "_lit" : ""), x, kRotor, kPiece, kPiece,
                          kPiece / 2, kPiece / 2);
        }

    std::string elements;
    // The rotors (mutex 5, ids 1 and 2, four pieces each) 96 apart, so that the left one's right
    // corners are the right one's left; the sockets (scenery) over them.
    const std::string rotor = Text("press_sound", "snd_click") + Text("user_sound_rotate", "snd_hover") +
                              Text("cursor", "spt_cursor_hand") + Tag("sequence", 4);
    for (int k = 0; k < 2; ++k)
        elements += Element(1 + k, 5, States({"spt_rotors_rotor", "spt_rotors_rotor", "spt_rotors_rotor_lit", "spt_rotors_rotor_turning"}),
                            k == 0 ? ax : bx, cy, rotor);
    elements += Element(100, 0, States({"spt_rotors_board"}), 256.0f, cy, "");
    // The goal pieces (mutex 15), each with the two sockets of its colour (Points), three turns
    // from home: left clockwise, right clockwise, left clockwise.
    const float top = cy - kCorner;
    const float bottom = cy + kCorner;
    const auto places = [&](int colour) {
        return Points({{columns[colour], top}, {columns[colour], bottom}});
    };
    struct TStart
    {
        int colour;
        float x;
        float y;
    };
    const TStart pieces[6] = {{1, columns[0], top}, {2, columns[0], bottom}, {0, columns[1], top},
                              {1, columns[1], bottom}, {0, columns[2], top}, {2, columns[2], bottom}};
    for (int k = 0; k < 6; ++k) {
        const std::string name = std::string("spt_rotors_piece_") + colourNames[pieces[k].colour];
        elements += Element(11 + k, 15, States({name, name, name, name + "_lit"}), pieces[k].x, pieces[k].y,
                            places(pieces[k].colour) + Text("user_sound1", "snd_click"));
    }
    const std::string head = "    <CheckButtonNeed>1</CheckButtonNeed>\n    <type_no_demo>1</type_no_demo>\n    <step>2.5</step>\n"
                             "    <arroy_rotation>80</arroy_rotation>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's rotors: two rotors (mutex 5, ids 1 and 2, sequence 4) whose rings "
                                         "share two places; a click turns the four pieces within 80 pixels (arroy_rotation) "
                                         "a quarter along their circle (CheckButtonNeed), clockwise (type_no_demo), at 2.5 "
                                         "radians a second (step); the goal pieces (mutex 15, ids 11-16) belong on the two "
                                         "sockets of their colour (Points); the sockets (id 100) are scenery",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's rotors: the sockets, the rotor (normal, lit, turning) and the pieces "
                     "(red, green, blue; normal, lit)",
                     res, desc);
}

} // namespace

bool WriteRingsGames(const std::filesystem::path& folder)
{
    return WriteBeadRings(folder) && WriteRotors(folder);
}
