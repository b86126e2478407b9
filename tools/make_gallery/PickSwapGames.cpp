// The gallery's column, neighbour and counter swaps, written into OUT/Data/Maps/Gallery/, in the mini
// window of 512 x 384 at (256, 160): their descriptions (root "TWordsDesc"), resource scripts and
// one picture of each game's looks.
// - swap_columns_gallery: nine numbered tiles on a three by three board, three of each number; a
//   press on a tile and then on one beside it (above, below, left or right) makes them glide into
//   each other's places. Won when the 1s stand in the left column, the 2s in the middle one and
//   the 3s in the right one.
// - neighbour_swap_gallery: six numbered tiles in a row over six numbered slots; a press on a tile
//   and then on the one beside it makes them arc over and under each other into each other's
//   places. A tile on its own slot lights green; won when every tile is on its slot.
// - swap_counters_gallery: eight numbered counters on two rows of numbered rings, on a window
//   back of their own; a press on a counter selects it (a gold rim; pressed again it is let go),
//   a press on another makes the two glide into each other's places under sparkles. A counter
//   pressed on its own ring sparkles; won when every counter lies on its ring.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;

// A tile's three looks (1 idle, 2 under the pointer, 3 chosen) as a "States" list: the working
// look first, then looks 1 to 3.
std::vector<std::string> LookBlock(const std::string& stem)
{
    return {stem + "_1", stem + "_1", stem + "_2", stem + "_3"};
}

// A numbered tile of `size` in its colour, in look 1 idle, 2 under the pointer (brighter), 3
// chosen (a gold rim) or 4 in place (a green rim).
void NumberTile(Canvas& c, float x0, float y0, float size, std::uint32_t colour, int n, int look)
{
    const float x1 = x0 + size;
    const float y1 = y0 + size;
    if (look == 3 || look == 4)
        Box(c, x0, y0, x1, y1, 14, Hex(look == 3 ? 0xffe060 : 0x70e070));
    const float inset = look >= 3 ? 6.0f : 3.0f;
    Box(c, x0 + inset, y0 + inset, x1 - inset, y1 - inset, 12, Hex(0x141216));
    const Rgba body = Hex(colour);
    Box(c, x0 + inset + 4, y0 + inset + 4, x1 - inset - 4, y1 - inset - 4, 10, look == 2 ? Shade(body, 1.3f) : body);
    const float digit = size / 2.0f;
    Digit(c, x0 + size / 2.0f - digit / 4.0f, y0 + size / 4.0f, digit, n, Hex(0xfaf4e8));
}

// The column swap: three columns of three slots; tile n belongs in column n.
namespace columns {
constexpr int kTile = 96;
constexpr float kStep = 112.0f;
const std::uint32_t kColours[3] = {0xc85a48, 0x4c9a58, 0x4a76c4};
// The tile's number on each slot at the start, by row.
const int kStart[3][3] = {{3, 1, 2}, {2, 3, 1}, {1, 2, 3}};

float ColumnX(int c) { return 144.0f + kStep * static_cast<float>(c); }
float RowY(int r) { return 80.0f + kStep * static_cast<float>(r); }

std::string TileName(int n, int look)
{
    return "spt_columns_tile_" + std::to_string(n) + "_" + std::to_string(look);
}

bool Write(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_swap_columns";
    const std::string game = "swap_columns_gallery";
    Canvas picture(kWidth, kHeight + 3 * kTile);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x24262c));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x32363e));
    for (int col = 0; col < 3; ++col) {
        // Each column's groove, its number beneath it in its colour.
        Box(picture, ColumnX(col) - 54, RowY(0) - 54, ColumnX(col) + 54, RowY(2) + 54, 14, Shade(Hex(kColours[col]), 0.4f));
        for (int r = 0; r < 3; ++r)
            Box(picture, ColumnX(col) - 50, RowY(r) - 50, ColumnX(col) + 50, RowY(r) + 50, 12, Hex(0x1c1a20));
    }
    std::string res = Sprite(game, "spt_columns_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int n = 1; n <= 3; ++n)
        for (int look = 1; look <= 3; ++look) {
            const int x = (look - 1) * kTile;
            const int y = kHeight + (n - 1) * kTile;
            NumberTile(picture, static_cast<float>(x), static_cast<float>(y), kTile, kColours[n - 1], n, look);
            res += Sprite(game, TileName(n, look), x, y, kTile, kTile, kTile / 2, kTile / 2);
        }
    std::string elements = Element(90, 0, States({"spt_columns_back"}), 0, 0, "");
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col) {
            const int n = kStart[r][col];
            elements += Element(1 + 3 * r + col, n, States(LookBlock("spt_columns_tile_" + std::to_string(n))), ColumnX(col),
                                RowY(r), Text("cursor", "spt_cursor_hand"));
        }
    const std::string head = "    <max_count>3</max_count>\n    <step>" + std::to_string(kStep) +
                             "</step>\n    <coeff_swap>600</coeff_swap>\n";
    const std::string desc = Description(tool,
                                         "The gallery's column swap: nine tiles (ids 1-9) whose mutex is their column "
                                         "(1-3, max_count); two tiles at most step apart glide into each other's "
                                         "places at coeff_swap",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's column swap: the board and the tiles", res, desc);
}
} // namespace columns

