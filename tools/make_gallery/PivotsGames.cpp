// The gallery's pivot games, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x 384
// at (256, 160): their descriptions (root "TWordsDesc"), resource scripts and one picture of
// looks each.
// - pivots_gallery: two pivots whose rings of four numbered tiles share two places; a click on
//   a pivot swings its four tiles a quarter counter-clockwise; each tile belongs on the socket
//   of its number, 1 2 3 above, 4 5 6 below.
// - partner_rings_gallery: three concentric rings of eight positions; dragging one turns it and
//   turns its partner (the gem on it shows the partner's colour) the other way; solved when the
//   gold marks of the inner two line up with the outer ring's.
// - sphere_gallery: three dials behind a brass frame; each click turns a dial an eighth
//   clockwise; solved when every dial's arrow points at the gold notch by its window.
// - turn_parts_gallery: a middle wheel carrying four numbered signs between two wheels that
//   carry numbered tokens; a wheel is dragged round a quarter at a time (the left one turns the
//   middle one the other way); solved when each side wheel's tokens add up to the sign the
//   middle wheel turns toward it.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

const std::string kTool = "make_gallery_pivots";

// The pivots: a turntable disc under its four tiles, its hub in the middle.
constexpr int kPivot = 176;
constexpr float kCorner = 48.0f;
constexpr int kTile = 44;

// A turntable: `rim` its edge (normal, lit, turning), a groove at the tiles' circle and arrows
// round it that tell the way it turns (counter-clockwise).
void PivotLook(Canvas& c, float x0, float y0, Rgba rim)
{
    const float r = kPivot / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    Disc(c, cx, cy, r - 1.0f, rim);
    Disc(c, cx, cy, r - 8.0f, Hex(0x3a3030));
    Ring(c, cx, cy, kCorner * 1.41421f, 3.0f, Hex(0x5a4a40));
    for (int arrow = 0; arrow < 4; ++arrow) {
        const float base = 3.1415927f * 0.5f * static_cast<float>(arrow);
        for (int k = 0; k <= 6; ++k) {
            const float a = base - 0.45f + 0.9f * static_cast<float>(k) / 6.0f;
            Disc(c, cx + 30.0f * std::cos(a), cy + 30.0f * std::sin(a), 2.2f, Hex(0xffe8a0));
        }
        // The head at the arc's smaller angle: counter-clockwise on the screen.
        const float a = base - 0.45f;
        const float hx = cx + 30.0f * std::cos(a);
        const float hy = cy + 30.0f * std::sin(a);
        const float tx = std::sin(a);
        const float ty = -std::cos(a);
        FillPolygon(c, {{hx + 8.0f * tx, hy + 8.0f * ty}, {hx - 6.0f * std::cos(a), hy - 6.0f * std::sin(a)},
                        {hx + 6.0f * std::cos(a), hy + 6.0f * std::sin(a)}},
                    Hex(0xffe8a0));
    }
    Disc(c, cx, cy, 16.0f, Hex(0xa8743c));
    Disc(c, cx, cy, 6.0f, Hex(0xffe8a0));
}

// A socket on the board: a dark recess rimmed in brass with its number, faint.
void SocketLook(Canvas& c, float cx, float cy, int number)
{
    Box(c, cx - 26.0f, cy - 26.0f, cx + 26.0f, cy + 26.0f, 8.0f, Hex(0xb08a48));
    Box(c, cx - 22.0f, cy - 22.0f, cx + 22.0f, cy + 22.0f, 6.0f, Hex(0x1a1614));
    Digit(c, cx - 7.0f, cy - 14.0f, 28.0f, number, Hex(0x5a5048), 3.0f);
}

// A numbered tile: `look` 1 normal, 2 lit (its pivot under the pointer), 3 on its socket.
void TileLook(Canvas& c, float x0, float y0, int number, int look)
{
    const float s = static_cast<float>(kTile);
    const Rgba rim = look == 2 ? Hex(0xfff0c0) : look == 3 ? Hex(0x48c058) : Hex(0x7a5a30);
    Box(c, x0 + 1.0f, y0 + 1.0f, x0 + s - 1.0f, y0 + s - 1.0f, 8.0f, rim);
    Box(c, x0 + 5.0f, y0 + 5.0f, x0 + s - 5.0f, y0 + s - 5.0f, 6.0f, Hex(0xe8d4a8));
    Digit(c, x0 + s / 2.0f - 7.0f, y0 + 8.0f, 28.0f, number, Hex(0x3a2a18), 4.0f);
}

