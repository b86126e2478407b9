// The gallery's walking path games, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): per game its description (root "TWordsDesc"), its resource script
// and one picture of its looks.
// - arrow_walk_gallery: a board of 4 x 4 cells; the walker starts top left, its goal is bottom
//   right. Two walls stand in the second row, the top right cell throws the walker off the
//   board to the right, the cell (1, 2) pushes it one cell on to the right, and the spikes of
//   (0, 2) are up while the lamp is lit (after every second step). Six arrow tiles, all right
//   at the start; down, left (against the edge), down, right, right, down walks home.
// - counted_walk_gallery: stepping stones of 5 x 3 between the token on the left and the goal on
//   the right, a reach of one stone; red-veined stones cost a move of the five on the counter,
//   three hidden traps lie among them, and the cheapest way (over the top row, then down and
//   along the middle) costs four.
// - node_tokens_gallery: five stations on a pentagon of paths (and one across), three coloured
//   tokens dealt onto the wrong stations; a token moves only to a free station a path joins, and
//   the tokens pass one another through the two plain stations.
// - wind_gallery: a runner on three rails, each rail with its crank on the left and its gate;
//   the top crank pushes the runner right, the middle one left, the bottom one right; the go
//   button drops the runner through a gate it stands over, and past the third gate it is out.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

// Each of the four writers hands this name to Description and WriteGame. A writer paints its looks
// into one Canvas, appends a Sprite entry per look to res, and then places the looks by name
// through Element, so paint position, Sprite rectangle and name have to stay in step. In States
// lists of more than one entry, position 0 repeats a look that stands further on, so the numbered
// looks count from 1.
const std::string kTool = "make_gallery_walks";

// --- Arrow program ---

constexpr int kCell = 64;
// Gives 256. The count of 4 is also written out in PaintBoard's loops, in the list of points and
// in the width and height tags, so a board of another size needs a change in all of these places.
constexpr int kBoard = 4 * kCell;
constexpr int kTile = 52;
constexpr int kWalker = 44;
constexpr int kLamp = 36;
constexpr int kButtonW = 120;
constexpr int kButtonH = 44;
// The board's top left corner in the field.
constexpr float kBoardX = 24.0f;
// With these corners the centre of cell (column, row) lies at (56 + 64 * column, 96 + 64 * row) in
// the field.
constexpr float kBoardY = 64.0f;

// An arrow pointing in a direction (1 right, 2 down, 3 left, 4 up) about a centre.
void Arrow(Canvas& c, float cx, float cy, int direction, float size, Rgba col)
{
    // Each direction is a further quarter turn. With y growing downwards, direction 2 turns the
    // tip (size, 0) into (0, size), which points down.
    const float a = (direction - 1) * 1.5707964f;
    const auto p = [&](float x, float y) {
        return Pt{cx + x * std::cos(a) - y * std::sin(a), cy + x * std::sin(a) + y * std::cos(a)};
    };
    // The outline runs from the tail's upper corner round the tip and back. It reaches size along
    // the direction and 0.7 * size across it, so size has to stay below half the cell it is drawn
    // in.
    FillPolygon(c, {p(-size, -size * 0.3f), p(0, -size * 0.3f), p(0, -size * 0.7f), p(size, 0), p(0, size * 0.7f),
                    p(0, size * 0.3f), p(-size, size * 0.3f)},
                col);
}

// Paints the cells and then the marks of the special ones. The marks are only a picture: the rules
// for the same cells stand in WriteArrowWalk's tags (arroy_pos, gun_delta_pos, neighbors,
// Animations, need_position), so a cell moved here has to move there too.
void PaintBoard(Canvas& c, float x0, float y0)
{
    Box(c, x0, y0, x0 + kBoard, y0 + kBoard, 8, Hex(0x4a3a2a));
    for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 4; ++col) {
            const float x = x0 + col * kCell;
            const float y = y0 + r * kCell;
            Box(c, x + 3, y + 3, x + kCell - 3, y + kCell - 3, 5, (r + col) % 2 ? Hex(0xc8b890) : Hex(0xd8c8a0));
        }
    // Takes column first, then row, the same order as the cells in the tags: cell(1, 2) on a board
    // at 0, 0 is the point (96, 160).
    const auto cell = [&](int col, int r) { return Pt{x0 + col * kCell + kCell / 2.0f, y0 + r * kCell + kCell / 2.0f}; };
    for (const Pt w : {cell(1, 1), cell(2, 1)}) {
        Box(c, w.x - 28, w.y - 28, w.x + 28, w.y + 28, 6, Hex(0x3a3a40));
        Box(c, w.x - 22, w.y - 22, w.x + 22, w.y + 22, 4, Hex(0x5a5a64));
    }
    const Pt push = cell(1, 2);
    Arrow(c, push.x, push.y, 1, 20, Hex(0x3a7ac0, 0.8f));
    const Pt edge = cell(3, 0);
    // Shifted 6 to the right, the tip ends 28 from the cell's centre, 4 short of the board's edge,
    // which tells this arrow from the centred push arrow.
    Arrow(c, edge.x + 6, edge.y, 1, 22, Hex(0xc03a30, 0.8f));
    const Pt spikes = cell(0, 2);
    // Three triangles, each 16 wide, with bases from -24 to -8, -8 to 8 and 8 to 24, so that
    // together they stand centred in the cell.
    for (int k = 0; k < 3; ++k)
        FillPolygon(c, {{spikes.x - 24 + k * 16, spikes.y + 18}, {spikes.x - 16 + k * 16, spikes.y - 18},
                        {spikes.x - 8 + k * 16, spikes.y + 18}},
                    Hex(0x8a2a2a));
    const Pt goal = cell(3, 3);
    Ring(c, goal.x, goal.y, 22, 4, Hex(0xe0b030));
}

