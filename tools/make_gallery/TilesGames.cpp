// The gallery's sliding boards and turning board, written into OUT/Data/Maps/Gallery/, in the
// mini window of 512 x 384 at (256, 160): each a description (root "TWordsDesc"), resource
// script and pictures.
// - sliding_tiles_gallery: eight numbered tiles and an empty cell on a grid of three by three
//   cells of 88; a tile beside the empty cell glides into it when clicked. Tile n belongs on cell
//   n - 1 (row by row); the start is twelve glides away from it.
// - sliding_blocks_gallery: a grid of four by four cells of 64 with a long bar, a tall post,
//   plain tiles, the golden key tile and one empty cell; the key belongs on the bottom right
//   cell, marked on the board. A piece touching the empty cell along its row or column slides
//   into it; bars move along their row, posts along their column. The start is sixteen slides
//   from the solved board; the key home sparkles ("Get_Hint") before the game ends.
// - tabletop_gallery: a maze of four by four rooms of 34 inside a ring that turns when dragged
//   (small enough that, turned, it stays inside the window); the ball rolls toward the ring's
//   marker. The ball starts at the top left, the goal stands at the
//   bottom left; a hole lies under the upper wall of the third passage, away from the ball while
//   the marker points down. The maze's walls, the ball, the hole and the goal are pictures of
//   their own, as their masks are tested.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;

void Frame(Canvas& c, std::uint32_t outer, std::uint32_t inner)
{
    Box(c, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(outer));
    Box(c, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(inner));
}

// A small deterministic walk of moves for the starts.
struct TWalk
{
    std::uint32_t state = 0x2545f491u;
    int Next(int count)
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(count));
    }
};

// ---- Sliding tiles -------------------------------------------------------------------------

constexpr int kTileCell = 88;
constexpr float kTilesX = 124.0f;
constexpr float kTilesY = 60.0f;

float TileCentre(int cell, bool row)
{
    return (row ? kTilesY : kTilesX) + static_cast<float>((row ? cell / 3 : cell % 3) * kTileCell) + kTileCell / 2.0f;
}

// A tile of number n in look `look` (1 idle, 2 under the pointer, 3 clicked, 4 clicked and under
// the pointer), its top left at (x0, y0).
void TileLook(Canvas& c, float x0, float y0, int n, int look)
{
    const bool lit = look == 2 || look == 4;
    const bool clicked = look >= 3;
    Box(c, x0 + 3, y0 + 3, x0 + kTileCell - 3, y0 + kTileCell - 3, 12, Hex(clicked ? 0xf0d070 : 0x1c140c));
    Box(c, x0 + 7, y0 + 7, x0 + kTileCell - 7, y0 + kTileCell - 7, 9, lit ? Hex(0xc89858) : Hex(0xa87840));
    Box(c, x0 + 12, y0 + 12, x0 + kTileCell - 12, y0 + kTileCell - 12, 7, lit ? Hex(0xe0b878) : Hex(0xc09058));
    Digit(c, x0 + kTileCell / 2.0f - 13.0f, y0 + 20.0f, 48.0f, n, Hex(0x3a2410), 6.0f);
}

std::string TileName(int n, int look)
{
    return "spt_stile_" + std::to_string(n) + "_" + std::to_string(look);
}

