// The gallery's two click games, written into OUT/Data/Maps/Gallery/, each
// in the mini window of 512 x 384 at (256, 160): per game its description (root "TWordsDesc"),
// its resource script and one picture of its looks. Looks go by state index: four per element
// (slot 0 the idle look again, 1 idle, 2 under the pointer, 3 clicked or picked).
// - inorder_gallery: seven tiles in three groups ("mutex" 11 red discs, 12 blue diamonds, 13
//   green squares), mixed on two rows; a started group is clicked through before another.
// - triples_gallery: nine cards of three kinds (sun, moon, star by "sequence") in a grid of three
//   by three; three of a kind picked vanish; sparkles run behind the cards.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;
const std::string kFolder = "Data/Maps/Gallery/";

std::string Sprite(const std::string& name, const std::string& texture, int x, int y, int w, int h)
{
    return "Sprite \"" + name + "\" { texture = \"tex_" + texture + "\" rect = " + std::to_string(x) + ", " + std::to_string(y) +
           ", " + std::to_string(w) + ", " + std::to_string(h) + " hotspot = " + std::to_string(w / 2) + ", " +
           std::to_string(h / 2) + " }\n";
}

// The four state looks of one element, slot 0 repeating the idle look.
std::string States(const std::string& prefix)
{
    return "<States><action>" + prefix + "_1</action><action>" + prefix + "_1</action><action>" + prefix +
           "_2</action><action>" + prefix + "_3</action></States>";
}

std::string Description(const std::string& comment, const std::string& game, const std::string& head,
                        const std::vector<std::string>& elements)
{
    std::string sprites;
    for (const std::string& e : elements)
        sprites += "        <Sprite>" + e + "</Sprite>\n";
    return template_text::Description("make_gallery_click", comment, game, head, sprites);
}

bool WriteGame(const std::filesystem::path& folder, const std::string& game, const Canvas& picture, const std::string& resHead,
               const std::string& res, const std::string& desc)
{
    return template_text::WriteGame("make_gallery_click", folder, game, picture, resHead, res, desc);
}

// --- Click in order ---

constexpr int kTile = 84;

// A tile of a group in a look: 1 idle, 2 lit under the pointer, 3 clicked (sunk, with a tick).
void Tile(Canvas& c, float x0, float y0, int group, int look)
{
    const std::uint32_t colours[3] = {0xc83a30, 0x2f62c8, 0x2f9a4a};
    const float cx = x0 + kTile / 2.0f;
    const float cy = y0 + kTile / 2.0f;
    if (look == 2)
        Box(c, x0, y0, x0 + kTile, y0 + kTile, 16, Hex(0xfff0b0, 0.8f));
    Box(c, x0 + 4, y0 + 4, x0 + kTile - 4, y0 + kTile - 4, 12, look == 3 ? Hex(0x5a5048) : Hex(0x3a3028));
    Box(c, x0 + 9, y0 + 9, x0 + kTile - 9, y0 + kTile - 9, 9, look == 3 ? Hex(0xb8b0a0) : Hex(0xf0e6d0));
    Rgba mark = Hex(colours[group]);
    if (look == 2)
        mark = Mix(mark, Hex(0xffffff), 0.25f);
    if (look == 3)
        mark = Mix(mark, Hex(0x808080), 0.55f);
    switch (group) {
    case 0:
        Disc(c, cx, cy, 22.0f, mark);
        break;
    case 1:
        FillPolygon(c, {{cx, cy - 25}, {cx + 22, cy}, {cx, cy + 25}, {cx - 22, cy}}, mark);
        break;
    default:
        Box(c, cx - 19, cy - 19, cx + 19, cy + 19, 4, mark);
        break;
    }
    if (look == 3)
        for (const auto& seg : {std::vector<float>{cx - 14, cy + 2, cx - 4, cy + 12}, std::vector<float>{cx - 4, cy + 12, cx + 16, cy - 10}})
            c.FillColor(cx - 20, cy - 20, cx + 20, cy + 20,
                        [=](float x, float y) { return SdSegment(x, y, seg[0], seg[1], seg[2], seg[3], 3.5f); }, Hex(0xfaf6ea));
}

bool WriteInOrder(const std::filesystem::path& folder)
{
    const std::string game = "inorder_gallery";
    Canvas picture(3 * kTile, 3 * kTile);
    std::string res;
    for (int group = 0; group < 3; ++group)
        for (int look = 1; look <= 3; ++look) {
            Tile(picture, static_cast<float>((look - 1) * kTile), static_cast<float>(group * kTile), group, look);
            res += Sprite("spt_inorder_tile" + std::to_string(group) + "_" + std::to_string(look), game, (look - 1) * kTile,
                          group * kTile, kTile, kTile);
        }
    // Two rows of tiles, the groups mixed: (group, column, row).
    const int deal[7][3] = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {1, 3, 0}, {2, 0, 1}, {0, 1, 1}, {1, 2, 1}};
    std::vector<std::string> elements;
    for (int i = 0; i < 7; ++i) {
        const int group = deal[i][0];
        const float x = 256.0f + (static_cast<float>(deal[i][1]) - (deal[i][2] == 0 ? 1.5f : 1.0f)) * 104.0f;
        const float y = 130.0f + static_cast<float>(deal[i][2]) * 120.0f;
        elements.push_back(States("spt_inorder_tile" + std::to_string(group)) + "<id>" + std::to_string(i + 1) + "</id><mutex>" +
                           std::to_string(11 + group) + "</mutex>" + Point("position", x, y) +
                           "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>");
    }
    const std::string desc = Description("The gallery's click-in-order game: seven tiles in three groups (mutex 11 red discs, "
                                         "12 blue diamonds, 13 green squares); once a tile of a group is clicked the rest of "
                                         "its group must follow before another group, or every tile turns back",
                                         game, "    <user_sound2>snd_hover</user_sound2>\n", elements);
    return WriteGame(folder, game, picture,
                     "The gallery's click-in-order game: three groups of tiles in three looks (idle, lit, clicked)", res, desc);
}

