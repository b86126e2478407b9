// The gallery's group-by-group click games, written into OUT/Data/Maps/Gallery/, in the mini
// window of 512 x 384 at (256, 160): each a description (root "TWordsDesc"), resource script and
// picture. Both show one group at a time on a board whose three lamps light one more per group.
// - true_pairs_gallery: three groups of six tiles, three pairs each by the symbol they carry;
//   a wrong pair turns the group back, six good picks clear it: each tile pops (the bubble pops
//   bubble_pop_red, _green and _blue, which the bubble shooters declare) and the next group
//   shows; after the third a glow (Get_Hint) plays in the middle and the game is won.
// - repeat_gallery: three groups of three lamps, red, green and blue; the lamps of a group pop
//   one after another (bubble_pop_red, _green, _blue) and the player presses them in that order;
//   a wrong press pops all of them and the sequence shows again. A lamp vanishes while it pops.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;
constexpr int kLamp = 24;
constexpr int kGroups = 3;
const char* const kPops[3] = {"bubble_pop_red", "bubble_pop_green", "bubble_pop_blue"};

// The board and its lamp looks (off, on) below it at (0, y).
void BoardLooks(Canvas& c, std::uint32_t wood, int y)
{
    Box(c, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x1c1a18));
    Box(c, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(wood));
    Box(c, 196, 34, 316, 66, 14, Hex(0x141210));
    for (int on = 0; on < 2; ++on) {
        const float cx = on * kLamp + kLamp / 2.0f, cy = y + kLamp / 2.0f;
        Disc(c, cx, cy, 10.0f, Hex(0x0c0a08));
        Disc(c, cx, cy, 8.0f, on ? Hex(0xf8d048) : Hex(0x4a4236));
        if (on)
            Disc(c, cx - 2.0f, cy - 3.0f, 3.0f, Hex(0xffffff, 0.6f));
    }
}

// A group's board and lamps: its back and three lamps, the first `group` of them lit.
std::string GroupBoard(const std::string& back, const std::string& lampOff, const std::string& lampOn, int group, int& id)
{
    std::string out = Element(id++, 0, States({back}), 0, 0, Tag("sequence", group));
    for (int k = 0; k < kGroups; ++k)
        out += Element(id++, 0, States({k < group ? lampOn : lampOff}), 226.0f + 30.0f * k, 50.0f, Tag("sequence", group));
    return out;
}

// The pairs' tiles: nine symbols, three a group.
constexpr int kTile = 80;
constexpr std::uint32_t kSymbolColours[9] = {0xd84838, 0x48b050, 0x4878d8, 0xe8a030, 0x38b8b0,
                                             0xa058c8, 0xe070a0, 0x98c040, 0xe8e0d0};
// The movie of each symbol: the pop nearest its colour.
constexpr int kSymbolPop[9] = {0, 1, 2, 0, 1, 2, 0, 1, 2};

void Symbol(Canvas& c, float cx, float cy, int symbol, Rgba col)
{
    switch (symbol % 3) {
    case 0:
        Disc(c, cx, cy, 20.0f, col);
        break;
    case 1:
        Box(c, cx - 18.0f, cy - 18.0f, cx + 18.0f, cy + 18.0f, 4, col);
        break;
    default:
        FillPolygon(c, {{cx, cy - 22.0f}, {cx + 22.0f, cy + 17.0f}, {cx - 22.0f, cy + 17.0f}}, col);
        break;
    }
}

// Tile of `symbol` (0..8) in look 1 idle, 2 under the pointer, 3 picked, its top left at (x0, y0).
void TileLook(Canvas& c, float x0, float y0, int symbol, int look)
{
    const Rgba frame = look == 3 ? Hex(0xf0c040) : look == 2 ? Hex(0xd8d0c0) : Hex(0x2a2620);
    Box(c, x0 + 2, y0 + 2, x0 + kTile - 2, y0 + kTile - 2, 12, frame);
    Box(c, x0 + 6, y0 + 6, x0 + kTile - 6, y0 + kTile - 6, 9, look == 3 ? Hex(0x5a4c30) : Hex(0x403a34));
    Symbol(c, x0 + kTile / 2.0f, y0 + kTile / 2.0f, symbol, Hex(kSymbolColours[symbol]));
}

