// The gallery's swapping and turning games, written into OUT/Data/Maps/Gallery/, in the mini
// window of 512 x 384 at (256, 160): their descriptions (root "TWordsDesc"), resource scripts
// and one picture of looks each.
// - ring_gems_gallery: two bronze rings of eight slots about the window's middle; the red gem
//   stands on the inner ring at the top, the blue and the green on the outer ring at the right
//   and the left. The lamp lights once the red gem stands below the middle on the outer ring
//   and the blue just inside it: both rings turned to bring the red and the blue gem down into
//   the pale swap zone, and the two gems there picked one after the other to change rings.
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

const std::string kTool = "make_gallery_swaps";
constexpr float kRingsPi = 3.14159265f;
// The rings' radii and the half width of their bands.
constexpr float kOuter = 118.0f;
constexpr float kInner = 70.0f;
constexpr float kBand = 14.0f;
constexpr int kOuterSize = 2 * static_cast<int>(kOuter + kBand) + 4;
constexpr int kInnerSize = 2 * static_cast<int>(kInner + kBand) + 4;
constexpr int kGem = 36;
constexpr int kLamp = 40;
constexpr int kZoneW = 120;
constexpr int kZoneH = 120;
// The rings' middle on the field.
constexpr float kMiddleX = 256.0f;
constexpr float kMiddleY = 192.0f;

// A ring's band with a notch at each of its eight slots and an arrow at slot 0, so that its
// turn shows.
void RingLook(Canvas& c, float x0, float y0, int size, float radius)
{
    const float cx = x0 + size / 2.0f;
    const float cy = y0 + size / 2.0f;
    Ring(c, cx, cy, radius, kBand, Hex(0xa8743c));
    for (int slot = 0; slot < 8; ++slot)
    {
        const float a = static_cast<float>(slot) * kRingsPi / 4.0f;
        Disc(c, cx + radius * std::cos(a), cy + radius * std::sin(a), 4.0f, Hex(0x4a2e18));
    }
    FillPolygon(c,
                {{cx + radius + kBand - 2.0f, cy}, {cx + radius - 4.0f, cy - 9.0f}, {cx + radius - 4.0f, cy + 9.0f}},
                Hex(0xffe8a0));
}

// A gem: 1 idle, 2 under the pointer (a glow), 3 chosen (a white rim).
void GemLook(Canvas& c, float x0, float y0, std::uint32_t colour, int look)
{
    const float cx = x0 + kGem / 2.0f;
    const float cy = y0 + kGem / 2.0f;
    if (look == 2)
        Disc(c, cx, cy, 17.0f, Hex(0xfff0b0, 0.8f));
    if (look == 3)
        Disc(c, cx, cy, 17.0f, Hex(0xffffff));
    Disc(c, cx, cy, 13.0f, Hex(colour));
    Disc(c, cx - 4.0f, cy - 4.0f, 4.0f, Hex(0xffffff, 0.6f));
}

std::string RingElement(int id, int mutex, const std::string& look, float radius)
{
    return Element(id, mutex, States({look, look, look, look}), kMiddleX, kMiddleY,
                   Tag("angles", 8) + Tag("first_angle", 0) + Text("min_height", Num(radius)) +
                       Text("press_sound", "snd_click") + Text("user_sound_rotate", "snd_hover") +
                       Text("cursor", "spt_cursor_hand"));
}

std::string GemElement(int id, int mutex, const std::string& colour, int ring, int slot)
{
    const std::string look = "spt_ring_gems_gem_" + colour + "_";
    return Element(id, mutex, States({look + "1", look + "1", look + "2", look + "3"}), kMiddleX, kMiddleY,
                   Tag("sequence", ring) + Tag("first_angle", slot) + Text("min_length", "70") +
                       Text("press_sound", "snd_click") + Text("user_sound1", "snd_hover") +
                       Text("cursor", "spt_cursor_hand"));
}