// Draws a rim, a face and an arrow on top. The rim starts 2 inside the cell, so that tiles set
// edge to edge in the picture keep a gap of 4 between them.
void TileLook(Canvas& c, float x0, float y0, int direction, bool lit)
{
    Box(c, x0 + 2, y0 + 2, x0 + kTile - 2, y0 + kTile - 2, 8, lit ? Hex(0xf0d060) : Hex(0x6a4a2a));
    Box(c, x0 + 6, y0 + 6, x0 + kTile - 6, y0 + kTile - 6, 6, lit ? Hex(0xfff0b0) : Hex(0xb08a50));
    Arrow(c, x0 + kTile / 2.0f, y0 + kTile / 2.0f, direction, 16, Hex(0x2a1a10));
}

// Look 1 has its eye on the right, look 2 is the same in gold, and look 3 is look 1 with the eye
// on the left. The body's radius of 20 leaves 2 free on each side of the 44 wide cell.
void WalkerLook(Canvas& c, float x0, float y0, int look)
{
    const float cx = x0 + kWalker / 2.0f;
    const float cy = y0 + kWalker / 2.0f;
    Disc(c, cx, cy, 20, look == 2 ? Hex(0xf0c030) : Hex(0x2f62c8));
    Disc(c, cx, cy, 15, look == 2 ? Hex(0xfff0a0) : Hex(0x6a9ae0));
    const float eye = look == 3 ? -7.0f : 7.0f;
    Disc(c, cx + eye, cy - 4, 4, Hex(0xffffff));
    // The pupil is set a little further out than the white (8.4 against 7), so the walker glances
    // the way it faces.
    Disc(c, cx + eye * 1.2f, cy - 4, 2, Hex(0x101010));
}

// The look changes the rim alone and running changes the face alone, so the two pages share the
// same three rims. The white triangle is the same on all six.
void ButtonLook(Canvas& c, float x0, float y0, int look, bool running)
{
    const Rgba edge = look == 3 ? Hex(0x2a6a2a) : look == 2 ? Hex(0xa0f0a0) : Hex(0x3a8a3a);
    Box(c, x0 + 2, y0 + 2, x0 + kButtonW - 2, y0 + kButtonH - 2, 10, edge);
    Box(c, x0 + 7, y0 + 7, x0 + kButtonW - 7, y0 + kButtonH - 7, 7, running ? Hex(0x90c090) : Hex(0x5ab05a));
    FillPolygon(c, {{x0 + 50, y0 + 12}, {x0 + 74, y0 + 22}, {x0 + 50, y0 + 32}}, Hex(0xffffff));
}

