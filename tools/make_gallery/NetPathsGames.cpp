// The gallery's games of pieces walked over nets of cells and nodes, written into
// OUT/Data/Maps/Gallery/, in the mini window of 512 x 384 at (256, 160): their descriptions
// (root "TWordsDesc"), resource scripts and pictures.
// - gather_gallery: a board of four by three cells; the red stone goes to the cell ringed red
//   at the bottom right, the blue one to the cell ringed blue at the bottom left, round the two
//   grey blocks in the middle row. A chosen stone lights the cells it reaches.
// - labyrinth_gallery: nine crossing points in three rows; the traveller starts top left and
//   must go right, down, left, down, right, right to the goal at the bottom right, the sign
//   at the top right showing the way from each point; a wrong step sends it back and opens the
//   wrong-move dialog.
// - nodes_gallery: twelve nodes in three rows; the red start top left goes to the red end top
//   right, the blue start bottom left to the blue end bottom right, which then shows three
//   stars one after another. Each link walked shows; a node is entered once.
// - balance_gallery: twelve weighed rings (the dots on the board give each its weight) in
//   three rows; the blue path grows from its token top left, the gold one from its token
//   bottom left; eleven rings coloured, the two colours weighing 20 each, balance the beam.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace template_text;

// Four builders each paint one texture, cut it into named sprites and describe a board of elements
// that refer to those sprites by name; WriteNetPathsGames runs them in turn. Inside a builder the
// picture comes first: the 512 x 384 board at the top, the small looks from y 384 down. The Sprite
// calls then repeat the rectangles just painted, and the Element calls repeat the sprite names and
// board positions, so a change to one step has to be carried through the others. WriteGame takes
// the picture, the resource text and the description last, and its result is what the builder
// returns. The builders share no changing state.
const std::string kTool = "make_gallery_net_paths";

// One number serves as the size of a board cell and of a look in the texture. Six looks stand side
// by side under the board, 6 * 80 = 480 of the 512 pixels; a cell above 85 would push the reach
// light over the right edge.
constexpr int kGatherCell = 80;
constexpr int kGatherColumns = 4;
constexpr int kGatherRows = 3;
// The corner of cell (0, 0) on the board. It places the painted cells and is also written to the
// description as border_local_position, so the picture and the described grid move together.
constexpr float kGatherLeft = 96.0f;
constexpr float kGatherTop = 72.0f;

// A stone filling its cell from the cell's corner: 1 plain, 2 under the pointer, 3 chosen.
void GatherStone(Canvas& c, float x0, float y0, int look, Rgba body)
{
    const float cx = x0 + kGatherCell / 2.0f;
    const float cy = y0 + kGatherCell / 2.0f;
    // The halo goes down first and is larger than the stone: radius 33 under 29 leaves a rim 4
    // pixels wide. Painted later it would cover the stone. Look 1 has no halo.
    if (look >= 2)
        Disc(c, cx, cy, 33.0f, look == 3 ? Hex(0xfff080) : Hex(0xffffff, 0.7f));
    Disc(c, cx, cy, 29.0f, Hex(0x202020));
    Disc(c, cx, cy, 25.0f, body);
    Disc(c, cx - 8, cy - 8, 7.0f, Hex(0xffffff, 0.5f));
}

// The looks differ in the outer box alone, which is lighter in look 2; the inner box covers the
// middle of both. The inset of 4 keeps a block clear of the edges of its 80 pixel tile.
void GatherBlock(Canvas& c, float x0, float y0, int look)
{
    Box(c, x0 + 4, y0 + 4, x0 + kGatherCell - 4, y0 + kGatherCell - 4, 6, look == 2 ? Hex(0xb0b0b0) : Hex(0x505050));
    Box(c, x0 + 10, y0 + 10, x0 + kGatherCell - 10, y0 + kGatherCell - 10, 4, Hex(0x8a8a8a));
}

