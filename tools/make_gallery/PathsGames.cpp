// The gallery's path games, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): their descriptions (root "TWordsDesc"), resource scripts and
// pictures.
// - ball_maze_gallery: the ball runs from the start on the left along the top track. Left
//   alone it goes straight on past the first junction into the spikes on the right; an arrow
//   on that junction turned down sends it on through the forced bend to the second junction,
//   where a second arrow turned right takes it to the goal (left of it the track ends).
// - routing_gallery: a board of four by three tiles; the red and the blue stone go to the
//   tiles ringed in their colour, gliding over free tiles round the two grey stones.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {
using namespace template_text;

// Both games of these writers pass this one name to Description and WriteGame, so a change here
// shows up in the output of both.
const std::string kTool = "make_gallery_paths";
constexpr int kArrow = 48;
constexpr int kBall = 28;
constexpr int kSpikes = 36;
constexpr int kButtonW = 72;
constexpr int kButtonH = 28;
// The track picture covers the field; the looks stand below it in the texture.
constexpr int kTrackW = 512;
constexpr int kTrackH = 384;
constexpr int kLooks = kTrackH;

// One stop of the track. The table of these feeds both the painted picture and the cells written
// to the description, so the two agree as long as a cell is changed only there.
struct TCell
{
    int id;
    int x;
    int y;
    // Goes into the description word for word, and is also searched for "near_id=" and "type="
    // when the track is painted, so the spelling of the keys matters twice.
    const char* rest; // type, neighbours, forced turns
};

// Ids need not be contiguous or in order, since cells are looked up by id and not by index. Each
// link is listed from both its ends (3 names 7 and 7 names 3); a new cell should be entered in its
// neighbours' lists too.
const TCell kCells[] = {
    {1, 60, 80, "type=1|near_id=2"},
    {2, 160, 80, "near_id=1,3"},
    {3, 260, 80, "type=3|near_id=2,4,7"},
    {7, 370, 80, "near_id=3,9"},
    {9, 470, 80, "near_id=7"},
    {4, 260, 190, "type=4|near_id=3,5|forced_dir=3,5"},
    {5, 260, 290, "type=3|near_id=4,6,10"},
    {6, 150, 290, "near_id=5"},
    {10, 370, 290, "near_id=5,11"},
    {11, 460, 290, "type=2|near_id=10"},
};

// A linear search that gives null for an id not in the table; the track painter then leaves that
// groove out.
const TCell* Cell(int id)
{
    for (const TCell& c : kCells)
        if (c.id == id)
            return &c;
    return nullptr;
}

// The plate of an arrow: 1 plain, 2 under the pointer; `direction` 0 a blank token, else its
// arrow pointing up, right, down or left.
void ArrowLook(Canvas& c, float x0, float y0, int direction, int look)
{
    const float cx = x0 + kArrow / 2.0f;
    const float cy = y0 + kArrow / 2.0f;
    // The halo is painted before the plate, so only the rim between radius 20 and 23 stays
    // visible. All of it keeps within the 24 units from centre to edge of a kArrow cell.
    if (look == 2)
        Disc(c, cx, cy, 23.0f, Hex(0xfff0b0, 0.9f));
    Disc(c, cx, cy, 20.0f, Hex(0x2a4a6a));
    Disc(c, cx, cy, 17.0f, look == 2 ? Hex(0x5a8ab8) : Hex(0x3a6a98));
    // A blank token gets a dot and returns here, so the turning below only ever sees directions 1
    // to 4.
    if (direction == 0) {
        Disc(c, cx, cy, 6.0f, Hex(0xd0e0f0));
        return;
    }
    // Up, turned a quarter at a time.
    const std::pair<float, float> up[] = {{0, -13}, {10, 1}, {4, 1}, {4, 12}, {-4, 12}, {-4, 1}, {-10, 1}};
    std::vector<Pt> shape;
    for (auto [x, y] : up) {
        // Direction 1 makes no turn and direction 4 makes three. With y pointing down, (x, y) to
        // (-y, x) is a clockwise quarter: the tip (0, -13) becomes (13, 0) for right, (0, 13) for
        // down and (-13, 0) for left. make_pair copies both old values before tie assigns them, so
        // x is not overwritten too early.
        for (int k = 1; k < direction; ++k)
            std::tie(x, y) = std::make_pair(-y, x);
        shape.push_back({cx + x, cy + y});
    }
    FillPolygon(c, shape, Hex(0xf4f0e0));
}

