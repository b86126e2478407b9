// The gallery's wheel games, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x 384
// at (256, 160): their descriptions (root "TWordsDesc"), resource scripts and one picture of
// looks each.
// - turn_pieces_gallery: three arrow tiles lie below three sockets; each socket has a lamp on
//   one side. A tile carried onto its socket (the one above it) sits there, and turned by hand
//   it snaps to a quarter; the tiles pointing at their lamps win.
// - two_wheels_gallery: wheel A (left) with four rimmed sockets, wheel B (right) with four gems;
//   the gem that stands where the wheels meet goes over to the socket of its colour there by
//   the button below.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <filesystem>
#include <string>

namespace {
using namespace template_text;

const std::string kTool = "make_gallery_wheels";
constexpr int kSocket = 112;
constexpr int kTile = 96;

// A socket: a dark recess in a bronze frame, its lamp on side `side` (0 up, 1 right, 2 down,
// 3 left); `lit` a light frame (under the pointer).
void SocketLook(Canvas& c, float x0, float y0, int side, bool lit)
{
    const float s = static_cast<float>(kSocket);
    Box(c, x0 + 2.0f, y0 + 2.0f, x0 + s - 2.0f, y0 + s - 2.0f, 10.0f, lit ? Hex(0xf0e0b0) : Hex(0x8a6234));
    Box(c, x0 + 10.0f, y0 + 10.0f, x0 + s - 10.0f, y0 + s - 10.0f, 6.0f, Hex(0x1e2230));
    const float cx = x0 + s / 2.0f;
    const float cy = y0 + s / 2.0f;
    const float lamps[4][2] = {{cx, y0 + 8.0f}, {x0 + s - 8.0f, cy}, {cx, y0 + s - 8.0f}, {x0 + 8.0f, cy}};
    Disc(c, lamps[side][0], lamps[side][1], 7.0f, Hex(0xffd040));
    Disc(c, lamps[side][0], lamps[side][1], 3.0f, Hex(0xfff8d0));
}

// A tile: a slate square with a cream arrow pointing up; `lit` a light rim.
void TileLook(Canvas& c, float x0, float y0, bool lit)
{
    const float s = static_cast<float>(kTile);
    Box(c, x0 + 1.0f, y0 + 1.0f, x0 + s - 1.0f, y0 + s - 1.0f, 8.0f, lit ? Hex(0xf0e0b0) : Hex(0x46587c));
    Box(c, x0 + 6.0f, y0 + 6.0f, x0 + s - 6.0f, y0 + s - 6.0f, 6.0f, Hex(0x2c3a58));
    const float cx = x0 + s / 2.0f;
    FillPolygon(c, {{cx, y0 + 12.0f}, {cx - 22.0f, y0 + 42.0f}, {cx + 22.0f, y0 + 42.0f}}, Hex(0xffe8a0));
    Box(c, cx - 7.0f, y0 + 40.0f, cx + 7.0f, y0 + s - 14.0f, 2.0f, Hex(0xffe8a0));
}

bool WriteTurnPieces(const std::filesystem::path& folder)
{
    const std::string game = "turn_pieces_gallery";
    // Row 0: the sockets of lamps right, down, left, then lit; row 1: a tile and a lit tile.
    Canvas picture(6 * kSocket, kSocket + kTile);
    std::string res;
    const int sides[3] = {1, 2, 3};
    for (int k = 0; k < 3; ++k)
        for (int lit = 0; lit < 2; ++lit) {
            const int cell = k * 2 + lit;
            SocketLook(picture, static_cast<float>(cell * kSocket), 0.0f, sides[k], lit == 1);
            res += Sprite(game, "spt_turn_socket_" + std::to_string(k + 1) + (lit ? "_lit" : ""), cell * kSocket, 0,
                          kSocket, kSocket, kSocket / 2, kSocket / 2);
        }
    TileLook(picture, 0.0f, static_cast<float>(kSocket), false);
    TileLook(picture, static_cast<float>(kTile), static_cast<float>(kSocket), true);
    res += Sprite(game, "spt_turn_tile", 0, kSocket, kTile, kTile, kTile / 2, kTile / 2);
    res += Sprite(game, "spt_turn_tile_lit", kTile, kSocket, kTile, kTile, kTile / 2, kTile / 2);

    // Sockets (mutex 101-103, scenery lit under the pointer) in a row at y 110; tiles (mutex
    // 10-12) below them at y 280, each belonging in the socket above it, pointing at its lamp:
    // right (90), down (180) and left (270).
    const float xs[3] = {110.0f, 256.0f, 402.0f};
    const char* goals[3] = {"e1", "s2", "w3"};
    std::string elements;
    for (int k = 0; k < 3; ++k) {
        const std::string socket = "spt_turn_socket_" + std::to_string(k + 1);
        elements += Element(101 + k, 101 + k, States({socket, socket, socket + "_lit"}), xs[k], 110.0f, "");
    }
    for (int k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k + 1);
        const std::string names = "0:n" + n + "|90:e" + n + "|180:s" + n + "|270:w" + n;
        elements += Element(10 + k, 10 + k, States({"spt_turn_tile", "spt_turn_tile", "spt_turn_tile_lit"}), xs[k], 280.0f,
                            Tag("brush", 101 + k) + Point("need_position", xs[k], 110.0f) + Text("neighbors", names) +
                                Text("press_sound", "snd_click") + Text("user_sound_rotate", "snd_hover") +
                                Text("cursor", "spt_cursor_hand"));
    }
    std::string head = "    <step>12</step>\n    <random_objects size=\"3\">";
    for (const char* goal : goals)
        head += Text("item", goal);
    head += "</random_objects>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's turned pieces: three tiles (mutex 10-12) carried to their sockets "
                                         "(mutex 101-103, brush), then turned by hand; step 12 is the snap in degrees; the "
                                         "names e1, s2 and w3 (random_objects) are the tiles pointing at their lamps",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's turned pieces: three sockets with their lamps (normal and lit) and a tile (normal, lit)",
                     res, desc);
}