bool WriteSlidingTiles(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_sliding_tiles";
    const std::string game = "sliding_tiles_gallery";
    Canvas picture(8 * kTileCell, kHeight + 4 * kTileCell);
    Frame(picture, 0x2a2018, 0x3a2e22);
    Box(picture, kTilesX - 8, kTilesY - 8, kTilesX + 3 * kTileCell + 8, kTilesY + 3 * kTileCell + 8, 12, Hex(0x140e08));
    for (int cell = 0; cell < 9; ++cell) {
        const float x = kTilesX + static_cast<float>(cell % 3 * kTileCell);
        const float y = kTilesY + static_cast<float>(cell / 3 * kTileCell);
        Box(picture, x + 2, y + 2, x + kTileCell - 2, y + kTileCell - 2, 8, Hex(0x261c12));
    }
    std::string res = Sprite(game, "spt_stile_back", 0, 0, kWidth, kHeight, 0, 0);
    const int half = kTileCell / 2;
    for (int n = 1; n <= 8; ++n)
        for (int look = 1; look <= 4; ++look) {
            // Eight looks a row below the back: two tiles' four each.
            const int slot = (n - 1) * 4 + look - 1;
            const int px = slot % 8 * kTileCell;
            const int py = kHeight + slot / 8 * kTileCell;
            TileLook(picture, static_cast<float>(px), static_cast<float>(py), n, look);
            res += Sprite(game, TileName(n, look), px, py, kTileCell, kTileCell, half, half);
        }
    // The empty cell: a faint hollow, so that a click on it reaches it.
    Box(picture, kWidth + 4, 4, kWidth + kTileCell - 4, kTileCell - 4, 10, Hex(0x000000, 0.25f));
    res += Sprite(game, "spt_stile_gap", kWidth, 0, kTileCell, kTileCell, half, half);

    // Solved, then the empty cell walked twelve glides, never straight back.
    std::array<int, 9> cells = {1, 2, 3, 4, 5, 6, 7, 8, 0};
    int gap = 8;
    int last = -1;
    TWalk walk;
    for (int moves = 0; moves < 12;) {
        const int steps[4] = {-3, 3, -1, 1};
        const int step = steps[walk.Next(4)];
        const int to = gap + step;
        if (to < 0 || to > 8 || ((step == -1 || step == 1) && to / 3 != gap / 3) || to == last)
            continue;
        std::swap(cells[static_cast<size_t>(gap)], cells[static_cast<size_t>(to)]);
        last = gap;
        gap = to;
        ++moves;
    }
    std::string elements = Element(90, 0, States({"spt_stile_back"}), 0, 0, "");
    for (int cell = 0; cell < 9; ++cell) {
        const int n = cells[static_cast<size_t>(cell)];
        const float x = TileCentre(cell, false);
        const float y = TileCentre(cell, true);
        if (n == 0) {
            elements += Element(100, 1000, States({"spt_stile_gap"}), x, y, "<speed>1.2</speed>");
            continue;
        }
        std::vector<std::string> looks = {TileName(n, 1)};
        for (int look = 1; look <= 4; ++look)
            looks.push_back(TileName(n, look));
        elements += Element(n, 1, States(looks), x, y,
                            Point("need_position", TileCentre(n - 1, false), TileCentre(n - 1, true)) +
                                "<speed>1.2</speed>" + Text("press_sound", "snd_click") + Text("move_sound", "snd_hover") +
                                Text("cursor", "spt_cursor_hand"));
    }
    const std::string head = "    " + Tag("width_segment", kTileCell) + "\n    " + Tag("height_segment", kTileCell) +
                             "\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(tool,
                                         "The gallery's sliding tiles: eight tiles (mutex 1, need_position their home "
                                         "cell) and the empty cell (mutex 1000) on 3 x 3 cells of 88 at (124, 60); "
                                         "width_segment and height_segment one cell",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's sliding tiles: the board, the tiles and the empty cell",
                     res, desc);
}

// ---- Sliding blocks ------------------------------------------------------------------------

constexpr int kBlockCell = 64;
constexpr float kBlocksX = 128.0f;
constexpr float kBlocksY = 56.0f;
constexpr int kGapMutex = 1000;
constexpr int kKeyMutex = 2000;

struct TBlock
{
    int id;
    int mutex;
    int x;
    int y;
    int columns;
    int rows;
    const char* look;
};

