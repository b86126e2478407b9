// The gallery's pushing game, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): its description (root "TWordsDesc"), its resource script and one
// picture of its looks.
// - push_gallery: three stones on the left, each trailing sparks, slide away from the pointer
//   into the basket on the right, whose picture fills with each stone taken; a rock below the
//   stones' ways stops a push that runs into it. The basket's glint movie plays behind them.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <filesystem>
#include <string>

namespace {
using namespace template_text;

const std::string kTool = "make_gallery_push";
constexpr int kStone = 48;
constexpr int kBasket = 96;
const unsigned kStoneColours[3] = {0xc05038, 0x4878c0, 0x58a048};

// A stone: a round pebble with a highlight.
void StoneLook(Canvas& c, float x0, unsigned colour)
{
    const float cx = x0 + kStone / 2.0f;
    const float cy = kStone / 2.0f;
    Disc(c, cx, cy, 22.0f, Hex(0x302820));
    Disc(c, cx, cy, 19.0f, Hex(colour));
    Disc(c, cx - 6.0f, cy - 6.0f, 5.0f, Hex(0xffffff, 0.5f));
}

// The basket holding `held` stones.
void BasketLook(Canvas& c, float x0, int held)
{
    const float cx = x0 + kBasket / 2.0f;
    const float cy = kBasket / 2.0f;
    Disc(c, cx, cy, 46.0f, Hex(0x6a4420));
    Disc(c, cx, cy, 38.0f, Hex(0x9a6a34));
    Disc(c, cx, cy, 30.0f, Hex(0x3a2410));
    for (int i = 0; i < held; ++i)
        Disc(c, cx - 14.0f + 14.0f * static_cast<float>(i), cy + (i == 1 ? -8.0f : 6.0f), 9.0f, Hex(kStoneColours[i]));
}

std::string Stone(int id, int colour, float x, float y)
{
    return Element(id, 100, States({"spt_push_stone_" + std::to_string(colour)}), x, y,
                   "<speed>70</speed><max_height>40</max_height>" + Text("particle_fx", "collect_trail") +
                       Point("particle_fx_delta", 0, 0) + Text("cursor", "spt_cursor_hand"));
}

} // namespace

bool WritePushGames(const std::filesystem::path& folder)
{
    const std::string game = "push_gallery";
    Canvas picture(512, 96);
    for (int i = 0; i < 3; ++i)
        StoneLook(picture, static_cast<float>(i * kStone), kStoneColours[i]);
    // The rock under the stones' ways, in the fourth cell of the first row.
    FillPolygon(picture, {{152, 40}, {160, 12}, {176, 6}, {190, 20}, {188, 42}}, Hex(0x5a5a60));
    FillPolygon(picture, {{160, 34}, {164, 16}, {176, 12}, {182, 22}}, Hex(0x7a7a84));
    for (int held = 0; held < 4; ++held)
        BasketLook(picture, static_cast<float>(kStone * 4 + held * kBasket), held);

    std::string res;
    for (int i = 0; i < 3; ++i)
        res += Sprite(game, "spt_push_stone_" + std::to_string(i), i * kStone, 0, kStone, kStone, kStone / 2, kStone / 2);
    res += Sprite(game, "spt_push_rock", 3 * kStone, 0, kStone, kStone, kStone / 2, kStone / 2);
    for (int held = 0; held < 4; ++held)
        res += Sprite(game, "spt_push_basket_" + std::to_string(held), 4 * kStone + held * kBasket, 0, kBasket, kBasket,
                      kBasket / 2, kBasket / 2);
    // Field (0, 0) is design (256, 160).
    std::string elements = Stone(1, 0, 90, 80) + Stone(2, 1, 90, 190) + Stone(3, 2, 90, 300);
    elements += Element(4, 777, States({"spt_push_basket_0", "spt_push_basket_1", "spt_push_basket_2", "spt_push_basket_3"}),
                        410, 190, "");
    elements += Element(5, 999, States({"spt_push_rock"}), 250, 345, "");
    const std::string head = "    <steam_def_anim>hud_hint_glint</steam_def_anim>\n    " + Point("steam_position", 666, 350) +
                             "\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's pushing game: three stones (mutex 100) slide away from the pointer, "
                                         "40 px a push, into the basket (mutex 777), which shows how many it holds; the rock "
                                         "(mutex 999) stops a stone",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's pushing game: three stones, the rock and the basket holding none to three", res, desc);
}