// Lays the picture out with the board on the left and the small looks in rows to its right: tiles
// at y 0, walkers at 52, buttons at 96, with lamps and flags in the last columns. Each row starts
// where the one above ends, so a changed size moves the rows below it.
bool WriteArrowWalk(const std::filesystem::path& folder)
{
    const std::string game = "arrow_walk_gallery";
    // Gives 688 x 256. The width is the board, three buttons and two lamps (256 + 360 + 72); the
    // tile row also has to fit into it, and its eight tiles end at 256 + 416 = 672.
    Canvas picture(kBoard + 3 * kButtonW + 2 * kLamp, kBoard);
    std::string res;
    PaintBoard(picture, 0, 0);
    res += Sprite(game, "spt_walk_board", 0, 0, kBoard, kBoard, 0, 0);
    // Tiles: right, down, left, up, each plain and lit, in two rows of four.
    std::vector<std::string> tileLooks = {"spt_walk_tile_1_1"};
    for (int d = 1; d <= 4; ++d)
        for (int lit = 0; lit < 2; ++lit) {
            // The eight tiles stand in a single row, plain and lit side by side for each
            // direction: direction 3 lit is number 5 and starts at 256 + 5 * 52 = 516.
            const int x = kBoard + ((d - 1) * 2 + lit) * kTile;
            TileLook(picture, static_cast<float>(x), 0, d, lit == 1);
            const std::string name = "spt_walk_tile_" + std::to_string(d) + "_" + std::to_string(lit + 1);
            res += Sprite(game, name, x, 0, kTile, kTile, kTile / 2, kTile / 2);
            // With the extra entry in front, the plain look of direction d lands at position 2d -
            // 1 and its lit look at 2d, so left lit is position 6. The loop order makes this
            // numbering, so the two loops must not be swapped.
            tileLooks.push_back(name);
        }
    std::vector<std::string> walkerLooks = {"spt_walk_walker_1"};
    for (int look = 1; look <= 3; ++look) {
        const int x = kBoard + (look - 1) * kWalker;
        WalkerLook(picture, static_cast<float>(x), kTile, look);
        res += Sprite(game, "spt_walk_walker_" + std::to_string(look), x, kTile, kWalker, kWalker, kWalker / 2, kWalker / 2);
        walkerLooks.push_back("spt_walk_walker_" + std::to_string(look));
    }
    std::vector<std::string> buttonLooks = {"spt_walk_go_1_1"};
    for (int page = 1; page <= 2; ++page)
        for (int look = 1; look <= 3; ++look) {
            const int x = kBoard + (look - 1) * kButtonW;
            // The two pages lie below each other at y 96 and 140. In buttonLooks page 1 takes
            // positions 1 to 3 and page 2 takes 4 to 6.
            const int y = kTile + kWalker + (page - 1) * kButtonH;
            ButtonLook(picture, static_cast<float>(x), static_cast<float>(y), look, page == 2);
            const std::string name = "spt_walk_go_" + std::to_string(page) + "_" + std::to_string(look);
            res += Sprite(game, name, x, y, kButtonW, kButtonH, kButtonW / 2, kButtonH / 2);
            buttonLooks.push_back(name);
        }
    for (int on = 0; on < 2; ++on) {
        // The lamps start right of the three buttons, at x 616 and 652, and the second one ends
        // exactly at the picture's edge of 688.
        const float x = static_cast<float>(kBoard + 3 * kButtonW + on * kLamp);
        const float y = static_cast<float>(kTile + kWalker);
        Disc(picture, x + kLamp / 2.0f, y + kLamp / 2.0f, 16, Hex(0x3a3028));
        Disc(picture, x + kLamp / 2.0f, y + kLamp / 2.0f, 12, on ? Hex(0xff5a3a) : Hex(0x6a4a40));
        res += Sprite(game, "spt_walk_lamp_" + std::to_string(on + 1), static_cast<int>(x), static_cast<int>(y), kLamp, kLamp,
                      kLamp / 2, kLamp / 2);
    }
    for (int lit = 0; lit < 2; ++lit) {
        const float x = static_cast<float>(kBoard + 3 * kButtonW + lit * kLamp);
        // The flags use the lamps' columns one row lower, at y 132, and borrow kLamp as their cell
        // size; a changed lamp size therefore resizes the flags' cells, while the flag's drawing
        // stays as it is.
        const float y = static_cast<float>(kTile + kWalker + kLamp);
        FillPolygon(picture, {{x + 8, y + 4}, {x + 30, y + 12}, {x + 8, y + 20}}, lit ? Hex(0xf0c030) : Hex(0x8a7a5a));
        Box(picture, x + 6, y + 4, x + 9, y + 34, 1, Hex(0x3a2a1a));
        res += Sprite(game, "spt_walk_flag_" + std::to_string(lit + 1), static_cast<int>(x), static_cast<int>(y), kLamp,
                      kLamp, kLamp / 2, kLamp / 2);
    }
    // The board's sprite has its pivot at 0, 0, so it is placed by its top left corner. The other
    // looks of this game have theirs in the middle and are placed by their centres.
    std::string elements = Element(1, 0, States({"spt_walk_board"}), kBoardX, kBoardY, "");
    // Two rows of three: k = 4 gives column 1 of row 1, at (400, 154). The steps of 60 and 64
    // leave gaps of 8 and 12 between tiles of 52.
    for (int k = 0; k < 6; ++k)
        elements += Element(20 + k, 20 + k, States(tileLooks), 340.0f + 60.0f * static_cast<float>(k % 3),
                            90.0f + 64.0f * static_cast<float>(k / 3),
                            Tag("brush", 1) + Tag("sequence", 4) +
                                "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>");
    elements += Element(40, 201, States(buttonLooks), 400, 260,
                        Tag("brush", 1) + Tag("sequence", 3) +
                            "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>");
    // One entry for each of the six steps, with 2 the position of the lit look. The second step is
    // a lit one, so walking down twice at once would enter (0, 2) with the spikes up; the move
    // left against the edge uses up that step, and the walker enters on the third.
    elements += Element(70, 210, States({"spt_walk_lamp_1", "spt_walk_lamp_1", "spt_walk_lamp_2"}), 400, 330,
                        "<neighbors>1|2|1|2|1|2</neighbors>");
    // Stands at (296, 302), just right of the goal cell, with its lower edge level with the
    // board's at 320. The gold flag is at position 3, and positions 0 to 2 share the plain one.
    elements += Element(80, 999, States({"spt_walk_flag_1", "spt_walk_flag_1", "spt_walk_flag_1", "spt_walk_flag_2"}),
                        kBoardX + kBoard + 16, kBoardY + kBoard - 18, "<particle_fx>dialog_sparkle</particle_fx>");
    // Starts on the centre of cell (0, 0), the first of the points. In neighbors, 70 is the lamp's
    // id, 2 its lit look and 0, 2 the cell of the spikes. The action pairs direction 1 (right)
    // with the cells (1, 2) and (3, 0), the two that PaintBoard marks with arrows.
    elements += Element(10, 200, States(walkerLooks), kBoardX + kCell / 2.0f, kBoardY + kCell / 2.0f,
                        Point("need_position", 3, 3) + "<neighbors>70, 2, 0, 2</neighbors>" +
                            "<Animations><action>1 : 1,2 ; 3,0</action></Animations>" +
                            "<press_sound>snd_hover</press_sound><user_sound1>snd_click</user_sound1>");
    std::string head = "    <width>4</width><height>4</height>\n    <points>";
    // Written row by row, so cell (c, r) is entry r * 4 + c. The last one, (3, 3), comes to (248,
    // 288).
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            head += Point("point", kBoardX + kCell / 2.0f + kCell * c, kBoardY + kCell / 2.0f + kCell * r);
    // These two tags hold the cells (1, 1) and (2, 1), the ones PaintBoard covers with walls.
    head += "</points>\n    " + Point("arroy_pos", 1, 1) + Point("gun_delta_pos", 2, 1) +
            "\n    <coeff_swap>0.6</coeff_swap><pause_time>0.4</pause_time>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's arrow walk: six tiles (mutex 20 to 25, directions by brush) run the "
                                         "walker (mutex 200, goal by need_position, trap and pushes by neighbors and "
                                         "Animations) over a grid of 4 x 4 (points) from the start button (mutex 201); the "
                                         "lamp (mutex 210) lights every second step",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's arrow walk: the board, tiles (four directions, plain and lit), the walker, the "
                     "start button (two pages), the lamp and the goal flag",
                     res, desc);
}

