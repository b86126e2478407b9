// The gallery's picture tile puzzles, written into OUT/Data/Maps/Gallery/: for each a
// description, a resource script and one texture holding its picture in three looks side by
// side (at home as painted; away from home dimmed; hovered or chosen, brightened with a gold
// edge on every tile).
// - new_tag_gallery: a landscape of 360 x 360 cut into 4 x 4 tiles of 90, in the mini window of
//   512 x 384 at (256, 160) with its grid at (332, 172); its bottom right tile is the empty one,
//   painted as a hollow, and every other tile carries its number in a corner. The start is dealt
//   by the game.
// - tag_gallery: a castle at night of 320 x 320 cut into 4 x 4 tiles of 80 on the picture
//   puzzle's cells ("Puzzle" document), in the mini window of 512 x 384 at (256, 160) with the
//   grid at (352, 192) on its own back; tile 15, the bottom right, is the gap, a hollow; the
//   others carry their numbers.
// - swap_puzzle_gallery: a balloon over a town of 360 x 360 cut into 4 x 4 tiles of 90, in the
//   mini window with its grid at (332, 172); the game deals it with no tile home.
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

namespace {
using namespace template_text;

// The pictures fill the mini window's height but for a margin.
constexpr int kSide = 360;
constexpr int kCells = 4;
constexpr int kCell = kSide / kCells;
// The landscape and the balloon are painted on 400 x 400, then brought to the pictures' side.
constexpr int kPainted = 400;

// The picture resampled to side x side (bilinear).
Canvas Resampled(const Canvas& from, int side)
{
    Canvas c(side, side);
    const float k = static_cast<float>(from.Width() - 1) / static_cast<float>(side - 1);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float fx = static_cast<float>(x) * k, fy = static_cast<float>(y) * k;
            const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
            const int x1 = std::min(x0 + 1, from.Width() - 1), y1 = std::min(y0 + 1, from.Height() - 1);
            const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
            c.At(x, y) = Mix(Mix(from.At(x0, y0), from.At(x1, y0), tx), Mix(from.At(x0, y1), from.At(x1, y1), tx), ty);
        }
    return c;
}

// The picture's three looks side by side, each cell of `cell` pixels: as painted, dimmed and
// greyed, brightened with a gold edge round each cell.
Canvas ThreeLooks(const Canvas& picture, int cell)
{
    const int w = picture.Width(), h = picture.Height();
    Canvas c(3 * w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba p = picture.At(x, y);
            const float grey = 0.3f * p.r + 0.59f * p.g + 0.11f * p.b;
            const int edge = std::min({x % cell, cell - 1 - x % cell, y % cell, cell - 1 - y % cell});
            c.At(x, y) = p;
            c.At(w + x, y) = Shade(Mix(p, Rgba{grey, grey, grey, 1.0f}, 0.5f), 0.72f);
            c.At(2 * w + x, y) = edge < 4 ? Hex(0xf0c040) : Mix(p, Hex(0xffffff), 0.22f);
        }
    return c;
}

// Thin dark lines between the cells, so that each tile shows its edges.
void CellLines(Canvas& c, int cells, int cell)
{
    for (int k = 1; k < cells; ++k) {
        const float at = static_cast<float>(k * cell);
        Line(c, at, 0.0f, at, static_cast<float>(cells * cell), 0.8f, Hex(0x000000, 0.3f));
        Line(c, 0.0f, at, static_cast<float>(cells * cell), at, 0.8f, Hex(0x000000, 0.3f));
    }
}

// The number of tile n (from 1) in the top left corner of its cell, on a pale label.
void TileNumbers(Canvas& c, int cells, int cell, int count)
{
    for (int n = 1; n <= count; ++n) {
        const float x = static_cast<float>((n - 1) % cells * cell), y = static_cast<float>((n - 1) / cells * cell);
        const bool two = n >= 10;
        Box(c, x + 5.0f, y + 5.0f, x + (two ? 43.0f : 29.0f), y + 31.0f, 9.0f, Hex(0xfff8e8, 0.88f));
        if (two) {
            Digit(c, x + 12.0f, y + 10.0f, 16.0f, n / 10, Hex(0x402010), 2.2f);
            Digit(c, x + 26.0f, y + 10.0f, 16.0f, n % 10, Hex(0x402010), 2.2f);
        } else
            Digit(c, x + 13.0f, y + 10.0f, 16.0f, n, Hex(0x402010), 2.2f);
    }
}

