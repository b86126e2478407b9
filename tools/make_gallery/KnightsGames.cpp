// The knights' board, written into OUT/Data/Maps/Gallery/ in the mini window of 512 x 384 at
// (256, 160): its description (root "TWordsDesc"), its resource script and its picture.
// - knights_gallery: a 3 x 3 board without its middle (eight cells, mutex 1 to 8, on a grid of
//   70 px from "border_local_position"), and four knights (mutex 101 to 104, the eight knight's
//   moves each) in a tray on the right; the ring's knight moves are one cycle through all eight
//   cells, so that four knights on every other cell of it light the board.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using template_text::Sprite;
using template_text::States;

constexpr int kCell = 64;
constexpr int kKnight = 52;
constexpr int kGrid = 70;
constexpr int kBoard = 3 * kGrid + 20;

// Slot 0 and look 1 idle, then the other looks.
std::vector<std::string> KnightLooks(const std::string& prefix, int count)
{
    std::vector<std::string> looks = {prefix + "_1"};
    for (int look = 1; look <= count; ++look)
        looks.push_back(prefix + "_" + std::to_string(look));
    return looks;
}

// A cell in a look: 1 plain, 2 under the pointer, 3 lit.
void PaintCell(Canvas& c, float x0, int look)
{
    const Rgba body = look == 3 ? Hex(0xe8c860) : look == 2 ? Hex(0xc8b898) : Hex(0xa89878);
    Box(c, x0 + 2, 2, x0 + kCell - 2, kCell - 2, 6, Hex(0x3a2a1a));
    Box(c, x0 + 5, 5, x0 + kCell - 5, kCell - 5, 5, body);
}

// A knight in a look: 1 resting, 2 under the pointer, 3 carried.
void PaintKnight(Canvas& c, float x0, float y0, int look)
{
    Rgba body = Hex(0x3a4a6a);
    if (look == 2)
        body = Mix(body, Hex(0xffffff), 0.3f);
    if (look == 3)
        body = Mix(body, Hex(0xfff0a0), 0.5f);
    const float m = kKnight / 2.0f;
    Disc(c, x0 + m, y0 + m, m - 2, Hex(0x1a1a22));
    Disc(c, x0 + m, y0 + m, m - 5, body);
    Line(c, x0 + m - 8, y0 + m + 12, x0 + m - 2, y0 + m - 14, 4.0f, Hex(0xf0f0f0));
    Line(c, x0 + m - 2, y0 + m - 14, x0 + m + 10, y0 + m - 4, 4.0f, Hex(0xf0f0f0));
}

bool WriteKnights(const std::filesystem::path& folder)
{
    const std::string game = "knights_gallery";
    Canvas picture(3 * kCell + 3 * kKnight + kBoard, kBoard);
    std::string res;
    for (int look = 1; look <= 3; ++look) {
        PaintCell(picture, static_cast<float>((look - 1) * kCell), look);
        res += Sprite(game, "spt_knights_cell_" + std::to_string(look), (look - 1) * kCell, 0, kCell, kCell, kCell / 2,
                      kCell / 2);
        const int x = 3 * kCell + (look - 1) * kKnight;
        PaintKnight(picture, static_cast<float>(x), 0.0f, look);
        res += Sprite(game, "spt_knights_knight_" + std::to_string(look), x, 0, kKnight, kKnight, kKnight / 2, kKnight / 2);
    }
    const int boardX = 3 * kCell + 3 * kKnight;
    Box(picture, static_cast<float>(boardX), 0, static_cast<float>(boardX + kBoard), kBoard, 12, Hex(0x5a3a22));
    res += Sprite(game, "spt_knights_board", boardX, 0, kBoard, kBoard, 0, 0);

    std::vector<std::string> elements = {
        template_text::Element(900, 0, States({"spt_knights_board"}), 60.0f, 40.0f, "")};
    const std::string moves = "<Points>" + template_text::Point("point", 1, 2) + template_text::Point("point", 2, 1) +
                              template_text::Point("point", -1, 2) + template_text::Point("point", -2, 1) +
                              template_text::Point("point", 1, -2) + template_text::Point("point", 2, -1) +
                              template_text::Point("point", -1, -2) + template_text::Point("point", -2, -1) + "</Points>";
    int cell = 0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            if (row != 1 || col != 1) {
                ++cell;
                elements.push_back(template_text::Element(cell, cell, States(KnightLooks("spt_knights_cell", 3)),
                                                          static_cast<float>(col), static_cast<float>(row), ""));
            }
    for (int k = 0; k < 4; ++k)
        elements.push_back(template_text::Element(
            101 + k, 101 + k, States(KnightLooks("spt_knights_knight", 3)), 400.0f, 70.0f + 70.0f * static_cast<float>(k),
            moves + "<speed>3</speed><press_sound>snd_click</press_sound><user_sound1>snd_hover</user_sound1>"
                    "<cursor>spt_cursor_hand</cursor>"));
    const std::string head = template_text::Point("border_local_position", 80.0f + kCell / 2.0f, 60.0f + kCell / 2.0f) +
                             template_text::Tag("width_segment", kGrid) + template_text::Tag("height_segment", kGrid) +
                             template_text::Tag("step", 30);
    std::string sprites;
    for (const std::string& e : elements)
        sprites += e;
    const std::string desc = template_text::Description(
        "make_gallery",
        "The gallery's knights: eight cells (mutex 1 to 8) round an empty middle and four knights (mutex 101 to 104) "
        "that light the cells their moves reach",
        game, head, sprites);
    return template_text::WriteGame("make_gallery", folder, game, picture,
                                    "The gallery's knights: a cell and a knight in three looks each, the board", res, desc);
}

} // namespace

bool WriteKnightsGames(const std::filesystem::path& folder)
{
    return WriteKnights(folder);
}
