// The gallery's dragged wheel with slots, written into OUT/Data/Maps/Gallery/, in the mini window
// of 512 x 384 at (256, 160): its description (root "TWordsDesc"), resource script and one
// picture of looks.
// - slot_wheel_gallery: a bronze wheel with four seats in the middle, four gems in sockets round
//   it, each socket ringed in the colour of the gem that belongs there (the socket across the
//   wheel). A gem held goes into the seat facing it; the wheel, its seats all full, is dragged
//   round and settles on a quarter; a gem held in a seat goes out to the socket it faces.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <filesystem>
#include <string>

namespace {
using namespace template_text;

const std::string kTool = "make_gallery_wheel";
constexpr int kWheel = 240;
constexpr int kGem = 52;
constexpr int kSocket = 64;
// The seats' distance from the wheel's middle, and the sockets'.
constexpr float kSeatRadius = 78.0f;
constexpr float kSocketRadius = 148.0f;

const Rgba kGemColours[4] = {Hex(0xd83838), Hex(0x38b048), Hex(0x3868d8), Hex(0xe8b828)};

// The wheel: a bronze disc with spokes and four dark seats at (+-1, +-1) of its middle, the
// diagonals of its own picture; `lit` a light rim.
void WheelLook(Canvas& c, float x0, float y0, bool lit)
{
    const float r = kWheel / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    Disc(c, cx, cy, r - 2.0f, lit ? Hex(0xf0e0b0) : Hex(0x8a6234));
    Disc(c, cx, cy, r - 12.0f, Hex(0x6a4828));
    const float d = kSeatRadius / std::sqrt(2.0f);
    const float seats[4][2] = {{d, -d}, {d, d}, {-d, d}, {-d, -d}};
    for (const auto& seat : seats) {
        Line(c, cx, cy, cx + seat[0], cy + seat[1], 6.0f, Hex(0x4a3018));
        Disc(c, cx + seat[0], cy + seat[1], 30.0f, Hex(0x3a2818));
        Disc(c, cx + seat[0], cy + seat[1], 25.0f, Hex(0x1e1610));
    }
    // A notch on the rim shows the turn.
    Disc(c, cx, cy - r + 8.0f, 5.0f, Hex(0xffe8a0));
    Disc(c, cx, cy, 20.0f, Hex(0xa8743c));
    Disc(c, cx, cy, 7.0f, Hex(0xffe8a0));
}

// A gem; look 1 plain, 2 lit (a light rim), 3 on its goal (a glow).
void GemLook(Canvas& c, float x0, float y0, Rgba colour, int look)
{
    const float cx = x0 + kGem / 2.0f;
    const float cy = y0 + kGem / 2.0f;
    if (look == 3)
        Disc(c, cx, cy, 25.0f, Hex(0xfff0a0, 0.7f));
    if (look == 2)
        FillPolygon(c, {{cx, cy - 24.0f}, {cx + 24.0f, cy}, {cx, cy + 24.0f}, {cx - 24.0f, cy}}, Hex(0xfff8e0));
    FillPolygon(c, {{cx, cy - 20.0f}, {cx + 20.0f, cy}, {cx, cy + 20.0f}, {cx - 20.0f, cy}}, colour);
    FillPolygon(c, {{cx, cy - 11.0f}, {cx + 9.0f, cy}, {cx, cy + 2.0f}, {cx - 9.0f, cy}}, Hex(0xffffff, 0.5f));
}

void SocketLook(Canvas& c, float x0, float y0, Rgba ring)
{
    const float cx = x0 + kSocket / 2.0f;
    const float cy = y0 + kSocket / 2.0f;
    Disc(c, cx, cy, 31.0f, Hex(0x3a2818));
    Ring(c, cx, cy, 28.0f, 5.0f, ring);
    Disc(c, cx, cy, 22.0f, Hex(0x1e1610));
}

} // namespace

