// The gallery's wheel and turntable games of this file, written into OUT/Data/Maps/Gallery/, in
// the mini window of 512 x 384 at (256, 160): their descriptions (root "TWordsDesc"), resource
// scripts and one picture of looks each.
// - pair_wheels_gallery: wheel A (left) carries four rimmed sockets, wheel B (right) four gems;
//   where the wheels face each other a gem and the socket of its colour make a pair, whose
//   lamp then rises from the tray below to the crown above; a gem beside a socket of another
//   colour lights red.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <filesystem>
#include <string>

namespace {
using namespace template_text;

const std::string kTool = "make_gallery_tables";

constexpr int kWheel = 200;
constexpr int kGem = 44;
constexpr int kLamp = 32;
constexpr float kRideRadius = 66.0f;

const Rgba kColours[4] = {Hex(0xd83838), Hex(0x38b048), Hex(0x3868d8), Hex(0xe8b828)};

// A wheel: a bronze disc with four plain seats and a hub; `lit` a light rim.
void WheelLook(Canvas& c, float x0, float y0, bool lit)
{
    const float r = kWheel / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    Disc(c, cx, cy, r - 2.0f, lit ? Hex(0xf0e0b0) : Hex(0x8a6234));
    Disc(c, cx, cy, r - 10.0f, Hex(0x5a3c24));
    const float seats[4][2] = {{-kRideRadius, 0.0f}, {0.0f, -kRideRadius}, {kRideRadius, 0.0f}, {0.0f, kRideRadius}};
    for (const auto& s : seats)
        Disc(c, cx + s[0], cy + s[1], 24.0f, Hex(0x3a2818));
    Disc(c, cx, cy, 30.0f, Hex(0xa8743c));
    Disc(c, cx, cy, 10.0f, Hex(0xffe8a0));
}

// A piece's ring by its pair state: none (normal), red (a wrong pair), gold (done).
void PairRing(Canvas& c, float cx, float cy, int pair)
{
    if (pair == 2)
        Ring(c, cx, cy, 20.0f, 3.0f, Hex(0xff2020));
    else if (pair == 3)
        Ring(c, cx, cy, 20.0f, 3.0f, Hex(0xfff0a0));
}

// A socket of wheel A: a dark recess rimmed in its colour.
void SocketLook(Canvas& c, float x0, float y0, Rgba colour, int pair)
{
    const float cx = x0 + kGem / 2.0f;
    const float cy = y0 + kGem / 2.0f;
    Disc(c, cx, cy, 17.0f, colour);
    Disc(c, cx, cy, 11.0f, Hex(0x1e1610));
    PairRing(c, cx, cy, pair);
}

// A gem of wheel B.
void GemLook(Canvas& c, float x0, float y0, Rgba colour, int pair)
{
    const float cx = x0 + kGem / 2.0f;
    const float cy = y0 + kGem / 2.0f;
    FillPolygon(c, {{cx, cy - 15.0f}, {cx + 15.0f, cy}, {cx, cy + 15.0f}, {cx - 15.0f, cy}}, colour);
    FillPolygon(c, {{cx, cy - 8.0f}, {cx + 7.0f, cy}, {cx, cy + 2.0f}, {cx - 7.0f, cy}}, Hex(0xffffff, 0.5f));
    PairRing(c, cx, cy, pair);
}

// A pair's lamp: a round glass of its colour in a brass rim.
void LampLook(Canvas& c, float x0, float y0, Rgba colour)
{
    const float cx = x0 + kLamp / 2.0f;
    const float cy = y0 + kLamp / 2.0f;
    Disc(c, cx, cy, 15.0f, Hex(0xc89848));
    Disc(c, cx, cy, 11.0f, colour);
    Disc(c, cx - 3.0f, cy - 3.0f, 4.0f, Hex(0xffffff, 0.6f));
}

bool WritePairWheels(const std::filesystem::path& folder)
{
    const std::string game = "pair_wheels_gallery";
    // Row 0: wheel A, lit; wheel B, lit. Row 1: per colour a socket normal, wrong, done. Row 2:
    // per colour a gem normal, wrong, done, then the four lamps.
    Canvas picture(4 * kWheel, kWheel + 2 * kGem);
    std::string res;
    const char* wheels[4] = {"spt_pairs_a", "spt_pairs_a_lit", "spt_pairs_b", "spt_pairs_b_lit"};
    for (int k = 0; k < 4; ++k) {
        WheelLook(picture, static_cast<float>(k * kWheel), 0.0f, k % 2 == 1);
        res += Sprite(game, wheels[k], k * kWheel, 0, kWheel, kWheel, kWheel / 2, kWheel / 2);
    }
    // A socket rides wheel A's centre to its right at angle 0, a gem wheel B's to its left, so
    // that both stand where the wheels face each other at the meeting angle 0.
    const int ride = static_cast<int>(kRideRadius);
    const char* pairs[3] = {"", "_wrong", "_done"};
    for (int k = 0; k < 4; ++k)
        for (int p = 0; p < 3; ++p) {
            const int x = (3 * k + p) * kGem;
            SocketLook(picture, static_cast<float>(x), static_cast<float>(kWheel), kColours[k], p + 1);
            GemLook(picture, static_cast<float>(x), static_cast<float>(kWheel + kGem), kColours[k], p + 1);
            const std::string n = std::to_string(k + 1) + pairs[p];
            res += Sprite(game, "spt_pairs_socket_" + n, x, kWheel, kGem, kGem, kGem / 2 - ride, kGem / 2);
            res += Sprite(game, "spt_pairs_gem_" + n, x, kWheel + kGem, kGem, kGem, kGem / 2 + ride, kGem / 2);
        }
    for (int k = 0; k < 4; ++k) {
        const int x = 12 * kGem + k * kLamp;
        LampLook(picture, static_cast<float>(x), static_cast<float>(kWheel + kGem), kColours[k]);
        res += Sprite(game, "spt_pairs_lamp_" + std::to_string(k + 1), x, kWheel + kGem, kLamp, kLamp, kLamp / 2, kLamp / 2);
    }

    const std::string click = Text("press_sound", "snd_click") + Text("cursor", "spt_cursor_hand");
    std::string elements;
    const float ax = 150.0f;
    const float bx = 362.0f;
    const float wy = 180.0f;
    // The wheels first, their pieces over them: a half turn takes 24 updates.
    elements += Element(1000, 1000, States({wheels[0], wheels[0], wheels[1]}), ax, wy,
                        Tag("first_angle", 0) + Tag("need_delta_first_angle", 24) + click);
    elements += Element(2000, 1000, States({wheels[2], wheels[2], wheels[3]}), bx, wy,
                        Tag("first_angle", 0) + Tag("need_delta_first_angle", 24) + click);
    // Gem k + 1 on B at k quarters; its socket (id + 10) on A at k + 1 quarters (the meeting
    // angle 0 holds gem 1 and socket 4 at the start, a wrong pair).
    const auto looks = [](const std::string& stem, int k) {
        const std::string n = std::to_string(k + 1);
        return States({stem + n, stem + n, stem + n + "_wrong", stem + n + "_done"});
    };
    const std::string blocks = Tag("sequence", 1) + Tag("brush", 1);
    for (int k = 0; k < 4; ++k)
        elements += Element(k + 1, 100, looks("spt_pairs_gem_", k), bx, wy, Tag("first_angle", 90 * k) + blocks);
    for (int k = 0; k < 4; ++k)
        elements += Element(k + 11, 150, looks("spt_pairs_socket_", k), ax, wy,
                            Tag("first_angle", (90 * (k + 1)) % 360) + blocks);
    // The lamps (id gem + 20) wait in the tray below and rise to the crown above.
    for (int k = 0; k < 4; ++k) {
        const std::string lamp = "spt_pairs_lamp_" + std::to_string(k + 1);
        const float x = 181.0f + 50.0f * static_cast<float>(k);
        elements += Element(k + 21, 300, States({lamp, lamp}), x, 350.0f,
                            Point("need_position", x, 36.0f) + Text("speed", "1.2") + Text("move_sound", "snd_game_start"));
    }
    const std::string desc = Description(kTool,
                                         "The gallery's pair wheels: wheel A (id 1000) carries the sockets (mutex 150), "
                                         "wheel B (id 2000) the gems (mutex 100, socket id = gem id + 10), both wheels "
                                         "mutex 1000; a half turn takes 24 updates (need_delta_first_angle); a gem and "
                                         "its socket meeting at 0 degrees (arroy_rotation) are a pair and send its lamp "
                                         "(id gem + 20, mutex 300) to the crown; looks 1 + (brush - 1) x sequence",
                                         game, "    " + Text("arroy_rotation", "0") + "\n", elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's pair wheels: wheels A and B (normal, lit), sockets and gems in four colours (normal, "
                     "wrong, done), four lamps",
                     res, desc);
}

} // namespace

bool WriteTablesGames(const std::filesystem::path& folder)
{
    return WritePairWheels(folder);
}
