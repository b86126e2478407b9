// The gallery's dial games, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x 384
// at (256, 160): their descriptions (root "TWordsDesc"), resource scripts and one picture of
// looks each.
// - dial_maze_gallery: a bronze dial of six grooves with a peg, grabbed and turned by the
//   pointer, the peg moved a groove in or out by the pointer nearer or farther; walls on the
//   second, fourth and sixth groove with one gap each (another gap each stage), red beads turning
//   on the first, third and fifth; three lamps tell the stage.
// - crank_wheels_gallery: two wheels with an arrow each in rings marked with a golden goal,
//   turned together by a crank below them (the left forward, the right back), and a check button
//   above; a plate between the wheels hides while a movie plays.
// - gear_train_gallery: three meshed gears, each carrying coloured hands; a press on a lock
//   below opens it once its group's hands all point up, the three locks open win.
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

const std::string kTool = "make_gallery_dials";
constexpr float kPi = 3.14159265f;

std::string IntList(const std::vector<int>& values)
{
    std::string out = "<vector_int size=\"" + std::to_string(values.size()) + "\">";
    for (int v : values)
        out += Tag("param", v);
    return out + "</vector_int>";
}

// The dial maze: the dial's picture is kDial across; the peg on groove b sits kInsets[b - 1]
// inside its rim, straight below the centre at angle 0.
constexpr int kDial = 256;
const std::vector<int> kInsets = {14, 34, 54, 74, 94, 114};
// The walls' gaps (degrees of the dial's angle) on grooves 2, 4 and 6, by stage.
const int kGaps[3][3] = {{90, 270, 180}, {200, 40, 300}, {300, 150, 60}};
constexpr int kLamp = 96;

float GrooveRadius(int ring)
{
    return static_cast<float>(kDial) / 2.0f - static_cast<float>(kInsets[static_cast<size_t>(ring - 1)]);
}

// The dial angle of a point about the centre: the peg's direction (0 straight below).
float DialAngleOf(float dx, float dy)
{
    float a = std::atan2(-dx, dy);
    if (a < 0.0f)
        a += 2.0f * kPi;
    return a;
}

float AngularGap(float a, float b)
{
    float d = std::fabs(a - b);
    d = std::fmod(d, 2.0f * kPi);
    return d > kPi ? 2.0f * kPi - d : d;
}

// The dial: a bronze disc with six grooves, a notch at its rim over the peg and the peg on
// groove `ring`; `look` 1 normal, 2 a light rim, 3 a golden rim (grabbed).
void DialLook(Canvas& c, float x0, float y0, int ring, int look)
{
    const float r = kDial / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    const Rgba rims[3] = {Hex(0x8a6234), Hex(0xf0e0b0), Hex(0xffc040)};
    Disc(c, cx, cy, r - 1.0f, rims[look - 1]);
    Disc(c, cx, cy, r - 7.0f, Hex(0x4a3424));
    for (int b = 1; b <= 6; ++b)
        Ring(c, cx, cy, GrooveRadius(b), 1.5f, Hex(0x2a1c12));
    Disc(c, cx, cy, 5.0f, Hex(0xa8743c));
    Box(c, cx - 3.0f, cy + r - 7.0f, cx + 3.0f, cy + r - 1.0f, 1.0f, Hex(0xffe8a0));
    const float py = cy + GrooveRadius(ring);
    Disc(c, cx, py, 8.0f, Hex(0x1e1610));
    Disc(c, cx, py, 6.0f, Hex(0xfff0c0));
}

// The walls of one stage: a band on grooves 2, 4 and 6 but for its gap.
void WallsLook(Canvas& c, float x0, float y0, const int gaps[3])
{
    const float r = kDial / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    const int rings[3] = {2, 4, 6};
    for (int k = 0; k < 3; ++k) {
        const float radius = GrooveRadius(rings[k]);
        const float gap = static_cast<float>(gaps[k]) * kPi / 180.0f;
        // The innermost groove is short: its gap is wider.
        const float half = (k == 2 ? 40.0f : 18.0f) * kPi / 180.0f;
        c.FillColor(cx - radius - 9.0f, cy - radius - 9.0f, cx + radius + 9.0f, cy + radius + 9.0f,
                    [=](float x, float y) {
                        if (AngularGap(DialAngleOf(x - cx, y - cy), gap) < half)
                            return 10.0f;
                        return std::fabs(SdCircle(x, y, cx, cy, radius)) - 6.0f;
                    },
                    Hex(0x6c7c90));
    }
}