// Stones and blocks are described by column and row, not by pixels, unlike the pieces of the other
// three games. Pixels are needed here just for painting and for the cell size and border in the
// head.
bool WriteGather(const std::filesystem::path& folder)
{
    const std::string game = "gather_gallery";
    const Rgba red = Hex(0xc03028), blue = Hex(0x3050c0);
    // The goals are held once and used twice: for the coloured rings on the board and for the
    // action point of each stone. That way the ringed cell and the described goal cannot drift
    // apart.
    const std::pair<int, int> redGoal = {3, 2}, blueGoal = {0, 2};
    // The board covers the field; the looks stand below it in the texture.
    Canvas picture(512, 384 + 2 * kGatherCell);
    Box(picture, kGatherLeft - 12, kGatherTop - 12, kGatherLeft + kGatherColumns * kGatherCell + 12,
        kGatherTop + kGatherRows * kGatherCell + 12, 14, Hex(0x3a2c1e));
    for (int row = 0; row < kGatherRows; ++row)
        for (int col = 0; col < kGatherColumns; ++col) {
            // The corner of the cell in pixels. The red goal (3, 2) gives x = 96 + 3 * 80 = 336
            // and y = 72 + 2 * 80 = 232, so its ring is centred at (376, 272).
            const float x = kGatherLeft + static_cast<float>(col * kGatherCell);
            const float y = kGatherTop + static_cast<float>(row * kGatherCell);
            Box(picture, x + 3, y + 3, x + kGatherCell - 3, y + kGatherCell - 3, 6, (row + col) % 2 ? Hex(0x8a6e50) : Hex(0x9a7e5e));
            const std::pair<int, int> at = {col, row};
            if (at == redGoal || at == blueGoal)
                Ring(picture, x + kGatherCell / 2.0f, y + kGatherCell / 2.0f, 33.0f, 4.0f, at == redGoal ? red : blue);
        }
    const int looksY = 384;
    const Rgba stones[] = {red, blue};
    // Red looks fill the tiles at y 384 and blue ones those at y 464, both from x 0, 80 and 160.
    // The sprite loop further down walks the same s and look, so the order of stones and of names
    // must stay the same.
    for (int s = 0; s < 2; ++s)
        for (int look = 1; look <= 3; ++look)
            GatherStone(picture, static_cast<float>((look - 1) * kGatherCell), static_cast<float>(looksY + s * kGatherCell),
                        look, stones[s]);
    // Blocks follow the three red looks in the same row: look 1 lands at x 3 * 80 = 240 and look 2
    // at 320, which leaves x 400 for the reach light.
    for (int look = 1; look <= 2; ++look)
        GatherBlock(picture, static_cast<float>((2 + look) * kGatherCell), static_cast<float>(looksY), look);
    // The light of a reachable cell.
    Box(picture, 5 * kGatherCell + 6, looksY + 6, 6 * kGatherCell - 6, looksY + kGatherCell - 6, 8, Hex(0xf0d070, 0.55f));

    std::string res = Sprite(game, "spt_gather_board", 0, 0, 512, 384, 0, 0);
    const char* names[] = {"red", "blue"};
    for (int s = 0; s < 2; ++s)
        for (int look = 1; look <= 3; ++look)
            res += Sprite(game, "spt_gather_" + std::string(names[s]) + "_" + std::to_string(look), (look - 1) * kGatherCell,
                          looksY + s * kGatherCell, kGatherCell, kGatherCell, 0, 0);
    for (int look = 1; look <= 2; ++look)
        res += Sprite(game, "spt_gather_block_" + std::to_string(look), (2 + look) * kGatherCell, looksY, kGatherCell,
                      kGatherCell, 0, 0);
    res += Sprite(game, "spt_gather_reach", 5 * kGatherCell, looksY, kGatherCell, kGatherCell, 0, 0);

    // Builds a state list whose entry 0 repeats look 1, so that from there on the index equals the
    // look number. With count 3 the list is _1, _1, _2, _3 and entry 3 is the third look. Dropping
    // the extra entry would shift every look by one.
    const auto looks = [](const std::string& name, int count) {
        std::vector<std::string> list = {name + "_1"};
        for (int look = 1; look <= count; ++look)
            list.push_back(name + "_" + std::to_string(look));
        return States(list);
    };
    // Makes one stone's element from its start and goal cells. The name has to be one of those in
    // names above, since it is joined into the sprite names; the two stones get different mutex
    // values, while the blocks share 500.
    const auto stone = [&](int id, int mutex, const std::string& name, std::pair<int, int> from, std::pair<int, int> goal) {
        return Element(id, mutex, looks("spt_gather_" + name, 3), static_cast<float>(from.first),
                       static_cast<float>(from.second),
                       "<Points>" + Point("action", static_cast<float>(goal.first), static_cast<float>(goal.second)) +
                           "</Points>" + Text("press_sound", "snd_click") + Text("user_sound1", "snd_hover") +
                           Text("cursor", "spt_cursor_hand"));
    };
    std::string elements = Element(1, 0, States({"spt_gather_board"}), 0, 0, "");
    elements += stone(2, 1, "red", {0, 0}, redGoal);
    elements += stone(3, 2, "blue", {3, 0}, blueGoal);
    // The blocks stand at columns 1 and 2 of row 1, which leaves columns 0 and 3 as the ways from
    // the top row to the bottom one.
    elements += Element(4, 500, looks("spt_gather_block", 2), 1, 1, "");
    elements += Element(5, 500, looks("spt_gather_block", 2), 2, 1, "");
    const std::string head = "    " + Tag("width", kGatherColumns) + Tag("height", kGatherRows) +
                             Tag("width_segment", kGatherCell) + Tag("height_segment", kGatherCell) + "\n    " +
                             Point("border_local_position", kGatherLeft, kGatherTop) + Tag("max_count", 2) +
                             "<coeff_swap>1.5</coeff_swap>" + Text("fire_anim", "spt_gather_reach") + "\n";
    const std::string desc = Description(kTool,
                                         "The gallery's grid pieces: a board of 4 x 3 cells of 80 from (96, 72), the red and "
                                         "the blue stone (mutex 1, 2; column and row) bound for their ringed cells (Points), "
                                         "two grey blocks (500) in the middle row",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's grid pieces: the board, the stones (red, blue; normal, under the pointer, chosen), the "
                     "blocks and the light of a reachable cell",
                     res, desc);
}