bool WritePivots(const std::filesystem::path& folder)
{
    const std::string game = "pivots_gallery";
    const float ax = 208.0f;
    const float bx = 304.0f;
    const float cy = 192.0f;
    const float columns[3] = {ax - kCorner, 256.0f, bx + kCorner};
    const float rows[2] = {cy - kCorner, cy + kCorner};
    // Row 0: the board (the six sockets, clear between them), the pivot (normal, lit, turning).
    // Row 1: the tiles 1 to 6, each normal, lit and on its socket.
    const int boardW = 304;
    const int boardH = 160;
    Canvas picture(boardW + 3 * kPivot, kPivot + kTile);
    std::string res;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            SocketLook(picture, columns[col] - 256.0f + boardW / 2.0f, rows[row] - cy + boardH / 2.0f, row * 3 + col + 1);
    res += Sprite(game, "spt_pivots_board", 0, 0, boardW, boardH, boardW / 2, boardH / 2);
    const Rgba rims[3] = {Hex(0x8a6234), Hex(0xf0e0b0), Hex(0xe0a830)};
    const char* lookNames[3] = {"", "_lit", "_turning"};
    for (int look = 0; look < 3; ++look) {
        const int x = boardW + look * kPivot;
        PivotLook(picture, static_cast<float>(x), 0.0f, rims[look]);
        res += Sprite(game, std::string("spt_pivots_pivot") + lookNames[look], x, 0, kPivot, kPivot, kPivot / 2, kPivot / 2);
    }
    const char* tileLooks[3] = {"", "_lit", "_placed"};
    for (int number = 1; number <= 6; ++number)
        for (int look = 1; look <= 3; ++look) {
            const int x = ((number - 1) * 3 + look - 1) * kTile;
            TileLook(picture, static_cast<float>(x), static_cast<float>(kPivot), number, look);
            res += Sprite(game, "spt_pivots_tile_" + std::to_string(number) + tileLooks[look - 1], x, kPivot, kTile, kTile, kTile / 2,
                          kTile / 2);
        }

    std::string elements;
    // The pivots (mutex 5, ids 1 and 2, sequence 4) 96 apart, so that the left one's right
    // corners are the right one's left; the board (scenery) over them, then the tiles.
    const std::string pivot = Text("press_sound", "snd_click") + Text("user_sound_rotate", "snd_hover") +
                              Text("cursor", "spt_cursor_hand") + Tag("sequence", 4);
    for (int k = 0; k < 2; ++k)
        elements += Element(1 + k, 5, States({"spt_pivots_pivot", "spt_pivots_pivot", "spt_pivots_pivot_lit", "spt_pivots_pivot_turning"}),
                            k == 0 ? ax : bx, cy, pivot);
    elements += Element(100, 0, States({"spt_pivots_board"}), 256.0f, cy, "");
    // The tiles (mutex 15, ids 11-16 for 1-6), each on its socket by "need_position", a turn of
    // the left pivot and one of the right from home: 2 3 6 above, 1 5 4 below.
    const int start[2][3] = {{2, 3, 6}, {1, 5, 4}};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            const int number = start[row][col];
            const std::string name = "spt_pivots_tile_" + std::to_string(number);
            const int home = number - 1;
            elements += Element(10 + number, 15, States({name, name, name + "_lit", name + "_placed"}), columns[col], rows[row],
                                Point("need_position", columns[home % 3], rows[home / 3]));
        }
    const std::string head = "    <CheckButtonNeed>1</CheckButtonNeed>\n    <type_no_demo>0</type_no_demo>\n    <step>2.5</step>\n"
                             "    <arroy_rotation>80</arroy_rotation>\n    <sound_win>snd_game_start</sound_win>\n"
                             "    <sound_lose>snd_hover</sound_lose>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's pivots: two pivots (mutex 5, ids 1 and 2, sequence 4) whose rings "
                                         "share two places; a click swings the four tiles within 80 pixels (arroy_rotation) "
                                         "a quarter along their circle (CheckButtonNeed), counter-clockwise (type_no_demo 0), "
                                         "at 2.5 radians a second (step); the tiles (mutex 15, ids 11-16) belong on the "
                                         "socket of their number (need_position); the board (id 100) is scenery",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's pivots: the board of sockets, the pivot (normal, lit, turning) and the tiles "
                     "1 to 6 (normal, lit, placed)",
                     res, desc);
}

