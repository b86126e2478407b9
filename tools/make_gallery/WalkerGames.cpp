// The gallery's walker games, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): their descriptions (root "TWordsDesc"), resource scripts and
// pictures.
// - dark_labyrinth_gallery: a maze of eight by six rooms of 64 units winding from the top left
//   to the door at the bottom right, lit only round the figure; a pit stands in the third
//   passage, beside the way.
// - button_maze_gallery: a maze of six by six rooms in three wide passages, from the top left to
//   the door at the bottom right, a pit in the middle passage; the token is steered by the four
//   arrow buttons on the panel at the right.
// - find_step_gallery: three rows of stepping stones over a chasm; in each row one stone holds
//   (paint 1), the others give way (paint 2). The near and the far safe stones hold at once,
//   the middle one only once a lantern at the right is spent on it; three safe steps light the
//   counter's three lamps.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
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
// The safe steps' board stays inside the window's frame.
constexpr float kInset = 10.0f;

// A wall of the maze: from (x0, y0) to (x1, y1) in rooms, along a room's edge.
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
// middle, right along the bottom. Each passage turns through a gap of 1.2 rooms, room enough for
// the token steered to within a few units of its way.
const std::vector<TWall> kButtonMazeWalls = {
    {0, 0, 6, 0}, {0, 6, 6, 6}, {0, 0, 0, 6}, {6, 0, 6, 6}, {0, 2, 4.8f, 2}, {1.2f, 4, 6, 4},
};