// Three plates and five signs share one texture row: 3 * 56 + 5 * 64 = 488 of 512 pixels.
// Enlarging either size has to keep that sum within the width.
constexpr int kPlate = 56;
constexpr int kSign = 64;

// A crossing point's plate: 1 out of reach, 2 under the pointer, 3 within reach.
void LabyrinthPlate(Canvas& c, float x0, float y0, int look)
{
    // Plates are painted about the middle of their tile, and their sprites carry kPlate / 2 as the
    // last two numbers, so an element's position can be the crossing point itself.
    const float cx = x0 + kPlate / 2.0f;
    const float cy = y0 + kPlate / 2.0f;
    if (look == 2)
        Disc(c, cx, cy, 27.0f, Hex(0xfff0b0, 0.9f));
    Disc(c, cx, cy, 24.0f, Hex(0x2a3a2a));
    Disc(c, cx, cy, 20.0f, look == 1 ? Hex(0x5a6a5a) : Hex(0x70b070));
}

// The sign: 1 right, 2 down, 3 left, 4 up, 5 the goal.
void LabyrinthSign(Canvas& c, float x0, float y0, int sign)
{
    const float cx = x0 + kSign / 2.0f;
    const float cy = y0 + kSign / 2.0f;
    Box(c, x0 + 2, y0 + 2, x0 + kSign - 2, y0 + kSign - 2, 8, Hex(0x6a4a2a));
    Box(c, x0 + 6, y0 + 6, x0 + kSign - 6, y0 + kSign - 6, 6, Hex(0xe8d8b0));
    // The goal has a round mark without a direction, so it leaves before the arrow is turned.
    if (sign == 5) {
        Disc(c, cx, cy, 14.0f, Hex(0xe0b030));
        return;
    }
    // Right, turned a quarter at a time.
    std::vector<Pt> shape;
    const std::pair<float, float> right[] = {{18, 0}, {2, -14}, {2, -6}, {-16, -6}, {-16, 6}, {2, 6}, {2, 14}};
    // The pair is taken by copy, so turning x and y leaves the arrow's table as it is for the next
    // call.
    for (auto [x, y] : right) {
        // One pass maps (x, y) to (-y, x), and a sign gets sign - 1 passes. As y grows downwards,
        // the tip (18, 0) becomes (0, 18), pointing down, for sign 2; then (-18, 0), left, for 3;
        // and (0, -18), up, for 4. The old x is kept in t because y needs it after x has been
        // overwritten.
        for (int k = 1; k < sign; ++k) {
            const float t = x;
            x = -y;
            y = t;
        }
        shape.push_back({cx + x, cy + y});
    }
    FillPolygon(c, shape, Hex(0x3a2a1a));
}