// --- Counted walk ---

constexpr int kStone = 64;
// Width of one pip's place on the counter and also the counter's height; the disc of radius 9
// leaves 5 free on each side.
constexpr int kPip = 28;
// The token, the stones and the goal along the middle row, inside the window's frame: a stone
// reaches its row's neighbours (78 apart) but never a diagonal one (more than 85).
constexpr float kTokenX = 32.0f;
// 62 from the token, within the reach of 85. The first stones of the outer rows are about 101 away
// and the second middle stone is 140 away, so the walk can begin on the first middle stone alone.
constexpr float kFirstStoneX = 94.0f;
constexpr float kStoneGap = 78.0f;
// The last stone of the middle row is at 94 + 4 * 78 = 406, which is 64 from the goal, while the
// outer rows' last stones are about 102 away. The walk therefore has to end over the middle row.
constexpr float kGoalX = 470.0f;
// The token's disc (20 of radius) and the goal's ring (28) in their cells.
constexpr int kTokenCell = 44;
// Leaves a margin of 12 to the window's right side: 470 + 30 = 500 of 512. The token's cell
// likewise starts at 32 - 22 = 10 on the left.
constexpr int kGoalCell = 60;

// A stone: 1 plain, 2 under the pointer, 3 visited, 4 a found trap; cost stones veined.
void StoneLook(Canvas& c, float x0, float y0, int look, bool cost)
{
    const float cx = x0 + kStone / 2.0f;
    const float cy = y0 + kStone / 2.0f;
    const Rgba rim = look == 2 ? Hex(0xfff0b0) : look == 4 ? Hex(0x801818) : Hex(0x4a4038);
    Disc(c, cx, cy, 30, rim);
    Disc(c, cx, cy, 25, look == 3 ? Hex(0x7a8a6a) : look == 4 ? Hex(0x3a1010) : Hex(0xa89a84));
    // The veins are left out on look 4, so a found trap looks the same whichever kind of stone it
    // is drawn for.
    if (cost && look != 4)
        for (int k = 0; k < 3; ++k)
            Line(c, cx - 16 + k * 12, cy - 14, cx - 8 + k * 12, cy + 14, 1.5f, Hex(0xb03a30));
    if (look == 4)
        for (int k = 0; k < 3; ++k)
            FillPolygon(c, {{cx - 18 + k * 12, cy + 12}, {cx - 12 + k * 12, cy - 14}, {cx - 6 + k * 12, cy + 12}},
                        Hex(0xd0d0d0));
}

