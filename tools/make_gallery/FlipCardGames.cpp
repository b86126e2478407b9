// The gallery's turning cards, written into OUT/Data/Maps/Gallery/, each in the mini window of
// 512 x 384 at (256, 160), in the room of locks and levers:
// - card_pairs_gallery (54): eight cards of four kinds on two rows, on the card picture of
//   CardGames.cpp (cards_gallery.res); a card swells, turns and shows its face; two of a kind
//   shrink away, two others stay shown, swap places and turn back. A star above them shows the
//   sparkle movie throughout; the toolbar panel is hidden while the game plays.
// - sided_tiles_gallery (94): six tiles of two sides (cream and blue) showing apples, leaves
//   and drops (items 751, 752 and 753); a click turns a tile, the first and the fourth also
//   turn the tile beside them (a chain mark on both); each turn glows with the mirrors' flip
//   movies. Three of each kind up wins; the three lamps below light as their kind comes right.
#include "GalleryGames.h"

#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using template_text::Tag;
using template_text::Text;

constexpr const char* kTool = "make_gallery/FlipCardGames.cpp";

// The kinds of the card picture (CardGames.cpp) and how they are dealt.
const char* const kKinds[4] = {"shell", "leaf", "drop", "bell"};
constexpr int kDeal[8] = {1, 3, 0, 2, 0, 2, 3, 1};

bool WriteCardPairs(const std::filesystem::path& folder)
{
    const std::string game = "card_pairs_gallery";
    std::string elements = template_text::Element(1, 0, template_text::States({"spt_cards_star"}), 256.0f, 34.0f,
                                                   Text("movie", "dialog_sparkle"));
    for (int i = 0; i < 8; ++i) {
        const std::string face = std::string("spt_cards_s1_face_") + kKinds[kDeal[i]];
        // Looks by state: 1 back, 2 back under the pointer, 3 clicked, 4 face.
        const std::string looks =
            template_text::States({"spt_cards_s1_back", "spt_cards_s1_back", "spt_cards_s1_back_lit", "spt_cards_s1_back_lit", face});
        elements += template_text::Element(i + 2, 1, looks, 106.0f + 100.0f * static_cast<float>(i % 4),
                                           140.0f + 150.0f * static_cast<float>(i / 4),
                                           Tag("sequence", kDeal[i] + 1) + Text("press_sound", "snd_click") +
                                               Text("user_sound1", "snd_game_start") + Text("user_sound2", "snd_hover") +
                                               Text("move_sound", "snd_hover") + Text("cursor", "spt_cursor_hand"));
    }
    const std::string head = "    <step>4</step>\n    <coeff_swap>1.2</coeff_swap>\n    <pause_time>0.8</pause_time>\n"
                             "    <hide_hint>1</hide_hint>\n    <sound_win>snd_game_start</sound_win>\n";
    std::string desc = template_text::Description(
        kTool,
        "The gallery's card pairs: eight cards (mutex 1) of four kinds by sequence on two rows turn at step scale a second; "
        "two of a kind shrink away, two others stay shown pause_time seconds, swap places at coeff_swap and turn back; the "
        "star (mutex 0) shows its movie; hide_hint hides the toolbar panel",
        game, head, elements);
    // The card picture of the gallery's other card games.
    const std::string own = template_text::kFolder + game + ".res";
    desc.replace(desc.find(own), own.size(), template_text::kFolder + "cards_gallery.res");
    return content::WriteText(folder / (game + ".xml"), desc);
}

// --- The two-sided tiles ---

constexpr int kTile = 100;
constexpr int kLamp = 60;
constexpr int kFirstItem = 751;

struct TSidedTile {
    std::vector<int> sides[2]; // item kinds 0..2 per side
    int linkedTo;              // the tile (1..6) it turns too, 0 none
    bool startsOnB;
    bool chained;              // shows the chain mark
};