// The neighbour swap: a row of six slots; tile n belongs on slot n.
namespace neighbours {
constexpr int kTile = 72;
constexpr int kLooks = 4;
constexpr float kY = 200.0f;
const std::uint32_t kColours[6] = {0xd04848, 0xe09830, 0xc8b838, 0x58b058, 0x4878d0, 0x9058c8};
// The tile's number on each slot at the start.
const int kStart[6] = {3, 1, 5, 2, 6, 4};

float SlotX(int k) { return 64.0f + 77.0f * static_cast<float>(k); }

std::string TileName(int n, int look)
{
    return "spt_neighbours_tile_" + std::to_string(n) + "_" + std::to_string(look);
}

bool Write(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_neighbour_swap";
    const std::string game = "neighbour_swap_gallery";
    Canvas picture(kWidth, kHeight + 6 * kTile);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x2a2624));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x3a3430));
    // The arcs' lane above and below the row, the slots with their numbers beneath.
    Box(picture, 10 + 16, kY - 100, kWidth - 26, kY + 100, 20, Hex(0x302a26));
    for (int k = 0; k < 6; ++k) {
        Box(picture, SlotX(k) - 39, kY - 39, SlotX(k) + 39, kY + 39, 10, Shade(Hex(kColours[k]), 0.45f));
        Box(picture, SlotX(k) - 35, kY - 35, SlotX(k) + 35, kY + 35, 8, Hex(0x1a1816));
        Digit(picture, SlotX(k) - 8.0f, kY + 56.0f, 28.0f, k + 1, Shade(Hex(kColours[k]), 0.9f));
    }
    std::string res = Sprite(game, "spt_neighbours_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int n = 1; n <= 6; ++n)
        for (int look = 1; look <= kLooks; ++look) {
            const int x = (look - 1) * kTile;
            const int y = kHeight + (n - 1) * kTile;
            NumberTile(picture, static_cast<float>(x), static_cast<float>(y), kTile, kColours[n - 1], n, look);
            res += Sprite(game, TileName(n, look), x, y, kTile, kTile, kTile / 2, kTile / 2);
        }
    std::string elements = Element(90, 0, States({"spt_neighbours_back"}), 0, 0, "");
    for (int k = 0; k < 6; ++k) {
        const int n = kStart[k];
        elements += Element(n, n, States({TileName(n, 1), TileName(n, 1), TileName(n, 2), TileName(n, 3), TileName(n, 4)}),
                            SlotX(k), kY,
                            Points({{SlotX(n - 1), kY}}) + Text("press_sound", "snd_click") +
                                Text("user_sound2", "snd_hover") + Text("cursor", "spt_cursor_hand"));
    }
    // One bend for each pair of list places (the back first): the first tile over, the second under.
    std::string head = "    <type_no_demo>1</type_no_demo>\n    <coeff_swap>8</coeff_swap>\n    <points size=\"6\">";
    for (int k = 0; k < 6; ++k)
        head += Point("point", 0.0f, 64.0f);
    head += "</points>\n";
    const std::string desc = Description(tool,
                                         "The gallery's neighbour swap: six tiles (id and mutex 1-6) after the back, "
                                         "list neighbours swapped along arcs bent by points; type_no_demo 1: each "
                                         "tile wants the slot of its Points",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's neighbour swap: the row and the tiles", res, desc);
}
} // namespace neighbours