constexpr int kWheel = 200;
constexpr int kGem = 44;
constexpr int kButtonW = 120;
constexpr int kButtonH = 48;
constexpr float kRideRadius = 66.0f;

const Rgba kGemColours[4] = {Hex(0xd83838), Hex(0x38b048), Hex(0x3868d8), Hex(0xe8b828)};

// A wheel: a bronze disc, a hub, and four seats at a quarter each (`rims` the seats' ring
// colours by side: left, top, right, bottom; a negative one a plain seat); `lit` a light rim.
void WheelLook(Canvas& c, float x0, float y0, const int rims[4], bool lit)
{
    const float r = kWheel / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    Disc(c, cx, cy, r - 2.0f, lit ? Hex(0xf0e0b0) : Hex(0x8a6234));
    Disc(c, cx, cy, r - 10.0f, Hex(0x5a3c24));
    const float seats[4][2] = {{-kRideRadius, 0.0f}, {0.0f, -kRideRadius}, {kRideRadius, 0.0f}, {0.0f, kRideRadius}};
    for (int k = 0; k < 4; ++k) {
        Disc(c, cx + seats[k][0], cy + seats[k][1], 24.0f, rims[k] >= 0 ? kGemColours[rims[k]] : Hex(0x3a2818));
        Disc(c, cx + seats[k][0], cy + seats[k][1], 18.0f, Hex(0x1e1610));
    }
    Disc(c, cx, cy, 22.0f, Hex(0xa8743c));
    Disc(c, cx, cy, 8.0f, Hex(0xffe8a0));
}

void GemLook(Canvas& c, float x0, float y0, Rgba colour)
{
    const float cx = x0 + kGem / 2.0f;
    const float cy = y0 + kGem / 2.0f;
    FillPolygon(c, {{cx, cy - 17.0f}, {cx + 17.0f, cy}, {cx, cy + 17.0f}, {cx - 17.0f, cy}}, colour);
    FillPolygon(c, {{cx, cy - 9.0f}, {cx + 8.0f, cy}, {cx, cy + 2.0f}, {cx - 8.0f, cy}}, Hex(0xffffff, 0.5f));
}

void ButtonLook(Canvas& c, float x0, float y0, int look)
{
    const Rgba rims[3] = {Hex(0x8a6234), Hex(0xf0e0b0), Hex(0xe0a830)};
    Box(c, x0 + 2.0f, y0 + 2.0f, x0 + kButtonW - 2.0f, y0 + kButtonH - 2.0f, 12.0f, rims[look - 1]);
    Box(c, x0 + 8.0f, y0 + 8.0f, x0 + kButtonW - 8.0f, y0 + kButtonH - 8.0f, 8.0f, look == 3 ? Hex(0x2c5a30) : Hex(0x2c3a58));
    const float cx = x0 + kButtonW / 2.0f;
    const float cy = y0 + kButtonH / 2.0f;
    // An arrow to the left: from wheel B to wheel A.
    FillPolygon(c, {{cx - 26.0f, cy}, {cx - 8.0f, cy - 12.0f}, {cx - 8.0f, cy + 12.0f}}, Hex(0xffe8a0));
    Box(c, cx - 10.0f, cy - 5.0f, cx + 26.0f, cy + 5.0f, 2.0f, Hex(0xffe8a0));
}

