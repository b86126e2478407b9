// The gallery's walker games, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): their descriptions (root "TWordsDesc"), resource scripts and
// pictures.
// - dark_labyrinth_gallery: a maze of eight by six rooms of 64 units winding from the top left
//   to the door at the bottom right, lit only round the figure; a pit stands in the third
//   passage, beside the way.
// - button_maze_gallery: a maze of six by six rooms in three wide passages, from the top left to
//   the door at the bottom right, a pit in the middle passage; the token is steered by the four
//   arrow buttons on the panel at the right.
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
const std::vector<TWall> kDarkWalls = {
    {0, 0, 8, 0}, {0, 6, 8, 6}, {0, 0, 0, 6}, {8, 0, 8, 6}, {1, 0, 1, 5}, {3, 1, 3, 6}, {5, 0, 5, 5}, {7, 1, 7, 6},
};
// The border, then the walls between the passages: right along the top, left through the
// middle, right along the bottom.
const std::vector<TWall> kButtonMazeWalls = {
    {0, 0, 6, 0}, {0, 6, 6, 6}, {0, 0, 0, 6}, {6, 0, 6, 6}, {0, 2, 5, 2}, {1, 4, 6, 4},
};

// The walls on a picture of `width` x `height` at (left, top), kept inside it.
void PaintWalls(Canvas& c, const std::vector<TWall>& walls, float left, float top, float width, float height, Rgba body,
                Rgba edge)
{
    for (const TWall& w : walls) {
        const float x0 = std::clamp(left + w.x0 * 64.0f - kWall / 2.0f, left, left + width - kWall);
        const float y0 = std::clamp(top + w.y0 * 64.0f - kWall / 2.0f, top, top + height - kWall);
        const float x1 = std::clamp(left + w.x1 * 64.0f + kWall / 2.0f, left + kWall, left + width);
        const float y1 = std::clamp(top + w.y1 * 64.0f + kWall / 2.0f, top + kWall, top + height);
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

// The door out, lit from behind.
void PaintDoor(Canvas& c, float left, float top)
{
    Box(c, left, top, left + kDoor, top + kDoor, 6, Hex(0x2a1e14));
    Box(c, left + 6, top + 6, left + kDoor - 6, top + kDoor - 6, 4, Hex(0xf0d070));
    Disc(c, left + kDoor / 2.0f, top + kDoor / 2.0f, 8.0f, Hex(0xfff8e0));
}

// The pit, its spikes inside.
void PaintPit(Canvas& c, float left, float top)
{
    Box(c, left, top, left + kPit, top + kPit, 8, Hex(0x100c08));
    for (int k = 0; k < 4; ++k) {
        const float x = left + 8.0f + static_cast<float>(k % 2) * 16.0f;
        const float y = top + 8.0f + static_cast<float>(k / 2) * 16.0f;
        FillPolygon(c, {{x, y + 10}, {x + 4, y}, {x + 8, y + 10}}, Hex(0x9a9aa8));
    }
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
    PaintWalls(picture, kDarkWalls, kFieldW, 0, kFieldW, kFieldH, Hex(0x8a6a4a), Hex(0x2a1e14));
    const float row = kFieldH;
    PaintFigure(picture, 0, row);
    PaintDoor(picture, 32, row);
    PaintPit(picture, 96, row);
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

constexpr int kMaze = 384;
constexpr int kToken = 24;
constexpr int kArrowButton = 40;

// The token seen from above, a notch on the side it faces: 0 up, 1 left, 2 right, 3 down.
void PaintToken(Canvas& c, float left, float top, int facing)
{
    const float cx = left + kToken / 2.0f;
    const float cy = top + kToken / 2.0f;
    Disc(c, cx, cy, 11.0f, Hex(0x1a2a3a));
    Disc(c, cx, cy, 9.0f, Hex(0x4a8ac0));
    const float dx[] = {0, -1, 1, 0};
    const float dy[] = {-1, 0, 0, 1};
    Disc(c, cx + dx[facing] * 5.0f, cy + dy[facing] * 5.0f, 3.5f, Hex(0xf4f0e0));
}

// An arrow button: 0 up, 1 left, 2 right, 3 down; look 2 lit under the pointer.
void PaintArrowButton(Canvas& c, float left, float top, int way, int look)
{
    const float cx = left + kArrowButton / 2.0f;
    const float cy = top + kArrowButton / 2.0f;
    Box(c, left + 1, top + 1, left + kArrowButton - 1, top + kArrowButton - 1, 8, look == 2 ? Hex(0xfff0b0) : Hex(0x2a1e14));
    Box(c, left + 4, top + 4, left + kArrowButton - 4, top + kArrowButton - 4, 6, look == 2 ? Hex(0x9a7a4a) : Hex(0x6a5030));
    // Up, turned to the way.
    std::vector<Pt> arrow = {{0, -11}, {10, 4}, {-10, 4}};
    for (Pt& p : arrow) {
        const float x = p.x, y = p.y;
        if (way == 1)
            p = {y, -x};
        else if (way == 2)
            p = {-y, x};
        else if (way == 3)
            p = {x, -y};
        p = {cx + p.x, cy + p.y};
    }
    FillPolygon(c, arrow, Hex(0xf4f0e0));
}

bool WriteButtonMaze(const std::filesystem::path& folder)
{
    const std::string game = "button_maze_gallery";
    const float row = kMaze;
    Canvas picture(2 * kMaze + 128, kMaze + 2 * kArrowButton);
    Box(picture, 0, 0, kMaze, kMaze, 0, Hex(0x34302a));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            Box(picture, x * 64.0f + 5, y * 64.0f + 5, x * 64.0f + 59, y * 64.0f + 59, 4, Hex((x + y) % 2 ? 0x403a30 : 0x443e34));
    PaintWalls(picture, kButtonMazeWalls, kMaze, 0, kMaze, kMaze, Hex(0x6a7a8a), Hex(0x1a2028));
    Box(picture, 2 * kMaze, 0, 2 * kMaze + 128, kMaze, 0, Hex(0x3a2a1a));
    Box(picture, 2 * kMaze + 8, 8, 2 * kMaze + 120, kMaze - 8, 10, Hex(0x5a4228));
    for (int facing = 0; facing < 4; ++facing)
        PaintToken(picture, static_cast<float>(facing * kToken), row, facing);
    PaintDoor(picture, 100, row);
    PaintPit(picture, 150, row);
    for (int way = 0; way < 4; ++way)
        for (int look = 1; look <= 2; ++look)
            PaintArrowButton(picture, 200.0f + static_cast<float>(way * kArrowButton), row + (look - 1) * kArrowButton, way, look);

    const char* faces[] = {"up", "left", "right", "down"};
    std::string res = Sprite(game, "spt_bmaze_floor", 0, 0, kMaze, kMaze, kMaze / 2, kMaze / 2);
    res += Sprite(game, "spt_bmaze_walls", kMaze, 0, kMaze, kMaze, kMaze / 2, kMaze / 2);
    res += Sprite(game, "spt_bmaze_panel", 2 * kMaze, 0, 128, kMaze, 64, kMaze / 2);
    for (int facing = 0; facing < 4; ++facing)
        res += Sprite(game, std::string("spt_bmaze_token_") + faces[facing], facing * kToken, kMaze, kToken, kToken, kToken / 2,
                      kToken / 2);
    res += Sprite(game, "spt_bmaze_door", 100, kMaze, kDoor, kDoor, kDoor / 2, kDoor / 2);
    // The pit is placed by its corner.
    res += Sprite(game, "spt_bmaze_pit", 150, kMaze, kPit, kPit, 0, 0);
    for (int way = 0; way < 4; ++way)
        for (int look = 1; look <= 2; ++look)
            res += Sprite(game, std::string("spt_bmaze_button_") + faces[way] + "_" + std::to_string(look),
                          200 + way * kArrowButton, kMaze + (look - 1) * kArrowButton, kArrowButton, kArrowButton,
                          kArrowButton / 2, kArrowButton / 2);

    const auto masked = [](int id, const std::string& look, float x, float y) {
        return Element(id, 0, States({look, look}), x, y, Text("mask_spt", look));
    };
    std::string elements = Element(1, 0, States({"spt_bmaze_floor"}), kMaze / 2.0f, kMaze / 2.0f, "");
    elements += Element(2, 0, States({"spt_bmaze_panel"}), 448, kMaze / 2.0f, "");
    elements += masked(101, "spt_bmaze_walls", kMaze / 2.0f, kMaze / 2.0f);
    elements += masked(501, "spt_bmaze_door", 352, 352);
    elements += masked(401, "spt_bmaze_pit", 140, 212);
    elements += Element(301, 0,
                        States({"spt_bmaze_token_down", "spt_bmaze_token_up", "spt_bmaze_token_left", "spt_bmaze_token_right",
                                "spt_bmaze_token_down"}),
                        32, 32, Text("mask_spt", "spt_bmaze_token_down") + "<speed>100</speed>");
    const float bx[] = {448, 405, 491, 448};
    const float by[] = {146, 190, 190, 234};
    for (int way = 0; way < 4; ++way) {
        const std::string look = std::string("spt_bmaze_button_") + faces[way];
        elements += Element(11 + way, 10, States({look + "_1", look + "_1", look + "_2"}), bx[way], by[way],
                            Text("press_sound", "snd_click") + Text("cursor", "spt_cursor_hand"));
    }
    const std::string desc = Description(kTool,
                                         "The gallery's maze of direction buttons: the floor, the panel, the walls (id 101), "
                                         "the door out (501), a pit (401), the token (301, looks up, left, right, down) and "
                                         "the buttons (mutex 10; 11 up, 12 left, 13 right, 14 down)",
                                         game, "", elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's maze of direction buttons: the floor, the walls, the panel, the token's faces, the "
                     "door, the pit and the buttons (plain, lit)",
                     res, desc);
}

} // namespace

bool WriteWalkerGames(const std::filesystem::path& folder)
{
    const bool dark = WriteDarkLabyrinth(folder);
    return WriteButtonMaze(folder) && dark;
}