// From the start three clicks bring three of each kind up.
const TSidedTile kSidedTiles[6] = {
    {{{0}, {1, 1}}, 2, false, true}, {{{1}, {2}}, 0, false, true},     {{{0, 2}, {1}}, 0, false, false},
    {{{2}, {0, 0}}, 5, false, true}, {{{1, 2}, {0}}, 0, false, true},  {{{0}, {2, 2}}, 0, true, false},
};

// An item at (cx, cy): 0 an apple, 1 a leaf, 2 a drop.
void Item(Canvas& c, float cx, float cy, int kind, float size)
{
    const float r = size / 2.0f;
    switch (kind) {
    case 0:
        Disc(c, cx, cy + r * 0.1f, r * 0.8f, Hex(0xc83028));
        Disc(c, cx - r * 0.3f, cy - r * 0.15f, r * 0.2f, Hex(0xf08070));
        Line(c, cx, cy - r * 0.6f, cx + r * 0.2f, cy - r * 0.95f, 2.0f, Hex(0x5a3a18));
        break;
    case 1:
        c.FillColor(cx - r, cy - r, cx + r, cy + r, [=](float x, float y) { return SdEllipse(x, y, cx, cy, r * 0.45f, r * 0.9f); },
                    Hex(0x3a9a3a));
        Line(c, cx, cy - r * 0.8f, cx, cy + r * 0.95f, 1.5f, Hex(0x1e5a1e));
        break;
    default:
        Disc(c, cx, cy + r * 0.3f, r * 0.6f, Hex(0x2a70d0));
        FillPolygon(c, {{cx, cy - r * 0.95f}, {cx + r * 0.55f, cy + r * 0.1f}, {cx - r * 0.55f, cy + r * 0.1f}}, Hex(0x2a70d0));
        Disc(c, cx - r * 0.2f, cy + r * 0.3f, r * 0.15f, Hex(0xcfe4ff));
        break;
    }
}

// A tile's side at (x0, y0): cream (A) or blue (B), lit with a gold edge, its items in a row,
// and the chain mark of a tile that turns another.
void TileSide(Canvas& c, float x0, float y0, const TSidedTile& tile, int side, bool lit)
{
    Box(c, x0 + 2, y0 + 2, x0 + kTile - 2, y0 + kTile - 2, 12, lit ? Hex(0xf0c040) : Hex(0x6a5a44));
    Box(c, x0 + 7, y0 + 7, x0 + kTile - 7, y0 + kTile - 7, 9, side == 0 ? Hex(0xf4ead2) : Hex(0xb8d4ee));
    const std::vector<int>& items = tile.sides[side];
    const float cy = y0 + kTile / 2.0f + 6.0f;
    for (size_t k = 0; k < items.size(); ++k) {
        const float offset = items.size() == 1 ? 0.0f : (k == 0 ? -20.0f : 20.0f);
        Item(c, x0 + kTile / 2.0f + offset, cy, items[k], items.size() == 1 ? 44.0f : 34.0f);
    }
    if (tile.chained) {
        Ring(c, x0 + 22, y0 + 20, 6.0f, 2.0f, Hex(0x5a4a30));
        Ring(c, x0 + 31, y0 + 20, 6.0f, 2.0f, Hex(0x5a4a30));
    }
}

// A lamp of a kind: dark, or lit with a glow.
void Lamp(Canvas& c, float x0, float y0, int kind, bool lit)
{
    const float m = kLamp / 2.0f;
    if (lit)
        Disc(c, x0 + m, y0 + m, m - 1, Hex(0xfff0a0, 0.9f));
    Disc(c, x0 + m, y0 + m, m - 6, lit ? Hex(0xfff8e0) : Hex(0x4a4438));
    Item(c, x0 + m, y0 + m, kind, 30.0f);
}

