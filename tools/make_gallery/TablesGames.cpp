// The gallery's wheel and turntable games of this file, written into OUT/Data/Maps/Gallery/, in
// the mini window of 512 x 384 at (256, 160): their descriptions (root "TWordsDesc"), resource
// scripts and one picture of looks each.
// - pair_wheels_gallery: wheel A (left) carries four rimmed sockets, wheel B (right) four gems;
//   where the wheels face each other a gem and the socket of its colour make a pair, whose
//   lamp then rises from the tray below to the crown above; a gem beside a socket of another
//   colour lights red.
// - turntables_gallery: two turntables that overlap at one seat; three pebbles lie on their
//   seats, each to be carried round to the ring of its colour; a turn takes every pebble on the
//   table round a quarter.
// - spin_wheels_gallery: three wheels of different speeds, each with a chip whose stripes add
//   to its speed; chips clicked in pairs change places, and the lever starts a run that is won
//   when all three wheels come round together.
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

// A piece's ring by its pair state: none (normal), red (a wrong pair), gold (done); it keeps
// clear of the tile's edge, so that a turned neighbour in the picture never shows at it.
void PairRing(Canvas& c, float cx, float cy, int pair)
{
    if (pair == 2)
        Ring(c, cx, cy, 18.0f, 3.0f, Hex(0xff2020));
    else if (pair == 3)
        Ring(c, cx, cy, 18.0f, 3.0f, Hex(0xfff0a0));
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


constexpr int kTable = 168;
constexpr int kPebble = 40;
constexpr int kMark = 48;

// A turntable: a stone disc with four seats and a hub; `lit` a light rim.
void TableLook(Canvas& c, float x0, float y0, bool lit)
{
    const float r = kTable / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    Disc(c, cx, cy, r - 2.0f, lit ? Hex(0xf0e0b0) : Hex(0x6a6a78));
    Disc(c, cx, cy, r - 8.0f, Hex(0x45455a));
    Ring(c, cx, cy, 52.0f, 3.0f, Hex(0x8a8aa0));
    Line(c, cx - 70.0f, cy, cx + 70.0f, cy, 2.0f, Hex(0x8a8aa0));
    Line(c, cx, cy - 70.0f, cx, cy + 70.0f, 2.0f, Hex(0x8a8aa0));
    Disc(c, cx, cy, 22.0f, Hex(0xa8743c));
    Disc(c, cx, cy, 8.0f, Hex(0xffe8a0));
}

// A pebble of its colour; `placed` with a white rim.
void PebbleLook(Canvas& c, float x0, float y0, Rgba colour, bool placed)
{
    const float cx = x0 + kPebble / 2.0f;
    const float cy = y0 + kPebble / 2.0f;
    if (placed)
        Disc(c, cx, cy, 19.0f, Hex(0xffffff));
    Disc(c, cx, cy, placed ? 15.0f : 17.0f, colour);
    Disc(c, cx - 5.0f, cy - 5.0f, 5.0f, Hex(0xffffff, 0.5f));
}

// A good place's mark: a ring of its colour.
void MarkLook(Canvas& c, float x0, float y0, Rgba colour)
{
    Ring(c, x0 + kMark / 2.0f, y0 + kMark / 2.0f, 21.0f, 3.0f, colour);
}

bool WriteTurntables(const std::filesystem::path& folder)
{
    const std::string game = "turntables_gallery";
    // Row 0: the table and lit. Below: per colour a pebble, placed, and its mark.
    Canvas picture(2 * kTable + 3 * kMark, kTable);
    std::string res;
    for (int k = 0; k < 2; ++k) {
        TableLook(picture, static_cast<float>(k * kTable), 0.0f, k == 1);
        res += Sprite(game, k == 0 ? "spt_tables_table" : "spt_tables_table_lit", k * kTable, 0, kTable, kTable, kTable / 2,
                      kTable / 2);
    }
    for (int k = 0; k < 3; ++k) {
        const int x = 2 * kTable + k * kMark;
        const std::string n = std::to_string(k + 1);
        PebbleLook(picture, static_cast<float>(x), 0.0f, kColours[k], false);
        PebbleLook(picture, static_cast<float>(x), static_cast<float>(kPebble), kColours[k], true);
        MarkLook(picture, static_cast<float>(x), static_cast<float>(2 * kPebble), kColours[k]);
        res += Sprite(game, "spt_tables_pebble_" + n, x, 0, kPebble, kPebble, kPebble / 2, kPebble / 2);
        res += Sprite(game, "spt_tables_pebble_" + n + "_placed", x, kPebble, kPebble, kPebble, kPebble / 2, kPebble / 2);
        res += Sprite(game, "spt_tables_mark_" + n, x, 2 * kPebble, kMark, kMark, kMark / 2, kMark / 2);
    }

    // Table A at (176, 192), table B at (336, 192), each seat 80 from its centre; the seat
    // between them (256, 192) is on both.
    const float seat = 80.0f;
    const float ay = 192.0f;
    const float ax = 176.0f;
    const float bx = 336.0f;
    // The pebbles: red on A's left seat, bound for B's right; green on B's top, bound for A's
    // top; blue on A's bottom, bound for B's bottom.
    const float starts[3][2] = {{ax - seat, ay}, {bx, ay - seat}, {ax, ay + seat}};
    const float goals[3][2] = {{bx + seat, ay}, {ax, ay - seat}, {bx, ay + seat}};
    std::string elements;
    const std::string table = Text("max_height", "90") + Text("velocity_angle", "3") + Text("min_length", "90") +
                              Text("press_sound", "snd_click") + Text("cursor", "spt_cursor_hand");
    elements += Element(101, 1001, States({"spt_tables_table", "spt_tables_table", "spt_tables_table_lit"}), ax, ay, table);
    elements += Element(102, 1002, States({"spt_tables_table", "spt_tables_table", "spt_tables_table_lit"}), bx, ay, table);
    // The marks on the tables (they stay where they are), the pebbles over them.
    for (int k = 0; k < 3; ++k) {
        const std::string mark = "spt_tables_mark_" + std::to_string(k + 1);
        elements += Element(k + 201, 0, States({mark, mark}), goals[k][0], goals[k][1], "");
    }
    for (int k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k + 1);
        const std::string pebble = "spt_tables_pebble_" + n;
        elements += Element(k + 1, k + 1, States({pebble, pebble, pebble, pebble + "_placed"}), starts[k][0], starts[k][1],
                            Points({{goals[k][0], goals[k][1]}}) + Text("user_sound1", "snd_game_start"));
    }
    const std::string desc = Description(kTool,
                                         "The gallery's turntables: two tables (mutex 1001, 1002) turn 90 degrees a click "
                                         "(max_height) at 3 rad/s (velocity_angle), carrying the pebbles (mutex 1-3) "
                                         "nearer than 90 (min_length) round; a pebble within 4 (wait_demo_step) of its "
                                         "Points is in place; the marks (mutex 0) show the places",
                                         game, "    " + Text("wait_demo_step", "4") + "\n", elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's turntables: the table (normal, lit), three pebbles (normal, placed) and their marks",
                     res, desc);
}


