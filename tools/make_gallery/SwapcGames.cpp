// The gallery's shifting grids, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): each a description (root "TWordsDesc"), resource script and picture.
// - row_shift_gallery: nine numbered tiles on a grid of three by three cells of 80 pixels at
//   (136, 72) of the field; an arrow left and right of each row shifts it one cell (the tile
//   pushed out slides in at the other end), an arrow above and below each column shifts that.
//   Tile n belongs on cell n - 1 (row by row); the start is four shifts away from it.
// - magic_rows_gallery: a grid of five by five cells of 44 pixels at (120, 66) of the field,
//   numbered tiles on the three inner rows and on columns 1 to 3 of the top and bottom rows;
//   a press on an inner row's tile turns its numbers (left from the two left columns, else
//   right), one on a top or bottom tile slides its column. Eight lamps, right of the rows and
//   below the columns, light for the lines of the middle block that add up to 15; each inner
//   row is turned away from a magic square.
// - state_swap_gallery: six gems on six slots, each slot marked with the colour it wants; a press
//   picks a gem, a press on another exchanges their colours; the glow of the firefly's catch
//   (movie timing_glow) plays over the board as it opens.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;
constexpr int kCell = 80;
constexpr int kArrow = 40;
constexpr float kGridX = 136.0f;
constexpr float kGridY = 72.0f;

// The arrows' kinds and where each points: column up and down, row left and right.
constexpr int kKinds[4] = {300, 301, 310, 311};

// A tile of number `n` in look `on` (false off its cell, true on it), its top left at (x0, y0).
void TileLook(Canvas& c, float x0, float y0, int n, bool on)
{
    Box(c, x0 + 3, y0 + 3, x0 + kCell - 3, y0 + kCell - 3, 10, Hex(0x141820));
    Box(c, x0 + 6, y0 + 6, x0 + kCell - 6, y0 + kCell - 6, 8, on ? Hex(0x4a9a58) : Hex(0x5a6a9a));
    Digit(c, x0 + kCell / 2.0f - 11.0f, y0 + 18.0f, 44.0f, n, on ? Hex(0xf0f8e0) : Hex(0xe8ecf8), 5.0f);
}

// An arrow of kind `kind` in look `look` (1 idle, 2 under the pointer, 3 pressed).
void ArrowLook(Canvas& c, float x0, float y0, int kind, int look)
{
    const Rgba face = look == 3 ? Hex(0xc04830) : look == 2 ? Hex(0xe8b040) : Hex(0xb08838);
    Box(c, x0 + 2, y0 + 2, x0 + kArrow - 2, y0 + kArrow - 2, 8, Hex(0x1a1410));
    Box(c, x0 + 4, y0 + 4, x0 + kArrow - 4, y0 + kArrow - 4, 6, face);
    const float cx = x0 + kArrow / 2.0f, cy = y0 + kArrow / 2.0f, r = 11.0f;
    std::vector<Pt> tip;
    if (kind == 300)
        tip = {{cx, cy - r}, {cx + r, cy + r * 0.6f}, {cx - r, cy + r * 0.6f}};
    else if (kind == 301)
        tip = {{cx, cy + r}, {cx - r, cy - r * 0.6f}, {cx + r, cy - r * 0.6f}};
    else if (kind == 310)
        tip = {{cx - r, cy}, {cx + r * 0.6f, cy - r}, {cx + r * 0.6f, cy + r}};
    else
        tip = {{cx + r, cy}, {cx - r * 0.6f, cy + r}, {cx - r * 0.6f, cy - r}};
    FillPolygon(c, tip, Hex(0x201810));
}

std::string TileName(int n, bool on)
{
    return "spt_shift_tile_" + std::to_string(n) + (on ? "_on" : "_off");
}

std::string ArrowName(int kind, int look)
{
    return "spt_shift_arrow_" + std::to_string(kind) + "_" + std::to_string(look);
}

// The grid's cells by number (0 for none), row by row, after shifting a row or a column once.
using TGrid = std::array<int, 9>;
TGrid Shifted(TGrid g, int kind, int line)
{
    const auto at = [&](int i) -> int& { return kind < 310 ? g[static_cast<size_t>(i * 3 + line)] : g[static_cast<size_t>(line * 3 + i)]; };
    if (kind == 300 || kind == 310) {
        const int first = at(0);
        at(0) = at(1);
        at(1) = at(2);
        at(2) = first;
    } else {
        const int last = at(2);
        at(2) = at(1);
        at(1) = at(0);
        at(0) = last;
    }
    return g;
}

constexpr int kSquareCell = 44;
constexpr int kLamp = 24;
constexpr float kSquareX = 120.0f;
constexpr float kSquareY = 66.0f;