bool WriteTwoWheels(const std::filesystem::path& folder)
{
    const std::string game = "two_wheels_gallery";
    // Row 0: wheel A, lit; wheel B, lit. Row 1: four gems, then three button looks.
    Canvas picture(4 * kWheel, kWheel + kButtonH);
    std::string res;
    // Wheel A's sockets by side (left, top, right, bottom): the places of gems 4, 1, 2 and 3
    // sitting at 0, 90, 180 and 270 degrees; wheel B's seats plain.
    const int socketsA[4] = {3, 0, 1, 2};
    const int plain[4] = {-1, -1, -1, -1};
    const char* wheels[4] = {"spt_wheels_a", "spt_wheels_a_lit", "spt_wheels_b", "spt_wheels_b_lit"};
    for (int k = 0; k < 4; ++k) {
        WheelLook(picture, static_cast<float>(k * kWheel), 0.0f, k < 2 ? socketsA : plain, k % 2 == 1);
        res += Sprite(game, wheels[k], k * kWheel, 0, kWheel, kWheel, kWheel / 2, kWheel / 2);
    }
    // A gem rides its wheel's centre: on A it sits left of the centre at angle 0, on B right of
    // it, so that each stands between the wheels half a turn on.
    const int ride = static_cast<int>(kRideRadius);
    for (int k = 0; k < 4; ++k) {
        GemLook(picture, static_cast<float>(k * kGem), static_cast<float>(kWheel), kGemColours[k]);
        const std::string n = std::to_string(k + 1);
        res += Sprite(game, "spt_wheels_place_" + n, k * kGem, kWheel, kGem, kGem, kGem / 2 + ride, kGem / 2);
        res += Sprite(game, "spt_wheels_item_" + n, k * kGem, kWheel, kGem, kGem, kGem / 2 - ride, kGem / 2);
    }
    for (int look = 1; look <= 3; ++look) {
        const int x = 4 * kGem + (look - 1) * kButtonW;
        ButtonLook(picture, static_cast<float>(x), static_cast<float>(kWheel), look);
        res += Sprite(game, "spt_wheels_button_" + std::to_string(look), x, kWheel, kButtonW, kButtonH, kButtonW / 2,
                      kButtonH / 2);
    }

    const std::string click = Text("press_sound", "snd_click") + Text("cursor", "spt_cursor_hand");
    std::string elements;
    const float ax = 150.0f;
    const float bx = 362.0f;
    const float wy = 160.0f;
    // The items on B, then the places on A (drawn over their wheels), the wheels first.
    elements += Element(1000, 1, States({wheels[0], wheels[0], wheels[1]}), ax, wy,
                        Tag("first_angle", 0) + Tag("need_delta_first_angle", 30) + click);
    elements += Element(2000, 2, States({wheels[2], wheels[2], wheels[3]}), bx, wy,
                        Tag("first_angle", 0) + Tag("need_delta_first_angle", 30) + click);
    // Gem k + 1 on B at k quarters; its place (id + 10) on A at (k + 1) quarters.
    for (int k = 0; k < 4; ++k) {
        const std::string n = std::to_string(k + 1);
        elements += Element(k + 1, 100, States({"spt_wheels_item_" + n}), bx, wy, Tag("first_angle", 90 * k));
    }
    for (int k = 0; k < 4; ++k) {
        const std::string n = std::to_string(k + 1);
        elements += Element(k + 11, 150, States({"spt_wheels_place_" + n}), ax, wy, Tag("first_angle", (90 * (k + 1)) % 360));
    }
    elements += Element(200, 3, States({"spt_wheels_button_1", "spt_wheels_button_1", "spt_wheels_button_2", "spt_wheels_button_3"}),
                        256.0f, 320.0f, Text("speed", "0.6") + click + Text("move_sound", "snd_game_start"));
    const std::string desc = Description(kTool,
                                         "The gallery's two wheels: wheel A (id 1000) carries the places (mutex 150), "
                                         "wheel B (id 2000) the gems (mutex 100, place id = gem id + 10); a half turn takes "
                                         "30 updates (need_delta_first_angle); the button (id 200) moves the gem at the "
                                         "meeting point to its place there and rests 0.6 s (speed)",
                                         game, "", elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's two wheels: wheel A with its sockets and wheel B (normal, lit), four gems, the button "
                     "(normal, lit, pressed)",
                     res, desc);
}

} // namespace

bool WriteWheelsGames(const std::filesystem::path& folder)
{
    return WriteTurnPieces(folder) && WriteTwoWheels(folder);
}