// The move of block `b` into gap `g` as the game makes it; false when refused.
bool Slide(TBlock& b, TBlock& g)
{
    if (b.y == g.y && b.rows == g.rows) {
        if (b.x > g.x && b.x - g.x <= 1) {
            const int gapTo = b.x + b.columns - 1;
            b.x = g.x;
            g.x = gapTo;
            return true;
        }
        if (b.x < g.x && g.x - b.x <= b.columns) {
            g.x = b.x;
            b.x = b.x + g.columns;
            return true;
        }
        return false;
    }
    if (b.x == g.x && b.columns == g.columns) {
        if (b.y > g.y && b.y - g.y <= 1) {
            const int gapTo = b.y + b.rows - 1;
            b.y = g.y;
            g.y = gapTo;
            return true;
        }
        if (b.y < g.y && g.y - b.y <= b.rows) {
            g.y = b.y;
            b.y = b.y + g.rows;
            return true;
        }
    }
    return false;
}

// A piece of `columns` x `rows` cells in look `look` (1 idle, 2 under the pointer, 3 clicked).
void BlockLook(Canvas& c, float x0, float y0, int columns, int rows, bool key, int look)
{
    const float x1 = x0 + static_cast<float>(columns * kBlockCell), y1 = y0 + static_cast<float>(rows * kBlockCell);
    const Rgba face = key ? (look == 2 ? Hex(0xf8d870) : Hex(0xe0b840)) : (look == 2 ? Hex(0x8aa0c0) : Hex(0x6a80a0));
    Box(c, x0 + 3, y0 + 3, x1 - 3, y1 - 3, 10, Hex(look == 3 ? 0xf8f0d0 : 0x101418));
    Box(c, x0 + 7, y0 + 7, x1 - 7, y1 - 7, 8, face);
    Box(c, x0 + 13, y0 + 13, x1 - 13, y1 - 13, 6, Shade(face, 1.15f));
    if (key) {
        Ring(c, (x0 + x1) / 2.0f - 6.0f, (y0 + y1) / 2.0f, 9.0f, 3.0f, Hex(0x5a3a10));
        Line(c, (x0 + x1) / 2.0f + 3.0f, (y0 + y1) / 2.0f, (x0 + x1) / 2.0f + 18.0f, (y0 + y1) / 2.0f, 2.5f, Hex(0x5a3a10));
        Line(c, (x0 + x1) / 2.0f + 14.0f, (y0 + y1) / 2.0f, (x0 + x1) / 2.0f + 14.0f, (y0 + y1) / 2.0f + 7.0f, 2.5f,
             Hex(0x5a3a10));
    }
}

