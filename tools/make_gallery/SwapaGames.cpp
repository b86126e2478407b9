// The gallery's value, delivery and group swaps, written into OUT/Data/Maps/Gallery/, in the mini
// window of 512 x 384 at (256, 160): their descriptions (root "TWordsDesc"), resource scripts and
// one picture of each game's looks.
// - value_swap_gallery: six gems on a ring of sockets, each socket rimmed in the colour it
//   wants. A press on a gem lights its two neighbours on the ring (its partners); a press on
//   one of them sends both gems flying to each other's socket, fading as they land, and they
//   come back each showing the other's colour.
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

constexpr int kWidth = 512;
constexpr int kHeight = 384;
const std::uint32_t kColours[6] = {0xd04848, 0xe09830, 0xd8c840, 0x58b058, 0x4878d0, 0x9058c8};

// The value swap: six sockets on a ring round the window's middle.
namespace values {
constexpr int kGem = 80;
constexpr int kLooks = 4;
constexpr float kCx = 256.0f;
constexpr float kCy = 196.0f;
constexpr float kRadius = 124.0f;
// The colour each socket's gem shows at the start; socket k wants colour k.
const int kStart[6] = {2, 4, 0, 5, 1, 3};

float SocketX(int k) { return kCx + kRadius * std::cos(static_cast<float>(k) * 1.0471976f - 1.5707964f); }
float SocketY(int k) { return kCy + kRadius * std::sin(static_cast<float>(k) * 1.0471976f - 1.5707964f); }

// A gem of colour `colour` in look `look` (1 idle, 2 under the pointer, 3 picked or a partner).
void GemLook(Canvas& c, float x0, float y0, int colour, int look)
{
    const float cx = x0 + kGem / 2.0f;
    const float cy = y0 + kGem / 2.0f;
    if (look == 3)
        Disc(c, cx, cy, 38, Hex(0xffe060));
    Disc(c, cx, cy, 32, Hex(0x141014));
    const Rgba body = Hex(kColours[colour]);
    Disc(c, cx, cy, 28, look == 2 ? Shade(body, 1.3f) : body);
    Disc(c, cx - 9, cy - 10, 8, Hex(0xffffff, 0.35f));
    Digit(c, cx - 7.0f, cy - 12.0f, 26.0f, colour + 1, Hex(0xfaf4e8));
}

std::string GemName(int colour, int look)
{
    return "spt_values_gem_" + std::to_string(colour) + "_" + std::to_string(look);
}

// Its block of looks: the first never shown, then looks 1 to 3.
std::vector<std::string> Block(int colour)
{
    return {GemName(colour, 1), GemName(colour, 1), GemName(colour, 2), GemName(colour, 3)};
}

bool Write(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_value_swap";
    const std::string game = "value_swap_gallery";
    Canvas picture(kWidth, kHeight + 6 * kGem);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x22262c));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x30363e));
    Ring(picture, kCx, kCy, kRadius, 6, Hex(0x4a525c));
    // Each socket rimmed in the colour it wants.
    for (int k = 0; k < 6; ++k) {
        Disc(picture, SocketX(k), SocketY(k), 46, Hex(kColours[k]));
        Disc(picture, SocketX(k), SocketY(k), 40, Hex(0x1a1c20));
    }
    std::string res = Sprite(game, "spt_values_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int colour = 0; colour < 6; ++colour)
        for (int look = 1; look < kLooks; ++look) {
            const int x = (look - 1) * kGem;
            const int y = kHeight + colour * kGem;
            GemLook(picture, static_cast<float>(x), static_cast<float>(y), colour, look);
            res += Sprite(game, GemName(colour, look), x, y, kGem, kGem, kGem / 2, kGem / 2);
        }
    std::string elements = Element(90, 0, States({"spt_values_back"}), 0, 0, "");
    for (int k = 0; k < 6; ++k) {
        // The working block, then the six colours' blocks.
        std::vector<std::string> looks = Block(kStart[k]);
        for (int colour = 0; colour < 6; ++colour)
            for (const std::string& look : Block(colour))
                looks.push_back(look);
        const std::string partners = "<vector_int size=\"2\"><param>" + std::to_string((k + 5) % 6 + 1) +
                                     "</param><param>" + std::to_string((k + 1) % 6 + 1) + "</param></vector_int>";
        elements += Element(k + 1, k + 1, States(looks), SocketX(k), SocketY(k),
                            Tag("sequence", kLooks) + Tag("paint", kStart[k]) + Tag("need_state", k) + partners +
                                Tag("speed", 1.2f) + Text("press_sound", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    }
    const std::string head = "    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(tool,
                                         "The gallery's value swap: six gems (id and mutex 1-6) on a ring, each "
                                         "showing the colour its paint names from blocks of four looks (sequence); "
                                         "need_state the colour its socket wants, vector_int its two ring "
                                         "neighbours' mutex",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's value swap: the ring and the gems", res, desc);
}
} // namespace values

} // namespace

bool WriteSwapaGames(const std::filesystem::path& folder)
{
    bool ok = values::Write(folder);
    return ok;
}