std::string NumberName(int n, bool lit)
{
    return "spt_magic_tile_" + std::to_string(n) + (lit ? "_lit" : "");
}

// A numbered tile of the magic rows, normal or lit.
void NumberLook(Canvas& c, float x0, float y0, int n, bool lit)
{
    Box(c, x0 + 2, y0 + 2, x0 + kSquareCell - 2, y0 + kSquareCell - 2, 8, Hex(0x18140e));
    Box(c, x0 + 4, y0 + 4, x0 + kSquareCell - 4, y0 + kSquareCell - 4, 6, lit ? Hex(0xd8a850) : Hex(0x9a7848));
    Digit(c, x0 + kSquareCell / 2.0f - 6.0f, y0 + 10.0f, 24.0f, n, Hex(0xfaf0dc), 4.0f);
}

bool WriteMagicRows(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_magic_rows";
    const std::string game = "magic_rows_gallery";
    Canvas picture(kWidth, kHeight + 2 * kSquareCell + kLamp);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x2c2620));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x3c342a));
    // The middle block's frame, where the square must stand.
    Box(picture, kSquareX + kSquareCell - 4, kSquareY + kSquareCell - 4, kSquareX + 4 * kSquareCell + 4,
        kSquareY + 4 * kSquareCell + 4, 6, Hex(0xe0c070));
    Box(picture, kSquareX + kSquareCell - 1, kSquareY + kSquareCell - 1, kSquareX + 4 * kSquareCell + 1,
        kSquareY + 4 * kSquareCell + 1, 4, Hex(0x3c342a));
    std::string res = Sprite(game, "spt_magic_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int n = 1; n <= 9; ++n)
        for (const bool lit : {false, true}) {
            const int x = (n - 1) * kSquareCell;
            const int y = kHeight + (lit ? kSquareCell : 0);
            NumberLook(picture, static_cast<float>(x), static_cast<float>(y), n, lit);
            res += Sprite(game, NumberName(n, lit), x, y, kSquareCell, kSquareCell, 0, 0);
        }
    for (const bool lit : {false, true}) {
        const float x = lit ? kLamp : 0.0f;
        const float y = static_cast<float>(kHeight + 2 * kSquareCell);
        Disc(picture, x + kLamp / 2.0f, y + kLamp / 2.0f, 10.0f, Hex(0x141210));
        Disc(picture, x + kLamp / 2.0f, y + kLamp / 2.0f, 7.0f, lit ? Hex(0x80f070) : Hex(0x404838));
        res += Sprite(game, lit ? "spt_magic_lamp_lit" : "spt_magic_lamp", static_cast<int>(x), static_cast<int>(y),
                      kLamp, kLamp, 0, 0);
    }

    // The square 2 7 6 / 9 5 1 / 4 3 8 in columns 1 to 3 of rows 8 2 7 6 3, 4 9 5 1 6 and
    // 7 4 3 8 1, turned two cells left, one right and one left.
    const std::vector<std::string> numbers = {"0|5|1|9|0", "7|6|3|8|2", "6|4|9|5|1", "4|3|8|1|7", "0|3|8|2|0"};
    std::vector<std::string> ids;
    std::vector<std::string> tileLooks = {NumberName(1, false)};
    for (int n = 1; n <= 9; ++n) {
        tileLooks.push_back(NumberName(n, false));
        tileLooks.push_back(NumberName(n, true));
    }
    std::string elements = Element(90, 0, States({"spt_magic_back"}), 0, 0, "");
    int id = 0;
    for (int y = 0; y < 5; ++y) {
        std::string row;
        for (int x = 0; x < 5; ++x) {
            const bool tile = (y > 0 && y < 4) || (x > 0 && x < 4);
            const int cellId = tile ? ++id : 0;
            if (x)
                row += "|";
            row += std::to_string(cellId);
            if (tile)
                elements += Element(cellId, 10, States(tileLooks), kSquareX + static_cast<float>(x * kSquareCell),
                                    kSquareY + static_cast<float>(y * kSquareCell),
                                    Tag("sequence", 2) + Tag("min_height", kSquareCell) + Text("press_sound", "snd_click") +
                                        Text("user_sound_place", "snd_hover") + "<cursor>spt_cursor_hand</cursor>");
        }
        ids.push_back(row);
    }
    const std::vector<std::string> lampLooks = {"spt_magic_lamp", "spt_magic_lamp", "spt_magic_lamp_lit"};
    const float right = kSquareX + 5 * kSquareCell + 12.0f;
    const float below = kSquareY + 6 * kSquareCell + 4.0f;
    const float half = (kSquareCell - kLamp) / 2.0f;
    for (int i = 0; i < 3; ++i) {
        elements += Element(206 + i, 200, States(lampLooks), right, kSquareY + static_cast<float>((i + 1) * kSquareCell) + half, "");
        elements += Element(202 + i, 200, States(lampLooks), kSquareX + static_cast<float>((i + 1) * kSquareCell) + half, below, "");
    }
    elements += Element(201, 200, States(lampLooks), right, below, "");
    elements += Element(205, 200, States(lampLooks), right, kSquareY + half, "");
    const auto list = [](const char* tag, const std::vector<std::string>& rows) {
        std::string out = std::string("    <") + tag + " size=\"" + std::to_string(rows.size()) + "\">";
        for (const std::string& r : rows)
            out += "<action>" + r + "</action>";
        return out + "</" + tag + ">\n";
    };
    const std::string head = "    <max_count>15</max_count>\n" + list("random_objects", ids) + list("strings", numbers);
    const std::string desc = Description(tool,
                                         "The gallery's magic rows: tiles (mutex 10) by the id table random_objects, "
                                         "their numbers by the table strings; lamps 201 to 208 (mutex 200) light for "
                                         "the lines of columns and rows 1 to 3 that add up to max_count",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's magic rows: the grid, numbered tiles and lamps", res,
                     desc);
}