bool WriteRings(const std::filesystem::path& folder)
{
    const std::string game = "ring_gems_gallery";
    Canvas picture(kOuterSize + 4 + 3 * kGem + 4 + kZoneW + 4, kInnerSize + 8 + 3 * kGem + 4 + kLamp + 4);
    RingLook(picture, 0, 0, kOuterSize, kOuter);
    RingLook(picture, kOuterSize + 4, 0, kInnerSize, kInner);
    const int gemsY = kInnerSize + 8;
    const std::uint32_t colours[3] = {0xd02828, 0x2858d0, 0x28a048};
    for (int g = 0; g < 3; ++g)
        for (int look = 1; look <= 3; ++look)
            GemLook(picture, static_cast<float>(kOuterSize + 4 + (look - 1) * kGem), static_cast<float>(gemsY + g * kGem),
                    colours[g], look);
    // The swap zone: a pale wedge below the middle over both bands.
    const float zx = static_cast<float>(kOuterSize + 4 + 3 * kGem + 4);
    const float zy = static_cast<float>(gemsY);
    FillPolygon(picture, {{zx + 40, zy}, {zx + 80, zy}, {zx + kZoneW, zy + kZoneH}, {zx, zy + kZoneH}},
                Hex(0xf0e8c8, 0.45f));
    // The goal's lamp: dark, lit.
    const float ly = static_cast<float>(gemsY + 3 * kGem + 4);
    Disc(picture, kOuterSize + 4 + kLamp / 2.0f, ly + kLamp / 2.0f, 16.0f, Hex(0x403828));
    Disc(picture, kOuterSize + 4 + kLamp * 1.5f, ly + kLamp / 2.0f, 18.0f, Hex(0xffe070));
    Disc(picture, kOuterSize + 4 + kLamp * 1.5f, ly + kLamp / 2.0f, 10.0f, Hex(0xffffff));

    const int gx = kOuterSize + 4;
    std::string res = Sprite(game, "spt_ring_gems_outer", 0, 0, kOuterSize, kOuterSize, kOuterSize / 2, kOuterSize / 2) +
                      Sprite(game, "spt_ring_gems_inner", gx, 0, kInnerSize, kInnerSize, kInnerSize / 2, kInnerSize / 2);
    const char* names[3] = {"red", "blue", "green"};
    for (int g = 0; g < 3; ++g)
        for (int look = 1; look <= 3; ++look)
            res += Sprite(game, "spt_ring_gems_gem_" + std::string(names[g]) + "_" + std::to_string(look), gx + (look - 1) * kGem,
                          gemsY + g * kGem, kGem, kGem, kGem / 2, kGem / 2);
    res += Sprite(game, "spt_ring_gems_zone", static_cast<int>(zx), static_cast<int>(zy), kZoneW, kZoneH, kZoneW / 2, 0);
    res += Sprite(game, "spt_ring_gems_lamp_off", gx, static_cast<int>(ly), kLamp, kLamp, kLamp / 2, kLamp / 2);
    res += Sprite(game, "spt_ring_gems_lamp_on", gx + kLamp, static_cast<int>(ly), kLamp, kLamp, kLamp / 2, kLamp / 2);

    // The zone beneath everything, from just inside the inner band down past the outer one.
    std::string elements = Element(1, 300, States({"spt_ring_gems_zone"}), kMiddleX, kMiddleY + kInner - kBand - 10.0f,
                                   Tag("angles", 0));
    elements += Element(2, 400, States({"spt_ring_gems_lamp_off", "spt_ring_gems_lamp_off", "spt_ring_gems_lamp_off", "spt_ring_gems_lamp_on"}),
                        40, 40,
                        Tag("angles", 90) + "<Points>" + Point("eng_vector", 101, kOuter) + Point("eng_vector", 102, kInner) +
                            "</Points>");
    elements += RingElement(3, 1, "spt_ring_gems_outer", kOuter);
    elements += RingElement(4, 2, "spt_ring_gems_inner", kInner);
    elements += GemElement(5, 101, "red", 2, 6);
    elements += GemElement(6, 102, "blue", 1, 0);
    elements += GemElement(7, 103, "green", 1, 4);
    const std::string head = "    <step>3</step>\n    <coeff_swap>6000</coeff_swap>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc =
        Description(kTool,
                    "The gallery's gems: two rings of eight slots (mutex 1 and 2) carry three gems (mutex 101-103); the "
                    "lamp (mutex 400) wants gem 101 at 90 degrees on the outer ring and gem 102 there on the inner one, "
                    "swapped inside the zone (mutex 300)",
                    game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's gems: the outer and the inner ring, three gems (idle, under the pointer, chosen), the "
                     "swap zone and the lamp (dark, lit)",
                     res, desc);
}