// A bead on groove `ring`, straight below the centre (it turns with its element).
void BeadLook(Canvas& c, float x0, float y0, int ring)
{
    const float r = kDial / 2.0f;
    Disc(c, x0 + r, y0 + r + GrooveRadius(ring), 10.0f, Hex(0x801818));
    Disc(c, x0 + r, y0 + r + GrooveRadius(ring), 7.0f, Hex(0xe03030));
}

// The stage lamps: `lit` of three lit.
void LampsLook(Canvas& c, float x0, float y0, int lit)
{
    Box(c, x0 + 1.0f, y0 + 1.0f, x0 + kLamp - 1.0f, y0 + 35.0f, 8.0f, Hex(0x5a3c24));
    for (int k = 0; k < 3; ++k)
        Disc(c, x0 + 18.0f + 30.0f * static_cast<float>(k), y0 + 18.0f, 10.0f, k < lit ? Hex(0xffd040) : Hex(0x2a1c12));
}

bool WriteDialMaze(const std::filesystem::path& folder)
{
    const std::string game = "dial_maze_gallery";
    // Rows 0-2: the dial on grooves 1-6 (two a row, by look); row 3: the walls of stages 1-3,
    // then the beads of grooves 1, 3 and 5; row 4: the lamps, none to three lit.
    Canvas picture(6 * kDial, 5 * kDial);
    std::string res;
    std::vector<std::string> dial = {"spt_dial_1_1"};
    for (int ring = 1; ring <= 6; ++ring)
        for (int look = 1; look <= 3; ++look) {
            const int col = ((ring - 1) % 2) * 3 + (look - 1);
            const int row = (ring - 1) / 2;
            DialLook(picture, static_cast<float>(col * kDial), static_cast<float>(row * kDial), ring, look);
            const std::string name = "spt_dial_" + std::to_string(ring) + "_" + std::to_string(look);
            res += Sprite(game, name, col * kDial, row * kDial, kDial, kDial, kDial / 2, kDial / 2);
            dial.push_back(name);
        }
    for (int stage = 0; stage < 3; ++stage) {
        WallsLook(picture, static_cast<float>(stage * kDial), static_cast<float>(3 * kDial), kGaps[stage]);
        res += Sprite(game, "spt_dial_walls_" + std::to_string(stage + 1), stage * kDial, 3 * kDial, kDial, kDial, kDial / 2,
                      kDial / 2);
    }
    for (int k = 0; k < 3; ++k) {
        BeadLook(picture, static_cast<float>((3 + k) * kDial), static_cast<float>(3 * kDial), 2 * k + 1);
        res += Sprite(game, "spt_dial_bead_" + std::to_string(2 * k + 1), (3 + k) * kDial, 3 * kDial, kDial, kDial,
                      kDial / 2, kDial / 2);
    }
    for (int lit = 0; lit <= 3; ++lit) {
        LampsLook(picture, static_cast<float>(lit * kLamp), static_cast<float>(4 * kDial), lit);
        res += Sprite(game, "spt_dial_lamps_" + std::to_string(lit), lit * kLamp, 4 * kDial, kLamp, 36, kLamp / 2, 18);
    }

    const float cx = 256.0f;
    const float cy = 192.0f;
    std::string elements;
    elements += Element(1, 1, States(dial), cx, cy,
                        Tag("sequence", 3) + Tag("brush", 1) + IntList(kInsets) + Text("move_sound", "movie_wind") +
                            Text("user_sound1", "snd_click") + Text("user_sound2", "snd_game_start") +
                            Text("user_sound3", "snd_hover") + Text("cursor", "spt_cursor_hand"));
    for (int stage = 1; stage <= 3; ++stage) {
        const std::string walls = "spt_dial_walls_" + std::to_string(stage);
        elements += Element(100 + stage, 100, States({walls}), cx, cy, "");
    }
    // The beads: groove 1 slowest and forward, groove 3 back, groove 5 forward, faster each stage.
    const int beads[3] = {1, 3, 5};
    const std::vector<int> speeds[3] = {{3, 4, 5}, {4, 5, 6}, {5, 6, 7}};
    for (int k = 0; k < 3; ++k) {
        const int ring = beads[k];
        elements += Element(209 + ring, 200, States({"spt_dial_bead_" + std::to_string(ring)}), cx, cy,
                            IntList(speeds[k]) + Text("speed", "1") +
                                Text("accept_good_state", k == 1 ? "0" : "1") + Text("rotate", Num(static_cast<float>(120 * k + 60) * kPi / 180.0f)));
    }
    elements += Element(2, 0, States({"spt_dial_lamps_0", "spt_dial_lamps_1", "spt_dial_lamps_2", "spt_dial_lamps_3"}), 60.0f,
                        30.0f, "");
    const std::string head = "    <steam_right_anim>timing_glow</steam_right_anim>\n    " + Point("steam_position", 0, 0) +
                             "\n    <fire_anim>timing_miss</fire_anim>\n    " + Point("fire_position", 512, 352) + "\n";
    const std::string desc = Description(
        kTool,
        "The gallery's dial maze: the dial (id 1, sequence 3 looks per groove, brush the groove, vector_int the peg's "
        "inset per groove) grabbed and turned; the pointer 40 pixels nearer the centre moves the peg a groove in; the "
        "walls of stages 1-3 (ids 101-103, mutex 100) bar the peg; the beads (mutex 200, id 209 + groove) catch it on "
        "grooves 1, 3 and 5 (vector_int their speed by stage); the lamps (id 2) show the stage; fire_anim plays at a "
        "catch, steam_right_anim at each stage's end",
        game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's dial maze: the dial on grooves 1-6 (normal, lit, grabbed), the walls of three stages, "
                     "three beads and the stage lamps",
                     res, desc);
}