// --- Click three of a kind ---

constexpr int kCardW = 76;
constexpr int kCardH = 100;

// A card of a kind (0 sun, 1 moon, 2 star) in a look: 1 idle, 2 lit, 3 picked (gold edge).
void Card(Canvas& c, float x0, float y0, int kind, int look)
{
    const Rgba edge = look == 3 ? Hex(0xf0b820) : look == 2 ? Hex(0xe8dcc0) : Hex(0x6a5a4a);
    Box(c, x0 + 2, y0 + 2, x0 + kCardW - 2, y0 + kCardH - 2, 10, edge);
    Box(c, x0 + 7, y0 + 7, x0 + kCardW - 7, y0 + kCardH - 7, 7, look == 2 ? Hex(0x3a4a78) : Hex(0x2a3460));
    const float cx = x0 + kCardW / 2.0f;
    const float cy = y0 + kCardH / 2.0f;
    switch (kind) {
    case 0:
        for (int k = 0; k < 8; ++k) {
            const float a = kPi * static_cast<float>(k) / 4.0f;
            c.FillColor(cx - 28, cy - 28, cx + 28, cy + 28,
                        [=](float x, float y) {
                            return SdSegment(x, y, cx + 16 * std::cos(a), cy + 16 * std::sin(a), cx + 25 * std::cos(a),
                                             cy + 25 * std::sin(a), 2.5f);
                        },
                        Hex(0xf8c030));
        }
        Disc(c, cx, cy, 13.0f, Hex(0xf8d040));
        break;
    case 1:
        c.FillColor(cx - 24, cy - 24, cx + 24, cy + 24,
                    [=](float x, float y) { return std::max(SdCircle(x, y, cx, cy, 20), -SdCircle(x, y, cx + 10, cy - 6, 17)); },
                    Hex(0xe0e6f4));
        break;
    default: {
        std::vector<Pt> star;
        for (int k = 0; k < 10; ++k) {
            const float a = -kPi / 2.0f + kPi * static_cast<float>(k) / 5.0f;
            const float r = k % 2 == 0 ? 24.0f : 10.0f;
            star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        FillPolygon(c, star, Hex(0xfaf0a0));
        break;
    }
    }
}

bool WriteTriples(const std::filesystem::path& folder)
{
    const std::string game = "triples_gallery";
    Canvas picture(3 * kCardW, 3 * kCardH);
    std::string res;
    static const char* const kinds[3] = {"sun", "moon", "star"};
    for (int kind = 0; kind < 3; ++kind)
        for (int look = 1; look <= 3; ++look) {
            Card(picture, static_cast<float>((look - 1) * kCardW), static_cast<float>(kind * kCardH), kind, look);
            res += Sprite(std::string("spt_triples_") + kinds[kind] + "_" + std::to_string(look), game, (look - 1) * kCardW,
                          kind * kCardH, kCardW, kCardH);
        }
    // Nine cards in three rows; the kinds dealt mixed.
    const int deal[9] = {0, 1, 2, 1, 2, 0, 2, 0, 1};
    std::vector<std::string> elements;
    for (int i = 0; i < 9; ++i) {
        const float x = 256.0f + static_cast<float>(i % 3 - 1) * 100.0f;
        const float y = 80.0f + static_cast<float>(i / 3) * 112.0f;
        elements.push_back(States(std::string("spt_triples_") + kinds[deal[i]]) + "<id>" + std::to_string(i + 1) +
                           "</id><mutex>100</mutex><sequence>" + std::to_string(deal[i] + 1) + "</sequence>" +
                           Point("position", x, y) + "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>");
    }
    const std::string head = "    <fire_anim>dialog_sparkle</fire_anim>\n    " + Point("fire_position", 512.0f, 352.0f) +
                             "\n    <max_time_limit>1</max_time_limit>\n    <sound_win>snd_game_start</sound_win>\n"
                             "    <sound_lose>snd_hover</sound_lose>\n";
    const std::string desc = Description("The gallery's three-of-a-kind game: nine cards (mutex 100) of three kinds by sequence "
                                         "(1 sun, 2 moon, 3 star); three of a kind picked vanish, a card of another kind "
                                         "drops the picks after max_time_limit seconds; sparkles at fire_position",
                                         game, head, elements);
    return WriteGame(folder, game, picture, "The gallery's three-of-a-kind game: three kinds of cards in three looks (idle, lit, picked)",
                     res, desc);
}

} // namespace

bool WriteClickGames(const std::filesystem::path& folder)
{
    const bool ok = WriteInOrder(folder);
    return WriteTriples(folder) && ok;
}