bool WriteSlidingBlocks(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_sliding_blocks";
    const std::string game = "sliding_blocks_gallery";
    // Solved: a bar over two cells, a post down two, plain tiles, the gap and the key home.
    std::vector<TBlock> blocks = {
        {1, 1, 0, 0, 2, 1, "bar"},  {2, 1, 2, 0, 1, 1, "tile"}, {3, 1, 3, 0, 1, 1, "tile"}, {4, 1, 0, 1, 1, 1, "tile"},
        {5, 1, 1, 1, 1, 2, "post"}, {6, 1, 2, 1, 1, 1, "tile"}, {7, 1, 3, 1, 1, 1, "tile"}, {8, 1, 0, 2, 1, 1, "tile"},
        {9, 1, 2, 2, 1, 1, "tile"}, {10, 1, 3, 2, 1, 1, "tile"}, {11, 1, 0, 3, 1, 1, "tile"}, {12, 1, 1, 3, 1, 1, "tile"},
        {20, kGapMutex, 2, 3, 1, 1, "gap"}, {30, kKeyMutex, 3, 3, 1, 1, "key"},
    };
    const size_t gapAt = 12;
    TWalk walk;
    walk.state = 0x9e3779b9u;
    int lastMoved = -1;
    for (int moves = 0; moves < 16;) {
        const int pick = walk.Next(static_cast<int>(blocks.size()));
        if (static_cast<size_t>(pick) == gapAt || pick == lastMoved)
            continue;
        TBlock b = blocks[static_cast<size_t>(pick)];
        TBlock g = blocks[gapAt];
        if (!Slide(b, g))
            continue;
        blocks[static_cast<size_t>(pick)] = b;
        blocks[gapAt] = g;
        lastMoved = pick;
        ++moves;
    }

    // The back, then the pieces' looks: a bar, a post, a tile and the key, three looks each.
    Canvas picture(7 * kBlockCell + 64, kHeight + 3 * kBlockCell);
    Frame(picture, 0x1c2028, 0x2a303c);
    Box(picture, kBlocksX - 8, kBlocksY - 8, kBlocksX + 4 * kBlockCell + 8, kBlocksY + 4 * kBlockCell + 8, 12, Hex(0x0e1014));
    for (int cell = 0; cell < 16; ++cell) {
        const float x = kBlocksX + static_cast<float>(cell % 4 * kBlockCell);
        const float y = kBlocksY + static_cast<float>(cell / 4 * kBlockCell);
        Box(picture, x + 2, y + 2, x + kBlockCell - 2, y + kBlockCell - 2, 6, Hex(0x1a1e26));
    }
    // The key's home cell, bottom right.
    const float homeX = kBlocksX + 3 * kBlockCell, homeY = kBlocksY + 3 * kBlockCell;
    Ring(picture, homeX + kBlockCell / 2.0f, homeY + kBlockCell / 2.0f, 22.0f, 3.0f, Hex(0xe0b840, 0.8f));
    // Beside the board too, where no piece covers it: a key pointing at its home row.
    const float signX = kBlocksX + 4 * kBlockCell + 22.0f, signY = homeY + kBlockCell / 2.0f;
    FillPolygon(picture, {{signX, signY}, {signX + 14.0f, signY - 10.0f}, {signX + 14.0f, signY + 10.0f}}, Hex(0xe0b840));
    Ring(picture, signX + 58.0f, signY, 9.0f, 3.0f, Hex(0xe0b840));
    Line(picture, signX + 22.0f, signY, signX + 49.0f, signY, 2.5f, Hex(0xe0b840));
    Line(picture, signX + 28.0f, signY, signX + 28.0f, signY + 8.0f, 2.5f, Hex(0xe0b840));
    Line(picture, signX + 35.0f, signY, signX + 35.0f, signY + 6.0f, 2.5f, Hex(0xe0b840));
    std::string res = Sprite(game, "spt_sblock_back", 0, 0, kWidth, kHeight, 0, 0);
    struct TKind
    {
        const char* name;
        int columns;
        int rows;
        bool key;
    };
    const TKind kinds[] = {{"bar", 2, 1, false}, {"post", 1, 2, false}, {"tile", 1, 1, false}, {"key", 1, 1, true}};
    // Laid out below the back: the bar's three looks in a row, then the post's, the tile's and
    // the key's, each look beside the last; the empty cell last.
    const int lookRow[4][2] = {{0, kHeight}, {0, kHeight + kBlockCell}, {3 * kBlockCell, kHeight + kBlockCell},
                               {3 * kBlockCell, kHeight + 2 * kBlockCell}};
    for (size_t k = 0; k < 4; ++k)
        for (int look = 1; look <= 3; ++look) {
            const int px = lookRow[k][0] + (look - 1) * kinds[k].columns * kBlockCell;
            const int py = lookRow[k][1];
            BlockLook(picture, static_cast<float>(px), static_cast<float>(py), kinds[k].columns, kinds[k].rows, kinds[k].key, look);
            res += Sprite(game, std::string("spt_sblock_") + kinds[k].name + "_" + std::to_string(look), px, py,
                          kinds[k].columns * kBlockCell, kinds[k].rows * kBlockCell, 0, 0);
        }
    const int gapX = 6 * kBlockCell, gapY = kHeight + kBlockCell;
    Box(picture, gapX + 4, gapY + 4, gapX + kBlockCell - 4, gapY + kBlockCell - 4, 8, Hex(0x000000, 0.25f));
    res += Sprite(game, "spt_sblock_gap", gapX, gapY, kBlockCell, kBlockCell, 0, 0);

    std::string elements = Element(90, 0, States({"spt_sblock_back"}), 0, 0, "");
    for (const TBlock& b : blocks) {
        const std::string look = b.look;
        const std::string rect = "<rect><x1>" + std::to_string(b.columns) + "</x1><y1>" + std::to_string(b.rows) + "</y1></rect>";
        std::string more = rect + "<speed>1.2</speed>" + Text("press_sound", "snd_click") + Text("move_sound", "snd_hover");
        if (b.mutex == kKeyMutex)
            more += Point("need_position", 3, 3);
        if (b.mutex != kGapMutex)
            more += Text("cursor", "spt_cursor_hand");
        const std::vector<std::string> looks =
            look == "gap" ? std::vector<std::string>{"spt_sblock_gap"}
                          : std::vector<std::string>{"spt_sblock_" + look + "_1", "spt_sblock_" + look + "_1",
                                                     "spt_sblock_" + look + "_2", "spt_sblock_" + look + "_3"};
        elements += Element(b.id, b.mutex, States(looks), static_cast<float>(b.x), static_cast<float>(b.y), more);
    }
    const std::string head = "    " + Point("border_local_position", kBlocksX, kBlocksY) + "\n    " +
                             Tag("width_segment", kBlockCell) + "\n    " + Tag("height_segment", kBlockCell) +
                             "\n    <back_fx>Get_Hint</back_fx>\n    " +
                             Point("back_fx_pos", homeX + kBlockCell / 2.0f, homeY + kBlockCell / 2.0f) +
                             "\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(tool,
                                         "The gallery's sliding blocks: pieces (mutex 1, positions in cells, rect x1 "
                                         "and y1 their columns and rows), the empty cell (mutex 1000) and the key "
                                         "(mutex 2000, need_position its home cell) on 4 x 4 cells of 64 at (128, 56)",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's sliding blocks: the board, a bar, a post, tiles and the key",
                     res, desc);
}