// The partner rings: the band's inner and outer radii, its colour, its partner (by index) and
// its first position.
struct TPartnerRing {
    float inner;
    float outer;
    std::uint32_t colour;
    int partner;
    int firstAngle;
};
// The outer ring's square turned an eighth stays inside the 384 px high window.
const TPartnerRing kPartnerRings[3] = {
    {98.0f, 132.0f, 0x6a4a8a, 1, 0}, {60.0f, 92.0f, 0x3a7a6a, 2, 3}, {24.0f, 56.0f, 0x9a5a2a, 0, 6}};

// A ring centred in its square: a stone band with seven studs, a gold mark pointing up and, at
// the bottom, a gem in its partner's colour.
void PartnerRingLook(Canvas& c, float x0, float y0, const TPartnerRing& look)
{
    const float size = 2.0f * look.outer + 4.0f;
    const float cx = x0 + size / 2.0f;
    const float cy = y0 + size / 2.0f;
    const Rgba base = Hex(look.colour);
    c.FillColor(cx - look.outer - 1.0f, cy - look.outer - 1.0f, cx + look.outer + 1.0f, cy + look.outer + 1.0f,
                [=](float x, float y) {
                    const float r = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
                    return std::max(look.inner - r, r - look.outer);
                },
                base);
    Ring(c, cx, cy, look.outer - 2.0f, 2.0f, Shade(base, 1.4f));
    Ring(c, cx, cy, look.inner + 2.0f, 2.0f, Shade(base, 0.6f));
    const float mid = 0.5f * (look.inner + look.outer);
    for (int k = 1; k < 8; ++k) {
        if (k == 4)
            continue;
        const float t = -3.1415927f / 2.0f + static_cast<float>(k) * 3.1415927f / 4.0f;
        Disc(c, cx + mid * std::cos(t), cy + mid * std::sin(t), 4.0f, Hex(0xe8e0d0, 0.8f));
    }
    Line(c, cx, cy - look.outer + 6.0f, cx, cy - look.inner - 4.0f, 6.0f, Hex(0xf0c040));
    const Rgba partner = Hex(kPartnerRings[look.partner].colour);
    Disc(c, cx, cy + mid, 11.0f, Hex(0xf0e8d8));
    Disc(c, cx, cy + mid, 8.0f, Shade(partner, 1.2f));
}

bool WritePartnerRings(const std::filesystem::path& folder)
{
    const std::string game = "partner_rings_gallery";
    int width = 0;
    for (const TPartnerRing& ring : kPartnerRings)
        width += static_cast<int>(2.0f * ring.outer + 4.0f) + 8;
    Canvas picture(width, static_cast<int>(2.0f * kPartnerRings[0].outer + 4.0f));
    std::string res;
    std::string elements;
    int x = 0;
    for (int i = 0; i < 3; ++i) {
        const TPartnerRing& ring = kPartnerRings[i];
        const int size = static_cast<int>(2.0f * ring.outer + 4.0f);
        PartnerRingLook(picture, static_cast<float>(x), 0.0f, ring);
        const std::string name = "spt_partner_ring" + std::to_string(i);
        res += Sprite(game, name, x, 0, size, size, size / 2, size / 2);
        // The partner by index in "mutex"; ids 1 to 3.
        elements += Element(i + 1, ring.partner, States({name, name}), 0.0f, 0.0f,
                            Tag("angles", 8) + Tag("first_angle", ring.firstAngle) + Tag("need_delta_first_angle", 0) +
                                Text("press_sound", "snd_hover") + Text("cursor", "spt_cursor_hand"));
        x += size + 8;
    }
    const std::string head = "    <user_particle2>dialog_sparkle</user_particle2>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's partner rings: three concentric rings (ids 1 to 3, outer to inner) "
                                         "of eight positions (angles), each turning its partner, the ring whose index its "
                                         "mutex gives (outer the middle, middle the inner, inner the outer), the other way; "
                                         "solved when the gold marks of the inner two line up with the outer ring's "
                                         "(need_delta_first_angle 0)",
                                         game, head, elements, 512.0f, 352.0f);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's partner rings: the three rings, each with its mark and its partner's gem", res, desc);
}