// The route is held in the table way, from which the points take their next place and sign. The
// traveller's start, first step and goal are written separately as places, so a new route means
// changing those as well.
bool WriteLabyrinth(const std::filesystem::path& folder)
{
    const std::string game = "labyrinth_gallery";
    // The centre of a crossing point in board pixels: columns at 136, 256 and 376, rows at 72, 192
    // and 312. Painting and elements both go through it, which keeps the plates on their paths.
    const auto place = [](int col, int row) { return std::make_pair(136.0f + 120.0f * col, 72.0f + 120.0f * row); };
    Canvas picture(512, 384 + kSign + 40);
    // The paths between neighbours.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const auto [x, y] = place(col, row);
            // Each point draws its path to the right and its path down, so a path between two
            // neighbours is painted once. The last column and row have no such neighbour. Paths
            // off the way are drawn too, as the board shows the whole net.
            if (col < 2)
                Line(picture, x, y, place(col + 1, row).first, y, 6.0f, Hex(0x8a7a5a));
            if (row < 2)
                Line(picture, x, y, x, place(col, row + 1).second, 6.0f, Hex(0x8a7a5a));
        }
    const auto [gx, gy] = place(2, 2);
    Ring(picture, gx, gy, 30.0f, 4.0f, Hex(0xe0b030));
    const int looksY = 384;
    for (int look = 1; look <= 3; ++look)
        LabyrinthPlate(picture, static_cast<float>((look - 1) * kPlate), static_cast<float>(looksY), look);
    // Signs start at x 3 * 56 = 168, right after the plates; sign 5 lies at 168 + 4 * 64 = 424 and
    // ends at 488.
    for (int sign = 1; sign <= 5; ++sign)
        LabyrinthSign(picture, static_cast<float>(3 * kPlate + (sign - 1) * kSign), static_cast<float>(looksY), sign);
    // The traveller: resting, walking.
    for (int look = 0; look < 2; ++look) {
        // The two traveller looks stand in tiles of 40 below the signs, with centres at x 20 and
        // 60. The discs have radius 15, so they stay inside the tiles cut out below.
        const float cx = 20.0f + 40.0f * look;
        Disc(picture, cx, looksY + kSign + 20.0f, 15.0f, Hex(0x202020));
        Disc(picture, cx, looksY + kSign + 20.0f, 12.0f, look ? Hex(0xf08030) : Hex(0xc05020));
    }
    std::string res = Sprite(game, "spt_labyrinth_board", 0, 0, 512, 384, 0, 0);
    for (int look = 1; look <= 3; ++look)
        res += Sprite(game, "spt_labyrinth_point_" + std::to_string(look), (look - 1) * kPlate, looksY, kPlate, kPlate,
                      kPlate / 2, kPlate / 2);
    for (int sign = 1; sign <= 5; ++sign)
        res += Sprite(game, "spt_labyrinth_sign_" + std::to_string(sign), 3 * kPlate + (sign - 1) * kSign, looksY, kSign,
                      kSign, kSign / 2, kSign / 2);
    for (int look = 0; look < 2; ++look)
        res += Sprite(game, std::string("spt_labyrinth_traveller_") + (look ? "walking" : "resting"),
                      40 * look, looksY + kSign, 40, 40, 20, 20);

    // The way, and the sign shown on each of its points (1 right, 2 down, 3 left, 4 up, 5 goal).
    const int way[][3] = {{0, 0, 1}, {1, 0, 2}, {1, 1, 3}, {0, 1, 2}, {0, 2, 1}, {1, 2, 1}, {2, 2, 5}};
    constexpr int steps = sizeof way / sizeof way[0];
    const auto [sx, sy] = place(0, 0);
    // The first place the traveller must reach, the same point as the second row of way.
    const auto [nx, ny] = place(1, 0);
    std::string elements = Element(1, 0, States({"spt_labyrinth_board"}), 0, 0, "");
    // Entries 0 to 2 are the resting look and entry 3 is the walking one. need_position holds the
    // goal's centre in pixels, and icon_position the centre of the first step.
    elements += Element(2, 200,
                        States({"spt_labyrinth_traveller_resting", "spt_labyrinth_traveller_resting",
                                "spt_labyrinth_traveller_resting", "spt_labyrinth_traveller_walking"}),
                        sx, sy,
                        Point("need_position", gx, gy) + Point("icon_position", nx, ny) + Text("dialog", "WrongDialog") +
                            Text("user_sound2", "snd_hover"));
    // After the repeated first entry the index equals the sign number, the same 1 to 5 that the
    // points write as need_state. Reordering the list would make the points call up wrong signs.
    elements += Element(3, 300,
                        States({"spt_labyrinth_sign_1", "spt_labyrinth_sign_1", "spt_labyrinth_sign_2",
                                "spt_labyrinth_sign_3", "spt_labyrinth_sign_4", "spt_labyrinth_sign_5"}),
                        456, 44, "");
    // Ids run from 10 row by row, so a point's id is 10 + col + 3 * row, up to 18 for the goal.
    // They stay clear of 1, 2 and 3, used above.
    int id = 10;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Off the way a point names itself and signs the goal: any step from it is wrong.
            std::pair<float, float> next = place(col, row);
            int sign = 5;
            // Looks the point up in the way. For (1, 1) it finds k = 2, so next is place(0, 1) =
            // (136, 192) and the sign is 3. The last row has nothing after it and names its own
            // place. The loop does not stop at a match, so a point listed twice would keep its
            // later row.
            for (int k = 0; k < steps; ++k)
                if (way[k][0] == col && way[k][1] == row) {
                    next = k + 1 < steps ? place(way[k + 1][0], way[k + 1][1]) : place(col, row);
                    sign = way[k][2];
                }
            const auto [x, y] = place(col, row);
            elements += Element(id++, 100,
                                States({"spt_labyrinth_point_1", "spt_labyrinth_point_1", "spt_labyrinth_point_2",
                                        "spt_labyrinth_point_3"}),
                                x, y,
                                Point("need_position", next.first, next.second) + Tag("need_state", sign) +
                                    Text("press_sound", "snd_click") + Text("cursor", "spt_cursor_hand"));
        }
    const std::string head = "    " + Tag("max_count", 130) + "<step>1.2</step>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's signposted labyrinth: nine crossing points (mutex 100, each naming "
                                         "the next place and the sign shown there), the traveller (200, its goal in "
                                         "need_position, its first required place in icon_position) and the sign (300)",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's signposted labyrinth: the board, the points (out of reach, under the pointer, in "
                     "reach), the signs (right, down, left, up, goal) and the traveller (resting, walking)",
                     res, desc);
}

// Nine node looks fill one texture row, 9 * 48 = 432 pixels. The links and the star lie in the
// next row at x 0, 64 and 96, fixed numbers that fit a link of 56 by 10: a longer link than 64
// would run into the one standing beside it.
constexpr int kNode = 48;
constexpr int kLinkLong = 56;
constexpr int kLinkThick = 10;
constexpr int kStar = 32;