// The walls in rooms of `room` on a picture of `width` x `height` at (left, top), kept inside it.
void PaintWalls(Canvas& c, const std::vector<TWall>& walls, float room, float left, float top, float width, float height,
                Rgba body, Rgba edge)
{
    for (const TWall& w : walls) {
        const float x0 = std::clamp(left + w.x0 * room - kWall / 2.0f, left, left + width - kWall);
        const float y0 = std::clamp(top + w.y0 * room - kWall / 2.0f, top, top + height - kWall);
        const float x1 = std::clamp(left + w.x1 * room + kWall / 2.0f, left + kWall, left + width);
        const float y1 = std::clamp(top + w.y1 * room + kWall / 2.0f, top + kWall, top + height);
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
    PaintWalls(picture, kDarkWalls, 64.0f, kFieldW, 0, kFieldW, kFieldH, Hex(0x8a6a4a), Hex(0x2a1e14));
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

// The button maze inside the window's frame: six by six rooms of 60 from (12, 12), the arrow
// panel beside them.
constexpr int kRoom = 60;
constexpr int kMaze = 6 * kRoom;
constexpr float kMazeLeft = 12.0f;
constexpr float kMazeTop = 12.0f;
constexpr int kPanelW = 120;
constexpr float kPanelX = 380.0f;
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
    Canvas picture(2 * kMaze + kPanelW, kMaze + 2 * kArrowButton);
    Box(picture, 0, 0, kMaze, kMaze, 0, Hex(0x34302a));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            Box(picture, x * static_cast<float>(kRoom) + 5, y * static_cast<float>(kRoom) + 5,
                (x + 1) * static_cast<float>(kRoom) - 5, (y + 1) * static_cast<float>(kRoom) - 5, 4,
                Hex((x + y) % 2 ? 0x403a30 : 0x443e34));
    PaintWalls(picture, kButtonMazeWalls, kRoom, kMaze, 0, kMaze, kMaze, Hex(0x6a7a8a), Hex(0x1a2028));
    Box(picture, 2 * kMaze, 0, 2 * kMaze + kPanelW, kMaze, 10, Hex(0x3a2a1a));
    Box(picture, 2 * kMaze + 6, 6, 2 * kMaze + kPanelW - 6, kMaze - 6, 8, Hex(0x5a4228));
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
    res += Sprite(game, "spt_bmaze_panel", 2 * kMaze, 0, kPanelW, kMaze, kPanelW / 2, kMaze / 2);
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
    // Places in the maze: a room's corner, from the top left room.
    const auto room = [](float x, float y) {
        return std::pair{kMazeLeft + x * static_cast<float>(kRoom), kMazeTop + y * static_cast<float>(kRoom)};
    };
    const auto [middleX, middleY] = room(3, 3);
    const float panelMiddle = kPanelX + kPanelW / 2.0f;
    std::string elements = Element(1, 0, States({"spt_bmaze_floor"}), middleX, middleY, "");
    elements += Element(2, 0, States({"spt_bmaze_panel"}), panelMiddle, middleY, "");
    elements += masked(101, "spt_bmaze_walls", middleX, middleY);
    // The door in the bottom right room, 16 from the maze's edges; the pit in the middle passage.
    const auto [doorX, doorY] = room(6, 6);
    elements += masked(501, "spt_bmaze_door", doorX - 16.0f - kDoor / 2.0f, doorY - 16.0f - kDoor / 2.0f);
    const auto [pitX, pitY] = room(2, 3);
    elements += masked(401, "spt_bmaze_pit", pitX + 11.0f, pitY + 12.0f);
    const auto [tokenX, tokenY] = room(0.5f, 0.5f);
    elements += Element(301, 0,
                        States({"spt_bmaze_token_down", "spt_bmaze_token_up", "spt_bmaze_token_left", "spt_bmaze_token_right",
                                "spt_bmaze_token_down"}),
                        tokenX, tokenY, Text("mask_spt", "spt_bmaze_token_down") + "<speed>100</speed>");
    // Up, left, right, down about the panel's middle.
    const float bx[] = {0, -38, 38, 0};
    const float by[] = {-42, 0, 0, 42};
    for (int way = 0; way < 4; ++way) {
        const std::string look = std::string("spt_bmaze_button_") + faces[way];
        elements += Element(11 + way, 10, States({look + "_1", look + "_1", look + "_2"}), panelMiddle + bx[way], middleY + by[way],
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

constexpr int kStone = 64;
constexpr int kWalker = 32;
constexpr int kLantern = 36;
constexpr int kSign = 32;
constexpr int kLamps = 120;

void PaintStone(Canvas& c, float left, float top, int look)
{
    const float cx = left + kStone / 2.0f;
    const float cy = top + kStone / 2.0f;
    if (look == 2)
        Disc(c, cx, cy, 30.0f, Hex(0xfff0b0, 0.8f));
    Disc(c, cx, cy, 26.0f, Hex(0x3a3028));
    Disc(c, cx, cy, 23.0f, look == 3 ? Hex(0x6a8a5a) : Hex(0x8a7a68));
    Disc(c, cx - 6, cy - 6, 7.0f, look == 3 ? Hex(0x8aaa7a) : Hex(0xa89888));
}

// The walker from above, facing up the screen (the game turns it toward its stone).
void PaintWalker(Canvas& c, float left, float top)
{
    const float cx = left + kWalker / 2.0f;
    const float cy = top + kWalker / 2.0f;
    Disc(c, cx - 9, cy + 2, 5.0f, Hex(0x5a3a2a));
    Disc(c, cx + 9, cy + 2, 5.0f, Hex(0x5a3a2a));
    Disc(c, cx, cy + 2, 9.0f, Hex(0x3a5a8a));
    Disc(c, cx, cy - 3, 6.0f, Hex(0xe0b890));
    FillPolygon(c, {{cx - 3, cy - 9}, {cx, cy - 15}, {cx + 3, cy - 9}}, Hex(0xe0b890));
}

void PaintLantern(Canvas& c, float left, float top, int look)
{
    const float cx = left + kLantern / 2.0f;
    if (look == 2)
        Disc(c, cx, top + 20, 17.0f, Hex(0xfff0b0, 0.7f));
    Box(c, cx - 10, top + 6, cx + 10, top + 32, 4, Hex(0x2a2018));
    Box(c, cx - 7, top + 9, cx + 7, top + 29, 3, Hex(0xf0c050));
    Box(c, cx - 4, top + 1, cx + 4, top + 6, 1, Hex(0x2a2018));
}

// The counter: three lamps, `lit` of them lit.
void PaintLamps(Canvas& c, float left, float top, int lit)
{
    Box(c, left, top, left + kLamps, top + 40, 8, Hex(0x2a2018));
    for (int k = 0; k < 3; ++k) {
        const float cx = left + 22.0f + static_cast<float>(k) * 38.0f;
        Disc(c, cx, top + 20, 13.0f, Hex(0x14100c));
        Disc(c, cx, top + 20, 10.0f, k < lit ? Hex(0x70e070) : Hex(0x3a4a3a));
    }
}

bool WriteFindStep(const std::filesystem::path& folder)
{
    const std::string game = "find_step_gallery";
    Canvas picture(kFieldW, kFieldH + kStone + 4 * 40);
    // The chasm between the near and the far ledge.
    Box(picture, kInset, kInset, kFieldW - kInset, kFieldH - kInset, 0, Hex(0x18141a));
    for (int k = 1; k < 12; ++k)
        Line(picture, 40.0f * static_cast<float>(k), 60, 40.0f * static_cast<float>(k) + 20, 320, 3.0f, Hex(0x221c24));
    Box(picture, kInset, kInset, kFieldW - kInset, 54, 0, Hex(0x4a5a3a));
    Box(picture, kInset, 310, kFieldW - kInset, kFieldH - kInset, 0, Hex(0x5a4a3a));
    Box(picture, 420, 280, 496, 370, 8, Hex(0x3a2e22));
    const float row = kFieldH;
    for (int look = 1; look <= 3; ++look)
        PaintStone(picture, static_cast<float>((look - 1) * kStone), row, look);
    PaintWalker(picture, 3 * kStone, row);
    for (int look = 1; look <= 2; ++look)
        PaintLantern(picture, 3 * kStone + kWalker + static_cast<float>((look - 1) * kLantern), row, look);
    // The signs: a tick for a stone that holds, a cross for one that gives way.
    const float sx = 3 * kStone + kWalker + 2 * kLantern;
    Disc(picture, sx + 16, row + 16, 15.0f, Hex(0x2a6a2a));
    FillPolygon(picture, {{sx + 7, row + 16}, {sx + 13, row + 22}, {sx + 25, row + 9}, {sx + 27, row + 12}, {sx + 13, row + 26},
                          {sx + 5, row + 18}},
                Hex(0xf4f0e0));
    Disc(picture, sx + kSign + 16, row + 16, 15.0f, Hex(0x8a2a2a));
    Line(picture, sx + kSign + 9, row + 9, sx + kSign + 23, row + 23, 2.5f, Hex(0xf4f0e0));
    Line(picture, sx + kSign + 23, row + 9, sx + kSign + 9, row + 23, 2.5f, Hex(0xf4f0e0));
    for (int lit = 0; lit <= 3; ++lit)
        PaintLamps(picture, 0, row + kStone + static_cast<float>(lit) * 40.0f, lit);

    const int inset = static_cast<int>(kInset);
    std::string res = Sprite(game, "spt_step_chasm", inset, inset, kFieldW - 2 * inset, kFieldH - 2 * inset, 0, 0);
    for (int look = 1; look <= 3; ++look)
        res += Sprite(game, "spt_step_stone_" + std::to_string(look), (look - 1) * kStone, kFieldH, kStone, kStone, kStone / 2,
                      kStone / 2);
    res += Sprite(game, "spt_step_walker", 3 * kStone, kFieldH, kWalker, kWalker, kWalker / 2, kWalker / 2);
    for (int look = 1; look <= 2; ++look)
        res += Sprite(game, "spt_step_lantern_" + std::to_string(look), 3 * kStone + kWalker + (look - 1) * kLantern, kFieldH,
                      kLantern, kLantern, kLantern / 2, kLantern / 2);
    res += Sprite(game, "spt_step_sign_1", static_cast<int>(sx), kFieldH, kSign, kSign, kSign / 2, kSign / 2);
    res += Sprite(game, "spt_step_sign_2", static_cast<int>(sx) + kSign, kFieldH, kSign, kSign, kSign / 2, kSign / 2);
    for (int lit = 0; lit <= 3; ++lit)
        res += Sprite(game, "spt_step_lamps_" + std::to_string(lit), 0, kFieldH + kStone + lit * 40, kLamps, 40, kLamps / 2, 20);

    std::string elements = Element(2, 0, States({"spt_step_chasm"}), kInset, kInset, "");
    // Row by row from the near ledge: the safe stone's column, and whether it holds at once.
    const int safe[3] = {0, 2, 1};
    const bool atOnce[3] = {true, false, true};
    const float ys[3] = {260, 180, 100};
    const float xs[3] = {156, 256, 356};
    int id = 10;
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col) {
            const bool right = col == safe[r];
            elements += Element(id++, 100, States({"spt_step_stone_1", "spt_step_stone_1", "spt_step_stone_2", "spt_step_stone_3"}),
                                xs[col], ys[r],
                                Tag("paint", right ? 1 : 2) + Point("need_position", xs[col], ys[r] - 36) +
                                    (right && atOnce[r] ? "<accept_good_state>1</accept_good_state>" : "") +
                                    Text("press_sound", "snd_click") + Text("cursor", "spt_cursor_hand"));
        }
    elements += Element(201, 200, States({"spt_step_sign_1"}), 40, 32, "");
    elements += Element(202, 200, States({"spt_step_sign_2"}), 80, 32, "");
    for (int k = 0; k < 2; ++k)
        elements += Element(30 + k, 300, States({"spt_step_lantern_1", "spt_step_lantern_1", "spt_step_lantern_2"}), 444.0f + 32.0f * k,
                            328, Text("cursor", "spt_cursor_hand"));
    elements += Element(777, 0, States({"spt_step_lamps_0", "spt_step_lamps_0", "spt_step_lamps_1", "spt_step_lamps_2",
                                        "spt_step_lamps_3"}),
                        80, 352, "");
    elements += Element(1, 0, States({"spt_step_walker", "spt_step_walker"}), 256, 340,
                        "<speed>0.6</speed>" + Point("particle_fx_delta", 0, -4) + Text("move_sound", "snd_hover"));
    const std::string head = "    <max_count>1</max_count>\n    <gun_default_strings>3</gun_default_strings>\n"
                             "    <pause_time>0.8</pause_time>\n    <min_time_limit>1</min_time_limit>\n"
                             "    <max_time_limit>3</max_time_limit>\n    <steam_def_anim>dialog_sparkle</steam_def_anim>\n" +
                             Point("steam_position", 716, 480) + "\n    <fire_anim>Get_Hint</fire_anim>\n" +
                             Point("fire_position", 512, 352) + "\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's safe step crossing: the chasm, nine stones (mutex 100; paint 1 holds), "
                                         "the signs (200: 201 holds, 202 gives way), two lanterns to check with (300), the "
                                         "counter (777) and the walker (1)",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's safe step crossing: the chasm, the stones (plain, under the pointer, stepped on), the "
                     "walker, the lanterns, the signs and the counter's lamps",
                     res, desc);
}

} // namespace

bool WriteWalkerGames(const std::filesystem::path& folder)
{
    const bool dark = WriteDarkLabyrinth(folder);
    const bool buttons = WriteButtonMaze(folder);
    return WriteFindStep(folder) && dark && buttons;
}