constexpr int kLinkTile = 48;
constexpr int kLinkCell = 80;
constexpr int kLinkBar = 12;

// A tile: 1 at rest, 2 under the pointer, 3 selected.
void LinkTileLook(Canvas& c, float x0, float y0, int look)
{
    if (look == 3)
        Box(c, x0, y0, x0 + kLinkTile, y0 + kLinkTile, 10.0f, Hex(0xffd860));
    Box(c, x0 + 3, y0 + 3, x0 + kLinkTile - 3, y0 + kLinkTile - 3, 8.0f, look == 2 ? Hex(0x50607a) : Hex(0x3a4458));
    Disc(c, x0 + kLinkTile / 2.0f, y0 + kLinkTile / 2.0f, 8.0f, Hex(0x90e0ff));
}

bool WriteLinks(const std::filesystem::path& folder)
{
    const std::string game = "links_gallery";
    const int bars = 3 * kLinkTile;
    const int half = kLinkCell / 2;
    Canvas picture(bars + half + 8, kLinkTile + 4);
    for (int look = 1; look <= 3; ++look)
        LinkTileLook(picture, static_cast<float>((look - 1) * kLinkTile), 0, look);
    // One copper bar across and one down, each half a cell long: the connectors of all four
    // directions, told apart by their hot spots at the tile's middle.
    Box(picture, bars, 0, bars + half, kLinkBar, 3.0f, Hex(0xc07838));
    Box(picture, bars + half + 4 - kLinkBar / 2.0f, 0, bars + half + 4 + kLinkBar / 2.0f, half, 3.0f, Hex(0xc07838));
    const int vx = bars + half + 4 - kLinkBar / 2;
    std::string res = Sprite(game, "spt_link_tile_1", 0, 0, kLinkTile, kLinkTile, kLinkTile / 2, kLinkTile / 2) +
                      Sprite(game, "spt_link_tile_2", kLinkTile, 0, kLinkTile, kLinkTile, kLinkTile / 2, kLinkTile / 2) +
                      Sprite(game, "spt_link_tile_3", 2 * kLinkTile, 0, kLinkTile, kLinkTile, kLinkTile / 2, kLinkTile / 2) +
                      Sprite(game, "spt_link_left", bars, 0, half, kLinkBar, half, kLinkBar / 2) +
                      Sprite(game, "spt_link_right", bars, 0, half, kLinkBar, 0, kLinkBar / 2) +
                      Sprite(game, "spt_link_up", vx, 0, kLinkBar, half, kLinkBar / 2, half) +
                      Sprite(game, "spt_link_down", vx, 0, kLinkBar, half, kLinkBar / 2, 0);
    std::string elements;
    const char* connectors[4] = {"spt_link_left", "spt_link_right", "spt_link_up", "spt_link_down"};
    for (int d = 1; d <= 4; ++d)
        elements += Element(d, d, States({connectors[d - 1]}), -200, -200, "");
    // Two rows of three; the two three-connector tiles belong in the middle column.
    const int cells[6][3] = {{0, 0, 3}, {1, 0, 1}, {2, 0, 1}, {0, 1, 1}, {1, 1, 1}, {2, 1, 3}};
    const std::string looks = States({"spt_link_tile_1", "spt_link_tile_1", "spt_link_tile_2", "spt_link_tile_3"});
    for (int i = 0; i < 6; ++i)
        elements += Element(10 + i, 100, looks, static_cast<float>(cells[i][0]), static_cast<float>(cells[i][1]),
                            Tag("sequence", cells[i][2]) + Text("user_sound1", "snd_click") +
                                Text("user_sound2", "snd_hover") + Text("cursor", "spt_cursor_hand"));
    const std::string head = "    <width_segment>80</width_segment>\n    <height_segment>80</height_segment>\n"
                             "    " + Point("border_local_position", 176, 152) +
                             "\n    <step>2</step>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's connector tiles: six tiles (mutex 100) on cells of 80 x 80, their "
                                         "connector counts in sequence; the connector looks are mutex 1 to 4",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's connector tiles: a tile (at rest, under the pointer, selected) and the connector bars",
                     res, desc);
}

constexpr int kHalfW = 56;
constexpr int kHalfH = 40;
constexpr int kHalfMark = 24;

