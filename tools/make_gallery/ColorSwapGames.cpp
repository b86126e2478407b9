// The gallery's colour and state swaps, written into OUT/Data/Maps/Gallery/, in the mini window
// of 512 x 384 at (256, 160): their descriptions (root "TWordsDesc"), resource scripts and one
// picture each of their looks.
// - swap_colors_gallery: eight tiles on two rows, each sitting on a plate of the colour it
//   wants, with a lamp below that lights when the tile shows it. Two releases exchange two
//   tiles' colours; a tile in its colour locks (its look gets a white frame).
// - swap_states_gallery: six tokens showing one to three pips, each over a slot marked with
//   the pips it wants. Two releases exchange two tokens' values; each look comes from a table of
//   value blocks.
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
constexpr int kInset = 10;
constexpr int kTile = 80;
constexpr int kPlate = 96;
constexpr int kLamp = 24;
constexpr int kStates = 4;

void BackLook(Canvas& c, std::uint32_t frame, std::uint32_t inner)
{
    Box(c, kInset, kInset, kWidth - kInset, kHeight - kInset, 16, Hex(frame));
    Box(c, kInset + 8, kInset + 8, kWidth - kInset - 8, kHeight - kInset - 8, 12, Hex(inner));
}

// Colour 0 (grey, the working block's own) and the four colours the tiles take.
const std::uint32_t kColours[5] = {0x707070, 0xc83c3c, 0x3c8ad0, 0x48b050, 0xe0b030};

// A tile of colour `colour` in look `look` (1 idle, 2 under the pointer, 3 picked, 4 locked).
void TileLook(Canvas& c, float x0, float y0, int colour, int look)
{
    const float inset = look == 3 ? 10.0f : 5.0f;
    if (look == 3)
        Box(c, x0, y0, x0 + kTile, y0 + kTile, 12, Hex(0xffd040));
    Box(c, x0 + inset, y0 + inset, x0 + kTile - inset, y0 + kTile - inset, 10, Hex(kColours[colour]));
    if (look == 2)
        Box(c, x0 + 5, y0 + 5, x0 + kTile - 5, y0 + kTile - 5, 10, Hex(0xffffff, 0.3f));
    Disc(c, x0 + 26, y0 + 24, 8, Hex(0xffffff, 0.35f));
    if (look == 4) {
        Box(c, x0 + 2, y0 + 2, x0 + kTile - 2, y0 + 9, 3, Hex(0xf8f8f0));
        Box(c, x0 + 2, y0 + kTile - 9, x0 + kTile - 2, y0 + kTile - 2, 3, Hex(0xf8f8f0));
        Box(c, x0 + 2, y0 + 2, x0 + 9, y0 + kTile - 2, 3, Hex(0xf8f8f0));
        Box(c, x0 + kTile - 9, y0 + 2, x0 + kTile - 2, y0 + kTile - 2, 3, Hex(0xf8f8f0));
    }
}

std::string TileName(int colour, int look)
{
    return "spt_swap_tile_" + std::to_string(colour) + "_" + std::to_string(look);
}

// Tiles on two rows of four: their place, starting colour and wanted colour.
struct TTile
{
    float x;
    float y;
    int first;
    int need;
};
const TTile kTiles[8] = {{106, 110, 2, 1}, {206, 110, 1, 2}, {306, 110, 4, 3}, {406, 110, 3, 4},
                         {106, 250, 1, 4}, {206, 250, 4, 3}, {306, 250, 2, 1}, {406, 250, 3, 2}};

