// The gallery's value, delivery and group swaps, written into OUT/Data/Maps/Gallery/, in the mini
// window of 512 x 384 at (256, 160): their descriptions (root "TWordsDesc"), resource scripts and
// one picture of each game's looks.
// - value_swap_gallery: six gems on a ring of sockets, each socket rimmed in the colour it
//   wants. A press on a gem lights its two neighbours on the ring (its partners); a press on
//   one of them sends both gems flying to each other's socket, fading as they land, and they
//   come back each showing the other's colour.
// - delivery_swap_gallery: three mice creep along three lanes toward three dishes; a bell at each
//   lane's head sends the dish on its spot to the lane's mouse. The mouse's own dish (its
//   "sequence") makes it vanish with the bell in a sparkle; a wrong one comes back and every mouse
//   creeps one mark on. A mouse at its lane's last mark loses: the wrong dialog opens and the
//   board starts again. Dishes trade places two at a time.
// - group_swap_gallery: three rows of three numbered tiles, each row a group of its own colour;
//   a press on a tile and then on another of its row makes them glide into each other's places
//   (a press on another row's tile chooses that one instead). A lamp beside each row lights
//   while its three tiles are in order.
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

// The delivery: three lanes, a bell, a spot and a mouse's four marks on each.
namespace deliveries {
constexpr int kCell = 64;
constexpr float kBellX = 44.0f;
constexpr float kSpotX = 124.0f;
constexpr float kMarks[4] = {444.0f, 364.0f, 284.0f, 204.0f};
// The dish on each lane's spot at the start; the mouse of lane k wants dish k + 1.
const int kStart[3] = {2, 3, 1};

float LaneY(int k) { return 74.0f + 118.0f * static_cast<float>(k); }

void Dish(Canvas& c, float x0, float y0, int dish, int look)
{
    const float cx = x0 + kCell / 2.0f;
    const float cy = y0 + kCell / 2.0f;
    if (look == 3)
        Disc(c, cx, cy, 31, Hex(0xffe060));
    Disc(c, cx, cy, 28, Hex(0x18140f));
    Disc(c, cx, cy, 25, look == 2 ? Hex(0xf4f0e8) : Hex(0xd8d2c4));
    const Rgba food[3] = {Hex(0xe8c040), Hex(0xc83838), Hex(0xe07828)};
    if (dish == 0) {
        FillPolygon(c, {{cx - 14, cy + 10}, {cx + 14, cy + 10}, {cx + 14, cy - 10}}, food[0]);
        Disc(c, cx + 6, cy + 3, 3, Hex(0xb89020));
    } else if (dish == 1) {
        Disc(c, cx, cy + 2, 13, food[1]);
        Line(c, cx, cy - 10, cx + 3, cy - 16, 2, Hex(0x604020));
    } else {
        FillPolygon(c, {{cx - 5, cy - 14}, {cx + 5, cy - 14}, {cx, cy + 15}}, food[2]);
        Line(c, cx - 4, cy - 16, cx - 8, cy - 22, 2, Hex(0x48a040));
        Line(c, cx + 4, cy - 16, cx + 8, cy - 22, 2, Hex(0x48a040));
    }
}

void Bell(Canvas& c, float x0, float y0, int look)
{
    const float cx = x0 + kCell / 2.0f;
    const float cy = y0 + kCell / 2.0f;
    if (look == 3)
        Disc(c, cx, cy, 28, Hex(0xffe060));
    Disc(c, cx, cy, 24, Hex(0x18140f));
    Disc(c, cx, cy, 20, look == 2 ? Hex(0xf0c060) : Hex(0xc89838));
    FillPolygon(c, {{cx - 6, cy - 9}, {cx + 10, cy}, {cx - 6, cy + 9}}, Hex(0x3a2a10));
}

// A mouse facing left, wanting dish `dish` (its ribbon in that food's colour).
void Mouse(Canvas& c, float x0, float y0, int dish)
{
    const float cx = x0 + kCell / 2.0f;
    const float cy = y0 + kCell / 2.0f;
    const Rgba ribbon[3] = {Hex(0xe8c040), Hex(0xc83838), Hex(0xe07828)};
    Line(c, cx + 14, cy + 8, cx + 28, cy - 4, 2, Hex(0xc09090));
    Disc(c, cx + 2, cy + 4, 17, Hex(0x18140f));
    Disc(c, cx + 2, cy + 4, 15, Hex(0x9a9490));
    Disc(c, cx - 13, cy - 2, 10, Hex(0x9a9490));
    Disc(c, cx - 8, cy - 14, 7, Hex(0xd0a0a0));
    Disc(c, cx - 21, cy - 1, 3, Hex(0x201818));
    Disc(c, cx - 12, cy - 5, 2, Hex(0x101010));
    Box(c, cx - 2, cy - 6, cx + 4, cy + 16, 2, ribbon[dish]);
}

bool Write(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_delivery_swap";
    const std::string game = "delivery_swap_gallery";
    Canvas picture(kWidth, kHeight + 4 * kCell);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x2c2620));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x3c342a));
    for (int k = 0; k < 3; ++k) {
        const float y = LaneY(k);
        Box(picture, 24, y - 36, kWidth - 24, y + 36, 10, Hex(0x4a4034));
        Disc(picture, kSpotX, y, 34, Hex(0x2a241e));
        for (int m = 0; m < 4; ++m)
            Disc(picture, kMarks[m], y + 26, m == 3 ? 7.0f : 4.0f, m == 3 ? Hex(0xc04030) : Hex(0x8a7a60));
    }
    std::string res = Sprite(game, "spt_deliver_back", 0, 0, kWidth, kHeight, 0, 0);
    const auto cell = [&](const std::string& name, int col, int row) {
        res += Sprite(game, name, col * kCell, kHeight + row * kCell, kCell, kCell, kCell / 2, kCell / 2);
    };
    for (int dish = 0; dish < 3; ++dish)
        for (int look = 1; look <= 3; ++look) {
            Dish(picture, static_cast<float>((look - 1) * kCell), static_cast<float>(kHeight + dish * kCell), dish, look);
            cell("spt_deliver_dish_" + std::to_string(dish) + "_" + std::to_string(look), look - 1, dish);
        }
    for (int look = 1; look <= 3; ++look) {
        Bell(picture, static_cast<float>((look - 1) * kCell), static_cast<float>(kHeight + 3 * kCell), look);
        cell("spt_deliver_bell_" + std::to_string(look), look - 1, 3);
    }
    for (int dish = 0; dish < 3; ++dish) {
        Mouse(picture, static_cast<float>((3 + dish) * kCell), static_cast<float>(kHeight), dish);
        cell("spt_deliver_mouse_" + std::to_string(dish), 3 + dish, 0);
    }
    const auto looks = [](const std::string& stem) {
        return States({stem + "1", stem + "1", stem + "2", stem + "3"});
    };
    const std::string sounds = Text("press_sound", "snd_click") + Text("user_sound2", "snd_hover") +
                               Text("cursor", "spt_cursor_hand");
    std::string elements = Element(90, 0, States({"spt_deliver_back"}), 0, 0, "");
    for (int k = 0; k < 3; ++k) {
        const float y = LaneY(k);
        const int dish = kStart[k];
        elements += Element(dish, dish, looks("spt_deliver_dish_" + std::to_string(dish - 1) + "_"), kSpotX, y,
                            Tag("speed", 2) + sounds);
    }
    for (int k = 0; k < 3; ++k) {
        const float y = LaneY(k);
        const std::string mouse = "spt_deliver_mouse_" + std::to_string(k);
        std::vector<std::pair<float, float>> route;
        for (const float x : kMarks)
            route.push_back({x, y});
        // Its target lies off its lane: only its own dish ends it.
        elements += Element(101 + k, 101 + k, States({mouse, mouse, mouse, mouse}), kMarks[0], y,
                            Point("need_position", -1000, -1000) + Points(route) + Tag("sequence", k + 1) +
                                Tag("speed", 0.5f) + Text("movie", "curve_basket_glow") +
                                Text("press_sound", "snd_hover"));
    }
    for (int k = 0; k < 3; ++k)
        elements += Element(501 + k, 501 + k, looks("spt_deliver_bell_"), kBellX, LaneY(k),
                            Point("need_position", kSpotX, LaneY(k)) + Tag("paint", 101 + k) + sounds);
    const std::string head = "    <words>WrongDialog</words>\n    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(tool,
                                         "The gallery's delivery: dishes (id and mutex 1-3) on the lanes' spots; "
                                         "mice (id and mutex 101-103, their route four marks, sequence the dish "
                                         "they want, need_position off the lanes) receive; bells (id and mutex "
                                         "501-503, need_position their spot, paint their mouse) send; words the "
                                         "loss dialog",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's delivery: the lanes, the dishes, the bells and the mice",
                     res, desc);
}
} // namespace deliveries

