// The gallery's two pipe games, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160), their fields at (320, 224): their descriptions (root "TWordsDesc"), resource scripts and one
// picture each of their looks. Tiles of 64 x 64, hot spot in the middle; water is the
// "water_flow" effect, started again while it runs.
// - water_swap_gallery: a spring on the left, four pipe pieces and two basins. The water goes
//   right, down and right again when the pieces stand straight, bent down, bent up-right and
//   straight; they start mixed. Two pieces picked swap their shapes; the bent-up piece fills the
//   upper basin as water runs through it, the last straight piece the lower basin at the end.
// - water_turn_gallery: a spring, a straight piece and two bends, each turned a quarter at a
//   click (the straight one between its two ways), and the trough the water must reach. Each
//   piece shows the water of a hidden carrier under it, which takes the piece's shape; turning a
//   piece restarts that carrier's water.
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

const std::string kTool = "make_gallery_water";
constexpr int kTile = 64;
// Cells of the picture lie this far apart: a pipe's round ends drawn to its tile's edge do not
// reach the next picture.
constexpr int kCell = kTile + 16;
// The field's origin lies this far into the window, so that the layout stands in its middle.
constexpr float kInset = 64.0f;

std::string List(const char* tag, const std::vector<std::string>& entries)
{
    std::string out = std::string("<") + tag + ">";
    for (const std::string& e : entries)
        out += "<action>" + e + "</action>";
    return out + "</" + tag + ">";
}

// The ways a pipe tile opens to.
struct TWays
{
    bool left, right, up, down;
};

// A pipe tile at (x0, y0): a stone ground (lighter under the pointer), the pipe from the middle
// to each open side.
void PipeLook(Canvas& c, float x0, float y0, TWays ways, bool lit)
{
    Box(c, x0 + 2, y0 + 2, x0 + kTile - 2, y0 + kTile - 2, 8.0f, lit ? Hex(0x8a9aa8) : Hex(0x5a6470));
    Box(c, x0 + 6, y0 + 6, x0 + kTile - 6, y0 + kTile - 6, 6.0f, lit ? Hex(0x9aaab8) : Hex(0x6a7480));
    const float cx = x0 + kTile / 2.0f;
    const float cy = y0 + kTile / 2.0f;
    const auto arm = [&](bool open, float ex, float ey) {
        if (!open)
            return;
        Line(c, cx, cy, ex, ey, 11.0f, Hex(0x2a3038));
        Line(c, cx, cy, ex, ey, 8.0f, Hex(0xb07840));
        Line(c, cx, cy, ex, ey, 3.0f, Hex(0xe0b070));
    };
    arm(ways.left, x0, cy);
    arm(ways.right, x0 + kTile, cy);
    arm(ways.up, cx, y0);
    arm(ways.down, cx, y0 + kTile);
    Disc(c, cx, cy, 8.0f, Hex(0xb07840));
}

// A spring: a stone well with a blue eye.
void SpringLook(Canvas& c, float x0, float y0)
{
    Disc(c, x0 + 32, y0 + 32, 28.0f, Hex(0x4a4f58));
    Disc(c, x0 + 32, y0 + 32, 20.0f, Hex(0x2a5aa0));
    Disc(c, x0 + 26, y0 + 26, 6.0f, Hex(0x9ad0ff, 0.8f));
    Line(c, x0 + 32, y0 + 32, x0 + 64, y0 + 32, 8.0f, Hex(0xb07840));
}

// A basin, empty or full, lighter under the pointer.
void BasinLook(Canvas& c, float x0, float y0, bool full, bool lit)
{
    Box(c, x0 + 6, y0 + 10, x0 + 58, y0 + 58, 10.0f, Hex(0x3a2a1c));
    Box(c, x0 + 10, y0 + 14, x0 + 54, y0 + 54, 8.0f, lit ? Hex(0x9a7a5a) : Hex(0x7a5a3a));
    if (full)
        Box(c, x0 + 12, y0 + 24, x0 + 52, y0 + 52, 7.0f, Hex(0x3c8ce8));
}

constexpr TWays kStraight{true, true, false, false};
constexpr TWays kUpright{false, false, true, true};
constexpr TWays kLeftDown{true, false, false, true};
constexpr TWays kLeftUp{true, false, true, false};
constexpr TWays kUpRight{false, true, true, false};
constexpr TWays kRightDown{false, true, false, true};