std::string TileName(int symbol, int look)
{
    return "spt_true_pairs_" + std::to_string(symbol) + "_" + std::to_string(look);
}

bool WritePairs(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_true_pairs";
    const std::string game = "true_pairs_gallery";
    Canvas picture(9 * kTile, kHeight + 3 * kTile + kLamp);
    BoardLooks(picture, 0x3a3228, kHeight + 3 * kTile);
    std::string res = Sprite(game, "spt_true_pairs_back", 0, 0, kWidth, kHeight, 0, 0);
    res += Sprite(game, "spt_true_pairs_lamp_off", 0, kHeight + 3 * kTile, kLamp, kLamp, kLamp / 2, kLamp / 2);
    res += Sprite(game, "spt_true_pairs_lamp_on", kLamp, kHeight + 3 * kTile, kLamp, kLamp, kLamp / 2, kLamp / 2);
    for (int s = 0; s < 9; ++s)
        for (int look = 1; look <= 3; ++look) {
            const int x = s * kTile, y = kHeight + (look - 1) * kTile;
            TileLook(picture, static_cast<float>(x), static_cast<float>(y), s, look);
            res += Sprite(game, TileName(s, look), x, y, kTile, kTile, kTile / 2, kTile / 2);
        }
    // The symbols on the six places of each group, row by row.
    const int deal[kGroups][6] = {{0, 1, 2, 1, 2, 0}, {3, 4, 5, 5, 3, 4}, {6, 7, 8, 7, 8, 6}};
    std::string elements;
    int id = 1;
    for (int g = 0; g < kGroups; ++g)
        elements += GroupBoard("spt_true_pairs_back", "spt_true_pairs_lamp_off", "spt_true_pairs_lamp_on", g + 1, id);
    for (int g = 0; g < kGroups; ++g)
        for (int k = 0; k < 6; ++k) {
            const int s = deal[g][k];
            const float x = 146.0f + 110.0f * static_cast<float>(k % 3);
            const float y = 170.0f + 110.0f * static_cast<float>(k / 3);
            elements += Element(100 + g * 10 + k, 1, States({TileName(s, 1), TileName(s, 1), TileName(s, 2), TileName(s, 3)}), x, y,
                                Tag("sequence", g + 1) + Tag("paint", s + 1) + Text("press_sound", "snd_click") +
                                Text("movie", kPops[kSymbolPop[s]]) + "<cursor>spt_cursor_hand</cursor>");
        }
    const std::string head = "    " + Tag("max_count", 6) + "\n    <user_sound1>snd_hover</user_sound1>\n"
                             "    <sound_win>snd_game_start</sound_win>\n    <back_fx>Get_Hint</back_fx>\n    " +
                             Point("back_fx_pos", 256, 215) + "\n";
    const std::string desc = Description(tool,
                                         "The gallery's pairs in groups: per group (sequence 1 to 3) a board (ids 1, 5, "
                                         "9) and three lamps (mutex 0, the first ones lit), and six tiles (mutex 1, ids "
                                         "100 + 10 x (group - 1) + place) whose paint is their symbol; max_count 6 picks "
                                         "clear a group, each tile's movie pops, Get_Hint glows at the win",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's pairs in groups: the board and the tiles", res, desc);
}

// The repeated sequence's lamps: red, green and blue.
constexpr int kBulb = 96;
constexpr std::uint32_t kBulbColours[3] = {0xd83a30, 0x3aa848, 0x3a68e0};

// Lamp of colour `k` in look 1 idle, 2 under the pointer, 3 pressed, its top left at (x0, y0).
void BulbLook(Canvas& c, float x0, float y0, int k, int look)
{
    const float cx = x0 + kBulb / 2.0f, cy = y0 + kBulb / 2.0f;
    Disc(c, cx, cy, 44.0f, look == 2 ? Hex(0xe8e0d0) : Hex(0x181410));
    Disc(c, cx, cy, 38.0f, Hex(kBulbColours[k], look == 1 ? 0.55f : 1.0f));
    Disc(c, cx - 12.0f, cy - 13.0f, look == 3 ? 13.0f : 9.0f, Hex(0xffffff, look == 3 ? 0.8f : 0.45f));
    if (look == 3)
        Ring(c, cx, cy, 40.0f, 3.0f, Hex(0xfff0b0));
}

std::string BulbName(int k, int look)
{
    return "spt_repeat_" + std::to_string(k + 1) + "_" + std::to_string(look);
}

} // namespace