constexpr int kSpinWheel = 120;
constexpr int kChip = 48;
constexpr int kLeverW = 96;
constexpr int kLeverH = 56;

// A spinning wheel: a rim, spokes and `marks` notches (its own speed); `lit` a light rim.
void SpinWheelLook(Canvas& c, float x0, float y0, int marks, bool lit)
{
    const float r = kSpinWheel / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    Disc(c, cx, cy, r - 2.0f, lit ? Hex(0xf0e0b0) : Hex(0x7a5a34));
    Disc(c, cx, cy, r - 9.0f, Hex(0x3a2c20));
    for (int k = 0; k < 6; ++k) {
        const float a = static_cast<float>(k) * 3.1415927f / 3.0f;
        Line(c, cx, cy, cx + std::cos(a) * (r - 10.0f), cy + std::sin(a) * (r - 10.0f), 3.0f, Hex(0x9a7a4a));
    }
    // The start mark: a white notch at the top, and the speed's notches beside it.
    Box(c, cx - 4.0f, y0 + 3.0f, cx + 4.0f, y0 + 16.0f, 1.0f, Hex(0xffffff));
    for (int k = 0; k < marks; ++k)
        Disc(c, cx + 16.0f + 10.0f * static_cast<float>(k), cy + r - 20.0f, 3.5f, Hex(0xffe8a0));
}

// A chip: a disc of its colour with `stripes` bars (the speed it adds); `chosen` a gold rim.
void ChipLook(Canvas& c, float x0, float y0, Rgba colour, int stripes, bool chosen)
{
    const float cx = x0 + kChip / 2.0f;
    const float cy = y0 + kChip / 2.0f;
    Disc(c, cx, cy, 22.0f, chosen ? Hex(0xffd040) : Hex(0x202020));
    Disc(c, cx, cy, 18.0f, colour);
    for (int k = 0; k < stripes; ++k) {
        const float x = cx - 3.0f * static_cast<float>(stripes - 1) + 6.0f * static_cast<float>(k);
        Box(c, x - 1.5f, cy - 9.0f, x + 1.5f, cy + 9.0f, 1.0f, Hex(0xffffff));
    }
}

// The start lever's plate: normal, lit, pulled.
void LeverLook(Canvas& c, float x0, float y0, int look)
{
    const Rgba rims[3] = {Hex(0x8a6234), Hex(0xf0e0b0), Hex(0xe0a830)};
    Box(c, x0 + 2.0f, y0 + 2.0f, x0 + kLeverW - 2.0f, y0 + kLeverH - 2.0f, 12.0f, rims[look - 1]);
    Box(c, x0 + 8.0f, y0 + 8.0f, x0 + kLeverW - 8.0f, y0 + kLeverH - 8.0f, 8.0f, look == 3 ? Hex(0x2c5a30) : Hex(0x2c3a58));
    const float cx = x0 + kLeverW / 2.0f;
    const float cy = y0 + kLeverH / 2.0f;
    // A play arrow.
    FillPolygon(c, {{cx - 10.0f, cy - 13.0f}, {cx + 14.0f, cy}, {cx - 10.0f, cy + 13.0f}}, Hex(0xffe8a0));
}

