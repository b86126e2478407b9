// The gallery's hexagon duel, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x
// 384 at (256, 160): its description (root "TWordsDesc"), its resource script, the board painted
// on the window's back and one picture of the pieces' looks.
// - hexagon_gallery: a hexagon of 37 cells, three gold pieces of the player's and three garnet
//   ones of the computer's on alternate corners. A piece is copied to a cell beside it or jumps
//   two cells away, and turns the other side's pieces around where it lands. Counts stand at
//   the sides under each side's piece; the win and the loss each open their dialog of the play
//   screen ("MinigameHexagonWinDialog", "MinigameHexagonLoseDialog").
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;
constexpr int kRadius = 3;
// Column and row steps of the cells (the pieces' neighbour probes).
constexpr float kCellW = 54.0f;
constexpr float kCellH = 46.0f;
constexpr int kPiece = 44;
// The board's middle in the field.
constexpr float kMiddleX = 256.0f;
constexpr float kMiddleY = 192.0f;

struct TCell
{
    int q, r;
    float x, y;
    int owner;
};

std::vector<TCell> Cells()
{
    std::vector<TCell> cells;
    for (int r = -kRadius; r <= kRadius; ++r)
        for (int q = -kRadius; q <= kRadius; ++q) {
            if (std::abs(q + r) > kRadius)
                continue;
            int owner = 0;
            if ((q == -kRadius && r == 0) || (q == kRadius && r == -kRadius) || (q == 0 && r == kRadius))
                owner = 1;
            if ((q == kRadius && r == 0) || (q == -kRadius && r == kRadius) || (q == 0 && r == -kRadius))
                owner = 2;
            cells.push_back({q, r, kMiddleX + kCellW * (static_cast<float>(q) + static_cast<float>(r) / 2.0f),
                             kMiddleY + kCellH * static_cast<float>(r), owner});
        }
    return cells;
}

// A hexagon about the point, a corner at the top (pointy) or at the sides (flat).
std::vector<Pt> Hexagon(float cx, float cy, float size, bool pointy = true)
{
    std::vector<Pt> corners;
    for (int k = 0; k < 6; ++k) {
        const float a = (pointy ? 0.0f : 0.5235988f) + 1.0471976f * static_cast<float>(k);
        corners.push_back({cx + size * std::sin(a), cy - size * std::cos(a)});
    }
    return corners;
}

void Back(Canvas& c, const std::vector<TCell>& cells)
{
    Box(c, 4, 4, kWidth - 4, kHeight - 4, 18, Hex(0x2c1e16));
    Box(c, 12, 12, kWidth - 12, kHeight - 12, 14, Hex(0x4b3424));
    FillPolygon(c, Hexagon(kMiddleX, kMiddleY, 200.0f, false), Hex(0x1c2a22));
    for (const TCell& cell : cells) {
        FillPolygon(c, Hexagon(cell.x, cell.y, 29.0f), Hex(0xc8a060));
        FillPolygon(c, Hexagon(cell.x, cell.y, 26.5f), Hex(0x2f4a3a));
    }
    // Each side's piece above its count.
    Disc(c, 46, 150, 18, Hex(0xf0c850));
    Disc(c, kWidth - 46, 150, 18, Hex(0xa02838));
}

void Piece(Canvas& c, float x0, float y0, std::uint32_t face, std::uint32_t shine, std::uint32_t rim, float rimWidth)
{
    const float m = kPiece / 2.0f;
    Disc(c, x0 + m, y0 + m + 1.5f, 19.0f, Hex(0x000000, 0.4f));
    Disc(c, x0 + m, y0 + m, 18.0f, Hex(face));
    Disc(c, x0 + m - 5.0f, y0 + m - 6.0f, 6.0f, Hex(shine, 0.8f));
    if (rimWidth > 0.0f)
        Ring(c, x0 + m, y0 + m, 19.0f, rimWidth, Hex(rim));
}