// Builds the picture in two bands: the eight stones on top, and below them the token, the goal and
// the counters. The elements then lay out a field of stones whose distances, together with the
// step tag, decide which moves exist.
bool WriteCountedWalk(const std::filesystem::path& folder)
{
    const std::string game = "counted_walk_gallery";
    // Gives 560 x 128. The width comes from the lower band, with two stone cells and three
    // counters of 140 plus 4 each; the stones above need 8 * 64 = 512 of it.
    Canvas picture(2 * kStone + 3 * (5 * kPip + 4), 2 * kStone);
    std::string res;
    const char* kinds[2] = {"plain", "cost"};
    for (int cost = 0; cost < 2; ++cost)
        for (int look = 1; look <= 4; ++look) {
            // Plain looks take cells 0 to 3 and costly ones 4 to 7: the costly stone under the
            // pointer starts at (1 + 4) * 64 = 320.
            const int x = ((look - 1) + 4 * cost) * kStone;
            StoneLook(picture, static_cast<float>(x), 0, look, cost == 1);
            res += Sprite(game, std::string("spt_stone_") + kinds[cost] + "_" + std::to_string(look), x, 0, kStone, kStone,
                          kStone / 2, kStone / 2);
        }
    // The token and the goal ring in cells of their own size about their middles, so that
    // neither reaches the frame from its place at the window's side.
    Disc(picture, kStone / 2.0f, kStone * 1.5f, 20, Hex(0x2f9a4a));
    Disc(picture, kStone / 2.0f - 6, kStone * 1.5f - 6, 6, Hex(0xb0f0c0));
    // Cuts a cell of 44 out of the middle of the 64 wide place: it starts at (10, 74), and its
    // pivot falls on the disc's centre at (32, 96).
    res += Sprite(game, "spt_token", (kStone - kTokenCell) / 2, kStone + (kStone - kTokenCell) / 2, kTokenCell, kTokenCell,
                  kTokenCell / 2, kTokenCell / 2);
    Ring(picture, kStone * 1.5f, kStone * 1.5f, 24, 4, Hex(0xe0b030));
    Disc(picture, kStone * 1.5f, kStone * 1.5f, 12, Hex(0xf0d060));
    res += Sprite(game, "spt_goal_stone", kStone + (kStone - kGoalCell) / 2, kStone + (kStone - kGoalCell) / 2, kGoalCell,
                  kGoalCell, kGoalCell / 2, kGoalCell / 2);
    // The counter: 1 to 5 pips.
    const int counterW = 5 * kPip;
    // Position 0 holds the full counter, and the loop then puts n pips at position n, so the
    // number of moves left can serve as the position. There is no picture for zero pips.
    std::vector<std::string> counterLooks = {"spt_counter_5"};
    for (int n = 1; n <= 5; ++n) {
        // Three counters to a row with gaps of 4: n = 5 is column 1 of row 1, at (128 + 144, 64 +
        // 32) = (272, 96), and ends at y 124 of 128.
        const int cellX = 2 * kStone + ((n - 1) % 3) * (counterW + 4);
        const int cellY = kStone + ((n - 1) / 3) * (kPip + 4);
        Box(picture, static_cast<float>(cellX), static_cast<float>(cellY), static_cast<float>(cellX + counterW),
            static_cast<float>(cellY + kPip), 6, Hex(0x3a2a1a));
        for (int p = 0; p < 5; ++p)
            Disc(picture, cellX + kPip / 2.0f + p * kPip, cellY + kPip / 2.0f, 9, p < n ? Hex(0x60c0f0) : Hex(0x5a4a3a));
        const std::string name = "spt_counter_" + std::to_string(n);
        res += Sprite(game, name, cellX, cellY, counterW, kPip, counterW / 2, kPip / 2);
        counterLooks.push_back(name);
    }
    // The stones by row: paint 0 plain, 1 cost, 2 trap (looks plain until found).
    const int paints[3][5] = {{0, 1, 0, 2, 1}, {0, 2, 1, 1, 1}, {1, 1, 2, 0, 0}};
    std::string elements;
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 5; ++col) {
            // A trap gets the plain stone's name, so its paint value of 2 is the one thing that
            // tells it apart before it is found.
            const int paint = paints[r][col];
            const std::string kind = paint == 1 ? "spt_stone_cost_" : "spt_stone_plain_";
            // Ids run row by row from 10 to 24. The grid must keep its steps of 78 and 80 below
            // the reach of 85; a diagonal is about 112. The cheapest way costs 0 and 0 on the
            // first two stones, 1 and 0 along the top, then 1, 1 and 1 along the middle: four of
            // the five moves.
            elements += Element(10 + r * 5 + col, 250,
                                States({kind + "1", kind + "1", kind + "2", kind + "3", "spt_stone_plain_4"}),
                                kFirstStoneX + kStoneGap * static_cast<float>(col), 100.0f + 80.0f * static_cast<float>(r),
                                Tag("paint", paint) + "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>");
        }
    // The goal shares the stones' mutex of 250 and is told apart by paint 4. Its four states are
    // one picture, so it looks the same whatever happens to it.
    elements += Element(30, 250, States({"spt_goal_stone", "spt_goal_stone", "spt_goal_stone", "spt_goal_stone"}), kGoalX, 180,
                        Tag("paint", 4) + "<press_sound>snd_hover</press_sound><cursor>spt_cursor_hand</cursor>");
    // The first_state of 5 picks the look with five pips, as positions in counterLooks equal pip
    // counts.
    elements += Element(2, 2, States(counterLooks), 256, 40, Tag("first_state", 5) + Tag("sequence", 1));
    // Its y of 180 is the middle row's, 100 + 80, and has to follow if the rows move.
    elements += Element(1, 5, States({"spt_token", "spt_token"}), kTokenX, 180, "<speed>0.5</speed>");
    // The step has to stay above 80, the distance between rows, and below about 101, the distance
    // from the token to the first stones of the outer rows.
    const std::string head = "    <step>85</step><pause_time>0.3</pause_time><steam_right_anim>timing_miss</steam_right_anim>"
                             "<sound_lose>snd_hover</sound_lose>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's counted walk: fifteen stones (mutex 250; paint 1 costs a move, 2 a "
                                         "trap) and the goal (paint 4) within a reach of 85 (step) of the token (id 1); the "
                                         "counter (id 2) holds five moves (first_state)",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's counted walk: stones (plain and costly; idle, lit, visited, trap), the token, the "
                     "goal and the counter of one to five",
                     res, desc);
}

// --- Tokens between nodes ---

constexpr int kStation = 60;
// A token's cell fits within a station's 60, so WriteNodeTokens can set the token looks in rows as
// high as the stations'.
constexpr int kPiece = 44;
const std::uint32_t kTokenColours[3] = {0xc83a30, 0x2f62c8, 0x2f9a4a};

// A station of a colour (-1 plain): 1 idle, 2 under the pointer, 3 free for the chosen token.
void StationLook(Canvas& c, float x0, float y0, int colour, int look)
{
    const float cx = x0 + kStation / 2.0f;
    const float cy = y0 + kStation / 2.0f;
    Disc(c, cx, cy, 28, look == 3 ? Hex(0xfff0a0) : look == 2 ? Hex(0xe0d0b0) : Hex(0x4a3a2a));
    // The test for a plain station comes first because -1 must not index kTokenColours. A token of
    // radius 17, or 21 with its halo, covers the dark middle but leaves the edge of this coloured
    // ring in sight, so the station's colour can still be read.
    Disc(c, cx, cy, 23, colour < 0 ? Hex(0x8a7a6a) : Shade(Hex(kTokenColours[colour]), 0.6f));
    Disc(c, cx, cy, 15, Hex(0x3a3028));
}