constexpr int kGem = 72;
const std::uint32_t kGemColours[6] = {0xc83c3c, 0xe0a030, 0xd8d040, 0x48a850, 0x4878d0, 0x9050c0};

std::string GemName(int value, int state)
{
    return "spt_state_gem_" + std::to_string(value) + "_" + std::to_string(state);
}

// A gem of value `value` in state `state` (1 idle, 2 under the pointer, 3 picked, 4 in place).
void GemLook(Canvas& c, float x0, float y0, int value, int state)
{
    const float cx = x0 + kGem / 2.0f, cy = y0 + kGem / 2.0f;
    if (state == 3)
        Disc(c, cx, cy, 34.0f, Hex(0xf8f8f0));
    else if (state == 4)
        Disc(c, cx, cy, 34.0f, Hex(0xe8c048));
    Disc(c, cx, cy, 29.0f, Hex(0x141414));
    Disc(c, cx, cy, 26.0f, Hex(kGemColours[value - 1], 1.0f));
    Disc(c, cx - 8.0f, cy - 9.0f, state == 2 ? 10.0f : 7.0f, Hex(0xffffff, 0.55f));
}

bool WriteStateSwap(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_state_swap";
    const std::string game = "state_swap_gallery";
    Canvas picture(kWidth, kHeight + 6 * kGem);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x20242a));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x30363e));
    const float top = 150.0f;
    const auto slotX = [](int i) { return 16.0f + 80.0f * static_cast<float>(i) + 4.0f; };
    for (int i = 0; i < 6; ++i) {
        Box(picture, slotX(i) - 2, top - 2, slotX(i) + kGem + 2, top + kGem + 2, 10, Hex(0x181c20));
        Box(picture, slotX(i) + 10, top + kGem + 12, slotX(i) + kGem - 10, top + kGem + 24, 5, Hex(kGemColours[i], 1.0f));
    }
    std::string res = Sprite(game, "spt_state_back", 0, 0, kWidth, kHeight, 0, 0);
    std::vector<std::string> looks = {GemName(1, 1)};
    for (int v = 1; v <= 6; ++v)
        for (int state = 1; state <= 4; ++state) {
            const int x = (state - 1) * kGem;
            const int y = kHeight + (v - 1) * kGem;
            GemLook(picture, static_cast<float>(x), static_cast<float>(y), v, state);
            res += Sprite(game, GemName(v, state), x, y, kGem, kGem, 0, 0);
            looks.push_back(GemName(v, state));
        }
    const int start[6] = {3, 1, 5, 2, 6, 4};
    std::string elements = Element(90, 0, States({"spt_state_back"}), 0, 0, "");
    for (int i = 0; i < 6; ++i)
        elements += Element(i + 1, 1, States(looks), slotX(i), top,
                            Tag("first_state", start[i]) + Tag("need_state", i + 1) + Tag("sequence", 4) +
                                Text("press_sound", "snd_click") + Text("move_sound", "snd_hover") +
                                "<cursor>spt_cursor_hand</cursor>");
    const std::string head = "    <steam_right_anim>timing_glow</steam_right_anim>\n    " + Point("steam_position", 0, 0) +
                             "\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(tool,
                                         "The gallery's state swap: six gems (mutex 1, brush their colour from "
                                         "first_state, sequence 4 looks a colour) whose need_state is the colour "
                                         "marked under their slot; the movie timing_glow plays over the board",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's state swap: the board and the gems", res, desc);
}

} // namespace