bool WriteTrueClickGames(const std::filesystem::path& folder)
{
    if (!WritePairs(folder))
        return false;
    const std::string tool = "make_gallery_repeat";
    const std::string game = "repeat_gallery";
    Canvas picture(kWidth, kHeight + 3 * kBulb + kLamp);
    BoardLooks(picture, 0x283038, kHeight + 3 * kBulb);
    std::string res = Sprite(game, "spt_repeat_back", 0, 0, kWidth, kHeight, 0, 0);
    res += Sprite(game, "spt_repeat_lamp_off", 0, kHeight + 3 * kBulb, kLamp, kLamp, kLamp / 2, kLamp / 2);
    res += Sprite(game, "spt_repeat_lamp_on", kLamp, kHeight + 3 * kBulb, kLamp, kLamp, kLamp / 2, kLamp / 2);
    for (int k = 0; k < 3; ++k)
        for (int look = 1; look <= 3; ++look) {
            const int x = (look - 1) * kBulb, y = kHeight + k * kBulb;
            BulbLook(picture, static_cast<float>(x), static_cast<float>(y), k, look);
            res += Sprite(game, BulbName(k, look), x, y, kBulb, kBulb, kBulb / 2, kBulb / 2);
        }
    // Where each group's red, green and blue lamps stand.
    const float places[kGroups][3][2] = {{{136, 215}, {256, 215}, {376, 215}},
                                         {{256, 135}, {156, 290}, {356, 290}},
                                         {{146, 125}, {256, 215}, {366, 305}}};
    const char* const sequences[kGroups] = {"1|3|2", "2|1|3|1", "3|1|2|3|1"};
    std::string elements;
    int id = 1;
    for (int g = 0; g < kGroups; ++g)
        elements += GroupBoard("spt_repeat_back", "spt_repeat_lamp_off", "spt_repeat_lamp_on", g + 1, id);
    for (int g = 0; g < kGroups; ++g)
        for (int k = 0; k < 3; ++k)
            elements += Element(100 + g * 10 + k, k + 1, States({BulbName(k, 1), BulbName(k, 1), BulbName(k, 2), BulbName(k, 3)}),
                                places[g][k][0], places[g][k][1],
                                Tag("sequence", g + 1) + Text("press_sound", "snd_click") + Text("movie", kPops[k]) +
                                    "<accept_good_state>1</accept_good_state>" +
                                    "<cursor>spt_cursor_hand</cursor>");
    std::string head = "    <Memory_Desc size=\"3\">";
    for (int g = 0; g < kGroups; ++g)
        head += "<object_pair>" + Text("name", sequences[g]) + Tag("cnt", g + 1) + "</object_pair>";
    head += "</Memory_Desc>\n    " + Text("pause_time", Num(0.8f)) +
            "\n    <sound_lose>snd_hover</sound_lose>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(tool,
                                         "The gallery's repeated sequence: per group (sequence 1 to 3) a board (ids 1, 5, "
                                         "9) and three lamps (mutex 0, the first ones lit), and three lamps to press "
                                         "(mutex 1 red, 2 green, 3 blue, ids 100 + 10 x (group - 1) + colour), each "
                                         "popping its movie; Memory_Desc cnt n gives group n's sequence of mutex values; "
                                         "a lamp vanishes while it pops (accept_good_state)",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's repeated sequence: the board and the lamps", res, desc);
}