// A token of a colour: 1 idle, 2 under the pointer, 3 chosen, 4 home.
void PieceLook(Canvas& c, float x0, float y0, int colour, int look)
{
    const float cx = x0 + kPiece / 2.0f;
    const float cy = y0 + kPiece / 2.0f;
    // The halo goes down before the body, which then covers all but a ring 4 wide: white for
    // chosen, gold for home.
    if (look == 3 || look == 4)
        Disc(c, cx, cy, 21, look == 4 ? Hex(0xf0c030) : Hex(0xffffff));
    Rgba body = Hex(kTokenColours[colour]);
    if (look == 2)
        body = Mix(body, Hex(0xffffff), 0.3f);
    Disc(c, cx, cy, 17, body);
    // Mixed from the body's colour after the change for look 2, so the highlight brightens along
    // with it.
    Disc(c, cx - 5, cy - 5, 5, Mix(body, Hex(0xffffff), 0.6f));
}

// One table of paths feeds the painted lines, the stations' links and the waypoints' links, so a
// path changed there changes in all three. The station numbers in the tables are indexes from 0;
// in the script they become ids from 201.
bool WriteNodeTokens(const std::filesystem::path& folder)
{
    const std::string game = "node_tokens_gallery";
    constexpr int kPathsW = 512;
    constexpr int kPathsH = 384;
    // The paths fill the upper 512 x 384 at the field's own scale. The 240 below hold four station
    // rows, plain and three colours, with the token looks beside them from x 180 to 356.
    Canvas picture(kPathsW, kPathsH + 4 * kStation);
    std::string res;
    // The stations (field places), their colours (-1 plain) and the paths between them, each
    // through one waypoint.
    const Pt stations[5] = {{256, 70}, {380, 160}, {332, 305}, {180, 305}, {132, 160}};
    const int colours[5] = {0, 1, 2, -1, -1};
    const int paths[6][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {1, 4}};
    for (const auto& path : paths) {
        const Pt a = stations[path[0]];
        const Pt b = stations[path[1]];
        // A wide dark line under a narrow light one gives the path its edges. Where paths meet,
        // the lines overlap at a station's centre, and the station's disc of radius 28 covers the
        // join.
        Line(picture, a.x, a.y, b.x, b.y, 6, Hex(0x6a5030));
        Line(picture, a.x, a.y, b.x, b.y, 3, Hex(0xc8a870));
    }
    res += Sprite(game, "spt_tokens_paths", 0, 0, kPathsW, kPathsH, 0, 0);
    for (int colour = -1; colour < 3; ++colour)
        for (int look = 1; look <= 3; ++look) {
            const int x = (look - 1) * kStation;
            // Colour -1 becomes row 0, and the sprite name is shifted in the same way:
            // spt_station0 is the plain one and spt_station3 the green. The token names below keep
            // the unshifted colour, from spt_piece0.
            const int y = kPathsH + (colour + 1) * kStation;
            StationLook(picture, static_cast<float>(x), static_cast<float>(y), colour, look);
            res += Sprite(game, "spt_station" + std::to_string(colour + 1) + "_" + std::to_string(look), x, y, kStation,
                          kStation, kStation / 2, kStation / 2);
        }
    for (int colour = 0; colour < 3; ++colour)
        for (int look = 1; look <= 4; ++look) {
            const int x = 3 * kStation + (look - 1) * kPiece;
            const int y = kPathsH + colour * kStation;
            PieceLook(picture, static_cast<float>(x), static_cast<float>(y), colour, look);
            res += Sprite(game, "spt_piece" + std::to_string(colour) + "_" + std::to_string(look), x, y, kPiece, kPiece,
                          kPiece / 2, kPiece / 2);
        }
    // Placed at 0, 0 with its pivot there, so the lines painted at the stations' field coordinates
    // lie exactly under the stations.
    std::string elements = Element(1, 0, States({"spt_tokens_paths"}), 0, 0, "");
    const auto links = [](const std::vector<int>& ids) {
        std::string out = "<vector_int>";
        for (int id : ids)
            out += Tag("param", id);
        return out + "</vector_int>";
    };
    for (int s = 0; s < 5; ++s) {
        // Collects the ids of the paths that end at this station: station 1 is in paths 0, 1 and 5
        // and so gets 50, 51 and 55. Together with the waypoints' links back to the stations, each
        // path can be followed from either end.
        std::vector<int> ways;
        for (int p = 0; p < 6; ++p)
            if (paths[p][0] == s || paths[p][1] == s)
                ways.push_back(50 + p);
        const std::string look = "spt_station" + std::to_string(colours[s] + 1) + "_";
        // Paint is 1 to 3 on a coloured station, the same number as its token's paint. Plain
        // stations get 9, which no token has, so none can be at home there.
        elements += Element(201 + s, 210, States({look + "1", look + "1", look + "2", look + "3"}), stations[s].x,
                            stations[s].y, Tag("paint", colours[s] < 0 ? 9 : colours[s] + 1) + links(ways) +
                                "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>");
    }
    for (int p = 0; p < 6; ++p) {
        const Pt a = stations[paths[p][0]];
        const Pt b = stations[paths[p][1]];
        // A waypoint has empty States and so no picture; it carries its place, halfway along the
        // path, and its two ends. Path 5 joins stations 1 and 4 and lies at (256, 160) with the
        // links 202 and 205.
        elements += "        <Sprite><States></States>" + Tag("id", 50 + p) + Tag("mutex", 0) +
                    Point("position", (a.x + b.x) / 2, (a.y + b.y) / 2) + links({201 + paths[p][0], 201 + paths[p][1]}) +
                    "</Sprite>\n";
    }
    // Red on the green station, blue on the red, green on the blue.
    const int dealt[3] = {2, 0, 1};
    // The deal can be solved in five moves: red from 203 to 204, green from 202 to 203, blue from
    // 201 to 202, then red on to 205 and to 201. Each move goes to a station that is free by then;
    // with other paths or another deal this has to be worked out anew.
    for (int t = 0; t < 3; ++t) {
        const std::string look = "spt_piece" + std::to_string(t) + "_";
        // The position of 0, 0 is not the token's place on the field: the sequence tag names the
        // id of the station it starts on, 203 for red.
        elements += Element(11 + t, 100, States({look + "1", look + "1", look + "2", look + "3", look + "4"}), 0, 0,
                            Tag("sequence", 201 + dealt[t]) + Tag("paint", t + 1) +
                                "<press_sound>snd_hover</press_sound><cursor>spt_cursor_hand</cursor>");
    }
    const std::string head = "    <divide_min_lim>1.2</divide_min_lim><fire_anim>Get_Hint_Move</fire_anim>" +
                             Point("fire_position", 512, 352) + "<sound_win>snd_hover</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's tokens on paths: five stations (mutex 210, colours by paint) joined "
                                         "by paths through waypoints (vector_int); three tokens (mutex 100, their stations "
                                         "by sequence) to be moved each onto its colour",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's tokens on paths: the paths, stations (plain and three colours; idle, lit, free) and "
                     "tokens (idle, lit, chosen, home)",
                     res, desc);
}