// A node: 1 normal, 2 a possible step, 3 visited; its rim in its pair's colour.
void NodeLook(Canvas& c, float x0, float y0, int look, Rgba rim)
{
    const float cx = x0 + kNode / 2.0f;
    const float cy = y0 + kNode / 2.0f;
    // The discs are stacked from the largest down: a halo of 23 for a possible step, the rim of 20
    // and the middle of 15. That leaves a coloured rim 5 wide in all three looks, so a pair can be
    // told apart in any of them.
    if (look == 2)
        Disc(c, cx, cy, 23.0f, Hex(0xfff080));
    Disc(c, cx, cy, 20.0f, rim);
    Disc(c, cx, cy, 15.0f, look == 3 ? Hex(0xf0e0a0) : Hex(0x4a4a5a));
}

// Nodes and links refer to each other by id, so the numbering matters as much as the drawing:
// nodes take 1 to 12, links 40 to 56, stars 90 to 92 and the board 100. A larger net has to keep
// these ranges apart.
bool WriteNodes(const std::filesystem::path& folder)
{
    const std::string game = "nodes_gallery";
    const int columns = 4, rows = 3;
    const auto place = [](int col, int row) { return std::make_pair(91.0f + 110.0f * col, 82.0f + 110.0f * row); };
    Canvas picture(512, 384 + kNode + kLinkLong);
    Box(picture, 50, 40, 462, 344, 16, Hex(0x2a3040));
    // Faint grooves where the links may show.
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col) {
            const auto [x, y] = place(col, row);
            if (col + 1 < columns)
                Line(picture, x, y, place(col + 1, row).first, y, 3.0f, Hex(0x3a4050));
            if (row + 1 < rows)
                Line(picture, x, y, x, place(col, row + 1).second, 3.0f, Hex(0x3a4050));
        }
    const int looksY = 384;
    const Rgba rims[] = {Hex(0x8a8a9a), Hex(0xc03028), Hex(0x3050c0)};
    const char* kinds[] = {"plain", "red", "blue"};
    std::string res = Sprite(game, "spt_nodes_board", 0, 0, 512, 384, 0, 0);
    for (int k = 0; k < 3; ++k)
        for (int look = 1; look <= 3; ++look) {
            // Three looks for each kind, side by side: blue is k = 2, so its third look is tile 8,
            // at x 8 * 48 = 384. The colours in rims and the names in kinds are matched by the
            // same index.
            const int x = (k * 3 + look - 1) * kNode;
            NodeLook(picture, static_cast<float>(x), static_cast<float>(looksY), look, rims[k]);
            res += Sprite(game, "spt_nodes_" + std::string(kinds[k]) + "_" + std::to_string(look), x, looksY, kNode, kNode,
                          kNode / 2, kNode / 2);
        }
    // The links, across and down, and the star, in a row of their own.
    const int ly = looksY + kNode;
    Box(picture, 0, static_cast<float>(ly), kLinkLong, static_cast<float>(ly + kLinkThick), 4, Hex(0xf0d070));
    Box(picture, 64, static_cast<float>(ly), 64 + kLinkThick, static_cast<float>(ly + kLinkLong), 4, Hex(0xf0d070));
    res += Sprite(game, "spt_nodes_link_across", 0, ly, kLinkLong, kLinkThick, kLinkLong / 2, kLinkThick / 2);
    res += Sprite(game, "spt_nodes_link_down", 64, ly, kLinkThick, kLinkLong, kLinkThick / 2, kLinkLong / 2);
    const float starX = 96.0f + kStar / 2.0f, starY = static_cast<float>(ly) + kStar / 2.0f;
    FillPolygon(picture,
                {{starX, starY - 15}, {starX + 4, starY - 5}, {starX + 15, starY - 5}, {starX + 6, starY + 2},
                 {starX + 9, starY + 14}, {starX, starY + 7}, {starX - 9, starY + 14}, {starX - 6, starY + 2},
                 {starX - 15, starY - 5}, {starX - 4, starY - 5}},
                Hex(0xffe060));
    res += Sprite(game, "spt_nodes_star", 96, ly, kStar, kStar, kStar / 2, kStar / 2);

    // Entry 0 repeats the normal look, so entries 1, 2 and 3 are normal, possible step and
    // visited, in step with the look numbers of NodeLook.
    const auto looks = [](const std::string& kind) {
        const std::string n = "spt_nodes_" + kind;
        return States({n + "_1", n + "_1", n + "_2", n + "_3"});
    };
    // Numbers the nodes from 1, row by row: (3, 0) is 4, (0, 2) is 9 and (3, 2) is 12. The links
    // and the nodes both use it, so a link's two ids belong to the nodes it lies between.
    const auto nodeId = [&](int col, int row) { return 1 + col + row * columns; };
    std::string elements = Element(100, 0, States({"spt_nodes_board"}), 0, 0, "");
    int linkId = 40;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col) {
            const auto [x, y] = place(col, row);
            // The link's centre is 55 away, half the spacing of 110. Being 56 long it covers 27 to
            // 83 of that distance and so clears the discs, which reach 23 at most from either end.
            // need_position carries two node ids here, not a point in pixels.
            if (col + 1 < columns)
                elements += Element(linkId++, 300, States({"spt_nodes_link_across", "spt_nodes_link_across"}), x + 55.0f, y,
                                    Point("need_position", static_cast<float>(nodeId(col, row)),
                                          static_cast<float>(nodeId(col + 1, row))) +
                                        Tag("first_state", 1));
            // The same for the neighbour below, whose id is larger by 4. For node 1 the two links
            // are 40, to node 2, and 41, to node 5.
            if (row + 1 < rows)
                elements += Element(linkId++, 300, States({"spt_nodes_link_down", "spt_nodes_link_down"}), x, y + 55.0f,
                                    Point("need_position", static_cast<float>(nodeId(col, row)),
                                          static_cast<float>(nodeId(col, row + 1))) +
                                        Tag("first_state", 1));
        }
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col) {
            // The four corners are the ends of the pairs; the side nodes of the middle row are
            // left plain by the row test. pair gives 2 for the middle row as well, but it is read
            // just where paired holds.
            const bool end = col == 0 || col == columns - 1;
            const bool paired = end && row != 1;
            const int pair = row == 0 ? 1 : 2;
            const auto [x, y] = place(col, row);
            std::string more = Text("press_sound", "snd_click") + Text("cursor", "spt_cursor_hand");
            if (paired)
                more += Tag("need_state", pair);
            // The blue end at the bottom right, node 12, lists the stars by id. The ids must match
            // the 90 + s given to the stars below, and their order is the order in this list.
            if (paired && pair == 2 && col == columns - 1)
                more += Text("icon_spt", "90|91|92");
            elements += Element(nodeId(col, row), paired ? 100 : 200, looks(paired ? kinds[pair] : "plain"), x, y, more);
        }
    // Stars are centred at x 200, 256 and 312, the middle of the board's width being 256. At y 364
    // with a size of 32 they start at 348, just under the panel, which ends at 344.
    for (int s = 0; s < 3; ++s)
        elements += Element(90 + s, 600, States({"spt_nodes_star", "spt_nodes_star"}), 200.0f + 56.0f * s, 364.0f,
                            Tag("first_state", 1));
    const std::string head = "    <type_no_demo>1</type_no_demo>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's node maze: twelve nodes (ids 1-12; the red pair and the blue pair "
                                         "of starts, mutex 100 by need_state, the rest plain, 200), a link (300, the ids it "
                                         "joins in need_position, hidden first) between every two neighbours, three stars "
                                         "(600) that the blue end reveals",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's node maze: the board, the nodes (plain, red, blue; normal, a possible step, visited), "
                     "the links and the star",
                     res, desc);
}