// A dial of the sphere: a disc in its colour with an arrow from the middle to the top; `lit`
// its rim brighter (under the pointer).
constexpr int kDial = 112;
void DialLook(Canvas& c, float x0, float y0, Rgba colour, bool lit)
{
    const float r = kDial / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    Disc(c, cx, cy, r - 1.0f, lit ? Hex(0xfff0c0) : Shade(colour, 0.55f));
    Disc(c, cx, cy, r - 6.0f, colour);
    Ring(c, cx, cy, r - 16.0f, 2.0f, Shade(colour, 1.3f));
    Line(c, cx, cy + 10.0f, cx, cy - r + 20.0f, 5.0f, Hex(0xfff4d8));
    FillPolygon(c, {{cx, cy - r + 8.0f}, {cx - 12.0f, cy - r + 26.0f}, {cx + 12.0f, cy - r + 26.0f}}, Hex(0xfff4d8));
    Disc(c, cx, cy, 10.0f, Hex(0x2a2018));
    Disc(c, cx, cy, 6.0f, Hex(0xe8c060));
}

bool WriteSphere(const std::filesystem::path& folder)
{
    const std::string game = "sphere_gallery";
    // Row 0: the frame; row 1: the three dials, each idle and lit.
    const int frameW = 480;
    const int frameH = 176;
    Canvas picture(std::max(frameW, 6 * kDial), frameH + kDial);
    // The dials' places in the field, and in the frame (whose left edge stands at 16).
    const float holes[3] = {96.0f, 256.0f, 416.0f};
    const float frameLeft = 16.0f;
    float inFrame[3];
    for (int k = 0; k < 3; ++k)
        inFrame[k] = holes[k] - frameLeft;
    const float holeY = frameH / 2.0f;
    const float holeR = 60.0f;
    // The targets in degrees, clockwise from the top.
    const int targets[3] = {90, 225, 315};
    const int starts[3] = {0, 90, 180};
    picture.FillColor(0.0f, 0.0f, static_cast<float>(frameW), static_cast<float>(frameH),
                      [&](float x, float y) {
                          float d = SdRoundBox(x, y, 2.0f, 2.0f, frameW - 2.0f, frameH - 2.0f, 14.0f);
                          for (float hx : inFrame)
                              d = std::max(d, holeR - std::sqrt((x - hx) * (x - hx) + (y - holeY) * (y - holeY)));
                          return d;
                      },
                      Hex(0x8a6a38));
    for (int k = 0; k < 3; ++k) {
        Ring(picture, inFrame[k], holeY, holeR + 3.0f, 3.0f, Hex(0x4a3418));
        for (int notch = 0; notch < 8; ++notch) {
            const float a = static_cast<float>(notch) * 3.1415927f / 4.0f;
            Disc(picture, inFrame[k] + 70.0f * std::sin(a), holeY - 70.0f * std::cos(a), 2.5f, Hex(0x4a3418));
        }
        const float a = static_cast<float>(targets[k]) * 3.1415927f / 180.0f;
        const float tx = inFrame[k] + 66.0f * std::sin(a);
        const float ty = holeY - 66.0f * std::cos(a);
        const float ox = inFrame[k] + 80.0f * std::sin(a);
        const float oy = holeY - 80.0f * std::cos(a);
        const float px = 7.0f * std::cos(a);
        const float py = 7.0f * std::sin(a);
        FillPolygon(picture, {{tx, ty}, {ox + px, oy + py}, {ox - px, oy - py}}, Hex(0xf0c040));
    }
    std::string res = Sprite(game, "spt_sphere_frame", 0, 0, frameW, frameH, frameW / 2, frameH / 2);
    const Rgba colours[3] = {Hex(0x3a6a9a), Hex(0x3a8a5a), Hex(0x9a4a3a)};
    std::string elements;
    for (int k = 0; k < 3; ++k) {
        for (int lit = 0; lit < 2; ++lit) {
            const int x = (k * 2 + lit) * kDial;
            DialLook(picture, static_cast<float>(x), static_cast<float>(frameH), colours[k], lit == 1);
            res += Sprite(game, "spt_sphere_dial" + std::to_string(k + 1) + (lit ? "_lit" : ""), x, frameH, kDial, kDial, kDial / 2,
                          kDial / 2);
        }
        const std::string name = "spt_sphere_dial" + std::to_string(k + 1);
        elements += Element(k + 1, k + 1, States({name, name, name + "_lit"}), holes[k], 200.0f,
                            Text("rotate", std::to_string(starts[k])) + Tag("need_state", targets[k]) +
                                Text("user_sound1", "snd_click") + Text("cursor", "spt_cursor_hand"));
    }
    // The frame last: drawn over the dials, which take the clicks first (the first in list order
    // under the pointer does); it never turns (mutex 100).
    elements += Element(100, 100, States({"spt_sphere_frame"}), 256.0f, 200.0f, "");
    const std::string head = "    <points size=\"1\">" + Point("point", 45.0f, 0.0f) + "</points>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's sphere: three dials (ids 1 to 3) turned an eighth clockwise a click "
                                         "(the first point's x, 45 degrees), each from its rotate to its need_state "
                                         "(degrees: 90, 225, 315), marked by the gold notch; the frame (id 100, mutex 100) "
                                         "never turns",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture, "The gallery's sphere: the frame and the three dials (idle, lit)", res, desc);
}