// The empty tile: a dark hollow over the cell.
void Hollow(Canvas& c, float x, float y, int cell)
{
    const float s = static_cast<float>(cell);
    c.FillColor(x, y, x + s, y + s, [=](float px, float py) { return SdRoundBox(px, py, x, y, x + s, y + s, 2.0f); },
                Hex(0x1a1410));
    Box(c, x + 6.0f, y + 6.0f, x + s - 6.0f, y + s - 6.0f, 8.0f, Hex(0x2a2018));
}

// A landscape: sky, sun, hills, a lake, a windmill and a tree, shapes that tell the tiles apart.
Canvas PaintLandscape()
{
    Canvas c(kPainted, kPainted);
    for (int y = 0; y < kPainted; ++y)
        for (int x = 0; x < kPainted; ++x) {
            const float t = static_cast<float>(y) / kPainted;
            c.At(x, y) = Shade(Mix(Hex(0x5a8ad8), Hex(0xf8d8a0), std::min(1.0f, t * 1.8f)),
                               0.92f + 0.14f * Fbm(x * 0.03f, y * 0.03f, 41u, 3));
        }
    Disc(c, 300.0f, 90.0f, 42.0f, Hex(0xfff0b0));
    FillPolygon(c, {{0, 230}, {90, 160}, {170, 210}, {260, 150}, {400, 220}, {400, 400}, {0, 400}}, Hex(0x4a8a40));
    FillPolygon(c, {{0, 290}, {120, 250}, {240, 280}, {400, 260}, {400, 400}, {0, 400}}, Hex(0x2f6a30));
    c.FillColor(180, 300, 400, 400, [](float x, float y) { return SdEllipse(x, y, 310, 350, 110, 38); }, Hex(0x3a70b0));
    // The windmill.
    FillPolygon(c, {{70, 300}, {100, 300}, {94, 190}, {76, 190}}, Hex(0xe8dcc8));
    Disc(c, 85.0f, 190.0f, 6.0f, Hex(0x5a3a20));
    for (int k = 0; k < 4; ++k) {
        const float a = 0.5f + 1.5707964f * static_cast<float>(k);
        Line(c, 85.0f, 190.0f, 85.0f + 62.0f * std::cos(a), 190.0f + 62.0f * std::sin(a), 5.0f, Hex(0x8a5a30));
    }
    // The tree.
    Line(c, 230.0f, 300.0f, 230.0f, 250.0f, 6.0f, Hex(0x5a3a20));
    Disc(c, 230.0f, 232.0f, 30.0f, Hex(0x2a5a20));
    Disc(c, 214.0f, 244.0f, 20.0f, Hex(0x3a7a2a));
    return c;
}

// The three looks of a picture and its sprites: spt_GAME_home, _away and _over, each `side`
// square, and the description, all under the game's name.
bool WritePuzzlePicture(const std::filesystem::path& folder, const std::string& tool, const std::string& game,
                        const std::string& what, const Canvas& picture, int cell, const std::string& desc)
{
    const int side = picture.Width();
    std::string res;
    const char* const looks[] = {"home", "away", "over"};
    for (int k = 0; k < 3; ++k)
        res += Sprite(game, "spt_" + game + "_" + looks[k], k * side, 0, side, side, 0, 0);
    return WriteGame(tool, folder, game, ThreeLooks(picture, cell), what, res, desc);
}