// Ring looks are packed eight to a texture row, 8 * 56 = 448 pixels, and the tokens use tiles of
// the same size in the third row.
constexpr int kRing = 56;
// The length of a connector. With rings 90 apart, a bar of 34 in the middle leaves 28 to either
// centre, enough room for the ring and its halo.
constexpr int kBar = 34;

// A ring: page 1 grey, 2 gold, 3 blue; look 1 normal, 2 a free neighbour, 3 a path's head, 4
// the selected head.
void BalanceRing(Canvas& c, float x0, float y0, Rgba colour, int look)
{
    const float cx = x0 + kRing / 2.0f;
    const float cy = y0 + kRing / 2.0f;
    // The halo is a separate ring outside the coloured one, pale yellow for a free neighbour and
    // white for the selected head. A head that is not selected has no halo and shows by its
    // thicker ring alone, 6 instead of 4.
    if (look == 2 || look == 4)
        Ring(c, cx, cy, 25.0f, 3.0f, look == 4 ? Hex(0xffffff) : Hex(0xfff080));
    Ring(c, cx, cy, 19.0f, look >= 3 ? 6.0f : 4.0f, colour);
}

// Positions, ids and weights are read by the same row and column, and the dots come from the same
// table as the angles tags, so the board shows the weights the description gives.
bool WriteBalance(const std::filesystem::path& folder)
{
    const std::string game = "balance_gallery";
    const auto place = [](int col, int row) { return std::make_pair(150.0f + 90.0f * col, 70.0f + 90.0f * row); };
    // Ids and weights by row: 105 and 107 begin the two paths.
    const int ids[3][4] = {{105, 101, 102, 103}, {104, 106, 108, 109}, {107, 110, 111, 112}};
    // The weights add up to 46, so with 20 on each side the ring left out must weigh 6, and 104 is
    // the one that does. Blue can take 105, 101, 102, 103, 109: 3 + 4 + 5 + 4 + 4 = 20. Gold can
    // take 107, 110, 106, 108, 112, 111: 3 + 3 + 3 + 4 + 3 + 4 = 20. Changing one weight or moving
    // an id can leave the game without an answer.
    const int weights[3][4] = {{3, 4, 5, 4}, {6, 3, 4, 4}, {3, 3, 4, 3}};
    Canvas picture(512, 384 + 3 * kRing);
    Box(picture, 20, 20, 492, 300, 16, Hex(0x30283a));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            const auto [x, y] = place(col, row);
            Disc(picture, x, y, 15.0f, Hex(0x463c52));
            const int w = weights[row][col];
            // Spreads w dots evenly on a circle of radius 8; three dots stand 120 degrees apart.
            // They reach 10.5 from the centre, inside the hollow of the ring drawn over them. The
            // weight must stay above zero for the division, though a zero would skip the loop.
            for (int d = 0; d < w; ++d) {
                const float a = 6.2831853f * static_cast<float>(d) / static_cast<float>(w);
                Disc(picture, x + 8.0f * std::cos(a), y + 8.0f * std::sin(a), 2.5f, Hex(0xe8e0f0));
            }
        }
    const int looksY = 384;
    const Rgba pages[] = {Hex(0x8a8a9a), Hex(0xe0b030), Hex(0x3a70e0)};
    std::string res = Sprite(game, "spt_balance_board", 0, 0, 512, 384, 0, 0);
    for (int page = 1; page <= 3; ++page)
        for (int look = 1; look <= 4; ++look) {
            // Counts looks through the pages, then wraps after eight. Page 3, look 2 gives i = 9,
            // so it lies at x 56 in the second row, y 384 + 56 = 440.
            const int i = (page - 1) * 4 + look - 1;
            const int x = (i % 8) * kRing;
            const int y = looksY + (i / 8) * kRing;
            BalanceRing(picture, static_cast<float>(x), static_cast<float>(y), pages[page - 1], look);
            res += Sprite(game, "spt_balance_ring_" + std::to_string(page) + "_" + std::to_string(look), x, y, kRing, kRing,
                          kRing / 2, kRing / 2);
        }
    // The row under the rings: the tokens (gold, blue; idle, selected), the connector bars
    // (grey, gold, blue; across, down, slanting), the beam and a pan.
    const int ty = looksY + 2 * kRing;
    // Tokens have two colours but are named by page number: t = 0 is gold, page 2, and t = 1 is
    // blue, page 3. Hence t + 2 in the name and t + 1 in pages, which counts from 0.
    for (int t = 0; t < 2; ++t)
        for (int look = 1; look <= 2; ++look) {
            const float x = static_cast<float>((t * 2 + look - 1) * kRing);
            if (look == 2)
                Disc(picture, x + kRing / 2.0f, ty + kRing / 2.0f, 24.0f, Hex(0xffffff, 0.8f));
            Disc(picture, x + kRing / 2.0f, ty + kRing / 2.0f, 20.0f, pages[t + 1]);
            res += Sprite(game, "spt_balance_token_" + std::to_string(t + 2) + "_" + std::to_string(look),
                          static_cast<int>(x), ty, kRing, kRing, kRing / 2, kRing / 2);
        }
    // One group of three bars per colour, 36 apart from x 224. The across bar takes the top 6
    // pixels, the down bar the left 6, and the slanting line the square right of the one and below
    // the other, so no sprite cuts into its neighbour.
    for (int page = 1; page <= 3; ++page) {
        const float x = static_cast<float>(4 * kRing + (page - 1) * 36);
        Box(picture, x, static_cast<float>(ty), x + kBar, static_cast<float>(ty) + 6, 2, pages[page - 1]);
        Box(picture, x, static_cast<float>(ty) + 8, x + 6, static_cast<float>(ty) + 8 + kBar, 2, pages[page - 1]);
        Line(picture, x + 10, static_cast<float>(ty) + 12, x + 30, static_cast<float>(ty) + 32, 3.0f, pages[page - 1]);
        res += Sprite(game, "spt_balance_across_" + std::to_string(page), static_cast<int>(x), ty, kBar, 6, kBar / 2, 3);
        res += Sprite(game, "spt_balance_down_" + std::to_string(page), static_cast<int>(x), ty + 8, 6, kBar, 3, kBar / 2);
        res += Sprite(game, "spt_balance_slant_" + std::to_string(page), static_cast<int>(x) + 6, ty + 8, 30, 30, 15, 15);
    }
    // The beam lies at y 540 to 548, below the bars, which end at 538; the pan starts at x 340, to
    // the right of the last slanting tile, which ends at 332. Moving either can put it into
    // another sprite's rectangle.
    Box(picture, 300, static_cast<float>(ty) + 44, 500, static_cast<float>(ty) + 52, 3, Hex(0xb08850));
    res += Sprite(game, "spt_balance_beam", 300, ty + 44, 200, 8, 100, 4);
    Box(picture, 340, static_cast<float>(ty) + 14, 400, static_cast<float>(ty) + 26, 5, Hex(0x9a7848));
    res += Sprite(game, "spt_balance_pan", 340, ty + 14, 60, 12, 30, 6);

    // Lists the looks page by page after one repeated entry, so page p, look l has index (p - 1) *
    // looks + l. For rings with four looks, blue as a free neighbour is 2 * 4 + 2 = 10. The
    // sequence tag on the element must equal looks for this to hold.
    const auto pagesOf = [](const std::string& name, int looks) {
        std::vector<std::string> list = {name + "_1_1"};
        for (int page = 1; page <= 3; ++page)
            for (int look = 1; look <= looks; ++look)
                list.push_back(name + "_" + std::to_string(page) + "_" + std::to_string(look));
        return States(list);
    };
    std::string elements = Element(1, 0, States({"spt_balance_board"}), 0, 0, "");
    int connector = 201;
    // A connector has one look for each colour, so its sequence is 1 and its index is the page
    // number: 1 grey, 2 gold, 3 blue.
    const auto bar = [&](const std::string& kind, float x, float y, int id) {
        std::vector<std::string> list = {"spt_balance_" + kind + "_1"};
        for (int page = 1; page <= 3; ++page)
            list.push_back("spt_balance_" + kind + "_" + std::to_string(page));
        return Element(id, 200, States(list), x, y, Tag("sequence", 1));
    };
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            const auto [x, y] = place(col, row);
            // Bars sit halfway between neighbours, 45 from either. The net has 9 across and 8
            // down, so ids run from 201 to 217; the two bars from the tokens then take 218 and
            // 219.
            if (col + 1 < 4)
                elements += bar("across", x + 45.0f, y, connector++);
            if (row + 1 < 3)
                elements += bar("down", x, y + 45.0f, connector++);
        }
    // The tokens' first steps, and the one slanting step the gold path takes (falling: id 240).
    elements += bar("across", 105.0f, place(0, 0).second, connector++);
    elements += bar("across", 105.0f, place(0, 2).second, connector++);
    // Lies between ring 108 at (330, 160) and ring 112 at (420, 250), centred at (375, 205). Its
    // id is fixed, so the running counter must stay below 240.
    elements += bar("slant", place(2, 1).first + 45.0f, place(2, 1).second + 45.0f, 240);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            const auto [x, y] = place(col, row);
            elements += Element(ids[row][col], 100, pagesOf("spt_balance_ring", 4), x, y,
                                Tag("angles", weights[row][col]) + Tag("sequence", 4) + Text("press_sound", "snd_click") +
                                    Text("cursor", "spt_cursor_hand"));
        }
    // A token keeps its colour, so its two looks are repeated for all three pages; this gives the
    // list the same page layout as the rings, with a sequence of 2. brush holds the colour's page
    // number, 2 for gold and 3 for blue, which also picks the sprite.
    const auto token = [&](int id, int colour, std::pair<float, float> at) {
        std::vector<std::string> list = {"spt_balance_token_" + std::to_string(colour) + "_1"};
        for (int page = 1; page <= 3; ++page)
            for (int look = 1; look <= 2; ++look)
                list.push_back("spt_balance_token_" + std::to_string(colour) + "_" + std::to_string(look));
        return Element(id, 10, States(list), at.first, at.second,
                       Tag("brush", colour) + Tag("sequence", 2) + Text("press_sound", "snd_click") +
                           Text("cursor", "spt_cursor_hand"));
    };
    elements += token(12, 3, {60.0f, place(0, 0).second});
    elements += token(11, 2, {60.0f, place(0, 2).second});
    elements += Element(301, 50, States({"spt_balance_beam", "spt_balance_beam"}), 256, 330,
                        "<rotate>0.01</rotate>" + Tag("need_delta_first_angle", 2) + Text("press_sound", "snd_hover"));
    // The pans hang 80 to either side of the beam's centre at 256. The beam is 200 long and
    // reaches 156 to 356, so both are within its ends, 20 below it.
    elements += Element(302, 50, States({"spt_balance_pan", "spt_balance_pan"}), 176, 350, "<speed>0.3</speed>");
    elements += Element(303, 50, States({"spt_balance_pan", "spt_balance_pan"}), 336, 350, "<speed>0.3</speed>");
    const std::string head = "    <divide_max_lim>100</divide_max_lim><divide_min_lim>100</divide_min_lim>\n"
                             "    <steam_def_anim>main</steam_def_anim><steam_right_anim>main</steam_right_anim>\n    " +
                             Point("steam_position", 300, 500) + Point("fire_position", 700, 500) + "<step>10</step>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's balance: twelve weighed nodes (mutex 100, weight in angles, looks in "
                                         "pages of four), the blue token (12, first onto 105) and the gold one (11, first "
                                         "onto 107), connectors (200) between neighbours, the beam (301) and its pans (302, "
                                         "303)",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's balance: the board with the weights, the rings (grey, gold, blue; normal, a free "
                     "neighbour, a head, the selected head), the tokens, the connectors, the beam and a pan",
                     res, desc);
}

} // namespace

bool WriteNetPathsGames(const std::filesystem::path& folder)
{
    // The results are stored before they are joined, and WriteBalance comes first in the return.
    // With the calls chained by && directly, a failure would skip the games after it; this way all
    // four are attempted, and the result is true if all of them succeed.
    const bool gather = WriteGather(folder);
    const bool labyrinth = WriteLabyrinth(folder);
    const bool nodes = WriteNodes(folder);
    return WriteBalance(folder) && gather && labyrinth && nodes;
}