constexpr int kWheel = 150;
constexpr int kGoalRing = 176;
constexpr int kCrank = 96;
constexpr int kCheckW = 120;
constexpr int kCheckH = 48;
constexpr int kPlate = 64;

// A wheel: a steel disc with six spokes and an arrow up; `lit` a light rim.
void CrankWheelLook(Canvas& c, float x0, float y0, bool lit)
{
    const float r = kWheel / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    Disc(c, cx, cy, r - 1.0f, lit ? Hex(0xf0e0b0) : Hex(0x6c7c90));
    Disc(c, cx, cy, r - 8.0f, Hex(0x3a4658));
    for (int k = 0; k < 6; ++k) {
        const float a = static_cast<float>(k) * kPi / 3.0f;
        Line(c, cx, cy, cx + std::sin(a) * (r - 12.0f), cy - std::cos(a) * (r - 12.0f), 3.0f, Hex(0x56647a));
    }
    FillPolygon(c, {{cx, cy - r + 10.0f}, {cx - 14.0f, cy - r + 34.0f}, {cx + 14.0f, cy - r + 34.0f}}, Hex(0xffe8a0));
    Line(c, cx, cy - r + 30.0f, cx, cy, 4.0f, Hex(0xffe8a0));
    Disc(c, cx, cy, 12.0f, Hex(0xa8743c));
}

// The ring about a wheel, its golden goal mark at `goal` degrees clockwise from up.
void GoalRingLook(Canvas& c, float x0, float y0, int goal)
{
    const float r = kGoalRing / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    Ring(c, cx, cy, r - 6.0f, 5.0f, Hex(0x5a3c24));
    const float a = static_cast<float>(goal) * kPi / 180.0f;
    const float tx = cx + std::sin(a) * (r - 6.0f);
    const float ty = cy - std::cos(a) * (r - 6.0f);
    Disc(c, tx, ty, 8.0f, Hex(0xffd040));
    Disc(c, tx, ty, 4.0f, Hex(0xfff8d0));
}