// The group swap: a grid of three rows, a lamp at each row's end.
namespace groups {
constexpr int kTile = 96;
constexpr int kLampSize = 40;
constexpr float kLeft = 110.0f;
constexpr float kTop = 82.0f;
constexpr float kDx = 108.0f;
constexpr float kDy = 110.0f;
constexpr float kLampX = 448.0f;
const std::uint32_t kRows[3] = {0xc85a48, 0x4c9a58, 0x4a76c4};
// The tile (its number, from 1) on each cell at the start; tile n of a row belongs in column n - 1.
const int kStart[3][3] = {{2, 3, 1}, {3, 1, 2}, {2, 1, 3}};

float ColumnX(int c) { return kLeft + kDx * static_cast<float>(c); }
float RowY(int r) { return kTop + kDy * static_cast<float>(r); }

void Tile(Canvas& c, float x0, float y0, int row, int n, int look)
{
    if (look == 3)
        Box(c, x0, y0, x0 + kTile, y0 + kTile, 14, Hex(0xffe060));
    const float inset = look == 3 ? 6.0f : 3.0f;
    Box(c, x0 + inset, y0 + inset, x0 + kTile - inset, y0 + kTile - inset, 12, Hex(0x141216));
    const Rgba body = Hex(kRows[row]);
    Box(c, x0 + inset + 4, y0 + inset + 4, x0 + kTile - inset - 4, y0 + kTile - inset - 4, 10,
        look == 2 ? Shade(body, 1.25f) : body);
    // Pips along the top tell the row, the digit the place in it.
    for (int k = 0; k <= row; ++k)
        Disc(c, x0 + 24.0f + 12.0f * static_cast<float>(k), y0 + 22.0f, 4, Hex(0xf8f0e0, 0.8f));
    Digit(c, x0 + kTile / 2.0f - 11.0f, y0 + 32.0f, 40.0f, n, Hex(0xfaf4e8));
}

std::string TileName(int row, int n, int look)
{
    return "spt_groups_tile_" + std::to_string(row) + "_" + std::to_string(n) + "_" + std::to_string(look);
}

bool Write(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_group_swap";
    const std::string game = "group_swap_gallery";
    const int tilesY = kHeight;
    const int lampsY = kHeight + 9 * kTile;
    Canvas picture(kWidth, lampsY + kLampSize);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x26242a));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x34313a));
    for (int r = 0; r < 3; ++r) {
        Box(picture, ColumnX(0) - 56, RowY(r) - 54, ColumnX(2) + 56, RowY(r) + 54, 14, Shade(Hex(kRows[r]), 0.45f));
        for (int col = 0; col < 3; ++col) {
            Box(picture, ColumnX(col) - 50, RowY(r) - 50, ColumnX(col) + 50, RowY(r) + 50, 12, Hex(0x1c1a20));
            Digit(picture, ColumnX(col) - 8.0f, RowY(r) - 14.0f, 28.0f, col + 1, Hex(0x4a4650));
        }
    }
    std::string res = Sprite(game, "spt_groups_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int r = 0; r < 3; ++r)
        for (int n = 1; n <= 3; ++n)
            for (int look = 1; look <= 3; ++look) {
                const int x = (look - 1) * kTile;
                const int y = tilesY + (3 * r + n - 1) * kTile;
                Tile(picture, static_cast<float>(x), static_cast<float>(y), r, n, look);
                res += Sprite(game, TileName(r, n, look), x, y, kTile, kTile, kTile / 2, kTile / 2);
            }
    for (int lit = 0; lit < 2; ++lit) {
        const float cx = lit * kLampSize + kLampSize / 2.0f;
        const float cy = lampsY + kLampSize / 2.0f;
        Disc(picture, cx, cy, 17, Hex(0x100e0c));
        Disc(picture, cx, cy, 13, lit ? Hex(0xfff070) : Hex(0x4a4436));
        res += Sprite(game, lit ? "spt_groups_lamp_on" : "spt_groups_lamp_off", lit * kLampSize, lampsY, kLampSize,
                      kLampSize, kLampSize / 2, kLampSize / 2);
    }
    std::string elements = Element(90, 0, States({"spt_groups_back"}), 0, 0, "");
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col) {
            const int n = kStart[r][col];
            elements += Element(3 * r + n, 100,
                                States({TileName(r, n, 1), TileName(r, n, 1), TileName(r, n, 2), TileName(r, n, 3)}),
                                ColumnX(col), RowY(r),
                                Point("need_position", ColumnX(n - 1), RowY(r)) + Tag("brush", r + 1) +
                                    Tag("paint", r + 1) + Text("press_sound", "snd_click") +
                                    Text("user_sound2", "snd_hover") + Text("cursor", "spt_cursor_hand"));
        }
    for (int r = 0; r < 3; ++r)
        elements += Element(201 + r, 200,
                            States({"spt_groups_lamp_off", "spt_groups_lamp_off", "spt_groups_lamp_off",
                                    "spt_groups_lamp_on"}),
                            kLampX, RowY(r), Tag("need_angle", 3));
    const std::string head = "    <type_no_demo>1</type_no_demo>\n    <step>2</step>\n";
    const std::string desc = Description(tool,
                                         "The gallery's group swap: nine tiles (mutex 100, ids 1-9) in three rows, "
                                         "brush the row they swap within, paint + 200 the id of their row's lamp "
                                         "(mutex 200, ids 201-203, lit at need_angle placed tiles); type_no_demo 1 "
                                         "glides the tiles at step",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's group swap: the rows, the tiles and the lamps", res,
                     desc);
}
} // namespace groups

} // namespace

bool WriteSwapaGames(const std::filesystem::path& folder)
{
    bool ok = values::Write(folder);
    ok = deliveries::Write(folder) && ok;
    ok = groups::Write(folder) && ok;
    return ok;
}