bool WriteColours(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_swap_colors";
    const std::string game = "swap_colors_gallery";
    Canvas picture(kWidth, kHeight + 5 * kTile + kPlate + 8);
    BackLook(picture, 0x24202c, 0x34303e);
    std::string res = Sprite(game, "spt_swap_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int colour = 0; colour <= 4; ++colour)
        for (int look = 1; look <= kStates; ++look) {
            const int x = (look - 1) * kTile;
            const int y = kHeight + colour * kTile;
            TileLook(picture, static_cast<float>(x), static_cast<float>(y), colour, look);
            res += Sprite(game, TileName(colour, look), x, y, kTile, kTile, kTile / 2, kTile / 2);
        }
    const int plateY = kHeight + 5 * kTile;
    for (int colour = 1; colour <= 4; ++colour) {
        const int x = (colour - 1) * kPlate;
        Box(picture, x + 2, plateY + 2, x + kPlate - 2, plateY + kPlate - 2, 14, Hex(0x18161e));
        Box(picture, x + 6, plateY + 6, x + kPlate - 6, plateY + kPlate - 6, 12, Hex(kColours[colour]));
        res += Sprite(game, "spt_swap_plate_" + std::to_string(colour), x, plateY, kPlate, kPlate, kPlate / 2, kPlate / 2);
    }
    for (int lit = 0; lit < 2; ++lit) {
        const int x = 4 * kPlate + lit * kLamp;
        Disc(picture, x + kLamp / 2.0f, plateY + kLamp / 2.0f, 10, Hex(0x101010));
        Disc(picture, x + kLamp / 2.0f, plateY + kLamp / 2.0f, 8, lit ? Hex(0xfff070) : Hex(0x504838));
        res += Sprite(game, lit ? "spt_swap_lamp_on" : "spt_swap_lamp_off", x, plateY, kLamp, kLamp, kLamp / 2, kLamp / 2);
    }
    std::string elements = Element(90, 0, States({"spt_swap_back"}), 0, 0, "");
    for (int k = 0; k < 8; ++k)
        elements += Element(80 + k, 0, States({"spt_swap_plate_" + std::to_string(kTiles[k].need)}), kTiles[k].x,
                            kTiles[k].y, "");
    // Each tile: look 0 drawn, then the working block (colour 0's looks) and the four colours'.
    for (int k = 0; k < 8; ++k) {
        std::vector<std::string> looks = {TileName(0, 1)};
        for (int colour = 0; colour <= 4; ++colour)
            for (int look = 1; look <= kStates; ++look)
                looks.push_back(TileName(colour, look));
        elements += Element(k + 1, 1, States(looks), kTiles[k].x, kTiles[k].y,
                            Tag("sequence", kStates) + Tag("first_state", kTiles[k].first) +
                                Tag("need_state", kTiles[k].need) + Tag("min_length", 11 + k) +
                                Text("press_sound", "snd_click") + Text("user_sound1", "snd_hover") +
                                Text("user_sound3", "snd_game_start") + Text("cursor", "spt_cursor_hand"));
    }
    // The lamps: pieces of their own "mutex", wanting the colour 0 they have, so locked.
    for (int k = 0; k < 8; ++k)
        elements += Element(21 + k, 11 + k, States({"spt_swap_lamp_off", "spt_swap_lamp_off", "spt_swap_lamp_on"}),
                            kTiles[k].x, kTiles[k].y + 60.0f, Tag("sequence", 2));
    const std::string head = "    <gun_default_strings>1</gun_default_strings>\n";
    const std::string desc = Description(tool,
                                         "The gallery's colour swap: eight tiles (mutex 1) on plates of the colour each "
                                         "wants, four colours in blocks of four looks after the working block; the lamps "
                                         "(mutex 11-18) light for their tile; lock mode",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's colour swap: the board, the tiles' looks, plates and lamps",
                     res, desc);
}

// A token of `value` pips in look `look` (1 idle, 2 under the pointer, 3 picked, 4 unused).
void TokenLook(Canvas& c, float x0, float y0, int value, int look)
{
    const float cx = x0 + kTile / 2.0f;
    const float cy = y0 + kTile / 2.0f;
    Disc(c, cx, cy, 36, look == 3 ? Hex(0xffd040) : Hex(0x3a2a1a));
    Disc(c, cx, cy, 31, look == 2 ? Hex(0xf0dcb0) : Hex(0xd8c090));
    for (int i = 0; i < value; ++i)
        Disc(c, cx - 9.0f * static_cast<float>(value - 1) + 18.0f * static_cast<float>(i), cy, 7, Hex(0x402818));
}

std::string TokenName(int value, int look)
{
    return "spt_states_token_" + std::to_string(value) + "_" + std::to_string(look);
}

const TTile kTokens[6] = {{106, 130, 3, 1}, {256, 130, 1, 2}, {406, 130, 2, 3},
                          {106, 270, 2, 1}, {256, 270, 3, 2}, {406, 270, 1, 3}};

bool WriteStates(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_swap_states";
    const std::string game = "swap_states_gallery";
    Canvas picture(kWidth, kHeight + 4 * kTile + 24);
    BackLook(picture, 0x1e2a24, 0x2c3c34);
    std::string res = Sprite(game, "spt_states_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int value = 1; value <= 3; ++value)
        for (int look = 1; look <= kStates; ++look) {
            const int x = (look - 1) * kTile;
            const int y = kHeight + (value - 1) * kTile;
            TokenLook(picture, static_cast<float>(x), static_cast<float>(y), value, look);
            res += Sprite(game, TokenName(value, look), x, y, kTile, kTile, kTile / 2, kTile / 2);
        }
    // The slots: a dark hollow with the pips it wants on a plate under it.
    for (int value = 1; value <= 3; ++value) {
        const int x = (value - 1) * (kTile + 16);
        const int y = kHeight + 3 * kTile;
        const float cx = x + (kTile + 16) / 2.0f;
        Disc(picture, cx, y + 40.0f, 38, Hex(0x142018));
        Box(picture, cx - 36.0f, y + 80.0f, cx + 36.0f, y + 100.0f, 8, Hex(0x142018));
        for (int i = 0; i < value; ++i)
            Disc(picture, cx - 14.0f * static_cast<float>(value - 1) + 28.0f * static_cast<float>(i), y + 90.0f, 5,
                 Hex(0xf0dcb0));
        res += Sprite(game, "spt_states_slot_" + std::to_string(value), x, y, kTile + 16, kTile + 24, (kTile + 16) / 2, 40);
    }
    std::string elements = Element(90, 0, States({"spt_states_back"}), 0, 0, "");
    for (int k = 0; k < 6; ++k)
        elements += Element(80 + k, 0, States({"spt_states_slot_" + std::to_string(kTokens[k].need)}), kTokens[k].x,
                            kTokens[k].y, "");
    // Each token: look 0 drawn, then the value blocks, value 1 first.
    for (int k = 0; k < 6; ++k) {
        std::vector<std::string> looks = {TokenName(kTokens[k].first, 1)};
        for (int value = 1; value <= 3; ++value)
            for (int look = 1; look <= kStates; ++look)
                looks.push_back(TokenName(value, look));
        elements += Element(k + 1, 1, States(looks), kTokens[k].x, kTokens[k].y,
                            Tag("sequence", kStates) + Tag("first_state", kTokens[k].first) +
                                Tag("need_state", kTokens[k].need) + Text("press_sound", "snd_click") +
                                Text("user_sound1", "snd_hover") + Text("user_sound3", "snd_game_start") +
                                Text("cursor", "spt_cursor_hand"));
    }
    const std::string desc = Description(tool,
                                         "The gallery's state swap: six tokens (mutex 1) of one to three pips over slots "
                                         "asking theirs, looks from blocks of four per value",
                                         game, "", elements);
    return WriteGame(tool, folder, game, picture, "The gallery's state swap: the board, the tokens' looks and the slots", res,
                     desc);
}

} // namespace

bool WriteColorSwapGames(const std::filesystem::path& folder)
{
    const bool colours = WriteColours(folder);
    return WriteStates(folder) && colours;
}
