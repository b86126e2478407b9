// The gallery's ring games, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x 384
// at (256, 160): their descriptions (root "TWordsDesc"), resource scripts and one picture of
// looks each.
// - bead_rings_gallery: two rings of four beads that share one place; the buttons below each
//   ring shift its beads one place round, either way; the sockets on the discs show the colour
//   each place wants: red on the left ring, blue on the right, gold where they meet.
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

} // namespace

bool WriteRingsGames(const std::filesystem::path& folder)
{
    return WriteBeadRings(folder);
}
