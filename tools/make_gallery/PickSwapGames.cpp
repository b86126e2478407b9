// The gallery's column swap, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x 384
// at (256, 160): its description (root "TWordsDesc"), resource script and one picture of its looks.
// - swap_columns_gallery: nine numbered tiles on a three by three board, three of each number; a
//   press on a tile and then on one beside it (above, below, left or right) makes them glide into
//   each other's places. Won when the 1s stand in the left column, the 2s in the middle one and
//   the 3s in the right one.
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

// The column swap: three columns of three slots; tile n belongs in column n.
namespace columns {
constexpr int kTile = 96;
constexpr float kStep = 112.0f;
const std::uint32_t kColours[3] = {0xc85a48, 0x4c9a58, 0x4a76c4};
// The tile's number on each slot at the start, by row.
const int kStart[3][3] = {{3, 1, 2}, {2, 3, 1}, {1, 2, 3}};

float ColumnX(int c) { return 144.0f + kStep * static_cast<float>(c); }
float RowY(int r) { return 80.0f + kStep * static_cast<float>(r); }

void Tile(Canvas& c, float x0, float y0, int n, int look)
{
    if (look == 3)
        Box(c, x0, y0, x0 + kTile, y0 + kTile, 14, Hex(0xffe060));
    const float inset = look == 3 ? 6.0f : 3.0f;
    Box(c, x0 + inset, y0 + inset, x0 + kTile - inset, y0 + kTile - inset, 12, Hex(0x141216));
    const Rgba body = Hex(kColours[n - 1]);
    Box(c, x0 + inset + 4, y0 + inset + 4, x0 + kTile - inset - 4, y0 + kTile - inset - 4, 10,
        look == 2 ? Shade(body, 1.3f) : body);
    Digit(c, x0 + kTile / 2.0f - 12.0f, y0 + 24.0f, 48.0f, n, Hex(0xfaf4e8));
}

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
            Tile(picture, static_cast<float>(x), static_cast<float>(y), n, look);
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

} // namespace

bool WritePickSwapGames(const std::filesystem::path& folder)
{
    bool ok = columns::Write(folder);
    return ok;
}