// ---- Turning board -------------------------------------------------------------------------

constexpr float kCentreX = 256.0f;
constexpr float kCentreY = 192.0f;
constexpr int kRing = 268;
constexpr float kRingInner = 106.0f;
constexpr float kRingOuter = 132.0f;
constexpr int kRoomSize = 34;
constexpr float kMazeLeft = kCentreX - 2 * kRoomSize;
constexpr float kMazeTop = kCentreY - 2 * kRoomSize;
// The walls' picture: the maze of four rooms a side and a margin for the border walls.
constexpr int kWallsSize = 4 * kRoomSize + 12;
constexpr float kWallHalf = 3.0f;
constexpr int kBall = 12;
constexpr int kGoal = 24;
constexpr int kHoleW = 16;
constexpr int kHoleH = 6;

// A wall along a room's edge, from (x0, y0) to (x1, y1) in rooms.
struct TRoomWall
{
    float x0, y0, x1, y1;
};

// The border, then the walls between the passages: right along the top, down at the right,
// left along the second, down at the left, right along the third, down at the right, left
// along the bottom to the goal.
const std::vector<TRoomWall> kMazeWalls = {
    {0, 0, 4, 0}, {0, 4, 4, 4}, {0, 0, 0, 4}, {4, 0, 4, 4}, {0, 1, 3, 1}, {1, 2, 4, 2}, {0, 3, 3, 3},
};

// A picture of its own, written beside the game's, and its texture's line for the script.
bool WriteOwnPicture(const std::filesystem::path& folder, const std::string& name, const Canvas& picture, std::string& res)
{
    res += "Texture \"tex_" + name + "\" { filename = \"" + kFolder + name + ".png\" }\n";
    return content::WritePng(folder / (name + ".png"), picture.Width(), picture.Height(), picture.ToBytes(1));
}