// The crank: a hub with an arm and a handle, the arm up (`turned` to the right, lit gold).
void CrankLook(Canvas& c, float x0, float y0, int look)
{
    const float cx = x0 + kCrank / 2.0f;
    const float cy = y0 + kCrank / 2.0f;
    const Rgba rims[3] = {Hex(0x8a6234), Hex(0xf0e0b0), Hex(0xffc040)};
    Disc(c, cx, cy, 46.0f, rims[look - 1]);
    Disc(c, cx, cy, 40.0f, Hex(0x4a3424));
    const float hx = look == 3 ? cx + 28.0f : cx;
    const float hy = look == 3 ? cy : cy - 28.0f;
    Line(c, cx, cy, hx, hy, 6.0f, Hex(0xa8743c));
    Disc(c, hx, hy, 9.0f, Hex(0xffe8a0));
    Disc(c, cx, cy, 9.0f, Hex(0xa8743c));
}

// The check button: a tick on a plate; look 3 pressed (red).
void CheckLook(Canvas& c, float x0, float y0, int look)
{
    const Rgba rims[3] = {Hex(0x8a6234), Hex(0xf0e0b0), Hex(0xe05030)};
    Box(c, x0 + 2.0f, y0 + 2.0f, x0 + kCheckW - 2.0f, y0 + kCheckH - 2.0f, 12.0f, rims[look - 1]);
    Box(c, x0 + 8.0f, y0 + 8.0f, x0 + kCheckW - 8.0f, y0 + kCheckH - 8.0f, 8.0f, look == 3 ? Hex(0x5a2018) : Hex(0x2c5a30));
    const float cx = x0 + kCheckW / 2.0f;
    const float cy = y0 + kCheckH / 2.0f;
    Line(c, cx - 14.0f, cy, cx - 4.0f, cy + 10.0f, 3.5f, Hex(0xffe8a0));
    Line(c, cx - 4.0f, cy + 10.0f, cx + 16.0f, cy - 10.0f, 3.5f, Hex(0xffe8a0));
}

// The plate between the wheels: a brass disc with two arrows, one each way.
void PlateLook(Canvas& c, float x0, float y0)
{
    const float cx = x0 + kPlate / 2.0f;
    const float cy = y0 + kPlate / 2.0f;
    Disc(c, cx, cy, 30.0f, Hex(0xa8743c));
    Disc(c, cx, cy, 25.0f, Hex(0x5a3c24));
    FillPolygon(c, {{cx - 20.0f, cy - 8.0f}, {cx - 6.0f, cy - 16.0f}, {cx - 6.0f, cy}}, Hex(0xffe8a0));
    FillPolygon(c, {{cx + 20.0f, cy + 8.0f}, {cx + 6.0f, cy}, {cx + 6.0f, cy + 16.0f}}, Hex(0xffe8a0));
}