// Pictures of pipe shapes in a row of the canvas, two looks each (normal, lit); `res` gains
// "spt_NAME_k_1" and "spt_NAME_k_2".
void PaintShapes(Canvas& c, int row, const std::string& game, const std::string& name, const std::vector<TWays>& shapes,
                 std::string& res)
{
    for (size_t k = 0; k < shapes.size(); ++k)
        for (int lit = 0; lit < 2; ++lit) {
            const int x = static_cast<int>((k * 2 + static_cast<size_t>(lit)) * kCell);
            PipeLook(c, static_cast<float>(x), static_cast<float>(row * kCell), shapes[k], lit != 0);
            res += Sprite(game, "spt_" + name + "_" + std::to_string(k + 1) + "_" + std::to_string(lit + 1), x, row * kCell,
                          kTile, kTile, kTile / 2, kTile / 2);
        }
}

// Every variant's looks of a pipe, block by block after the drawn slot.
std::string PipeStates(const std::string& name, int variants)
{
    std::vector<std::string> looks{"spt_" + name + "_1_1"};
    for (int v = 1; v <= variants; ++v)
        for (int s = 1; s <= 2; ++s)
            looks.push_back("spt_" + name + "_" + std::to_string(v) + "_" + std::to_string(s));
    return States(looks);
}

std::string Water(float x, float y)
{
    return "water_flow|" + std::to_string(static_cast<int>(x)) + "|" + std::to_string(static_cast<int>(y));
}

bool WriteSwap(const std::filesystem::path& folder)
{
    const std::string game = "water_swap_gallery";
    Canvas picture(6 * kCell, 2 * kCell);
    std::string res;
    PaintShapes(picture, 0, game, "wswap_pipe", {kStraight, kLeftDown, kUpRight}, res);
    SpringLook(picture, 0, kCell);
    res += Sprite(game, "spt_wswap_spring", 0, kCell, kTile, kTile, kTile / 2, kTile / 2);
    for (int look = 0; look < 3; ++look) {
        const int x = (1 + look) * kCell;
        BasinLook(picture, static_cast<float>(x), kCell, look == 2, look == 1);
        res += Sprite(game, "spt_wswap_basin_" + std::to_string(look + 1), x, kCell, kTile, kTile, kTile / 2, kTile / 2);
    }
    // The pipes at field (x, y): 1 (128, 128), 2 (192, 128), 3 (192, 192), 4 (256, 192); the
    // spring at (64, 128); the upper basin at (256, 112), over pipe 4;
    // the lower basin at (320, 192). Ids: spring 1, pipes 11-14, basins 21 (upper), 22 (lower).
    const std::string pipe = PipeStates("wswap_pipe", 3);
    const std::string sounds = Text("press_sound", "snd_click") + Text("move_sound", "snd_hover") +
                               Text("cursor", "spt_cursor_hand");
    const std::vector<std::string> water{Water(0, 0), Water(0, 8), Water(8, -8)};
    std::string elements = Element(1, 20, States({"spt_wswap_spring", "spt_wswap_spring", "spt_wswap_spring"}), 64, 128,
                                   "<brush>1</brush>" + List("Animations", {Water(16, 0)}) + List("strings", {"1|11|0.4"}));
    struct TPipe
    {
        int id;
        float x, y;
        int brush;
        std::vector<std::string> links;
        std::string need;
    };
    // The way through: 11 straight, 12 bent down, 13 bent up-right, 14 straight; they start as
    // 13's bend, straight, straight and 12's bend.
    const TPipe pipes[] = {
        {11, 128, 128, 3, {"1|12|0.4"}, ""},
        {12, 192, 128, 1, {"2|13|0.4"}, ""},
        {13, 192, 192, 1, {"3|14|0.4"}, Point("need_position", 3, 21)},
        {14, 256, 192, 2, {"1|22|0.3"}, Point("need_position", 1, 22)},
    };
    for (const TPipe& p : pipes)
        elements += Element(p.id, 10, pipe, p.x, p.y,
                            Tag("brush", p.brush) + "<sequence>2</sequence>" + List("Animations", water) +
                                List("strings", p.links) + p.need + sounds);
    const std::string basin = States({"spt_wswap_basin_1", "spt_wswap_basin_1", "spt_wswap_basin_2", "spt_wswap_basin_3"});
    const std::string basinSounds = Text("press_sound", "snd_hover") + Text("move_sound", "snd_game_start");
    elements += Element(21, 30, basin, 256, 112, "<brush>1</brush>" + basinSounds);
    elements += Element(22, 30, basin, 320, 192, "<brush>1</brush>" + basinSounds + List("Animations", {Water(0, -8)}));
    const std::string head = "    <user_sound1>snd_hover</user_sound1>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's swapped pipes: a spring (mutex 20), four pipes (10) of three shapes in "
                                         "brush, swapped two at a time, and two basins (30) filled by need_position",
                                         game, head, elements, 256.0f + kInset, 160.0f + kInset);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's swapped pipes: each shape at rest and lit, the spring and the basin empty, lit and full",
                     res, desc);
}