bool WriteSidedTiles(const std::filesystem::path& folder)
{
    const std::string game = "sided_tiles_gallery";
    // Columns: the six tiles; rows: side A idle, A lit, B idle, B lit; then the lamps, dark and lit.
    Canvas picture(6 * kTile, 4 * kTile + kLamp);
    std::string res;
    const auto name = [](int t, int side, bool lit) {
        return "spt_sided_tile" + std::to_string(t + 1) + (side == 0 ? "_a" : "_b") + (lit ? "_lit" : "");
    };
    for (int t = 0; t < 6; ++t)
        for (int row = 0; row < 4; ++row) {
            const int side = row / 2;
            const bool lit = row % 2 == 1;
            TileSide(picture, static_cast<float>(t * kTile), static_cast<float>(row * kTile), kSidedTiles[t], side, lit);
            res += template_text::Sprite(game, name(t, side, lit), t * kTile, row * kTile, kTile, kTile, kTile / 2, kTile / 2);
        }
    for (int kind = 0; kind < 3; ++kind)
        for (int lit = 0; lit < 2; ++lit) {
            const int column = 2 * kind + lit;
            Lamp(picture, static_cast<float>(column * kLamp), static_cast<float>(4 * kTile), kind, lit == 1);
            res += template_text::Sprite(game, "spt_sided_lamp" + std::to_string(kind + 1) + (lit ? "_lit" : ""), column * kLamp,
                                         4 * kTile, kLamp, kLamp, kLamp / 2, kLamp / 2);
        }
    std::string elements;
    for (int t = 0; t < 6; ++t) {
        const TSidedTile& tile = kSidedTiles[t];
        std::string items[2];
        for (int side = 0; side < 2; ++side)
            for (const int kind : tile.sides[side])
                items[side] += (items[side].empty() ? "" : "|") + std::to_string(kFirstItem + kind);
        // Looks: 1 and 2 side A (idle, lit), 3 and 4 side B.
        const std::string looks = template_text::States({name(t, 0, false), name(t, 0, false), name(t, 0, true), name(t, 1, false),
                                                         name(t, 1, true)});
        std::string members = "<Animations><action>" + items[0] + "</action><action>" + items[1] + "</action></Animations>" +
                              Tag("first_state", tile.startsOnB ? 1 : 0) + Text("press_sound", "snd_click") +
                              Text("dialog", "mirror_flip_to_back") + Text("error_dialog", "mirror_flip_to_face") +
                              Text("cursor", "spt_cursor_hand");
        if (tile.linkedTo != 0)
            members += template_text::Points({{static_cast<float>(tile.linkedTo), 0.0f}});
        elements += template_text::Element(t + 1, t + 1, looks, 116.0f + 140.0f * static_cast<float>(t % 3),
                                           100.0f + 125.0f * static_cast<float>(t / 3), members);
    }
    // The lamps: "mutex" item + 250, past the tiles that a click turns.
    for (int kind = 0; kind < 3; ++kind) {
        const std::string dark = "spt_sided_lamp" + std::to_string(kind + 1);
        elements += template_text::Element(11 + kind, kFirstItem + kind + 250,
                                           template_text::States({dark, dark, dark, dark + "_lit"}),
                                           186.0f + 70.0f * static_cast<float>(kind), 335.0f, "");
    }
    const std::string head = "    <words>751#3|752#3|753#3</words>\n";
    const std::string desc = template_text::Description(
        kTool,
        "The gallery's two-sided tiles: six tiles (mutex 1 to 6) whose Animations name the items of each side (751 apple, "
        "752 leaf, 753 drop), tile 1 turning tile 2 and tile 4 tile 5 too (Points), each turn framed by the movies dialog and "
        "error_dialog; won with three of each item up (words); the lamps (mutex 1001 to 1003) light as their item is right",
        game, head, elements);
    return template_text::WriteGame(kTool, folder, game, picture,
                                    "The gallery's two-sided tiles: six tiles, two sides each idle and lit, and three lamps",
                                    res, desc);
}

} // namespace

bool WriteFlipCardGames(const std::filesystem::path& folder)
{
    const bool ok = WriteCardPairs(folder);
    return WriteSidedTiles(folder) && ok;
}