bool WriteCrankWheels(const std::filesystem::path& folder)
{
    const std::string game = "crank_wheels_gallery";
    // The goals: wheel A forward at 20 degrees a second ("speed" 4), B back at 15 ("speed" 3);
    // both stand at their marks after nine seconds of cranking.
    const int goals[2] = {180, 225};
    // Row 0: the wheel and lit, the two goal rings; row 1: the crank's three looks, the check
    // button's three, the plate.
    Canvas picture(2 * kWheel + 2 * kGoalRing, kGoalRing + kCheckH + kCrank);
    std::string res;
    CrankWheelLook(picture, 0.0f, 0.0f, false);
    CrankWheelLook(picture, static_cast<float>(kWheel), 0.0f, true);
    res += Sprite(game, "spt_crank_wheel", 0, 0, kWheel, kWheel, kWheel / 2, kWheel / 2);
    res += Sprite(game, "spt_crank_wheel_lit", kWheel, 0, kWheel, kWheel, kWheel / 2, kWheel / 2);
    for (int k = 0; k < 2; ++k) {
        const int x = 2 * kWheel + k * kGoalRing;
        GoalRingLook(picture, static_cast<float>(x), 0.0f, goals[k]);
        res += Sprite(game, "spt_crank_goal_" + std::to_string(k + 1), x, 0, kGoalRing, kGoalRing, kGoalRing / 2,
                      kGoalRing / 2);
    }
    const int row1 = kGoalRing;
    for (int look = 1; look <= 3; ++look) {
        const int x = (look - 1) * kCrank;
        CrankLook(picture, static_cast<float>(x), static_cast<float>(row1), look);
        res += Sprite(game, "spt_crank_" + std::to_string(look), x, row1, kCrank, kCrank, kCrank / 2, kCrank / 2);
    }
    for (int look = 1; look <= 3; ++look) {
        const int x = 3 * kCrank + (look - 1) * kCheckW;
        CheckLook(picture, static_cast<float>(x), static_cast<float>(row1), look);
        res += Sprite(game, "spt_crank_check_" + std::to_string(look), x, row1, kCheckW, kCheckH, kCheckW / 2, kCheckH / 2);
    }
    PlateLook(picture, static_cast<float>(3 * kCrank), static_cast<float>(row1 + kCheckH));
    res += Sprite(game, "spt_crank_plate", 3 * kCrank, row1 + kCheckH, kPlate, kPlate, kPlate / 2, kPlate / 2);

    const std::string hand = Text("cursor", "spt_cursor_hand");
    const float ax = 136.0f;
    const float bx = 376.0f;
    const float wy = 170.0f;
    std::string elements;
    elements += Element(301, 0, States({"spt_crank_goal_1"}), ax, wy, "");
    elements += Element(302, 0, States({"spt_crank_goal_2"}), bx, wy, "");
    const std::string wheel = "spt_crank_wheel";
    elements += Element(201, 200, States({wheel, wheel, wheel + "_lit"}), ax, wy,
                        Tag("first_angle", 0) + Tag("need_angle", goals[0]) + Text("speed", "4"));
    elements += Element(202, 200, States({wheel, wheel, wheel + "_lit"}), bx, wy,
                        Tag("first_angle", 0) + Tag("need_angle", goals[1]) + Text("speed", "3"));
    elements += Element(102, 0, States({"spt_crank_plate"}), 256.0f, wy, "");
    elements += Element(101, 1, States({"spt_crank_1", "spt_crank_1", "spt_crank_2", "spt_crank_3"}), 256.0f, 318.0f,
                        Text("press_sound", "movie_wind") + hand);
    elements += Element(100, 2,
                        States({"spt_crank_check_1", "spt_crank_check_1", "spt_crank_check_2", "spt_crank_check_3"}),
                        256.0f, 42.0f, hand);
    const std::string head = "    <steam_right_anim>curve_basket_glow</steam_right_anim>\n"
                             "    <steam_wrong_anim>pot_wrong_place</steam_wrong_anim>\n    " +
                             Point("steam_position", 512, 330) + "\n    <divide_min_lim>10</divide_min_lim>\n";
    const std::string desc = Description(
        kTool,
        "The gallery's crank and wheels: held on the crank (id 101) wheel A (id 201) turns forward at its speed x 5 "
        "degrees a second and wheel B (id 202) back; the check button (id 100) tests the pieces of mutex 200 "
        "(first_angle, need_angle) within divide_min_lim half degrees: steam_right_anim then wins, steam_wrong_anim "
        "plays for a wrong answer; the plate (id 102) hides while they play",
        game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's crank and wheels: a wheel (normal, lit), two goal rings, the crank (normal, lit, "
                     "turned), the check button (normal, lit, pressed) and the plate",
                     res, desc);
}

