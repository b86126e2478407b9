// The gallery's board game, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): its description (root "TWordsDesc"), its resource script and one
// picture of its looks.
// - reversi_gallery: reversi against the computer on a board of six by six cells without its
//   corners; ivory stones are the player's, ebony the computer's, each side's count beside the
//   board under its stone. A loss opens the play screen's "WrongDialog", whose OK starts again.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

// Paints the board, the stones and the move hints on one canvas, cuts it into named sprites, then
// builds the elements that use those names and hands everything to WriteGame. The painted lattice
// and the cell positions written as text are worked out separately from the same constants, so a
// change to one calculation has to be matched in the other. The same holds between the places
// where looks are painted and the sprite rectangles that cut them out.
const std::string kTool = "make_gallery_board";
constexpr int kSide = 6;
constexpr int kCell = 52;
// Six cells of 52 take 312 of these 320 pixels, which leaves a margin of 4 on each side of the
// grid.
constexpr int kBoard = 320;
constexpr int kStone = 44;
// The board's middle in the field.
constexpr float kMiddleX = 256.0f;
constexpr float kMiddleY = 176.0f;

bool IsCorner(int c, int r)
{
    return (c == 0 || c == kSide - 1) && (r == 0 || r == kSide - 1);
}

// Gives the middle of a column, not its left edge: 256 - 52 * 5 / 2 = 126 for column 0, up to 386
// for column 5.
float CellX(int c)
{
    return kMiddleX - kCell * (kSide - 1) / 2.0f + static_cast<float>(kCell * c);
}

// Rows run downward from 46 to 306, centred on kMiddleY.
float CellY(int r)
{
    return kMiddleY - kCell * (kSide - 1) / 2.0f + static_cast<float>(kCell * r);
}

// The size attribute is taken from the list itself, so it stays equal to the number of action
// entries.
std::string Texts(const char* tag, const std::vector<std::string>& texts)
{
    std::string out = std::string("    <") + tag + " size=\"" + std::to_string(texts.size()) + "\">";
    for (const std::string& t : texts)
        out += Text("action", t);
    return out + "</" + tag + ">\n";
}

// Painted back to front: shadow, body, highlight. The shadow reaches 22 + 1.5 + 20 = 43.5 pixels
// down, just inside the 44 pixel tile, so a larger radius would spill out of the sprite.
void Stone(Canvas& c, float x0, float y0, bool ivory)
{
    const float m = kStone / 2.0f;
    Disc(c, x0 + m, y0 + m + 1.5f, 20.0f, Hex(0x000000, 0.35f));
    Disc(c, x0 + m, y0 + m, 19.0f, ivory ? Hex(0xe8dfc8) : Hex(0x2a2224));
    Disc(c, x0 + m - 5.0f, y0 + m - 6.0f, 7.0f, ivory ? Hex(0xfffaf0, 0.8f) : Hex(0x5a5054, 0.8f));
}

void Hint(Canvas& c, float x0, float y0, std::uint32_t colour, float alpha)
{
    Ring(c, x0 + kStone / 2.0f, y0 + kStone / 2.0f, 15.0f, 2.5f, Hex(colour, alpha));
}

} // namespace