// The swapped counters: two rows of four rings; counter n belongs on ring n.
namespace counters {
constexpr int kCounter = 88;
const std::uint32_t kColours[8] = {0xd04848, 0xe09830, 0xc8b838, 0x58b058, 0x40a8a8, 0x4878d0, 0x9058c8, 0xc860a0};
// The counter's number on each ring at the start.
const int kStart[8] = {6, 3, 8, 1, 2, 7, 4, 5};

float RingX(int k) { return 88.0f + 112.0f * static_cast<float>(k % 4); }
float RingY(int k) { return 124.0f + 140.0f * static_cast<float>(k / 4); }

// Looks by mode: 0 normal, 1 under the pointer, 2 pressed, 3 selected or placed.
void Counter(Canvas& c, float x0, float y0, int n, int mode)
{
    const float cx = x0 + kCounter / 2.0f;
    const float cy = y0 + kCounter / 2.0f;
    if (mode == 3)
        Disc(c, cx, cy, 43, Hex(0xffd84a));
    Disc(c, cx, cy, 38, Hex(0x141014));
    const Rgba body = Hex(kColours[n - 1]);
    Disc(c, cx, cy, 34, mode == 1 ? Shade(body, 1.3f) : mode == 2 ? Shade(body, 0.75f) : body);
    Ring(c, cx, cy, 28, 2, Hex(0xfaf4e8, 0.45f));
    Digit(c, cx - 9.0f, cy - 17.0f, 34.0f, n, Hex(0xfaf4e8));
}

std::string CounterName(int n, int mode)
{
    return "spt_counters_" + std::to_string(n) + "_" + std::to_string(mode);
}

bool Write(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_swap_counters";
    const std::string game = "swap_counters_gallery";
    Canvas picture(kWidth, kHeight + 8 * kCounter);
    Box(picture, 0, 0, kWidth, kHeight, 16, Hex(0x1e2220));
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 14, Hex(0x2c3430));
    for (int k = 0; k < 8; ++k) {
        // Each ring in its counter's colour, its number below it.
        Disc(picture, RingX(k), RingY(k), 47, Shade(Hex(kColours[k]), 0.6f));
        Disc(picture, RingX(k), RingY(k), 41, Hex(0x181c1a));
        Digit(picture, RingX(k) - 6.0f, RingY(k) + 50.0f, 20.0f, k + 1, Shade(Hex(kColours[k]), 0.9f));
    }
    std::string res = Sprite(game, "spt_swap_counters_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int n = 1; n <= 8; ++n)
        for (int mode = 0; mode < 4; ++mode) {
            const int x = mode * kCounter;
            const int y = kHeight + (n - 1) * kCounter;
            Counter(picture, static_cast<float>(x), static_cast<float>(y), n, mode);
            res += Sprite(game, CounterName(n, mode), x, y, kCounter, kCounter, kCounter / 2, kCounter / 2);
        }
    const auto list = [](const char* tag, const std::string& name) {
        return std::string("<") + tag + "><action>" + name + "</action></" + tag + ">";
    };
    std::string elements;
    for (int k = 0; k < 8; ++k) {
        const int n = kStart[k];
        elements += Element(n, 0, States({CounterName(n, 0)}), RingX(k), RingY(k),
                            list("States_Over", CounterName(n, 1)) + list("States_Press", CounterName(n, 2)) +
                                list("States_Finished", CounterName(n, 3)) + Point("need_position", RingX(n - 1), RingY(n - 1)) +
                                Tag("min_length", 4) + Text("particle_fx", "dialog_sparkle") +
                                Text("cursor", "spt_cursor_hand"));
    }
    const std::string head = "    <coeff_swap>2.5</coeff_swap>\n    <particle_effect_time>1</particle_effect_time>\n"
                             "    <user_particle2>dialog_sparkle</user_particle2>\n";
    const std::string desc = Description(tool,
                                         "The gallery's swapped counters: eight counters (ids 1-8), each placed within "
                                         "min_length of its need_position; two pressed in turn glide at coeff_swap "
                                         "under two user_particle2 emitters",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's swapped counters: the window back and the counters",
                     res, desc);
}
} // namespace counters

} // namespace

bool WritePickSwapGames(const std::filesystem::path& folder)
{
    bool ok = columns::Write(folder);
    ok = neighbours::Write(folder) && ok;
    ok = counters::Write(folder) && ok;
    return ok;
}