bool WriteWheelGames(const std::filesystem::path& folder)
{
    const std::string game = "slot_wheel_gallery";
    // Row 0: the wheel and the lit wheel; row 1: each gem plain, lit and on its goal, then the
    // four sockets.
    Canvas picture(2 * kWheel + 4 * kSocket, kWheel + kGem);
    std::string res;
    WheelLook(picture, 0.0f, 0.0f, false);
    WheelLook(picture, static_cast<float>(kWheel), 0.0f, true);
    res += Sprite(game, "spt_slot_wheel", 0, 0, kWheel, kWheel, kWheel / 2, kWheel / 2);
    res += Sprite(game, "spt_slot_wheel_lit", kWheel, 0, kWheel, kWheel, kWheel / 2, kWheel / 2);
    const char* lookNames[3] = {"", "_lit", "_done"};
    for (int k = 0; k < 4; ++k)
        for (int look = 1; look <= 3; ++look) {
            const int x = (k * 3 + look - 1) * kGem;
            GemLook(picture, static_cast<float>(x), static_cast<float>(kWheel), kGemColours[k], look);
            res += Sprite(game, "spt_slot_gem_" + std::to_string(k + 1) + lookNames[look - 1], x, kWheel, kGem, kGem,
                          kGem / 2, kGem / 2);
        }
    // Socket k belongs to gem (k + 2) % 4, the gem across the wheel.
    for (int k = 0; k < 4; ++k) {
        const int x = 2 * kWheel + k * kSocket;
        SocketLook(picture, static_cast<float>(x), 0.0f, kGemColours[(k + 2) % 4]);
        res += Sprite(game, "spt_slot_socket_" + std::to_string(k + 1), x, 0, kSocket, kSocket, kSocket / 2, kSocket / 2);
    }

    // The wheel at the window's middle; its seats stand on its diagonals in its own picture and
    // "first_angle" 45 turns them to the sockets, north, east, south and west of it.
    const float cx = 256.0f;
    const float cy = 192.0f;
    const float half = kWheel / 2.0f;
    const float d = kSeatRadius / std::sqrt(2.0f);
    std::string elements;
    const float dirs[4][2] = {{0.0f, -1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}};
    for (int k = 0; k < 4; ++k)
        elements += Element(11 + k, 0, States({"spt_slot_socket_" + std::to_string(k + 1)}), cx + kSocketRadius * dirs[k][0],
                            cy + kSocketRadius * dirs[k][1], "");
    elements += Element(100, 10, States({"spt_slot_wheel", "spt_slot_wheel", "spt_slot_wheel_lit"}), cx, cy,
                        Points({{half + d, half - d}, {half + d, half + d}, {half - d, half + d}, {half - d, half - d}}) +
                            Tag("first_angle", 45) + Tag("sequence", 4) + Text("press_sound", "snd_hover") +
                            Text("cursor", "spt_cursor_hand"));
    // Gem k + 1 in socket k; it belongs in the socket across the wheel.
    for (int k = 0; k < 4; ++k) {
        const std::string gem = "spt_slot_gem_" + std::to_string(k + 1);
        const int goal = (k + 2) % 4;
        elements += Element(k + 1, 50, States({gem, gem, gem + "_lit", gem + "_done"}), cx + kSocketRadius * dirs[k][0],
                            cy + kSocketRadius * dirs[k][1],
                            Point("need_position", cx + kSocketRadius * dirs[goal][0], cy + kSocketRadius * dirs[goal][1]) +
                                Text("press_sound", "snd_click") + Text("cursor", "spt_cursor_hand"));
    }
    const std::string desc = Description(kTool,
                                         "The gallery's slotted wheel: the wheel (id 100, mutex 10) carries four seats "
                                         "(Points), its allowed angles 45, 135, 225 and 315 degrees (first_angle 45, "
                                         "sequence 4), its drag looping snd_hover; the gems (ids 1-4, mutex 50) start in "
                                         "the sockets (ids 11-14, scenery) and belong on their need_position, the socket "
                                         "across the wheel",
                                         game, "", elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's slotted wheel: the wheel (normal, lit), four gems (normal, lit, on the goal) and four "
                     "sockets",
                     res, desc);
}