// The ring in look `look` (1 idle, 2 under the pointer), the marker of the low point at its right.
void RingLook(Canvas& c, float x0, int look)
{
    const float cx = x0 + kRing / 2.0f, cy = kHeight + kRing / 2.0f;
    const float mid = (kRingInner + kRingOuter) / 2.0f, w = (kRingOuter - kRingInner) / 2.0f;
    Ring(c, cx, cy, mid, w, Hex(0x2a1a0e));
    Ring(c, cx, cy, mid, w - 3.0f, look == 2 ? Hex(0x9a6a3a) : Hex(0x7a5230));
    for (int k = 0; k < 24; ++k) {
        const float a = 2.0f * 3.14159265f * static_cast<float>(k) / 24.0f;
        Disc(c, cx + mid * std::cos(a), cy + mid * std::sin(a), 2.5f, Hex(0x4a3018));
    }
    // The marker: a bright arrow on the ring pointing outward.
    const float mx = cx + mid;
    FillPolygon(c, {{mx + 10.0f, cy}, {mx - 7.0f, cy - 8.0f}, {mx - 7.0f, cy + 8.0f}}, look == 2 ? Hex(0xfff0a0) : Hex(0xf0d060));
}

bool WriteTabletop(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_tabletop";
    const std::string game = "tabletop_gallery";
    // The back with the maze's floor, then the ring's two looks.
    Canvas picture(2 * kRing, kHeight + kRing);
    Frame(picture, 0x1a1e16, 0x283022);
    Disc(picture, kCentreX, kCentreY, kRingInner + 2.0f, Hex(0x141810));
    Box(picture, kMazeLeft - 4, kMazeTop - 4, kMazeLeft + 4 * kRoomSize + 4, kMazeTop + 4 * kRoomSize + 4, 6, Hex(0x3c4a30));
    for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 4; ++col)
            Box(picture, kMazeLeft + static_cast<float>(col * kRoomSize) + 3, kMazeTop + static_cast<float>(r * kRoomSize) + 3,
                kMazeLeft + static_cast<float>((col + 1) * kRoomSize) - 3, kMazeTop + static_cast<float>((r + 1) * kRoomSize) - 3,
                4, Hex((col + r) % 2 ? 0x4a5a3a : 0x506240));
    RingLook(picture, 0.0f, 1);
    RingLook(picture, static_cast<float>(kRing), 2);
    std::string res = Sprite(game, "spt_table_back", 0, 0, kWidth, kHeight, 0, 0);
    res += Sprite(game, "spt_table_ring_1", 0, kHeight, kRing, kRing, kRing / 2, kRing / 2);
    res += Sprite(game, "spt_table_ring_2", kRing, kHeight, kRing, kRing, kRing / 2, kRing / 2);

    // The pictures whose masks are tested, each its own texture.
    Canvas walls(kWallsSize, kWallsSize);
    const float margin = (kWallsSize - 4 * kRoomSize) / 2.0f;
    for (const TRoomWall& w : kMazeWalls) {
        const float x0 = margin + w.x0 * kRoomSize - kWallHalf, y0 = margin + w.y0 * kRoomSize - kWallHalf;
        const float x1 = margin + w.x1 * kRoomSize + kWallHalf, y1 = margin + w.y1 * kRoomSize + kWallHalf;
        Box(walls, x0, y0, x1, y1, 2.0f, Hex(0x1c140c));
        Box(walls, x0 + 2.0f, y0 + 2.0f, x1 - 2.0f, y1 - 2.0f, 1.0f, Hex(0xa07a4a));
    }
    Canvas ball(kBall, kBall);
    Disc(ball, kBall / 2.0f, kBall / 2.0f, kBall / 2.0f - 0.5f, Hex(0x202428));
    Disc(ball, kBall / 2.0f, kBall / 2.0f, kBall / 2.0f - 1.5f, Hex(0xb8c0cc));
    Disc(ball, kBall / 2.0f - 2.0f, kBall / 2.0f - 2.0f, 2.0f, Hex(0xffffff, 0.8f));
    Canvas hole(kHoleW, kHoleH);
    Box(hole, 0.5f, 0.5f, kHoleW - 0.5f, kHoleH - 0.5f, 2.5f, Hex(0x050403));
    Canvas goal(kGoal, kGoal);
    Disc(goal, kGoal / 2.0f, kGoal / 2.0f, 11.5f, Hex(0x2a2008));
    Disc(goal, kGoal / 2.0f, kGoal / 2.0f, 9.0f, Hex(0xf0c040));
    Disc(goal, kGoal / 2.0f, kGoal / 2.0f, 4.5f, Hex(0xfff4c0));
    std::string textures;
    bool ok = WriteOwnPicture(folder, "tabletop_walls", walls, textures);
    ok = WriteOwnPicture(folder, "tabletop_ball", ball, textures) && ok;
    ok = WriteOwnPicture(folder, "tabletop_hole", hole, textures) && ok;
    ok = WriteOwnPicture(folder, "tabletop_goal", goal, textures) && ok;
    res += textures;
    res += Sprite("tabletop_walls", "spt_table_walls", 0, 0, kWallsSize, kWallsSize, kWallsSize / 2, kWallsSize / 2);
    res += Sprite("tabletop_ball", "spt_table_ball", 0, 0, kBall, kBall, kBall / 2, kBall / 2);
    // The hole is placed by its corner.
    res += Sprite("tabletop_hole", "spt_table_hole", 0, 0, kHoleW, kHoleH, 0, 0);
    res += Sprite("tabletop_goal", "spt_table_goal", 0, 0, kGoal, kGoal, kGoal / 2, kGoal / 2);

    const auto room = [](float column, float row) {
        return std::pair{kMazeLeft + column * static_cast<float>(kRoomSize), kMazeTop + row * static_cast<float>(kRoomSize)};
    };
    const auto masked = [](int id, const std::string& look, float x, float y, const std::string& more) {
        return Element(id, 0, States({look}), x, y, Text("mask_spt", look) + more);
    };
    std::string elements = Element(90, 0, States({"spt_table_back"}), 0, 0, "");
    elements += Element(201, 1, States({"spt_table_ring_1", "spt_table_ring_1", "spt_table_ring_2"}), kCentreX, kCentreY,
                        Text("cursor", "spt_cursor_hand"));
    // The hole under the upper wall of the third passage, between its second and third rooms.
    const auto [holeX, holeY] = room(1.5f, 2.0f);
    elements += masked(401, "spt_table_hole", holeX - kHoleW / 2.0f, holeY + kWallHalf, "");
    const auto [goalX, goalY] = room(0.5f, 3.5f);
    elements += masked(501, "spt_table_goal", goalX, goalY, "");
    elements += masked(101, "spt_table_walls", kCentreX, kCentreY,
                       Text("user_sound1", "snd_click") + Text("user_sound2", "snd_hover") + Text("user_sound3", "snd_game_start"));
    const auto [ballX, ballY] = room(0.5f, 0.5f);
    elements += masked(301, "spt_table_ball", ballX, ballY, "<speed>50</speed>");
    const std::string head = "    <fire_anim>collect_trail</fire_anim>\n    " +
                             Point("fire_position", kCentreX + (kRingInner + kRingOuter) / 2.0f, kCentreY) +
                             "\n    <arroy_rotation>0</arroy_rotation>\n";
    const std::string desc = Description(tool,
                                         "The gallery's turning board: the ring (id 201, mutex 1) turned by a drag about "
                                         "its centre, the walls (101), the ball (301, speed in pixels a second), the hole "
                                         "(401, placed by its corner) and the goal (501), masks their own looks; the ball "
                                         "rolls toward the low point 300 right of the ring's centre, turned with it",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's turning board: the back, the ring, the maze's pieces", res,
                     desc) &&
           ok;
}

} // namespace

bool WriteTilesGames(const std::filesystem::path& folder)
{
    return WriteSlidingTiles(folder) && WriteSlidingBlocks(folder) && WriteTabletop(folder);
}