void ButtonLook(Canvas& c, float x0, float y0, bool start, int look)
{
    // The larger box is left showing as a 3 unit rim round the face painted next; look 2 changes
    // this rim alone.
    Box(c, x0 + 1, y0 + 1, x0 + kButtonW - 1, y0 + kButtonH - 1, 6, look == 2 ? Hex(0xfff0b0) : Hex(0x4a3a22));
    Box(c, x0 + 4, y0 + 4, x0 + kButtonW - 4, y0 + kButtonH - 4, 4, start ? Hex(0x3a8a3a) : Hex(0xa03a2a));
    const float cx = x0 + kButtonW / 2.0f;
    const float cy = y0 + kButtonH / 2.0f;
    if (start)
        FillPolygon(c, {{cx - 6, cy - 8}, {cx + 8, cy}, {cx - 6, cy + 8}}, Hex(0xf4f0e0));
    else
        Box(c, cx - 7, cy - 7, cx + 7, cy + 7, 1, Hex(0xf4f0e0));
}

// Builds 18 names, six groups of three. Within a group the plain look comes twice and the look
// under the pointer last.
std::vector<std::string> ArrowStates()
{
    std::vector<std::string> looks;
    for (int group = 0; group <= 5; ++group) {
        // Groups 0 and 1 both name the blank token; groups 2 to 5 name directions 1 to 4. Group 3,
        // for example, yields spt_maze_arrow_2_1 twice and then spt_maze_arrow_2_2, the arrow to
        // the right.
        const std::string d = "spt_maze_arrow_" + std::to_string(group == 0 ? 0 : group - 1);
        looks.insert(looks.end(), {d + "_1", d + "_1", d + "_2"});
    }
    return looks;
}

std::string Arrow(int id, float x, float y)
{
    // The sequence of 3 is the length of one group in ArrowStates, so the two have to change
    // together.
    return Element(id, 10, States(ArrowStates()), x, y,
                   Tag("sequence", 3) + Text("user_sound1", "snd_click") + Text("user_sound2", "snd_hover") +
                       Text("user_sound3", "snd_hover") + Text("cursor", "spt_cursor_hand"));
}

std::string Button(int id, int mutex, const std::string& look, float x, float y)
{
    return Element(id, mutex, States({look + "_1", look + "_1", look + "_2"}), x, y,
                   Text("user_sound1", "snd_game_start") + Text("cursor", "spt_cursor_hand"));
}

