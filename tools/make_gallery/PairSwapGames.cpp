// The gallery's linked-pair swap, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): its description (root "TWordsDesc"), resource script and one picture
// of its looks.
// - pair_swap_gallery: six coloured tiles on two rows of three slots, each slot framed in the
//   colour of the tile it wants. Two neighbouring tiles (at most one slot apart, "step") trade
//   places; a lamp beside each row lights while the row's tiles are all home.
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

constexpr int kWidth = 512;
constexpr int kHeight = 384;
constexpr int kTile = 96;
constexpr int kSlot = 112;
constexpr int kLamp = 32;
constexpr float kLeft = 156.0f;
constexpr float kTop = 127.0f;
constexpr float kDx = 120.0f;
constexpr float kDy = 130.0f;

const std::uint32_t kColours[6] = {0xd04848, 0xe09830, 0xd8c840, 0x58b058, 0x4878d0, 0x9058c8};
// The tile standing on each slot at the start; tile k belongs on slot k.
const int kStart[6] = {4, 0, 2, 5, 1, 3};

float SlotX(int k) { return kLeft + kDx * static_cast<float>(k % 3); }
float SlotY(int k) { return kTop + kDy * static_cast<float>(k / 3); }

// A tile of colour `colour` in look `look` (1 idle, 2 under the pointer, 3 picked, 4 home).
void TileLook(Canvas& c, float x0, float y0, int colour, int look)
{
    if (look == 3)
        Box(c, x0, y0, x0 + kTile, y0 + kTile, 14, Hex(0xffe060));
    const float inset = look == 3 ? 6.0f : 3.0f;
    Box(c, x0 + inset, y0 + inset, x0 + kTile - inset, y0 + kTile - inset, 12, Hex(0x161210));
    const Rgba body = Hex(kColours[colour]);
    Box(c, x0 + inset + 4, y0 + inset + 4, x0 + kTile - inset - 4, y0 + kTile - inset - 4, 10,
        look == 2 ? Shade(body, 1.25f) : body);
    Disc(c, x0 + 30, y0 + 28, 10, Hex(0xffffff, 0.3f));
    if (look == 4) {
        // A white check: home.
        Line(c, x0 + 32, y0 + 50, x0 + 44, y0 + 64, 5, Hex(0xf8f8f0));
        Line(c, x0 + 44, y0 + 64, x0 + 68, y0 + 36, 5, Hex(0xf8f8f0));
    }
}

std::string TileName(int colour, int look)
{
    return "spt_pairs_tile_" + std::to_string(colour) + "_" + std::to_string(look);
}

} // namespace

bool WritePairSwapGames(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_pair_swap";
    const std::string game = "pair_swap_gallery";
    const int tilesY = kHeight;
    const int lampsY = kHeight + 6 * kTile;
    Canvas picture(kWidth, lampsY + kLamp);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x26222a));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x36313c));
    // Each slot framed in the colour of the tile it wants.
    for (int k = 0; k < 6; ++k) {
        const float x = SlotX(k);
        const float y = SlotY(k);
        Box(picture, x - kSlot / 2.0f, y - kSlot / 2.0f, x + kSlot / 2.0f, y + kSlot / 2.0f, 14, Hex(kColours[k]));
        Box(picture, x - kSlot / 2.0f + 6, y - kSlot / 2.0f + 6, x + kSlot / 2.0f - 6, y + kSlot / 2.0f - 6, 10, Hex(0x1c1820));
    }
    std::string res = Sprite(game, "spt_pairs_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int colour = 0; colour < 6; ++colour)
        for (int look = 1; look <= 4; ++look) {
            const int x = (look - 1) * kTile;
            const int y = tilesY + colour * kTile;
            TileLook(picture, static_cast<float>(x), static_cast<float>(y), colour, look);
            res += Sprite(game, TileName(colour, look), x, y, kTile, kTile, kTile / 2, kTile / 2);
        }
    for (int lit = 0; lit < 2; ++lit) {
        const float cx = lit * kLamp + kLamp / 2.0f;
        const float cy = lampsY + kLamp / 2.0f;
        Disc(picture, cx, cy, 14, Hex(0x100e0c));
        Disc(picture, cx, cy, 11, lit ? Hex(0xfff070) : Hex(0x4a4436));
        res += Sprite(game, lit ? "spt_pairs_lamp_on" : "spt_pairs_lamp_off", lit * kLamp, lampsY, kLamp, kLamp, kLamp / 2,
                      kLamp / 2);
    }
    std::string elements = Element(90, 0, States({"spt_pairs_back"}), 0, 0, "");
    for (int slot = 0; slot < 6; ++slot) {
        const int colour = kStart[slot];
        elements += Element(colour + 1, colour + 1,
                            States({TileName(colour, 1), TileName(colour, 1), TileName(colour, 2), TileName(colour, 3),
                                    TileName(colour, 4)}),
                            SlotX(slot), SlotY(slot),
                            Point("need_position", SlotX(colour), SlotY(colour)) + Tag("speed", 2) +
                                Text("neighbors", "tile") + Text("press_sound", "snd_click") +
                                Text("user_sound1", "snd_hover") + Text("move_sound", "snd_hover") +
                                Text("user_sound2", "snd_click") + Text("cursor", "spt_cursor_hand"));
    }
    // A lamp beside each row, watching its three tiles.
    for (int row = 0; row < 2; ++row) {
        const std::string watched = "<vector_int size=\"3\"><param>" + std::to_string(3 * row + 1) + "</param><param>" +
                                    std::to_string(3 * row + 2) + "</param><param>" + std::to_string(3 * row + 3) +
                                    "</param></vector_int>";
        elements += Element(80 + row, 500, States({"spt_pairs_lamp_off", "spt_pairs_lamp_off", "spt_pairs_lamp_off",
                                                   "spt_pairs_lamp_on"}),
                            54, SlotY(3 * row), watched);
    }
    const std::string head = "    <step>130</step>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(tool,
                                         "The gallery's linked-pair swap: six tiles (mutex 1-6, all linked by their "
                                         "neighbors) on two rows of slots, step the reach of one slot; the lamps "
                                         "(mutex 500) watch each row's tiles",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's linked-pair swap: the board, the tiles and the lamps",
                     res, desc);
}