// A piece pointing along its +x axis: 1 at rest, 2 under the pointer, 3 chosen.
void HalfPieceLook(Canvas& c, float x0, float y0, std::uint32_t colour, int look)
{
    if (look == 3)
        Box(c, x0, y0, x0 + kHalfW, y0 + kHalfH, 8.0f, Hex(0xffffff));
    Box(c, x0 + 3, y0 + 3, x0 + kHalfW - 14, y0 + kHalfH - 3, 6.0f, look == 2 ? Mix(Hex(colour), Hex(0xffffff), 0.35f) : Hex(colour));
    FillPolygon(c, {{x0 + kHalfW - 16, y0 + 4}, {x0 + kHalfW - 2, y0 + kHalfH / 2.0f}, {x0 + kHalfW - 16, y0 + kHalfH - 4}},
                Hex(0xf4f0e0));
}

bool WriteHalfSwap(const std::filesystem::path& folder)
{
    const std::string game = "halfswap_gallery";
    const std::uint32_t colours[4] = {0xc83030, 0x3060c8, 0x30a050, 0xd8b020};
    const char* names[4] = {"red", "blue", "green", "yellow"};
    Canvas picture(3 * kHalfW, 4 * kHalfH + kHalfMark);
    std::string res;
    for (int p = 0; p < 4; ++p)
    {
        for (int look = 1; look <= 3; ++look)
        {
            HalfPieceLook(picture, static_cast<float>((look - 1) * kHalfW), static_cast<float>(p * kHalfH), colours[p], look);
            res += Sprite(game, "spt_half_" + std::string(names[p]) + "_" + std::to_string(look), (look - 1) * kHalfW,
                          p * kHalfH, kHalfW, kHalfH, kHalfW / 2, kHalfH / 2);
        }
        const float mx = static_cast<float>(p * kHalfMark);
        const float my = static_cast<float>(4 * kHalfH);
        Ring(picture, mx + kHalfMark / 2.0f, my + kHalfMark / 2.0f, 8.0f, 2.5f, Hex(colours[p]));
        res += Sprite(game, "spt_half_mark_" + std::string(names[p]), p * kHalfMark, 4 * kHalfH, kHalfMark, kHalfMark,
                      kHalfMark / 2, kHalfMark / 2);
    }
    // The four places about the middle, right, below, left and above; the pieces facing in stand
    // below and above. Each pair of neighbours at a quarter turn whose edges meet swaps: right
    // with below, left with above.
    const float r = 90.0f;
    const float places[4][2] = {{kMiddleX + r, kMiddleY}, {kMiddleX, kMiddleY + r}, {kMiddleX - r, kMiddleY}, {kMiddleX, kMiddleY - r}};
    const bool inward[4] = {false, true, false, true};
    // The piece of colour p stands on place stands[p] and belongs on place p.
    const int stands[4] = {1, 0, 3, 2};
    std::string elements;
    for (int p = 0; p < 4; ++p)
        elements += Element(20 + p, 0, States({"spt_half_mark_" + std::string(names[p])}), places[p][0] + (places[p][0] - kMiddleX) * 0.45f,
                            places[p][1] + (places[p][1] - kMiddleY) * 0.45f, "");
    for (int p = 0; p < 4; ++p)
    {
        const std::string look = "spt_half_" + std::string(names[p]) + "_";
        const int at = stands[p];
        elements += Element(1 + p, 1, States({look + "1", look + "1", look + "2", look + "3"}), places[at][0], places[at][1],
                            Tag("accept_good_state", inward[at] ? 1 : 0) + Point("need_position", places[p][0], places[p][1]) +
                                Text("press_sound", "snd_click") + Text("move_sound", "snd_hover") +
                                Text("cursor", "spt_cursor_hand"));
    }
    const std::string head = "    " + Point("border_local_position", kMiddleX, kMiddleY) +
                             "\n    <step>3</step>\n    <coeff_swap>6</coeff_swap>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's pieces about a centre: four pieces (mutex 1) on the four places "
                                         "about the middle, each marked by a ring of its colour beyond its place",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's pieces about a centre: four pieces (at rest, under the pointer, chosen) and their marks",
                     res, desc);
}

constexpr int kFrescoPiece = 64;