// A "Puzzle" of the game's three looks on a grid of `columns` x `rows` at `corner` of the mini
// window at (256, 160), with the game's other members after it.
std::string PuzzleDescription(const std::string& tool, const std::string& comment, const std::string& game, int columns,
                              int rows, float cornerX, float cornerY, const std::string& members)
{
    return "<?xml version=\"1.0\" ?>\n<!-- " + comment + " (tools/" + tool + ") -->\n<TWordsDesc>\n    <Resource>" +
           kFolder + game + ".res</Resource>\n    <Puzzle>\n        <field_data>" + Tag("width", columns) +
           Tag("height", rows) + Point("position", 256.0f, 160.0f) + "</field_data>\n        " +
           Text("inactive_image", "spt_" + game + "_home") + "\n        " + Text("active_image", "spt_" + game + "_away") +
           "\n        " + Text("over_image", "spt_" + game + "_over") + "\n        " +
           Point("back_position", cornerX, cornerY) + "\n    </Puzzle>\n" + members +
           "    <Sprites_Desc_States>\n    </Sprites_Desc_States>\n</TWordsDesc>\n";
}

bool WriteNewTag(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_new_tag";
    const std::string game = "new_tag_gallery";
    Canvas picture = Resampled(PaintLandscape(), kSide);
    CellLines(picture, kCells, kCell);
    TileNumbers(picture, kCells, kCell, kCells * kCells - 1);
    Hollow(picture, static_cast<float>(kSide - kCell), static_cast<float>(kSide - kCell), kCell);
    const std::string members = "    <step>150</step>\n    <user_sound1>snd_click</user_sound1>\n"
                                "    <cursor>spt_cursor_hand</cursor>\n";
    const std::string desc = PuzzleDescription(tool,
                                               "The gallery's sliding picture: a landscape of 360 x 360 cut into 4 x 4 "
                                               "tiles of 90 at (76, 12) of its mini window; the bottom right tile is "
                                               "the empty one",
                                               game, kCells, kCells, 76.0f, 12.0f, members);
    return WritePuzzlePicture(folder, tool, game, "The gallery's sliding picture in its three looks", picture, kCell, desc);
}

// A castle on a hill under the moon and the stars.
Canvas PaintCastle(int side)
{
    Canvas c(side, side);
    const float k = static_cast<float>(side) / 320.0f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float t = static_cast<float>(y) / static_cast<float>(side);
            c.At(x, y) = Shade(Mix(Hex(0x101838), Hex(0x40508a), t), 0.9f + 0.15f * Fbm(x * 0.04f, y * 0.04f, 53u, 3));
        }
    for (int i = 0; i < 30; ++i) {
        const float sx = std::fmod(37.0f * static_cast<float>(i) + 11.0f, 320.0f) * k;
        const float sy = std::fmod(53.0f * static_cast<float>(i) + 7.0f, 150.0f) * k;
        Disc(c, sx, sy, 1.6f * k, Hex(0xfff8d0));
    }
    Disc(c, 240.0f * k, 64.0f * k, 30.0f * k, Hex(0xf0ecd0));
    Disc(c, 228.0f * k, 56.0f * k, 28.0f * k, Hex(0x1a2448));
    FillPolygon(c, {{0, 260 * k}, {90 * k, 200 * k}, {200 * k, 220 * k}, {320 * k, 250 * k}, {320 * k, 320 * k}, {0, 320 * k}},
                Hex(0x20302a));
    // The castle: a keep, two towers with pointed roofs, lit windows.
    Box(c, 100 * k, 130 * k, 210 * k, 215 * k, 2 * k, Hex(0x6a6a78));
    for (const float tx : {84.0f, 196.0f}) {
        Box(c, tx * k, 100 * k, (tx + 32) * k, 215 * k, 2 * k, Hex(0x7a7a88));
        FillPolygon(c, {{(tx - 4) * k, 100 * k}, {(tx + 16) * k, 62 * k}, {(tx + 36) * k, 100 * k}}, Hex(0x8a3030));
        Box(c, (tx + 11) * k, 130 * k, (tx + 21) * k, 146 * k, 3 * k, Hex(0xf8d060));
    }
    for (int i = 0; i < 4; ++i)
        Box(c, (110 + 26 * i) * k, 120 * k, (124 + 26 * i) * k, 132 * k, 1 * k, Hex(0x6a6a78));
    Box(c, 140 * k, 170 * k, 170 * k, 215 * k, 12 * k, Hex(0x3a2418));
    Box(c, 118 * k, 148 * k, 130 * k, 162 * k, 3 * k, Hex(0xf8d060));
    Box(c, 180 * k, 148 * k, 192 * k, 162 * k, 3 * k, Hex(0xf8d060));
    return c;
}