bool WriteTurn(const std::filesystem::path& folder)
{
    const std::string game = "water_turn_gallery";
    Canvas picture(8 * kCell, 3 * kCell);
    std::string res;
    PaintShapes(picture, 0, game, "wturn_bend", {kLeftDown, kLeftUp, kUpRight, kRightDown}, res);
    PaintShapes(picture, 1, game, "wturn_straight", {kStraight, kUpright}, res);
    SpringLook(picture, 0, 2 * kCell);
    res += Sprite(game, "spt_wturn_spring", 0, 2 * kCell, kTile, kTile, kTile / 2, kTile / 2);
    for (int look = 0; look < 2; ++look) {
        const int x = (1 + look) * kCell;
        BasinLook(picture, static_cast<float>(x), 2 * kCell, look == 1, false);
        res += Sprite(game, "spt_wturn_trough_" + std::to_string(look + 1), x, 2 * kCell, kTile, kTile, kTile / 2, kTile / 2);
    }
    // The spring at (96, 128); the straight piece at (160, 128), between the spring and the first
    // bend at (224, 128), which bends down to the second at (224, 192), which bends right to the
    // trough at (288, 192). Each piece (mutex 100, ids 11-13) has a carrier (mutex 0, ids 31-33,
    // drawn by none) that takes the piece's shape: need_state names each other.
    std::string elements = Element(1, 20, States({"spt_wturn_spring", "spt_wturn_spring", "spt_wturn_spring"}), 96, 128,
                                   "<brush>1</brush>" + List("Animations", {Water(112, 128)}) + List("strings", {"1|31|0.4"}));
    const std::string sounds = Text("press_sound", "snd_click") + Text("cursor", "spt_cursor_hand");
    struct TPiece
    {
        int id, carrier;
        float x, y;
        int brush, variants;
        std::string name;
        std::vector<std::string> links;
    };
    // Right: straight 1 (across), first bend 1 (left-down), second bend 3 (up-right); they start
    // upright, left-up and left-down.
    const TPiece pieces[] = {
        {11, 31, 160, 128, 2, 2, "wturn_straight", {"1|32|0.4"}},
        {12, 32, 224, 128, 2, 4, "wturn_bend", {"1|33|0.4"}},
        {13, 33, 224, 192, 1, 4, "wturn_bend", {"3|41|0.4"}},
    };
    for (const TPiece& p : pieces)
        elements += Element(p.id, 100, PipeStates(p.name, p.variants), p.x, p.y,
                            Tag("brush", p.brush) + "<sequence>2</sequence>" + Tag("max_height", p.variants) +
                                Tag("need_state", p.carrier) + sounds);
    for (const TPiece& p : pieces) {
        std::vector<std::string> water;
        for (int v = 0; v < p.variants; ++v)
            water.push_back(Water(p.x, p.y + static_cast<float>(4 * v)));
        elements += Element(p.carrier, 0, "", p.x, p.y,
                            "<brush>1</brush>" + Tag("need_state", p.id) + List("Animations", water) + List("strings", p.links));
    }
    elements += Element(41, 50, States({"spt_wturn_trough_1", "spt_wturn_trough_1", "spt_wturn_trough_1"}), 288, 192,
                        "<brush>1</brush><need_angle>1</need_angle>" + List("Animations", {Water(288, 184)}));
    const std::string head = "    <user_sound1>snd_hover</user_sound1>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's turned pipes: a spring (mutex 20), three pieces (100) turned through "
                                         "max_height shapes, their carriers (0) by need_state, the trough (50) a target by "
                                         "need_angle 1",
                                         game, head, elements, 256.0f + kInset, 160.0f + kInset);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's turned pipes: each bend and the straight piece at rest and lit, the spring and the trough",
                     res, desc);
}

} // namespace

bool WriteWaterFlowGames(const std::filesystem::path& folder)
{
    return WriteSwap(folder) && WriteTurn(folder);
}