bool WriteSpinWheels(const std::filesystem::path& folder)
{
    const std::string game = "spin_wheels_gallery";
    // Row 0: three wheels and lit. Row 1: three chips and chosen, then the lever's three looks.
    Canvas picture(6 * kSpinWheel, kSpinWheel + kChip + kLeverH);
    std::string res;
    for (int k = 0; k < 3; ++k)
        for (int lit = 0; lit < 2; ++lit) {
            const int x = (2 * k + lit) * kSpinWheel;
            SpinWheelLook(picture, static_cast<float>(x), 0.0f, k + 1, lit == 1);
            res += Sprite(game, "spt_spin_wheel_" + std::to_string(k + 1) + (lit ? "_lit" : ""), x, 0, kSpinWheel, kSpinWheel,
                          kSpinWheel / 2, kSpinWheel / 2);
        }
    for (int k = 0; k < 3; ++k)
        for (int chosen = 0; chosen < 2; ++chosen) {
            const int x = (2 * k + chosen) * kChip;
            ChipLook(picture, static_cast<float>(x), static_cast<float>(kSpinWheel), kColours[k], 3 - k, chosen == 1);
            res += Sprite(game, "spt_spin_chip_" + std::to_string(k + 1) + (chosen ? "_chosen" : ""), x, kSpinWheel, kChip, kChip,
                          kChip / 2, kChip / 2);
        }
    for (int look = 1; look <= 3; ++look) {
        const int x = (look - 1) * kLeverW;
        LeverLook(picture, static_cast<float>(x), static_cast<float>(kSpinWheel + kChip), look);
        res += Sprite(game, "spt_spin_lever_" + std::to_string(look), x, kSpinWheel + kChip, kLeverW, kLeverH, kLeverW / 2,
                      kLeverH / 2);
    }

    // Wheel k + 1 spins at 1 + k / 2 rad/s; chip k + 1 adds 1.5 - k / 2: chip k + 1 on wheel
    // k + 1 makes every wheel 2.5 rad/s. The chips start one wheel on.
    const float wheelSpeeds[3] = {1.0f, 1.5f, 2.0f};
    const float chipAdds[3] = {1.5f, 1.0f, 0.5f};
    const float xs[3] = {116.0f, 256.0f, 396.0f};
    const float wy = 170.0f;
    std::string elements;
    for (int k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k + 1);
        elements += Element(k + 1, k + 1, States({"spt_spin_wheel_" + n, "spt_spin_wheel_" + n, "spt_spin_wheel_" + n + "_lit"}),
                            xs[k], wy,
                            Text("speed", Num(wheelSpeeds[k])) + Tag("first_angle", 0) + Text("move_sound", "snd_hover") +
                                Text("particle_fx", "dialog_sparkle") + Text("particle_fx_highlight", "Get_Hint") +
                                Text("user_sound1", "snd_click"));
    }
    for (int k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k + 1);
        const std::string chip = "spt_spin_chip_" + n;
        elements += Element(k + 101, k + 101, States({chip, chip, chip, chip + "_chosen"}), xs[(k + 1) % 3], wy,
                            Text("min_length", Num(chipAdds[k])) + Text("speed", "1.5") + Text("press_sound", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    }
    elements += Element(300, 1000, States({"spt_spin_lever_1", "spt_spin_lever_1", "spt_spin_lever_2", "spt_spin_lever_3"}),
                        256.0f, 320.0f, Text("press_sound", "snd_game_start") + Text("cursor", "spt_cursor_hand"));
    const std::string desc = Description(kTool,
                                         "The gallery's spinning wheels: wheels (mutex 1-3) spin at their speed plus the "
                                         "min_length of the chip (mutex 101-103) on them; chips clicked in pairs change "
                                         "places; the lever (mutex 1000) starts a run, won when the wheels come round "
                                         "together; a failed run shows particle_fx or particle_fx_highlight for 1.5 s "
                                         "(particle_effect_time)",
                                         game,
                                         "    " + Text("particle_effect_time", "1.5") + "\n    " +
                                             Text("sound_win", "snd_game_start") + "\n",
                                         elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's spinning wheels: three wheels (normal, lit), three chips (normal, chosen), the lever "
                     "(normal, lit, pulled)",
                     res, desc);
}

} // namespace

bool WriteTablesGames(const std::filesystem::path& folder)
{
    return WritePairWheels(folder) && WriteTurntables(folder) && WriteSpinWheels(folder);
}