// A striped balloon over the roofs of a town.
Canvas PaintBalloon()
{
    Canvas c(kPainted, kPainted);
    for (int y = 0; y < kPainted; ++y)
        for (int x = 0; x < kPainted; ++x) {
            const float t = static_cast<float>(y) / kPainted;
            c.At(x, y) = Shade(Mix(Hex(0x78b8f0), Hex(0xe8f4ff), t), 0.94f + 0.1f * Fbm(x * 0.02f, y * 0.03f, 61u, 4));
        }
    // A rainbow across the sky, a sun and clouds, so that no two tiles of sky look alike.
    const Rgba bands[] = {Hex(0xe04848), Hex(0xf09838), Hex(0xf0e048), Hex(0x58b858), Hex(0x4878d8), Hex(0x8858c0)};
    for (int b = 0; b < 6; ++b) {
        const float r = 330.0f - 12.0f * static_cast<float>(b);
        c.FillColor(0, 0, kPainted, kPainted, [=](float x, float y) { return std::fabs(SdCircle(x, y, 200, 430, r)) - 6.0f; },
                    Rgba{bands[b].r, bands[b].g, bands[b].b, 0.7f});
    }
    Disc(c, 52.0f, 52.0f, 30.0f, Hex(0xfff0a0));
    for (int k = 0; k < 8; ++k) {
        const float a = 0.7853982f * static_cast<float>(k);
        Line(c, 52.0f + 38.0f * std::cos(a), 52.0f + 38.0f * std::sin(a), 52.0f + 48.0f * std::cos(a), 52.0f + 48.0f * std::sin(a),
             2.0f, Hex(0xfff0a0));
    }
    for (const float cx : {330.0f, 80.0f}) {
        const float cy = cx > 200.0f ? 60.0f : 170.0f;
        c.FillColor(cx - 60, cy - 30, cx + 60, cy + 30, [=](float x, float y) { return SdEllipse(x, y, cx, cy, 52, 18); },
                    Hex(0xffffff, 0.9f));
    }
    // Birds.
    for (const auto& [bx, by] : {std::pair{330.0f, 150.0f}, std::pair{350.0f, 175.0f}, std::pair{300.0f, 230.0f}}) {
        Line(c, bx - 10.0f, by - 5.0f, bx, by, 1.6f, Hex(0x303040));
        Line(c, bx, by, bx + 10.0f, by - 5.0f, 1.6f, Hex(0x303040));
    }
    // The balloon: coloured stripes within its envelope, the basket below.
    const Rgba stripes[] = {Hex(0xe04030), Hex(0xf8c030), Hex(0x3080d0), Hex(0x40a050)};
    c.Fill(110, 40, 290, 250, [](float x, float y) { return SdEllipse(x, y, 200, 140, 88, 100); },
           [&](float x, float) { return stripes[static_cast<int>((x - 110.0f) / 30.0f) % 4]; });
    Line(c, 170.0f, 236.0f, 186.0f, 272.0f, 1.5f, Hex(0x4a3020));
    Line(c, 230.0f, 236.0f, 214.0f, 272.0f, 1.5f, Hex(0x4a3020));
    Box(c, 182.0f, 270.0f, 218.0f, 296.0f, 4.0f, Hex(0x8a5a2a));
    // The town.
    const Rgba walls[] = {Hex(0xe8d0a8), Hex(0xd8a878), Hex(0xf0e0c8), Hex(0xc89068)};
    const float heights[] = {40.0f, 70.0f, 52.0f, 84.0f, 62.0f, 46.0f, 78.0f, 56.0f};
    for (int i = 0; i < 8; ++i) {
        const float x0 = 50.0f * static_cast<float>(i), h = heights[i];
        Box(c, x0 + 2, kPainted - h, x0 + 48, kPainted, 1.0f, walls[i % 4]);
        FillPolygon(c, {{x0, kPainted - h}, {x0 + 25, kPainted - h - 26}, {x0 + 50, kPainted - h}}, i < 4 ? Hex(0xa83a28) : Hex(0x5a6a88));
        Box(c, x0 + 16, kPainted - h + 12, x0 + 32, kPainted - h + 28, 2.0f, Hex(0x405878));
    }
    return c;
}

