// The gallery's walker games, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): their descriptions (root "TWordsDesc"), resource scripts and
// pictures.
// - dark_labyrinth_gallery: a maze of eight by six rooms of 64 units winding from the top left
//   to the door at the bottom right, lit only round the figure; a pit stands in the third
//   passage, beside the way.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

const std::string kTool = "make_gallery_walkers";
constexpr int kFieldW = 512;
constexpr int kFieldH = 384;
constexpr float kWall = 12.0f;
constexpr int kFigure = 24;
constexpr int kDoor = 48;
constexpr int kPit = 40;
constexpr int kLight = 192;

std::string Text(const char* tag, const std::string& value)
{
    return std::string("<") + tag + ">" + value + "</" + tag + ">";
}

// A wall of the maze: from (x0, y0) to (x1, y1) in rooms of 64, along a room's edge.
struct TWall
{
    float x0, y0, x1, y1;
};

// The border, then the passages' walls: down the first column, up the second pair, down the
// third pair, up the fourth pair, down the last column to the door.
const TWall kWalls[] = {
    {0, 0, 8, 0}, {0, 6, 8, 6}, {0, 0, 0, 6}, {8, 0, 8, 6}, {1, 0, 1, 5}, {3, 1, 3, 6}, {5, 0, 5, 5}, {7, 1, 7, 6},
};

void PaintWalls(Canvas& c, float left, float top, Rgba body, Rgba edge)
{
    for (const TWall& w : kWalls) {
        const float x0 = std::clamp(left + w.x0 * 64.0f - kWall / 2.0f, left, left + kFieldW - kWall);
        const float y0 = std::clamp(top + w.y0 * 64.0f - kWall / 2.0f, top, top + kFieldH - kWall);
        const float x1 = std::clamp(left + w.x1 * 64.0f + kWall / 2.0f, left + kWall, left + kFieldW);
        const float y1 = std::clamp(top + w.y1 * 64.0f + kWall / 2.0f, top + kWall, top + kFieldH);
        Box(c, x0, y0, x1, y1, 2.0f, edge);
        Box(c, x0 + 2.0f, y0 + 2.0f, x1 - 2.0f, y1 - 2.0f, 1.0f, body);
    }
}

// The light's frame: clear in the middle, darkening to black at its edge and in its corners.
void PaintLight(Canvas& c, float left, float top)
{
    const float r = kLight / 2.0f;
    for (int y = 0; y < kLight; ++y)
        for (int x = 0; x < kLight; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
            const float a = std::clamp((d - 56.0f) / 36.0f, 0.0f, 1.0f);
            c.At(static_cast<int>(left) + x, static_cast<int>(top) + y) = {0.0f, 0.0f, 0.0f, a};
        }
}

// The figure seen from above, its nose to the left (the game turns it to face the way it goes).
void PaintFigure(Canvas& c, float left, float top)
{
    const float cx = left + kFigure / 2.0f;
    const float cy = top + kFigure / 2.0f;
    Disc(c, cx, cy, 10.0f, Hex(0x2a2018));
    Disc(c, cx, cy, 8.0f, Hex(0xc08040));
    FillPolygon(c, {{cx - 11, cy}, {cx - 4, cy - 5}, {cx - 4, cy + 5}}, Hex(0xf0e0b0));
    Disc(c, cx + 1, cy, 4.0f, Hex(0x6a4020));
}

bool WriteDarkLabyrinth(const std::filesystem::path& folder)
{
    const std::string game = "dark_labyrinth_gallery";
    Canvas picture(2 * kFieldW, kFieldH + kLight);
    // The floor, then the walls on a picture of their own (their mask stops the figure).
    Box(picture, 0, 0, kFieldW, kFieldH, 0, Hex(0x3a3428));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            Box(picture, x * 64.0f + 6, y * 64.0f + 6, x * 64.0f + 58, y * 64.0f + 58, 6, Hex((x + y) % 2 ? 0x463e30 : 0x4a4234));
    PaintWalls(picture, kFieldW, 0, Hex(0x8a6a4a), Hex(0x2a1e14));
    const float row = kFieldH;
    PaintFigure(picture, 0, row);
    // The door out, lit from behind.
    Box(picture, 32, row, 32 + kDoor, row + kDoor, 6, Hex(0x2a1e14));
    Box(picture, 38, row + 6, 32 + kDoor - 6, row + kDoor - 6, 4, Hex(0xf0d070));
    Disc(picture, 56, row + 24, 8.0f, Hex(0xfff8e0));
    // The pit, its spikes inside.
    Box(picture, 96, row, 96 + kPit, row + kPit, 8, Hex(0x100c08));
    for (int k = 0; k < 4; ++k) {
        const float x = 104.0f + static_cast<float>(k % 2) * 16.0f;
        const float y = row + 8.0f + static_cast<float>(k / 2) * 16.0f;
        FillPolygon(picture, {{x, y + 10}, {x + 4, y}, {x + 8, y + 10}}, Hex(0x9a9aa8));
    }
    PaintLight(picture, 144, row);

    std::string res = Sprite(game, "spt_dark_floor", 0, 0, kFieldW, kFieldH, kFieldW / 2, kFieldH / 2);
    res += Sprite(game, "spt_dark_walls", kFieldW, 0, kFieldW, kFieldH, kFieldW / 2, kFieldH / 2);
    res += Sprite(game, "spt_dark_figure", 0, kFieldH, kFigure, kFigure, kFigure / 2, kFigure / 2);
    res += Sprite(game, "spt_dark_door", 32, kFieldH, kDoor, kDoor, kDoor / 2, kDoor / 2);
    // The pit is placed by its corner.
    res += Sprite(game, "spt_dark_pit", 96, kFieldH, kPit, kPit, 0, 0);
    res += Sprite(game, "spt_dark_light", 144, kFieldH, kLight, kLight, kLight / 2, kLight / 2);

    const auto masked = [](int id, const std::string& look, float x, float y, const std::string& more) {
        return Element(id, 0, States({look, look}), x, y, Text("mask_spt", look) + more);
    };
    std::string elements = Element(1, 0, States({"spt_dark_floor"}), kFieldW / 2.0f, kFieldH / 2.0f, "");
    elements += masked(101, "spt_dark_walls", kFieldW / 2.0f, kFieldH / 2.0f, "");
    elements += masked(501, "spt_dark_door", 480, 352, "");
    elements += masked(401, "spt_dark_pit", 268, 140, "");
    elements += masked(301, "spt_dark_figure", 32, 32, "<speed>120</speed><need_delta_first_angle>0</need_delta_first_angle>");
    elements += Element(11, 0, States({"spt_dark_light"}), 32, 32, "");
    const std::string head = "    <divide_max_lim>3</divide_max_lim>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's unlit labyrinth: the floor, the walls (id 101), the door out "
                                         "(501), a pit (401), the figure (301) and its light (11), masks their own looks",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's unlit labyrinth: the floor, the walls, the figure, the door, the pit and the light",
                     res, desc);
}

} // namespace

bool WriteWalkerGames(const std::filesystem::path& folder)
{
    return WriteDarkLabyrinth(folder);
}