// The fresco's painting at a point of its 192 x 128 field: a sky, a sun, two hills and a path.
Rgba FrescoAt(float x, float y)
{
    if ((x - 150.0f) * (x - 150.0f) + (y - 30.0f) * (y - 30.0f) < 18.0f * 18.0f)
        return Hex(0xffd040);
    const float hill = 86.0f - 22.0f * std::sin(x / 30.0f);
    if (y > hill)
    {
        const bool path = std::fabs(x - 96.0f - (y - 128.0f) * 0.6f) < 6.0f + (y - hill) * 0.1f;
        return path ? Hex(0xc8a878) : Mix(Hex(0x4a9a40), Hex(0x2a6a30), (y - hill) / 60.0f);
    }
    return Mix(Hex(0x80c0f0), Hex(0xe0f0ff), y / 90.0f);
}

bool WriteFresco(const std::filesystem::path& folder)
{
    const std::string game = "fresco_gallery";
    // Two rows of three slots, each turned by its angle: the piece of a slot is painted turned
    // back by it, so that it shows its part of the painting upright in its own slot.
    const int angles[6] = {0, 90, 180, 270, 0, 90};
    // The piece of slot p stands in slot stands[p] at the start, within its row (its group).
    const int stands[6] = {1, 2, 0, 5, 3, 4};
    Canvas picture(6 * kFrescoPiece, 2 * kFrescoPiece);
    std::string res;
    for (int p = 0; p < 6; ++p)
    {
        const float a = static_cast<float>(angles[p]) * kRingsPi / 180.0f;
        const float cx = (p % 3) * kFrescoPiece + kFrescoPiece / 2.0f;
        const float cy = (p / 3) * kFrescoPiece + kFrescoPiece / 2.0f;
        for (int v = 0; v < kFrescoPiece; ++v)
            for (int u = 0; u < kFrescoPiece; ++u)
            {
                const float ox = u + 0.5f - kFrescoPiece / 2.0f;
                const float oy = v + 0.5f - kFrescoPiece / 2.0f;
                const bool edge = u == 0 || v == 0 || u == kFrescoPiece - 1 || v == kFrescoPiece - 1;
                const Rgba colour = FrescoAt(cx + std::cos(a) * ox - std::sin(a) * oy, cy + std::sin(a) * ox + std::cos(a) * oy);
                // Looks 1 to 3 share the painting; looks 2 and 3 have a light frame, look 4 none.
                picture.At(p * kFrescoPiece + u, v) = colour;
                picture.At(p * kFrescoPiece + u, kFrescoPiece + v) = edge ? Hex(0xfff0c0) : colour;
            }
        const std::string name = "spt_fresco_" + std::to_string(p);
        res += Sprite(game, name, p * kFrescoPiece, 0, kFrescoPiece, kFrescoPiece, kFrescoPiece / 2, kFrescoPiece / 2) +
               Sprite(game, name + "_lit", p * kFrescoPiece, kFrescoPiece, kFrescoPiece, kFrescoPiece, kFrescoPiece / 2,
                      kFrescoPiece / 2);
    }
    const auto slotX = [](int slot) { return kMiddleX - kFrescoPiece + static_cast<float>((slot % 3) * kFrescoPiece); };
    const auto slotY = [](int slot) { return kMiddleY - kFrescoPiece / 2.0f + static_cast<float>((slot / 3) * kFrescoPiece); };
    std::string elements;
    for (int p = 0; p < 6; ++p)
    {
        const std::string name = "spt_fresco_" + std::to_string(p);
        const int at = stands[p];
        elements += Element(1 + p, 1, States({name, name, name + "_lit", name + "_lit", name}), slotX(at), slotY(at),
                            Tag("first_angle", angles[at]) + Point("need_position", slotX(p), slotY(p)) +
                                Tag("angles", angles[p]) + Tag("sequence", 1 + p / 3) + Text("speed", "1.5") +
                                Text("press_sound", "snd_click") + Text("move_sound", "snd_hover") +
                                Text("cursor", "spt_cursor_hand"));
    }
    const std::string head = "    <step>70</step>\n    <coeff_swap>8</coeff_swap>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's fresco: six pieces (mutex 1) in two rows, each row a group (sequence); "
                                         "neighbours of a row (step 70) swap places and angles",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's fresco: six pieces of a painting, each turned back by its slot's angle, plain and framed",
                     res, desc);
}

} // namespace

bool WriteSwapGames(const std::filesystem::path& folder)
{
    return WriteRings(folder) && WriteLinks(folder) && WriteHalfSwap(folder) && WriteFresco(folder);
}