bool WriteBoardGames(const std::filesystem::path& folder)
{
    const std::string game = "reversi_gallery";
    // The felt takes the left 320 pixels and the lattice the right 320; the strip of 44 below them
    // holds the five small looks.
    Canvas picture(2 * kBoard, kBoard + kStone);
    // The board's felt under the cells, and the lattice drawn over them (cells left open).
    Box(picture, 0, 0, kBoard, kBoard, 14, Hex(0x4a2e1a));
    Box(picture, 8, 8, kBoard - 8, kBoard - 8, 8, Hex(0x1f5a3a));
    const float left = (kBoard - kSide * kCell) / 2.0f;
    for (int r = 0; r < kSide; ++r)
        for (int col = 0; col < kSide; ++col) {
            const float x = kBoard + left + static_cast<float>(col * kCell);
            const float y = left + static_cast<float>(r * kCell);
            // Corners are covered in the frame's own brown, hiding the green felt beneath, so they
            // read as part of the frame.
            if (IsCorner(col, r))
                Box(picture, x, y, x + kCell, y + kCell, 6, Hex(0x4a2e1a));
            else
                Ring(picture, x + kCell / 2.0f, y + kCell / 2.0f, 24.0f, 0.8f, Hex(0x000000, 0.25f));
        }
    // Seven lines each way, since six cells have seven edges; they run from 4 to 316.
    for (int k = 0; k <= kSide; ++k) {
        const float at = left + static_cast<float>(k * kCell);
        Line(picture, kBoard + at, left, kBoard + at, kBoard - left, 1.2f, Hex(0xc8a060));
        Line(picture, kBoard + left, at, kBoard + kBoard - left, at, 1.2f, Hex(0xc8a060));
    }
    Stone(picture, 0, kBoard, true);
    Stone(picture, kStone, kBoard, false);
    Hint(picture, 2 * kStone, kBoard, 0xfff0c0, 0.55f);
    Hint(picture, 3 * kStone, kBoard, 0xffe040, 1.0f);
    Hint(picture, 4 * kStone, kBoard, 0x202020, 0.35f);

    // Hot spots at the middle let the felt and the lattice share one position and line up: the
    // felt's left edge falls at 256 - 160 = 96, and 96 + 4 + 26 gives 126, the same as CellX(0).
    const int b = kBoard / 2;
    const int s = kStone / 2;
    const std::string res = Sprite(game, "spt_reversi_felt", 0, 0, kBoard, kBoard, b, b) +
                            Sprite(game, "spt_reversi_lattice", kBoard, 0, kBoard, kBoard, b, b) +
                            Sprite(game, "spt_reversi_ivory", 0, kBoard, kStone, kStone, s, s) +
                            Sprite(game, "spt_reversi_ebony", kStone, kBoard, kStone, kStone, s, s) +
                            Sprite(game, "spt_reversi_hint", 2 * kStone, kBoard, kStone, kStone, s, s) +
                            Sprite(game, "spt_reversi_hint_lit", 3 * kStone, kBoard, kStone, kStone, s, s) +
                            Sprite(game, "spt_reversi_ebony_hint", 4 * kStone, kBoard, kStone, kStone, s, s);

    std::vector<std::string> rows;
    // Row 0 lists a dash, then the middles 178, 230, 282 and 334 at height 46, then a dash. The
    // dash keeps a corner's place, so every row still has six entries and columns stay aligned.
    for (int r = 0; r < kSide; ++r) {
        std::string row;
        for (int col = 0; col < kSide; ++col)
            row += (col ? " | " : "") + (IsCorner(col, r) ? std::string("-") : Num(CellX(col)) + ", " + Num(CellY(r)));
        rows.push_back(row);
    }
    // The hints stand under the felt; the stones above the counts.
    std::string elements = Element(1, 2, States({"spt_reversi_hint", "spt_reversi_hint", "spt_reversi_hint_lit"}), kMiddleX,
                                   kMiddleY, "");
    // The mutex numbers tell the sides apart: 1 and 2 are the player's stone and hint, 10 and 11
    // the computer's.
    elements += Element(2, 11, States({"spt_reversi_ebony_hint"}), kMiddleX, kMiddleY, "");
    elements += Element(3, 0, States({"spt_reversi_felt"}), kMiddleX, kMiddleY, "");
    elements += Element(4, 1, States({"spt_reversi_ivory"}), 50, 150, "");
    elements += Element(5, 10, States({"spt_reversi_ebony"}), 462, 150, "");
    elements += Element(6, 100, States({"spt_reversi_lattice"}), kMiddleX, kMiddleY, "");
    // The first random_objects text is the player's opening pair and the second the computer's, on
    // crossing diagonals of the four middle cells. The points arroy_pos and gun_delta_pos include
    // the mini window's offset, unlike the element positions: 256 + 50 - 40 = 266 and 256 + 462 -
    // 40 = 678, both 30 below their stone's middle at 160 + 150.
    const std::string head = Texts("strings", rows) + Texts("random_objects", {"2,2|3,3", "3,2|2,3"}) +
                             "    <divide_min_lim>24</divide_min_lim>\n    <fire_anim>WrongDialog</fire_anim>\n"
                             "    <gun_anim>main</gun_anim>\n    " + Point("fire_position", 80, 40) + "\n    " +
                             Point("arroy_pos", 266, 340) + "\n    <trap_anim>main</trap_anim>\n    " +
                             Point("steam_position", 80, 40) + "\n    " + Point("gun_delta_pos", 678, 340) + "\n" +
                             "    <back_translate_1>snd_click</back_translate_1>\n"
                             "    <back_translate_2>snd_hover</back_translate_2>\n"
                             "    <back_translate_3>snd_hover</back_translate_3>\n"
                             "    <back_translate_4>snd_hover</back_translate_4>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's reversi: six by six cells without the corners (strings, one text per "
                                         "row), the player's stones (mutex 1) and the computer's (10) from random_objects, "
                                         "their hints (2, 11) under the felt, the lattice (100) over the cells",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's reversi: the felt, the lattice, both stones and the move hints", res, desc);
}
