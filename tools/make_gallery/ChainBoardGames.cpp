// The gallery's link chain, turning board, two-sided mirrors and pots, written into
// OUT/Data/Maps/Gallery/, in the mini window of 512 x 384 at (256, 160): their descriptions
// (root "TWordsDesc"), resource scripts and one picture of looks each.
// - energy_gallery: a source at the left, two turning pieces and a sink at the right in a row.
//   Each connector's end is painted in the colour of its code (1 red, 2 orange, 3 green, 4 blue);
//   neighbouring codes fit. The first piece wants three turns, the second one.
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

const std::string kTool = "make_gallery_chain_board";
constexpr float kChainPi = 3.14159265f;

constexpr int kChainTile = 80;

std::string Text(const char* tag, const std::string& value)
{
    return std::string("<") + tag + ">" + value + "</" + tag + ">";
}

// A connector: its direction (degrees, clockwise from the right) and code.
using TConnector = std::pair<int, int>;

std::uint32_t CodeColour(int code)
{
    static const std::uint32_t colours[] = {0x808080, 0xd83030, 0xe89030, 0x40b040, 0x3870e0};
    return code >= 0 && code <= 4 ? colours[code] : colours[0];
}

// A tile with a bar to each connector: 1 normal, 2 under the pointer, 3 turning, 4 connected.
void ChainTileLook(Canvas& c, float x0, float y0, const std::vector<TConnector>& connectors, int look)
{
    const float cx = x0 + kChainTile / 2.0f;
    const float cy = y0 + kChainTile / 2.0f;
    if (look == 3)
        Box(c, x0, y0, x0 + kChainTile, y0 + kChainTile, 12.0f, Hex(0xffd860));
    Box(c, x0 + 4, y0 + 4, x0 + kChainTile - 4, y0 + kChainTile - 4, 10.0f, look == 2 ? Hex(0x5a6a84) : Hex(0x3a4458));
    const Rgba bar = look == 4 ? Hex(0x90f0ff) : Hex(0xa08060);
    for (const auto& [direction, code] : connectors)
    {
        const float a = static_cast<float>(direction) * kChainPi / 180.0f;
        const float ex = cx + 32.0f * std::cos(a);
        const float ey = cy + 32.0f * std::sin(a);
        Line(c, cx, cy, ex, ey, 6.0f, bar);
        Disc(c, ex, ey, 7.0f, Hex(CodeColour(code)));
    }
    Disc(c, cx, cy, 10.0f, look == 4 ? Hex(0xe0ffff) : Hex(0x706050));
}

std::string Connectors(const std::vector<TConnector>& connectors)
{
    std::string out = "<Points>";
    for (const auto& [direction, code] : connectors)
        out += Point("eng_vector", static_cast<float>(direction), static_cast<float>(code));
    return out + "</Points>";
}

bool WriteChain(const std::filesystem::path& folder)
{
    const std::string game = "energy_gallery";
    struct TPart
    {
        const char* name;
        int id;
        int mutex;
        std::vector<TConnector> connectors;
        const char* link;
        int firstAngle;
    };
    const TPart parts[] = {
        {"source", 1000, 0, {{0, 1}}, "0|11", 0},
        {"first", 11, 100, {{0, 3}, {180, 2}}, "0|12", 90},
        {"second", 12, 100, {{0, 3}, {180, 4}}, "0|2000", 270},
        {"sink", 2000, 0, {{180, 4}}, "", 0},
    };
    Canvas picture(4 * kChainTile, 4 * kChainTile);
    std::string res;
    std::string elements;
    for (int p = 0; p < 4; ++p)
    {
        const TPart& part = parts[p];
        std::vector<std::string> looks;
        for (int look = 1; look <= 4; ++look)
        {
            ChainTileLook(picture, static_cast<float>((look - 1) * kChainTile), static_cast<float>(p * kChainTile),
                          part.connectors, look);
            const std::string name = "spt_energy_" + std::string(part.name) + "_" + std::to_string(look);
            res += Sprite(game, name, (look - 1) * kChainTile, p * kChainTile, kChainTile, kChainTile, kChainTile / 2,
                          kChainTile / 2);
            looks.push_back(name);
        }
        looks.insert(looks.begin(), looks.front());
        std::string members = Connectors(part.connectors) + Tag("first_angle", part.firstAngle);
        if (*part.link)
            members += "<Animations><action>" + std::string(part.link) + "</action></Animations>";
        if (part.mutex == 100)
            members += "<rotate>90</rotate><speed>4</speed>" + Text("press_sound", "snd_click") +
                       Text("cursor", "spt_cursor_hand");
        elements += Element(part.id, part.mutex, States(looks), 112.0f + 96.0f * static_cast<float>(p), 192.0f, members);
    }
    const std::string head = "    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's link chain: the source (id 1000), two pieces (mutex 100) turning "
                                         "by 90 degrees and the sink (id 2000); links in Animations, connectors in Points",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's link chain: each part at rest, under the pointer, turning and connected", res, desc);
}

} // namespace

bool WriteChainBoardGames(const std::filesystem::path& folder)
{
    return WriteChain(folder);
}