// The gear train: gears 102, 103 and 104 of these radii in a row; each hand's group (0 red,
// 1 green, 2 blue), gear and start angle (degrees).
const int kGearRadii[3] = {60, 80, 50};
struct THand
{
    int group;
    int gear;
    int rotate;
};
const THand kHands[6] = {{0, 0, 90}, {0, 1, 200}, {1, 1, 300}, {1, 2, 45}, {2, 0, 230}, {2, 2, 160}};
const Rgba kGroupColours[3] = {Hex(0xd83838), Hex(0x38b048), Hex(0x3868d8)};
constexpr int kLockW = 64;
constexpr int kLockH = 56;

// A gear of `radius` with teeth round its rim; `lit` a light one.
void GearLook(Canvas& c, float x0, float y0, int radius, bool lit)
{
    const float r = static_cast<float>(radius);
    const float cx = x0 + r;
    const float cy = y0 + r;
    const Rgba rim = lit ? Hex(0xf0e0b0) : Hex(0xa8743c);
    const int teeth = radius / 5;
    for (int k = 0; k < teeth; ++k) {
        const float a = static_cast<float>(k) * 2.0f * kPi / static_cast<float>(teeth);
        Line(c, cx + std::sin(a) * (r - 12.0f), cy - std::cos(a) * (r - 12.0f), cx + std::sin(a) * (r - 5.0f),
             cy - std::cos(a) * (r - 5.0f), 4.0f, rim);
    }
    Disc(c, cx, cy, r - 10.0f, rim);
    Disc(c, cx, cy, r - 18.0f, Hex(0x5a3c24));
    Disc(c, cx, cy, 10.0f, rim);
}

// A hand of the group's colour from the centre of a gear of `radius` up, on a picture as large
// as the gear's (it turns about the same centre).
void HandLook(Canvas& c, float x0, float y0, int radius, Rgba colour)
{
    const float r = static_cast<float>(radius);
    const float cx = x0 + r;
    const float cy = y0 + r;
    const float tip = cy - r + 22.0f;
    Line(c, cx, cy - 6.0f, cx, tip + 10.0f, 4.0f, colour);
    FillPolygon(c, {{cx, tip}, {cx - 9.0f, tip + 16.0f}, {cx + 9.0f, tip + 16.0f}}, colour);
}

// A lock of the group's colour: `open` its shackle lifted; `lit` a light rim.
void LockLook(Canvas& c, float x0, float y0, Rgba colour, bool open, bool lit)
{
    const float cx = x0 + kLockW / 2.0f;
    // The shackle stays inside the lock's cell, lifted or not.
    const float lift = open ? 6.0f : 0.0f;
    Ring(c, cx, y0 + 24.0f - lift, 12.0f, 3.5f, Hex(0xc0c8d0));
    Box(c, x0 + 8.0f, y0 + 24.0f, x0 + kLockW - 8.0f, y0 + kLockH - 2.0f, 6.0f, lit ? Hex(0xf0e0b0) : colour);
    Box(c, x0 + 13.0f, y0 + 29.0f, x0 + kLockW - 13.0f, y0 + kLockH - 7.0f, 4.0f, Shade(colour, 0.6f));
    Disc(c, cx, y0 + 40.0f, 4.0f, open ? Hex(0xfff8d0) : Hex(0x1e1610));
}