// --- Wind slider ---

constexpr int kCrank = 64;
constexpr int kRunnerW = 40;
constexpr int kGateW = 36;
constexpr int kLampW = 30;
constexpr int kGoW = 64;
// The rails' cell stays inside the window's frame.
constexpr int kWindInset = 10;

// The handle is painted pointing right, at angle 0, and look changes the rim alone. The knob
// reaches 22 + 6 = 28 from the centre, so it stays on the disc of radius 30.
void CrankLook(Canvas& c, float x0, float y0, int look)
{
    const float cx = x0 + kCrank / 2.0f;
    const float cy = y0 + kCrank / 2.0f;
    Disc(c, cx, cy, 30, look == 3 ? Hex(0xf0c030) : look == 2 ? Hex(0xfff0b0) : Hex(0x4a3a2a));
    Disc(c, cx, cy, 25, Hex(0x7a6a5a));
    Line(c, cx, cy, cx + 22, cy, 4, Hex(0xd8c8a0));
    Disc(c, cx + 22, cy, 6, Hex(0xe8d8b0));
    Disc(c, cx, cy, 6, Hex(0x2a2018));
}

// The rows and gates tables place the painted rails, the cranks, the gates and the runner's
// Points, so a rail or gate moved there moves everywhere. The small looks stand in one strip below
// the rails.
bool WriteWind(const std::filesystem::path& folder)
{
    const std::string game = "wind_gallery";
    constexpr int kRailsW = 512;
    constexpr int kRailsH = 384;
    // Gives 596 x 448. The terms are the strip's groups from left to right, cranks, runners,
    // gates, lamps and go button, and have to match the looks the loops below paint.
    Canvas picture(3 * kCrank + 2 * kRunnerW + 2 * kGateW + 2 * kLampW + 3 * kGoW, kRailsH + kCrank);
    std::string res;
    const float rows[3] = {90, 190, 290};
    // From its start at 160 the runner has to go right to 320, then left to 200, then right to
    // 400. The signs of the crank speeds follow from this order.
    const float gates[3] = {320, 200, 400};
    for (int r = 0; r < 3; ++r) {
        Box(picture, 100, rows[r] - 4, 480, rows[r] + 4, 3, Hex(0x8a6a30));
        Box(picture, gates[r] - 20, rows[r] + 14, gates[r] + 20, rows[r] + 46, 4, Hex(0x3a2a1a));
        // A chute leads from the gate down to the next rail, for the first from y 136 to 182. The
        // last rail has none, and the test also keeps rows[r + 1] inside the table.
        if (r < 2)
            Line(picture, gates[r], rows[r] + 46, gates[r], rows[r + 1] - 8, 2, Hex(0x6a5a4a, 0.6f));
    }
    // The rails' picture in window units, its cell inside the window's frame.
    res += Sprite(game, "spt_wind_rails", kWindInset, kWindInset, kRailsW - 2 * kWindInset, kRailsH - 2 * kWindInset, 0, 0);
    for (int look = 1; look <= 3; ++look) {
        CrankLook(picture, static_cast<float>((look - 1) * kCrank), kRailsH, look);
        res += Sprite(game, "spt_wind_crank_" + std::to_string(look), (look - 1) * kCrank, kRailsH, kCrank, kCrank, kCrank / 2,
                      kCrank / 2);
    }
    // From here x runs on through the four loops, so each group starts where the one before ended:
    // runners at 192, gates at 272, lamps at 344 and the go button at 404. Another order or count
    // of looks shifts all that come after. The values are whole numbers, so the casts to int lose
    // nothing.
    float x = 3.0f * kCrank;
    for (int look = 1; look <= 2; ++look, x += kRunnerW) {
        Box(picture, x + 2, kRailsH + 12, x + kRunnerW - 2, kRailsH + 52, 8, look == 2 ? Hex(0xa0d0ff) : Hex(0x2f62c8));
        res += Sprite(game, "spt_wind_runner_" + std::to_string(look), static_cast<int>(x), kRailsH + 12, kRunnerW, 40,
                      kRunnerW / 2, 20);
    }
    for (int open = 0; open < 2; ++open, x += kGateW) {
        Box(picture, x + 2, kRailsH + 20, x + kGateW - 2, kRailsH + 44, 4, open ? Hex(0x40c060) : Hex(0xa04030));
        res += Sprite(game, "spt_wind_gate_" + std::to_string(open + 1), static_cast<int>(x), kRailsH + 20, kGateW, 24,
                      kGateW / 2, 12);
    }
    for (int on = 0; on < 2; ++on, x += kLampW) {
        Disc(picture, x + kLampW / 2.0f, kRailsH + 32, 13, Hex(0x3a3028));
        Disc(picture, x + kLampW / 2.0f, kRailsH + 32, 9, on ? Hex(0xffe060) : Hex(0x6a5a40));
        // Starts 17 down the strip, so that the cell of 30 is centred on the lamp at 32.
        res += Sprite(game, "spt_wind_lamp_" + std::to_string(on + 1), static_cast<int>(x), kRailsH + 17, kLampW, kLampW,
                      kLampW / 2, kLampW / 2);
    }
    for (int look = 1; look <= 3; ++look, x += kGoW) {
        const Rgba edge = look == 3 ? Hex(0x2a6a2a) : look == 2 ? Hex(0xa0f0a0) : Hex(0x3a8a3a);
        Disc(picture, x + kGoW / 2.0f, kRailsH + kGoW / 2.0f, 28, edge);
        Disc(picture, x + kGoW / 2.0f, kRailsH + kGoW / 2.0f, 22, Hex(0x5ab05a));
        FillPolygon(picture, {{x + 24, kRailsH + 20.0f}, {x + 44, kRailsH + 32.0f}, {x + 24, kRailsH + 44.0f}}, Hex(0xffffff));
        res += Sprite(game, "spt_wind_go_" + std::to_string(look), static_cast<int>(x), kRailsH, kGoW, kGoW, kGoW / 2,
                      kGoW / 2);
    }
    // The cell is cut at (10, 10) and placed at (10, 10), so a painted coordinate is still the
    // same field coordinate. The cut border holds no paint, as the rails and gate boxes lie
    // between 100 and 480 across and 86 and 336 down.
    std::string elements = Element(1, 0, States({"spt_wind_rails"}), kWindInset, kWindInset, "");
    const float speeds[3] = {2.0f, -2.0f, 2.5f};
    // Row r gets the crank with mutex r + 1, beside its rail: at x 60 the crank ends at 92, and
    // the rail starts at 100. The first angles of 0, 90 and 180 let the handles start in different
    // places.
    for (int r = 0; r < 3; ++r)
        elements += Element(11 + r, 1 + r,
                            States({"spt_wind_crank_1", "spt_wind_crank_1", "spt_wind_crank_2", "spt_wind_crank_3"}), 60,
                            rows[r],
                            "<speed>" + Num(speeds[r]) + "</speed><first_angle>" + std::to_string(90 * r) +
                                "</first_angle><press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>"
                                "<particle_fx>dialog_sparkle</particle_fx>" +
                                Point("particle_fx_delta", 0, 0));
    // The offset of 30 is the middle of the recess painted from 14 to 46 below the rail. The open
    // look is at position 3, with the shut one at positions 0 to 2.
    for (int r = 0; r < 3; ++r)
        elements += Element(501 + r, 501 + r, States({"spt_wind_gate_1", "spt_wind_gate_1", "spt_wind_gate_1", "spt_wind_gate_2"}),
                            gates[r], rows[r] + 30, "");
    // The signal lamp and the go button above the first rail, below the window's frame.
    elements += Element(30, 150, States({"spt_wind_lamp_1", "spt_wind_lamp_1", "spt_wind_lamp_1", "spt_wind_lamp_2"}), 380, 42,
                        "");
    elements += Element(31, 1000, States({"spt_wind_go_1", "spt_wind_go_1", "spt_wind_go_2", "spt_wind_go_3"}), 440, 42,
                        "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>");
    // The limits of 130 and 450 keep the runner, 20 to each side, on the rail drawn from 100 to
    // 480, and all three gates lie between them. Each of the first three Points pairs a rail's y
    // with its gate's mutex, from the top down; the last, 350 with gate 0, is the place below the
    // third rail. A min_length of 8 lets the first gate take the runner from 312 to 328.
    elements += Element(40, 300, States({"spt_wind_runner_1", "spt_wind_runner_1", "spt_wind_runner_2"}), 160, rows[0],
                        "<speed>30</speed><min_height>130</min_height><max_height>450</max_height>"
                        "<min_length>8</min_length><Points>" +
                            Point("p", rows[0], 501) + Point("p", rows[1], 502) + Point("p", rows[2], 503) +
                            Point("p", 350, 0) + "</Points>");
    const std::string head = "    <sound_win>snd_hover</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's wind slider: three cranks (mutex 1 to 3) push the runner (mutex "
                                         "300) along its rail; the go button (mutex 1000) drops it through the gate of "
                                         "its row (Points: row y, gate mutex 501 to 503) when within 8 (min_length)",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's wind slider: the rails, cranks (plain, lit, held), the runner, gates (shut, open), the "
                     "signal lamp and the go button",
                     res, desc);
}

} // namespace

// Writes the four games one after the other into the folder and returns true if all of them
// succeeded.
bool WritePathWalkGames(const std::filesystem::path& folder)
{
    bool ok = WriteArrowWalk(folder);
    // The call stands before ok, because && would skip it after an earlier failure if the two were
    // swapped. This way the remaining games are still written, and a single failure keeps the
    // result false.
    ok = WriteCountedWalk(folder) && ok;
    ok = WriteNodeTokens(folder) && ok;
    return WriteWind(folder) && ok;
}