bool WriteSwapcGames(const std::filesystem::path& folder)
{
    if (!WriteMagicRows(folder) || !WriteStateSwap(folder))
        return false;
    const std::string tool = "make_gallery_row_shift";
    const std::string game = "row_shift_gallery";
    // The back, then two rows of tiles (off, on) and a row of arrows.
    Canvas picture(9 * kCell, kHeight + 2 * kCell + kArrow);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x242830));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x323846));
    Box(picture, kGridX - 6, kGridY - 6, kGridX + 3 * kCell + 6, kGridY + 3 * kCell + 6, 8, Hex(0x161a22));
    for (int cell = 0; cell < 9; ++cell) {
        const float x = kGridX + static_cast<float>(cell % 3 * kCell);
        const float y = kGridY + static_cast<float>(cell / 3 * kCell);
        Box(picture, x + 2, y + 2, x + kCell - 2, y + kCell - 2, 6, Hex(0x22283a));
        Digit(picture, x + kCell / 2.0f - 8.0f, y + 24.0f, 32.0f, cell + 1, Hex(0x303850), 4.0f);
    }
    std::string res = Sprite(game, "spt_shift_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int n = 1; n <= 9; ++n)
        for (const bool on : {false, true}) {
            const int x = (n - 1) * kCell;
            const int y = kHeight + (on ? kCell : 0);
            TileLook(picture, static_cast<float>(x), static_cast<float>(y), n, on);
            res += Sprite(game, TileName(n, on), x, y, kCell, kCell, 0, 0);
        }
    for (int k = 0; k < 4; ++k)
        for (int look = 1; look <= 3; ++look) {
            const int x = (k * 3 + look - 1) * kArrow;
            const int y = kHeight + 2 * kCell;
            ArrowLook(picture, static_cast<float>(x), static_cast<float>(y), kKinds[k], look);
            res += Sprite(game, ArrowName(kKinds[k], look), x, y, kArrow, kArrow, 0, 0);
        }

    // Solved, then shifted four times: row 0 right, column 2 down, row 1 left, column 0 up.
    TGrid grid = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    grid = Shifted(grid, 311, 0);
    grid = Shifted(grid, 301, 2);
    grid = Shifted(grid, 310, 1);
    grid = Shifted(grid, 300, 0);

    std::vector<std::string> tileLooks = {TileName(1, false)};
    for (int n = 1; n <= 9; ++n) {
        tileLooks.push_back(TileName(n, false));
        tileLooks.push_back(TileName(n, true));
    }
    std::string elements = Element(90, 0, States({"spt_shift_back"}), 0, 0, "");
    for (int cell = 0; cell < 9; ++cell) {
        const int n = grid[static_cast<size_t>(cell)];
        const float x = kGridX + static_cast<float>(cell % 3 * kCell);
        const float y = kGridY + static_cast<float>(cell / 3 * kCell);
        const float nx = kGridX + static_cast<float>((n - 1) % 3 * kCell);
        const float ny = kGridY + static_cast<float>((n - 1) / 3 * kCell);
        elements += Element(n, 10, States(tileLooks), x, y,
                            Point("need_position", nx, ny) + Tag("brush", n) + Tag("sequence", 2));
    }
    const float gap = 6.0f;
    int id = 200;
    for (int line = 0; line < 3; ++line) {
        const float along = static_cast<float>(line * kCell) + (kCell - kArrow) / 2.0f;
        const float places[4][2] = {
            {kGridX + along, kGridY - gap - kArrow},
            {kGridX + along, kGridY + 3 * kCell + gap},
            {kGridX - gap - kArrow, kGridY + along},
            {kGridX + 3 * kCell + gap, kGridY + along},
        };
        for (int k = 0; k < 4; ++k) {
            const int kind = kKinds[k];
            elements += Element(++id, kind,
                                States({ArrowName(kind, 1), ArrowName(kind, 1), ArrowName(kind, 2), ArrowName(kind, 3)}),
                                places[k][0], places[k][1],
                                Tag("paint", line) + Text("press_sound", "snd_click") + "<cursor>spt_cursor_hand</cursor>");
        }
    }
    const std::string head = "    " + Point("gun_delta_pos", kCell, kCell) + "\n    " +
                             Point("gun_delta_pos_kernel", kGridX, kGridY) + "\n    " +
                             Point("dynamic_border_local_position", 3, 3) + "\n    <step>1</step>\n";
    const std::string desc = Description(tool,
                                         "The gallery's row and column shift: nine tiles (mutex 10, brush their "
                                         "number, sequence 2) on a grid of 3 x 3 cells of 80 at (136, 72); arrows "
                                         "300 / 301 shift column paint up / down, 310 / 311 row paint left / right",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's row and column shift: the grid, tiles and arrows",
                     res, desc);
}
