// The gallery's boards of moved pieces, written into OUT/Data/Maps/Gallery/, in the mini window
// of 512 x 384 at (256, 160): each a description (root "TWordsDesc"), resource script and
// pictures, the board painted on the mini window's back, each look a texture of its own.
// - knight_moves_gallery: a 3 x 3 board of 96 px cells; two ivory knights (mutex 100) in the
//   top corners and two ebony knights (mutex 200) in the bottom corners change sides, moving
//   as chess knights; the corners a knight must reach are framed in its colour. A selected
//   knight's moves show as green discs (mutex 300) or blue discs (mutex 400).
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;

// Slot 0 and look 1 the first name, then the others: the element's looks 1, 2, 3.
std::string Looks(const std::vector<std::string>& names)
{
    std::vector<std::string> looks = {names.front()};
    looks.insert(looks.end(), names.begin(), names.end());
    return States(looks);
}

// --- The knights' swap.

constexpr int kKnightCell = 96;
constexpr float kKnightGridX = (kWidth - 3 * kKnightCell) / 2.0f;
constexpr float kKnightGridY = (kHeight - 3 * kKnightCell) / 2.0f;
const Rgba kIvory = Hex(0xf2e6c8);
const Rgba kEbony = Hex(0x2a2228);

void KnightBoardBack(Canvas& c)
{
    Box(c, 8, 8, kWidth - 8, kHeight - 8, 16, Hex(0x2c2018));
    Box(c, 16, 16, kWidth - 16, kHeight - 16, 12, Hex(0x4a3422));
    const float x0 = kKnightGridX;
    const float y0 = kKnightGridY;
    Box(c, x0 - 10, y0 - 10, x0 + 3 * kKnightCell + 10, y0 + 3 * kKnightCell + 10, 8, Hex(0x1a120c));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const float x = x0 + static_cast<float>(col * kKnightCell);
            const float y = y0 + static_cast<float>(row * kKnightCell);
            const bool light = (row + col) % 2 == 0;
            Box(c, x + 1, y + 1, x + kKnightCell - 1, y + kKnightCell - 1, 3, light ? Hex(0xc8a878) : Hex(0x8a6440));
            // The corners a knight goes to: the top ones the ebony knights', the bottom ones the ivory.
            if (col != 1 && row != 1) {
                const Rgba goal = row == 0 ? kEbony : kIvory;
                Ring(c, x + kKnightCell / 2.0f, y + kKnightCell / 2.0f, 42.0f, 3.0f, goal);
            }
        }
    // The middle cell no knight ever reaches.
    const float m = x0 + 1.5f * kKnightCell;
    const float n = y0 + 1.5f * kKnightCell;
    Box(c, m - 40, n - 40, m + 40, n + 40, 6, Hex(0x3a2a1c, 0.7f));
}

// A knight in a look: 1 resting, 2 under the pointer, 3 selected.
Canvas KnightLook(Rgba body, Rgba line, int look)
{
    Canvas c(kKnightCell, kKnightCell);
    const float m = kKnightCell / 2.0f;
    if (look == 3)
        Disc(c, m, m, 40.0f, Hex(0xf0c040));
    else if (look == 2)
        Disc(c, m, m, 40.0f, Hex(0xfff4d0, 0.8f));
    Disc(c, m, m, 36.0f, line);
    Disc(c, m, m, 33.0f, body);
    // A horse's head: neck, brow and muzzle.
    Line(c, m - 10, m + 22, m - 4, m - 18, 5.0f, line);
    Line(c, m - 4, m - 18, m + 16, m - 2, 5.0f, line);
    Line(c, m + 16, m - 2, m + 8, m + 6, 4.0f, line);
    Line(c, m - 14, m + 22, m + 14, m + 22, 4.0f, line);
    Disc(c, m + 2, m - 8, 2.5f, line);
    return c;
}

Canvas MoveMark(Rgba col)
{
    Canvas c(kKnightCell, kKnightCell);
    const float m = kKnightCell / 2.0f;
    Disc(c, m, m, 16.0f, Hex(0x101010, 0.5f));
    Disc(c, m, m, 13.0f, col);
    return c;
}

bool WriteKnightMoves(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_knight_moves";
    const std::string game = "knight_moves_gallery";
    Canvas picture(kWidth, kHeight);
    KnightBoardBack(picture);
    std::string res = Sprite(game, "spt_knight_moves_back", 0, 0, kWidth, kHeight, 0, 0);
    bool ok = true;
    const char* kinds[2] = {"ivory", "ebony"};
    for (int k = 0; k < 2; ++k)
        for (int look = 1; look <= 3; ++look)
            ok = OwnPicture(folder, "knight_moves_" + std::string(kinds[k]) + "_" + std::to_string(look),
                            KnightLook(k == 0 ? kIvory : kEbony, k == 0 ? Hex(0x5a4630) : Hex(0xd8c8a8), look), 0, 0, res) &&
                 ok;
    ok = OwnPicture(folder, "knight_moves_mark_ivory", MoveMark(Hex(0x50d070)), 0, 0, res) && ok;
    ok = OwnPicture(folder, "knight_moves_mark_ebony", MoveMark(Hex(0x5090e0)), 0, 0, res) && ok;

    std::string elements;
    const auto knight = [&](int id, int kind, float col, float row, const std::vector<std::pair<float, float>>& goals) {
        const std::string name = "spt_knight_moves_" + std::string(kinds[kind == 100 ? 0 : 1]);
        elements += Element(id, kind, Looks({name + "_1", name + "_2", name + "_3"}), col, row,
                            Points(goals) + Text("user_sound1", "snd_hover") + Text("user_sound2", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    };
    knight(1, 100, 0, 0, {{0, 2}, {2, 2}});
    knight(2, 100, 2, 0, {{0, 2}, {2, 2}});
    knight(3, 200, 0, 2, {{0, 0}, {2, 0}});
    knight(4, 200, 2, 2, {{0, 0}, {2, 0}});
    // The move marks stand off the board, so that they hold no cell.
    elements += Element(5, 300, States({"spt_knight_moves_mark_ivory"}), -9, -9, "");
    elements += Element(6, 400, States({"spt_knight_moves_mark_ebony"}), -9, -9, "");
    const std::string head = Point("border_local_position", kKnightGridX, kKnightGridY) + Tag("width", 3) +
                             Tag("height", 3) + Tag("width_segment", kKnightCell) + Tag("height_segment", kKnightCell) +
                             "\n";
    const std::string desc = Description(tool,
                                         "The gallery's knights' swap: a 3 x 3 grid of 96 px cells, ivory knights (ids "
                                         "1-2, mutex 100) and ebony knights (ids 3-4, mutex 200) whose Points are the "
                                         "opposite corners, the moves' marks (id 5, mutex 300; id 6, mutex 400)",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's knights' swap: the board", res, desc) && ok;
}

} // namespace

bool WriteBoardMovesGames(const std::filesystem::path& folder)
{
    return WriteKnightMoves(folder);
}
