// The gallery's relief and lever games, written into OUT/Data/Maps/Gallery/, in the mini window
// of 512 x 384 at (256, 160): their descriptions (root "TWordsDesc"), resource scripts and one
// picture of looks each.
// - relief_gallery: a carved sandstone square of 2 x 2 tiles round a sun, each tile turned off
//   its place. The top left tile turns alone; the top right and bottom left share a group (the
//   first turning down, the other up); the bottom right takes the top left along. Each belongs
//   upright (reading 0).
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

const std::string kTool = "make_gallery_relief";
constexpr float kReliefPi = 3.14159265f;
constexpr int kTile = 96;

std::string Text(const char* tag, const std::string& value)
{
    return std::string("<") + tag + ">" + value + "</" + tag + ">";
}

// The relief: sandstone with a groove round each tile, a sun in the middle over all four, and
// a curl in each outer corner, so that a turned tile shows.
void PaintRelief(Canvas& c)
{
    const float side = 2.0f * kTile;
    Box(c, 0.0f, 0.0f, side, side, 3.0f, Hex(0xc8b090));
    const float mid = side / 2.0f;
    for (int ray = 0; ray < 12; ++ray) {
        const float a = static_cast<float>(ray) * kReliefPi / 6.0f + 0.26f;
        Line(c, mid + 46.0f * std::cos(a), mid + 46.0f * std::sin(a), mid + 80.0f * std::cos(a),
             mid + 80.0f * std::sin(a), 4.5f, Hex(0x94744e));
        Line(c, mid + 46.0f * std::cos(a) - 1.5f, mid + 46.0f * std::sin(a) - 1.5f, mid + 78.0f * std::cos(a) - 1.5f,
             mid + 78.0f * std::sin(a) - 1.5f, 2.0f, Hex(0xe8d4b0));
    }
    Disc(c, mid, mid, 42.0f, Hex(0x94744e));
    Disc(c, mid - 2.0f, mid - 2.0f, 36.0f, Hex(0xdcc4a0));
    Disc(c, mid - 14.0f, mid - 8.0f, 5.0f, Hex(0x94744e));
    Disc(c, mid + 12.0f, mid - 8.0f, 5.0f, Hex(0x94744e));
    c.FillColor(mid - 20.0f, mid, mid + 20.0f, mid + 24.0f,
                [=](float x, float y) { return std::fabs(SdCircle(x, y, mid, mid - 2.0f, 18.0f)) - 2.5f + (y < mid + 8.0f ? 40.0f : 0.0f); },
                Hex(0x94744e));
    const float corners[4][2] = {{20.0f, 20.0f}, {side - 20.0f, 20.0f}, {20.0f, side - 20.0f}, {side - 20.0f, side - 20.0f}};
    for (const auto& corner : corners) {
        Ring(c, corner[0], corner[1], 10.0f, 2.5f, Hex(0x94744e));
        Disc(c, corner[0], corner[1], 4.0f, Hex(0x94744e));
    }
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) {
            const float x0 = static_cast<float>(col * kTile), y0 = static_cast<float>(row * kTile);
            c.FillColor(x0, y0, x0 + kTile, y0 + kTile,
                        [=](float x, float y) { return std::fabs(SdRoundBox(x, y, x0 + 2.0f, y0 + 2.0f, x0 + kTile - 2.0f, y0 + kTile - 2.0f, 3.0f)) - 1.5f; },
                        Hex(0x6c5034));
        }
}

bool WriteRelief(const std::filesystem::path& folder)
{
    const std::string game = "relief_gallery";
    Canvas picture(2 * kTile, 2 * kTile);
    PaintRelief(picture);
    std::string res;
    struct TTile {
        int mutex;
        int link;
        bool down;
        int first;
    };
    // Two presses of the bottom right tile turn it and the top left a quarter; two more of the
    // top left bring that one home; two of the shared group bring the top right (down) and the
    // bottom left (up) home.
    const TTile tiles[4] = {{1, 0, false, 180}, {2, 0, true, 90}, {2, 0, false, 270}, {3, 1, false, 270}};
    std::string elements;
    for (int i = 0; i < 4; ++i) {
        const int col = i % 2, row = i / 2;
        const std::string sprite = "spt_relief_tile_" + std::to_string(i + 1);
        res += Sprite(game, sprite, col * kTile, row * kTile, kTile, kTile, kTile / 2, kTile / 2);
        const TTile& t = tiles[i];
        elements += Element(i + 1, t.mutex, States({sprite, sprite}), 208.0f + static_cast<float>(col * kTile),
                            144.0f + static_cast<float>(row * kTile),
                            Tag("need_state", t.link) + Text("rotate", t.down ? "1" : "0") + Tag("first_angle", t.first) +
                                Tag("angles", 0) + Text("user_sound1", "snd_click") + Text("cursor", "spt_cursor_hand"));
    }
    const std::string head = "    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's relief: four tiles of a carved sun (mutex 1 to 3, the fourth "
                                         "linking the first by need_state), each upright at reading 0",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture, "The gallery's relief: a sandstone sun cut into 2 x 2 tiles", res, desc);
}

} // namespace

bool WriteReliefGames(const std::filesystem::path& folder)
{
    return WriteRelief(folder);
}