bool WriteGearTrain(const std::filesystem::path& folder)
{
    const std::string game = "gear_train_gallery";
    // Row 0: each gear and lit; row 1: the hands (one per hand, its gear's size); row 2: the
    // locks closed, lit, open by group.
    const int rowW = 2 * 2 * (kGearRadii[0] + kGearRadii[1] + kGearRadii[2]);
    // Rows apart by a margin: a turned picture samples a pixel beyond its edge.
    constexpr int kMargin = 8;
    Canvas picture(rowW, 2 * 2 * kGearRadii[1] + 2 * kMargin + kLockH);
    std::string res;
    int x = 0;
    std::string gearNames[3];
    for (int g = 0; g < 3; ++g) {
        const int d = 2 * kGearRadii[g];
        gearNames[g] = "spt_gear_" + std::to_string(g + 2);
        for (int lit = 0; lit < 2; ++lit) {
            GearLook(picture, static_cast<float>(x), 0.0f, kGearRadii[g], lit == 1);
            res += Sprite(game, gearNames[g] + (lit ? "_lit" : ""), x, 0, d, d, d / 2, d / 2);
            x += d;
        }
    }
    const int handRow = 2 * kGearRadii[1] + kMargin;
    x = 0;
    for (int h = 0; h < 6; ++h) {
        const int radius = kGearRadii[kHands[h].gear];
        HandLook(picture, static_cast<float>(x), static_cast<float>(handRow), radius, kGroupColours[kHands[h].group]);
        res += Sprite(game, "spt_gear_hand_" + std::to_string(h + 1), x, handRow, 2 * radius, 2 * radius, radius, radius);
        x += 2 * radius;
    }
    const int lockRow = 4 * kGearRadii[1] + 2 * kMargin;
    for (int g = 0; g < 3; ++g)
        for (int look = 0; look < 3; ++look) {
            const int lx = (g * 3 + look) * kLockW;
            LockLook(picture, static_cast<float>(lx), static_cast<float>(lockRow), kGroupColours[g], look == 2, look == 1);
            const char* names[3] = {"closed", "closed_lit", "open"};
            res += Sprite(game, "spt_gear_lock_" + std::to_string(g + 1) + "_" + names[look], lx, lockRow, kLockW, kLockH,
                          kLockW / 2, kLockH / 2);
        }

    // Gears in a row at y 190: 102 at x 90, 103 beside it, 104 beside that.
    const float gx[3] = {90.0f, 90.0f + 60.0f + 80.0f, 90.0f + 60.0f + 80.0f + 80.0f + 50.0f};
    const float gy = 190.0f;
    std::string elements;
    // The locks first (each group's first element stands still at 0), closed then open.
    for (int g = 0; g < 3; ++g) {
        const std::string n = std::to_string(g + 1);
        const float lx = 136.0f + 120.0f * static_cast<float>(g);
        elements += Element(200 + g + 1, 200,
                            States({"spt_gear_lock_" + n + "_closed", "spt_gear_lock_" + n + "_closed",
                                    "spt_gear_lock_" + n + "_closed_lit"}),
                            lx, 342.0f, Tag("paint", g + 1) + Text("cursor", "spt_cursor_hand"));
        elements += Element(300 + g + 1, 300, States({"spt_gear_lock_" + n + "_open"}), lx, 342.0f, Tag("paint", g + 1));
    }
    elements += Element(101, 0, States({}), 256.0f, 190.0f, "");
    for (int g = 0; g < 3; ++g) {
        std::vector<int> hands;
        for (int h = 0; h < 6; ++h)
            if (kHands[h].gear == g)
                hands.push_back(400 + h + 1);
        elements += Element(102 + g, 100, States({gearNames[g], gearNames[g], gearNames[g] + "_lit"}), gx[g], gy,
                            IntList(hands) + Text("press_sound", "snd_click") + Text("cursor", "spt_cursor_hand"));
    }
    for (int h = 0; h < 6; ++h)
        elements += Element(400 + h + 1, 0, States({"spt_gear_hand_" + std::to_string(h + 1)}), gx[kHands[h].gear], gy,
                            Tag("paint", kHands[h].group + 1) + Tag("rotate", kHands[h].rotate));
    const std::string head = "    <divide_min_lim>4</divide_min_lim>\n    <user_sound1>snd_hover</user_sound1>\n";
    const std::string desc = Description(
        kTool,
        "The gallery's gear train: gears 102, 103 and 104 (mutex 100) dragged about their centres drive each other by "
        "fixed ratios; each carries the hands its vector_int names (rotate their start in degrees); a group (paint) "
        "standing at one angle within divide_min_lim degrees opens by a press on its closed lock (mutex 200), showing "
        "its open lock (mutex 300); all open wins",
        game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's gear train: three gears (normal, lit), six hands and three locks (closed, lit, open)",
                     res, desc);
}

} // namespace

bool WriteDialsGames(const std::filesystem::path& folder)
{
    return WriteDialMaze(folder) && WriteCrankWheels(folder) && WriteGearTrain(folder);
}