// A wheel of the turning parts: a wooden disc with four spokes; `rim` its edge (idle, lit,
// held).
constexpr int kWheel = 128;
constexpr int kToken = 36;
void WheelLook(Canvas& c, float x0, float y0, Rgba wood, Rgba rim)
{
    const float r = kWheel / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    Disc(c, cx, cy, r - 1.0f, rim);
    Disc(c, cx, cy, r - 6.0f, wood);
    for (int k = 0; k < 4; ++k) {
        const float a = static_cast<float>(k) * 3.1415927f / 2.0f;
        Line(c, cx + 12.0f * std::cos(a), cy + 12.0f * std::sin(a), cx + (r - 10.0f) * std::cos(a), cy + (r - 10.0f) * std::sin(a),
             3.0f, Shade(wood, 0.7f));
    }
    Ring(c, cx, cy, r - 12.0f, 2.0f, Shade(wood, 0.7f));
    Disc(c, cx, cy, 10.0f, Hex(0x2a2018));
}

// A numbered token or sign: `sign` a square plate, else a round token; `right` a green rim.
void NumberLook(Canvas& c, float x0, float y0, int number, bool sign, bool right)
{
    const float s = static_cast<float>(kToken);
    const Rgba rim = right ? Hex(0x48c058) : Hex(0x3a2a18);
    if (sign) {
        Box(c, x0 + 1.0f, y0 + 1.0f, x0 + s - 1.0f, y0 + s - 1.0f, 6.0f, rim);
        Box(c, x0 + 4.0f, y0 + 4.0f, x0 + s - 4.0f, y0 + s - 4.0f, 4.0f, Hex(0x2c3a58));
        Digit(c, x0 + s / 2.0f - 6.0f, y0 + 7.0f, 22.0f, number, Hex(0xffe8a0), 3.5f);
    } else {
        Disc(c, x0 + s / 2.0f, y0 + s / 2.0f, s / 2.0f - 1.0f, rim);
        Disc(c, x0 + s / 2.0f, y0 + s / 2.0f, s / 2.0f - 4.0f, Hex(0xf0e0b8));
        Digit(c, x0 + s / 2.0f - 6.0f, y0 + 7.0f, 22.0f, number, Hex(0x3a2a18), 3.5f);
    }
}

