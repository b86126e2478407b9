// The gallery's games of pieces walked over nets of cells and nodes, written into
// OUT/Data/Maps/Gallery/, in the mini window of 512 x 384 at (256, 160): their descriptions
// (root "TWordsDesc"), resource scripts and pictures.
// - gather_gallery: a board of four by three cells; the red stone goes to the cell ringed red
//   at the bottom right, the blue one to the cell ringed blue at the bottom left, round the two
//   grey blocks in the middle row. A chosen stone lights the cells it reaches.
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

const std::string kTool = "make_gallery_net_paths";

std::string Text(const char* tag, const std::string& value)
{
    return std::string("<") + tag + ">" + value + "</" + tag + ">";
}

constexpr int kGatherCell = 80;
constexpr int kGatherColumns = 4;
constexpr int kGatherRows = 3;
constexpr float kGatherLeft = 96.0f;
constexpr float kGatherTop = 72.0f;

// A stone filling its cell from the cell's corner: 1 plain, 2 under the pointer, 3 chosen.
void GatherStone(Canvas& c, float x0, float y0, int look, Rgba body)
{
    const float cx = x0 + kGatherCell / 2.0f;
    const float cy = y0 + kGatherCell / 2.0f;
    if (look >= 2)
        Disc(c, cx, cy, 33.0f, look == 3 ? Hex(0xfff080) : Hex(0xffffff, 0.7f));
    Disc(c, cx, cy, 29.0f, Hex(0x202020));
    Disc(c, cx, cy, 25.0f, body);
    Disc(c, cx - 8, cy - 8, 7.0f, Hex(0xffffff, 0.5f));
}

void GatherBlock(Canvas& c, float x0, float y0, int look)
{
    Box(c, x0 + 4, y0 + 4, x0 + kGatherCell - 4, y0 + kGatherCell - 4, 6, look == 2 ? Hex(0xb0b0b0) : Hex(0x505050));
    Box(c, x0 + 10, y0 + 10, x0 + kGatherCell - 10, y0 + kGatherCell - 10, 4, Hex(0x8a8a8a));
}

bool WriteGather(const std::filesystem::path& folder)
{
    const std::string game = "gather_gallery";
    const Rgba red = Hex(0xc03028), blue = Hex(0x3050c0);
    const std::pair<int, int> redGoal = {3, 2}, blueGoal = {0, 2};
    // The board covers the field; the looks stand below it in the texture.
    Canvas picture(512, 384 + 2 * kGatherCell);
    Box(picture, kGatherLeft - 12, kGatherTop - 12, kGatherLeft + kGatherColumns * kGatherCell + 12,
        kGatherTop + kGatherRows * kGatherCell + 12, 14, Hex(0x3a2c1e));
    for (int row = 0; row < kGatherRows; ++row)
        for (int col = 0; col < kGatherColumns; ++col) {
            const float x = kGatherLeft + static_cast<float>(col * kGatherCell);
            const float y = kGatherTop + static_cast<float>(row * kGatherCell);
            Box(picture, x + 3, y + 3, x + kGatherCell - 3, y + kGatherCell - 3, 6, (row + col) % 2 ? Hex(0x8a6e50) : Hex(0x9a7e5e));
            const std::pair<int, int> at = {col, row};
            if (at == redGoal || at == blueGoal)
                Ring(picture, x + kGatherCell / 2.0f, y + kGatherCell / 2.0f, 33.0f, 4.0f, at == redGoal ? red : blue);
        }
    const int looksY = 384;
    const Rgba stones[] = {red, blue};
    for (int s = 0; s < 2; ++s)
        for (int look = 1; look <= 3; ++look)
            GatherStone(picture, static_cast<float>((look - 1) * kGatherCell), static_cast<float>(looksY + s * kGatherCell),
                        look, stones[s]);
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

    const auto looks = [](const std::string& name, int count) {
        std::vector<std::string> list = {name + "_1"};
        for (int look = 1; look <= count; ++look)
            list.push_back(name + "_" + std::to_string(look));
        return States(list);
    };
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

} // namespace

bool WriteNetPathsGames(const std::filesystem::path& folder)
{
    return WriteGather(folder);
}