// Works in three passes: paint everything on one canvas, describe each painted rectangle as a
// sprite, then place elements that refer to the sprites by name. The rectangles are written out
// separately for painting and for Sprite, so moving a look means changing both places.
bool WriteBallMaze(const std::filesystem::path& folder)
{
    const std::string game = "ball_maze_gallery";
    Canvas picture(kTrackW, kTrackH + 128);
    // The track: a groove between each pair of neighbours, a plate on every cell.
    for (const TCell& c : kCells) {
        std::string rest = c.rest;
        // The result is used untested, so every row of kCells must contain this key; the 8 added
        // below is the key's length.
        const size_t near = rest.find("near_id=");
        std::string ids = rest.substr(near + 8);
        // Cuts off any field that follows the list, as in cell 4, where "3,5|forced_dir=3,5"
        // becomes "3,5". When no bar follows, find gives npos and substr keeps the whole rest.
        ids = ids.substr(0, ids.find('|'));
        size_t at = 0;
        while (at <= ids.size()) {
            // min turns the npos after the last comma into the end of the text. For "2,4,7" the
            // pieces end at 1, 3 and 5, then `at` becomes 6 and the loop stops. An empty piece,
            // such as one after a trailing comma, would make stoi throw.
            const size_t end = std::min(ids.find(',', at), ids.size());
            if (const TCell* n = Cell(std::stoi(ids.substr(at, end - at))))
                Line(picture, c.x, c.y, n->x, n->y, 9.0f, Hex(0x5a4630));
            at = end + 1;
        }
    }
    // A second loop, so that every plate is painted after all the grooves and covers the ends
    // where they meet.
    for (const TCell& c : kCells) {
        const std::string rest = c.rest;
        // These are plain substring searches, so a type of 10 or more would also match its first
        // digit. Cell 4, of type 4, matches none of the three and is painted like a cell without a
        // type.
        const bool start = rest.find("type=1") != std::string::npos;
        const bool goal = rest.find("type=2") != std::string::npos;
        const bool junction = rest.find("type=3") != std::string::npos;
        Disc(picture, c.x, c.y, junction ? 22.0f : 13.0f, Hex(0x3a2c1e));
        Disc(picture, c.x, c.y, junction ? 18.0f : 10.0f, goal ? Hex(0xe0b030) : start ? Hex(0x50a050) : Hex(0x8a7050));
    }
    for (int d = 0; d <= 4; ++d)
        for (int look = 1; look <= 2; ++look)
            ArrowLook(picture, static_cast<float>(d * kArrow), static_cast<float>(kLooks + (look - 1) * kArrow), d, look);
    // The ball, the spikes and the buttons.
    const float by = kLooks + 2 * kArrow;
    Disc(picture, 240 + kBall / 2.0f, by + kBall / 2.0f, 13.0f, Hex(0x202028));
    Disc(picture, 240 + kBall / 2.0f - 3, by + kBall / 2.0f - 3, 5.0f, Hex(0xb0b0c8));
    {
        const float cx = 280 + kSpikes / 2.0f;
        const float cy = by + kSpikes / 2.0f;
        std::vector<Pt> star;
        // Sixteen corners an eighth of pi apart, alternating between radius 17 and 8, make a star
        // of eight points.
        for (int k = 0; k < 16; ++k) {
            const float a = static_cast<float>(k) * 3.14159265f / 8.0f;
            const float r = k % 2 == 0 ? 17.0f : 8.0f;
            star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        FillPolygon(picture, star, Hex(0x9a9aa8));
        Disc(picture, cx, cy, 6.0f, Hex(0x5a2020));
    }
    // The start button takes the upper row and the stop button the one kButtonH below, with the
    // plain look on the left and the lit one on the right; the Sprite calls for the buttons
    // compute the same corners.
    ButtonLook(picture, 320, kLooks, true, 1);
    ButtonLook(picture, 320 + kButtonW, kLooks, true, 2);
    ButtonLook(picture, 320, kLooks + kButtonH, false, 1);
    ButtonLook(picture, 320 + kButtonW, kLooks + kButtonH, false, 2);

    // The track passes 0, 0 as its last two values and is placed by its corner at (0, 0). The
    // other sprites pass half their size, and their elements are placed by their centres.
    std::string res = Sprite(game, "spt_maze_track", 0, 0, kTrackW, kTrackH, 0, 0);
    for (int d = 0; d <= 4; ++d)
        for (int look = 1; look <= 2; ++look)
            res += Sprite(game, "spt_maze_arrow_" + std::to_string(d) + "_" + std::to_string(look), d * kArrow,
                          kLooks + (look - 1) * kArrow, kArrow, kArrow, kArrow / 2, kArrow / 2);
    res += Sprite(game, "spt_maze_ball", 240, static_cast<int>(by), kBall, kBall, kBall / 2, kBall / 2);
    res += Sprite(game, "spt_maze_spikes", 280, static_cast<int>(by), kSpikes, kSpikes, kSpikes / 2, kSpikes / 2);
    for (int look = 1; look <= 2; ++look) {
        const int x = 320 + (look - 1) * kButtonW;
        res += Sprite(game, "spt_maze_start_" + std::to_string(look), x, kLooks, kButtonW, kButtonH, kButtonW / 2, kButtonH / 2);
        res += Sprite(game, "spt_maze_stop_" + std::to_string(look), x, kLooks + kButtonH, kButtonW, kButtonH, kButtonW / 2,
                      kButtonH / 2);
    }

    // Each cell becomes one action, for example "id=1 | x=60 | y=80 | type=1|near_id=2".
    std::string cells;
    for (const TCell& c : kCells)
        cells += "<action>id=" + std::to_string(c.id) + " | x=" + std::to_string(c.x) + " | y=" + std::to_string(c.y) + " | " +
                 c.rest + "</action>";
    // The size is computed from the table, so it follows when cells are added or removed.
    const std::string head = "    <random_objects size=\"" + std::to_string(sizeof kCells / sizeof kCells[0]) + "\">" +
                             cells + "</random_objects>\n    <sound_win>snd_game_start</sound_win>\n"
                             "    <sound_lose>snd_click</sound_lose>\n";
    std::string elements = Element(1, 0, States({"spt_maze_track"}), 0, 0, "");
    // Sits on the straight between cell 7 at x 370 and cell 9 at x 470, at the same height as
    // both.
    elements += Element(2, 20, States({"spt_maze_spikes"}), 430, 80, "");
    // Repeats the position of cell 1, the start, by hand; moving that cell means moving the ball
    // here as well.
    elements += Element(3, 1, States({"spt_maze_ball"}), 60, 80, "");
    elements += Arrow(4, 50, 200);
    elements += Arrow(5, 50, 340);
    // Start and stop lie on exactly the same spot and differ in id, mutex and looks.
    elements += Button(6, 200, "spt_maze_start", 390, 350);
    elements += Button(7, 201, "spt_maze_stop", 390, 350);
    const std::string desc = Description(kTool,
                                         "The gallery's ball maze: cells in random_objects (1 start, 2 goal, 3 junctions "
                                         "taking arrows, 4 a forced bend), the ball (mutex 1), two arrows (mutex 10, looks in "
                                         "groups of three), the spikes (mutex 20), start and stop (200, 201)",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's ball maze: the track, the arrows (blank, up, right, down, left), the ball, the spikes "
                     "and the buttons",
                     res, desc);
}

constexpr int kTile = 72;
constexpr int kStone = 48;

// A tile: 1 plain, 2 under the pointer, 3 lit; a goal tile carries a ring of its stone's colour.
void TileLook(Canvas& c, float x0, float y0, int look, Rgba ring, bool goal)
{
    // Look 3 changes the colour of the outer box, which shows as a rim, while look 2 changes the
    // face painted over it. `ring` is ignored unless `goal` is set.
    Box(c, x0 + 2, y0 + 2, x0 + kTile - 2, y0 + kTile - 2, 8, look == 3 ? Hex(0xf0d070) : Hex(0x4a3a2a));
    Box(c, x0 + 6, y0 + 6, x0 + kTile - 6, y0 + kTile - 6, 6, look == 2 ? Hex(0xb09070) : Hex(0x8a6e50));
    if (goal)
        Ring(c, x0 + kTile / 2.0f, y0 + kTile / 2.0f, 26.0f, 4.0f, ring);
}

void StoneLook(Canvas& c, float x0, float y0, int look, Rgba body)
{
    const float cx = x0 + kStone / 2.0f;
    const float cy = y0 + kStone / 2.0f;
    // Painted first, so that the stone's dark disc leaves only a thin halo: translucent white
    // under the pointer, solid yellow when chosen.
    if (look >= 2)
        Disc(c, cx, cy, 23.0f, look == 3 ? Hex(0xfff080) : Hex(0xffffff, 0.7f));
    Disc(c, cx, cy, 20.0f, Hex(0x202020));
    Disc(c, cx, cy, 17.0f, body);
    Disc(c, cx - 5, cy - 5, 5.0f, Hex(0xffffff, 0.5f));
}

std::string PointsOf(const std::vector<std::pair<float, float>>& places)
{
    std::string out = "<Points>";
    for (auto [x, y] : places)
        out += Point("action", x, y);
    return out + "</Points>";
}

bool WriteRouting(const std::filesystem::path& folder)
{
    const std::string game = "routing_gallery";
    const int columns = 4, rows = 3;
    // Turns a column and row into the centre of a tile. The centres run from (106, 92) to (406,
    // 292), which puts the board in the middle of the 512 x 384 window.
    const auto place = [](int col, int row) { return std::make_pair(106.0f + 100.0f * col, 92.0f + 100.0f * row); };
    const Rgba red = Hex(0xc03028), blue = Hex(0x3050c0), grey = Hex(0x8a8a8a);
    Canvas picture(512, 256);
    const char* tiles[] = {"plain", "red", "blue"};
    // The row in the texture is the kind of tile and the column its look. The plain tile is handed
    // blue as well, but its false `goal` keeps the ring from being painted.
    for (int t = 0; t < 3; ++t)
        for (int look = 1; look <= 3; ++look)
            TileLook(picture, static_cast<float>((look - 1) * kTile), static_cast<float>(t * kTile), look,
                     t == 1 ? red : blue, t != 0);
    const Rgba stones[] = {red, blue, grey};
    const char* stoneNames[] = {"red", "blue", "grey"};
    // The stones begin at x 216, just right of the three tile columns, in a grid of their own with
    // smaller cells.
    for (int s = 0; s < 3; ++s)
        for (int look = 1; look <= 3; ++look)
            StoneLook(picture, static_cast<float>(3 * kTile + (look - 1) * kStone), static_cast<float>(s * kStone), look,
                      stones[s]);
    std::string res;
    for (int t = 0; t < 3; ++t)
        for (int look = 1; look <= 3; ++look)
            res += Sprite(game, "spt_route_tile_" + std::string(tiles[t]) + "_" + std::to_string(look), (look - 1) * kTile,
                          t * kTile, kTile, kTile, kTile / 2, kTile / 2);
    for (int s = 0; s < 3; ++s)
        for (int look = 1; look <= 3; ++look)
            res += Sprite(game, "spt_route_stone_" + std::string(stoneNames[s]) + "_" + std::to_string(look),
                          3 * kTile + (look - 1) * kStone, s * kStone, kStone, kStone, kStone / 2, kStone / 2);
    // Look 1 is named twice because the list starts with the working look, followed by looks 1 to
    // 3.
    const auto looks = [](const std::string& name) { return States({name + "_1", name + "_1", name + "_2", name + "_3"}); };
    // The red stone goes from the top left to the bottom right, the blue from the top right to
    // the bottom left; the grey stones stand in the middle row.
    const std::pair<int, int> redGoal = {3, 2}, blueGoal = {0, 2};
    std::string elements;
    // Counts the tiles row by row from 1 to 12 and serves as both id and mutex, so no two tiles
    // share a mutex. The stones' ids start at 20; a board of 20 or more tiles would run into them.
    int id = 1;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col) {
            std::vector<std::pair<float, float>> near;
            // Up, right, down and left, without diagonals; steps off the board are dropped. The
            // top left tile at (106, 92) keeps only (206, 92) and (106, 192), while an inner tile
            // keeps four.
            for (auto [dc, dr] : {std::make_pair(0, -1), std::make_pair(1, 0), std::make_pair(0, 1), std::make_pair(-1, 0)})
                if (col + dc >= 0 && col + dc < columns && row + dr >= 0 && row + dr < rows)
                    near.push_back(place(col + dc, row + dr));
            const std::pair<int, int> at = {col, row};
            const std::string tile = at == redGoal ? "red" : at == blueGoal ? "blue" : "plain";
            const auto [x, y] = place(col, row);
            elements += Element(id, id, looks("spt_route_tile_" + tile), x, y,
                                Tag("paint", 0) + PointsOf(near) + Text("press_sound", "snd_click"));
            ++id;
        }
    // Start and target are given as column and row and go through the same `place` as the tiles,
    // so need_position is exactly a tile's centre. The red stone starts at (106, 92) and is bound
    // for (406, 292).
    const auto stone = [&](int sid, int mutex, const std::string& name, std::pair<int, int> from, std::pair<int, int> to) {
        const auto [x, y] = place(from.first, from.second);
        const auto [gx, gy] = place(to.first, to.second);
        return Element(sid, mutex, looks("spt_route_stone_" + name), x, y,
                       Point("need_position", gx, gy) + "<speed>1.5</speed>" + Text("press_sound", "snd_click") +
                           Text("move_sound", "snd_hover") + Text("cursor", "spt_cursor_hand"));
    };
    elements += stone(20, 101, "red", {0, 0}, redGoal);
    elements += stone(21, 102, "blue", {3, 0}, blueGoal);
    // The grey stones have their starting tile as their target, so they are in place from the
    // outset, and they share one mutex where the coloured stones have one each.
    elements += stone(22, 200, "grey", {1, 1}, {1, 1});
    elements += stone(23, 200, "grey", {2, 1}, {2, 1});
    const std::string head = "    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's routing board: twelve tiles (mutex 1-12, all of colour group 0, "
                                         "neighbours in Points), the red and blue stones (101, 102) bound for the ringed "
                                         "tiles, two grey stones (200) in the way",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's routing board: tiles (plain, ringed red, ringed blue; normal, under the pointer, "
                     "lit) and stones (red, blue, grey; normal, under the pointer, chosen)",
                     res, desc);
}

} // namespace

bool WritePathsGames(const std::filesystem::path& folder)
{
    const bool maze = WriteBallMaze(folder);
    // WriteRouting stands first because && would skip it if the maze had failed; this way both
    // games are attempted and the result is true only if both were written.
    return WriteRouting(folder) && maze;
}