void Mark(Canvas& c, float x0, float y0, std::uint32_t colour, bool jump)
{
    const float m = kPiece / 2.0f;
    Ring(c, x0 + m, y0 + m, jump ? 15.0f : 12.0f, 2.5f, Hex(colour, 0.9f));
    if (!jump)
        Disc(c, x0 + m, y0 + m, 5.0f, Hex(colour, 0.9f));
}

} // namespace

bool WriteHexagonGames(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_hexagon";
    const std::string game = "hexagon_gallery";
    const std::vector<TCell> cells = Cells();
    Canvas picture(kWidth, kHeight + kPiece);
    Back(picture, cells);
    const char* names[8] = {"gold", "gold_lit", "gold_set", "garnet", "garnet_lit", "garnet_set", "copy", "jump"};
    for (int k = 0; k < 3; ++k) {
        const float y = kHeight;
        const std::uint32_t rims[3] = {0, 0xfff4c0, 0xffffff};
        const float widths[3] = {0.0f, 2.0f, 3.5f};
        Piece(picture, static_cast<float>(k * kPiece), y, 0xe8b840, 0xfff0b0, rims[k], widths[k]);
        Piece(picture, static_cast<float>((k + 3) * kPiece), y, 0x9a2030, 0xe07080, rims[k], widths[k]);
    }
    Mark(picture, static_cast<float>(6 * kPiece), kHeight, 0x70e070, false);
    Mark(picture, static_cast<float>(7 * kPiece), kHeight, 0x70b0ff, true);
    std::string res = Sprite(game, "spt_hexagon_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int k = 0; k < 8; ++k)
        res += Sprite(game, std::string("spt_hexagon_") + names[k], k * kPiece, kHeight, kPiece, kPiece, 0, 0);

    std::string head = "    <random_objects size=\"" + std::to_string(cells.size()) + "\">";
    for (const TCell& cell : cells)
        head += Text("action", "id=" + std::to_string(cell.owner) + " | x=" + Num(cell.x) + " | y=" + Num(cell.y));
    head += "</random_objects>\n";
    head += "    " + Tag("width_segment", static_cast<int>(kCellW)) + Tag("height_segment", static_cast<int>(kCellH)) + "\n";
    head += "    " + Text("accept_particle", "Get_Hint_Move") + Text("gun_anim", "bubble_pop_green") +
            Text("trap_anim", "bubble_pop_red") + Text("steam_def_anim", "fnt_main") + "\n";
    head += "    " + Point("fire_position", 256 + 46, 160 + 196) + Point("steam_position", 256 + kWidth - 46, 160 + 196) + "\n";
    head += "    " + Text("back_translate_1", "snd_click") + Text("back_translate_2", "snd_hover") +
            Text("back_translate_3", "snd_click") + Text("back_translate_4", "snd_hover") +
            Text("back_translate_5", "snd_game_start") + Text("user_sound1", "snd_click") + Text("user_sound2", "snd_hover") +
            "\n";
    // The pieces' looks by highlight: 1 normal, 2 under the pointer, 3 selected (4 and 5 normal).
    const auto looks = [](const std::string& side) {
        const std::string n = "spt_hexagon_" + side;
        return States({n, n, n + "_lit", n + "_set", n, n});
    };
    std::string elements = Element(1, 1, looks("gold"), 46, 150, Text("cursor", "spt_cursor_hand"));
    elements += Element(2, 2, looks("garnet"), kWidth - 46, 150, "");
    elements += Element(3, 10, States({"spt_hexagon_jump"}), 46, 300, "");
    elements += Element(4, 11, States({"spt_hexagon_copy"}), kWidth - 46, 300, "");
    const std::string desc = Description(tool,
                                         "The gallery's hexagon duel: 37 cells (random_objects, id= the starting owner, "
                                         "x= and y= the middle), the player's piece (mutex 1), the computer's (2), the jump "
                                         "mark (10) and the copy mark (11), the board on the window's back (spt_hexagon_back)",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's hexagon duel: the board, both pieces and the marks", res, desc);
}