bool WriteTag(const std::filesystem::path& folder)
{
    const std::string game = "tag_gallery";
    constexpr int kTagSide = 320;
    constexpr int kTagCell = kTagSide / kCells;
    Canvas picture = PaintCastle(kTagSide);
    CellLines(picture, kCells, kTagCell);
    TileNumbers(picture, kCells, kTagCell, kCells * kCells - 1);
    Hollow(picture, static_cast<float>(kTagSide - kTagCell), static_cast<float>(kTagSide - kTagCell), kTagCell);
    // The window's back, then the picture's looks beside each other below it.
    const Canvas looks = ThreeLooks(picture, kTagCell);
    Canvas sheet(3 * kTagSide, 384 + kTagSide);
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 512; ++x)
            sheet.At(x, y) = Shade(Hex(0x3a2a4a), 0.85f + 0.25f * Fbm(x * 0.02f, y * 0.02f, 71u, 4));
    Box(sheet, 90.0f, 26.0f, 422.0f, 358.0f, 10.0f, Hex(0x181020));
    for (int y = 0; y < kTagSide; ++y)
        for (int x = 0; x < 3 * kTagSide; ++x)
            sheet.At(x, 384 + y) = looks.At(x, y);
    std::string res = Sprite(game, "spt_tag_gallery_back", 0, 0, 512, 384, 0, 0);
    const char* const names[] = {"home", "away", "over"};
    for (int k = 0; k < 3; ++k)
        res += Sprite(game, std::string("spt_tag_gallery_") + names[k], k * kTagSide, 384, kTagSide, kTagSide, 0, 0);
    // The picture puzzle's layers: "active_image" at home, "inactive_image" away.
    const std::string desc = "<?xml version=\"1.0\" ?>\n<!-- The gallery's sliding castle: 4 x 4 tiles of 80 at (352, 192) "
                             "in the mini window at (256, 160), tile 15 the gap (tools/make_gallery_tag) -->\n<Puzzle>\n"
                             "    <field_data>" + Tag("width", kTagSide) + Tag("height", kTagSide) + Tag("segments", 16) +
                             Point("position", 352.0f, 192.0f) + "</field_data>\n"
                             "    <inactive_image>spt_tag_gallery_away</inactive_image>\n"
                             "    <active_image>spt_tag_gallery_home</active_image>\n"
                             "    <over_image>spt_tag_gallery_over</over_image>\n"
                             "    <user_sound1>snd_click</user_sound1>\n</Puzzle>\n";
    bool ok = content::WritePng(folder / (game + ".png"), sheet.Width(), sheet.Height(), sheet.ToBytes());
    ok = content::WriteText(folder / (game + ".res"), "; The gallery's sliding castle: its window's back and its three looks "
                                                      "(tools/make_gallery_tag)\nTexture \"tex_" + game +
                                                          "\" { filename = \"" + kFolder + game + ".png\" }\n" + res) && ok;
    return content::WriteText(folder / (game + ".xml"), desc) && ok;
}

bool WriteSwapPuzzle(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_swap_puzzle";
    const std::string game = "swap_puzzle_gallery";
    Canvas picture = Resampled(PaintBalloon(), kSide);
    CellLines(picture, kCells, kCell);
    const std::string members = "    <step>150</step>\n    <user_sound1>snd_hover</user_sound1>\n"
                                "    <user_sound2>snd_click</user_sound2>\n    <cursor>spt_cursor_hand</cursor>\n";
    const std::string desc = PuzzleDescription(tool,
                                               "The gallery's swapped picture: a balloon over a town of 360 x 360 cut "
                                               "into 4 x 4 tiles of 90 at (76, 12) of its mini window",
                                               game, kCells, kCells, 76.0f, 12.0f, members);
    return WritePuzzlePicture(folder, tool, game, "The gallery's swapped picture in its three looks", picture, kCell, desc);
}

} // namespace

bool WritePictureTileGames(const std::filesystem::path& folder)
{
    return WriteNewTag(folder) && WriteTag(folder) && WriteSwapPuzzle(folder);
}