bool WriteTurnParts(const std::filesystem::path& folder)
{
    const std::string game = "turn_parts_gallery";
    // Row 0: the side wheel and the middle wheel, each idle, lit and held. Row 1: the signs
    // 2, 4, 7, 9 and the tokens 1, 3, 4 (each plain and right).
    Canvas picture(6 * kWheel, kWheel + kToken);
    std::string res;
    const char* lookNames[3] = {"", "_lit", "_held"};
    const Rgba rims[3] = {Hex(0x5a3a1a), Hex(0xf0e0b0), Hex(0xe0a830)};
    for (int wheel = 0; wheel < 2; ++wheel)
        for (int look = 0; look < 3; ++look) {
            const int x = (wheel * 3 + look) * kWheel;
            WheelLook(picture, static_cast<float>(x), 0.0f, wheel == 0 ? Hex(0x9a6a3a) : Hex(0x7a5a8a), rims[look]);
            res += Sprite(game, std::string(wheel == 0 ? "spt_parts_side" : "spt_parts_middle") + lookNames[look], x, 0, kWheel, kWheel,
                          kWheel / 2, kWheel / 2);
        }
    const int signs[4] = {2, 4, 7, 9};
    const int tokens[3] = {1, 3, 4};
    int cell = 0;
    const auto number = [&](int value, bool sign) {
        for (int right = 0; right < 2; ++right) {
            const int x = cell * kToken;
            NumberLook(picture, static_cast<float>(x), static_cast<float>(kWheel), value, sign, right == 1);
            res += Sprite(game, std::string(sign ? "spt_parts_sign_" : "spt_parts_token_") + std::to_string(value) + (right ? "_right" : ""),
                          x, kWheel, kToken, kToken, kToken / 2, kToken / 2);
            ++cell;
        }
    };
    for (int value : signs)
        number(value, true);
    for (int value : tokens)
        number(value, false);

    std::string elements;
    const auto wheel = [&](int id, const std::string& look, float x, int link) {
        return Element(id, id, States({look, look, look + "_lit", look + "_held"}), x, 192.0f,
                       Tag("angles", 4) + Tag("first_angle", 0) + Tag("min_length", 60) + Tag("sequence", link) +
                           Text("user_sound1", "snd_click") + Text("press_sound", "snd_hover") + Text("cursor", "spt_cursor_hand"));
    };
    // The middle wheel (mutex 1, the centre: max_count 1) and the side wheels (mutex 2 and 3);
    // the left one (mutex 2) turns the middle one the other way (sequence 1).
    elements += wheel(1, "spt_parts_middle", 256.0f, 0);
    elements += wheel(2, "spt_parts_side", 96.0f, 1);
    elements += wheel(3, "spt_parts_side", 416.0f, 0);
    // The signs (mutex 2000) on the middle wheel, 38 from its middle at 0, 90, 180 and 270
    // degrees (first_state 1: around the element of mutex 1), asking for 2, 4, 9 and 7: a
    // quarter turn back brings 4 toward the right wheel and 7 toward the left one.
    const int signAt[4] = {2, 4, 9, 7};
    for (int k = 0; k < 4; ++k) {
        const std::string name = "spt_parts_sign_" + std::to_string(signAt[k]);
        elements += Element(20 + k, 2000, States({name, name, name, name + "_right"}), 0.0f, 0.0f,
                            Tag("first_state", 1) + Tag("max_height", 38) + Tag("first_angle", 90 * k) + Tag("paint", signAt[k]));
    }
    // The tokens (mutex 1000): 3 and 4 on the left wheel (7), 1 and 3 on the right one (4).
    struct TTokenAt
    {
        int around;
        int value;
        int degrees;
    };
    const TTokenAt at[4] = {{2, 3, 90}, {2, 4, 270}, {3, 1, 0}, {3, 3, 180}};
    for (int k = 0; k < 4; ++k) {
        const std::string name = "spt_parts_token_" + std::to_string(at[k].value);
        elements += Element(30 + k, 1000, States({name, name, name, name + "_right"}), 0.0f, 0.0f,
                            Tag("first_state", at[k].around) + Tag("max_height", 38) + Tag("first_angle", at[k].degrees) +
                                Tag("paint", at[k].value));
    }
    const std::string head = "    <max_count>1</max_count>\n    <coeff_swap>3</coeff_swap>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's turning parts: the middle wheel (id 1, mutex 1, the centre by "
                                         "max_count) carries the signs (mutex 2000, ids 20-23, their sums in paint); the "
                                         "side wheels (ids 2 and 3) carry the tokens (mutex 1000, ids 30-33, values in "
                                         "paint) within 60 (min_length); the left wheel turns the middle one the other way "
                                         "(sequence 1); four steps a turn (angles); settling at 3 radians a second "
                                         "(coeff_swap)",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's turning parts: the wheels (idle, lit, held), the signs and the tokens (plain, right)", res, desc);
}

} // namespace

bool WritePivotsGames(const std::filesystem::path& folder)
{
    return WritePivots(folder) && WritePartnerRings(folder) && WriteSphere(folder) && WriteTurnParts(folder);
}
