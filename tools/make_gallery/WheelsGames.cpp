// The gallery's wheel games, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x 384
// at (256, 160): their descriptions (root "TWordsDesc"), resource scripts and one picture of
// looks each.
// - turn_pieces_gallery: three arrow tiles lie below three sockets; each socket has a lamp on
//   one side. A tile carried onto its socket (the one above it) sits there, and turned by hand
//   it snaps to a quarter; the tiles pointing at their lamps win.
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

std::string Text(const char* tag, const std::string& value)
{
    return std::string("<") + tag + ">" + value + "</" + tag + ">";
}

// A socket: a dark recess in a bronze frame, its lamp on side `side` (0 up, 1 right, 2 down,
// 3 left); `lit` a light frame (under the pointer).
void SocketLook(Canvas& c, float x0, float y0, int side, bool lit)
{
    const float s = static_cast<float>(kSocket);
    Box(c, x0 + 2.0f, y0 + 2.0f, x0 + s - 2.0f, y0 + s - 2.0f, 10.0f, lit ? Hex(0xf0e0b0) : Hex(0x8a6234));
    Box(c, x0 + 10.0f, y0 + 10.0f, x0 + s - 10.0f, y0 + s - 10.0f, 6.0f, Hex(0x1e2230));
    const float cx = x0 + s / 2.0f;
    const float cy = y0 + s / 2.0f;
    const float lamps[4][2] = {{cx, y0 + 6.0f}, {x0 + s - 6.0f, cy}, {cx, y0 + s - 6.0f}, {x0 + 6.0f, cy}};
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

} // namespace

bool WriteWheelsGames(const std::filesystem::path& folder)
{
    return WriteTurnPieces(folder);
}
