// The gallery's steam network with valves, written into OUT/Data/Maps/Gallery/, in the mini
// window of 512 x 384 at (256, 160): its description (root "TWordsDesc"), resource script and
// one picture of looks.
// - steam_valves_gallery: a boiler (8 units, its gauge below it) feeds a fork of three faucets.
//   The upper faucet leads through a regulator (three times its input once switched on) to the
//   goal cup, which wants exactly 12; the middle one to a cup that switches the regulator on when
//   it gets exactly 4; the lower one, a one-shot valve's, vents. A closed faucet lets the fork
//   pass its whole amount to each way, else it halves it: the goal fills with the upper and
//   middle valves open and the one-shot valve turned to venting. The goal's gauge stands beside
//   it. Every valve starts closed; the upper one turns open, closed, venting, the middle one
//   open, closed.
// - steam_routing_gallery: three stages, one a row, each from its source at the left through
//   three-way switches (the arrow shows the open way; pointing back at the inflow, shut) to a
//   target pipe at the right; a dead-end pipe branches off each switch. Stages 1 and 3 want
//   their switch at its third position, stage 2 its first switch at the third and its second
//   at the second. The plate at the lower right shows the stage.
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

const std::string kTool = "make_gallery_steam";
constexpr int kTile = 64;
constexpr int kBackW = 512;
constexpr int kBackH = 384;
constexpr float kSteamPi = 3.14159265f;

std::string Ints(const std::vector<int>& ids)
{
    std::string out = "<vector_int>";
    for (const int id : ids)
        out += "<param>" + std::to_string(id) + "</param>";
    return out + "</vector_int>";
}

struct TSpot
{
    float x;
    float y;
};

// The places on the field.
constexpr TSpot kBoiler{64, 192};
constexpr TSpot kBoilerGauge{64, 300};
constexpr TSpot kFork{160, 192};
constexpr TSpot kUpper{256, 104};
constexpr TSpot kMiddle{256, 192};
constexpr TSpot kLower{256, 288};
constexpr TSpot kRegulator{352, 104};
constexpr TSpot kGoal{448, 104};
constexpr TSpot kGoalGauge{448, 232};
constexpr TSpot kSwitchCup{352, 192};

void PaintBack(Canvas& c)
{
    Box(c, 0, 0, kBackW, kBackH, 18.0f, Hex(0x2a2622));
    Box(c, 6, 6, kBackW - 6, kBackH - 6, 14.0f, Hex(0x3a342c));
    const Rgba pipe = Hex(0x8a8a92);
    const Rgba rim = Hex(0x5a5a62);
    const auto run = [&](TSpot a, TSpot b) {
        Line(c, a.x, a.y, b.x, b.y, 9.0f, rim);
        Line(c, a.x, a.y, b.x, b.y, 6.0f, pipe);
    };
    run(kBoiler, kFork);
    run(kFork, {kFork.x, kUpper.y});
    run({kFork.x, kUpper.y}, kUpper);
    run(kFork, kMiddle);
    run(kFork, {kFork.x, kLower.y});
    run({kFork.x, kLower.y}, kLower);
    run(kLower, {kLower.x + 72.0f, kLower.y});
    run(kUpper, kRegulator);
    run(kRegulator, kGoal);
    run(kMiddle, kSwitchCup);
    // The switch line from the middle cup to the regulator.
    for (float y = kSwitchCup.y - 30.0f; y > kRegulator.y + 30.0f; y -= 12.0f)
        Line(c, kSwitchCup.x, y, kSwitchCup.x, y - 6.0f, 2.0f, Hex(0xe0c060));
    for (const TSpot dial : {kBoilerGauge, kGoalGauge}) {
        Disc(c, dial.x, dial.y, 30.0f, Hex(0xe8e0c8));
        Ring(c, dial.x, dial.y, 30.0f, 3.0f, Hex(0x806030));
        // Marks at 0, 90, 180 and 270 degrees of the needle's turn (it points up at 0).
        for (int mark = 0; mark < 4; ++mark) {
            const float a = (static_cast<float>(mark) * 90.0f - 90.0f) * kSteamPi / 180.0f;
            Line(c, dial.x + 22.0f * std::cos(a), dial.y + 22.0f * std::sin(a), dial.x + 28.0f * std::cos(a),
                 dial.y + 28.0f * std::sin(a), 1.5f, Hex(0x302010));
        }
    }
    // The goal's mark on its dial: 12 of 16 units, 202.5 degrees.
    const float goal = (202.5f - 90.0f) * kSteamPi / 180.0f;
    Disc(c, kGoalGauge.x + 25.0f * std::cos(goal), kGoalGauge.y + 25.0f * std::sin(goal), 4.0f, Hex(0x40b040));
}

// The tiles of the looks: 0 the boiler, 1 the fork, 2 a faucet, 3 the regulator, 4 a cup, 5 the
// goal cup, 6 a gauge needle (pivot at the middle, pointing up), 7 and 8 a valve wheel at rest
// and under the pointer.
void PaintTile(Canvas& c, int tile)
{
    const float x0 = static_cast<float>((tile % 8) * kTile);
    const float y0 = static_cast<float>(kBackH + (tile / 8) * kTile);
    const float cx = x0 + kTile / 2.0f;
    const float cy = y0 + kTile / 2.0f;
    switch (tile) {
    case 0:
        Box(c, x0 + 6, y0 + 8, x0 + 58, y0 + 60, 10.0f, Hex(0xa03828));
        Box(c, x0 + 24, y0 + 0, x0 + 40, y0 + 12, 3.0f, Hex(0x503020));
        Disc(c, cx, cy + 6.0f, 10.0f, Hex(0xf0a040));
        break;
    case 1: Disc(c, cx, cy, 14.0f, Hex(0x6a6a72)); Ring(c, cx, cy, 14.0f, 3.0f, Hex(0xb0b0b8)); break;
    case 2: Box(c, x0 + 14, y0 + 18, x0 + 50, y0 + 46, 5.0f, Hex(0x707884)); break;
    case 3:
        Box(c, x0 + 8, y0 + 14, x0 + 56, y0 + 50, 6.0f, Hex(0x40608a));
        Line(c, x0 + 18, cy, x0 + 46, cy, 3.0f, Hex(0xe0e0f0));
        Line(c, x0 + 38, cy - 8.0f, x0 + 46, cy, 3.0f, Hex(0xe0e0f0));
        Line(c, x0 + 38, cy + 8.0f, x0 + 46, cy, 3.0f, Hex(0xe0e0f0));
        break;
    case 4: Disc(c, cx, cy, 22.0f, Hex(0x806850)); Disc(c, cx, cy, 14.0f, Hex(0x302820)); break;
    case 5:
        Disc(c, cx, cy, 26.0f, Hex(0x40a040));
        Disc(c, cx, cy, 20.0f, Hex(0x806850));
        Disc(c, cx, cy, 12.0f, Hex(0x302820));
        break;
    case 6: Line(c, cx, cy + 4.0f, cx, cy - 24.0f, 2.5f, Hex(0xc02020)); Disc(c, cx, cy, 4.0f, Hex(0x202020)); break;
    default: {
        const Rgba wheel = tile == 8 ? Hex(0xf0c040) : Hex(0xc08830);
        Ring(c, cx, cy, 22.0f, 5.0f, wheel);
        Line(c, cx - 22.0f, cy, cx + 22.0f, cy, 3.5f, wheel);
        Line(c, cx, cy - 22.0f, cx, cy + 22.0f, 3.5f, wheel);
        Disc(c, cx, cy, 6.0f, Hex(0x503010));
        // The handle shows the wheel's turn.
        Disc(c, cx + 22.0f, cy, 6.0f, Hex(0xe04030));
        break;
    }
    }
}

bool WriteValves(const std::filesystem::path& folder)
{
    const std::string game = "steam_valves_gallery";
    Canvas picture(kBackW, kBackH + 2 * kTile);
    PaintBack(picture);
    const char* tiles[] = {"boiler", "fork", "faucet", "regulator", "cup", "goal", "needle", "valve_1", "valve_2"};
    std::string res = Sprite(game, "spt_steam_back", 0, 0, kBackW, kBackH, kBackW / 2, kBackH / 2);
    for (int t = 0; t < 9; ++t) {
        PaintTile(picture, t);
        res += Sprite(game, std::string("spt_steam_") + tiles[t], (t % 8) * kTile, kBackH + (t / 8) * kTile, kTile, kTile,
                      kTile / 2, kTile / 2);
    }
    const auto looks = [](const char* name) {
        const std::string look = std::string("spt_steam_") + name;
        return States({look, look});
    };
    const std::string valveLooks = States({"spt_steam_valve_1", "spt_steam_valve_1", "spt_steam_valve_2"});
    const std::string valveTail = Text("press_sound", "snd_click") + Text("cursor", "spt_cursor_hand");
    std::string elements;
    // The back, its boiler's smoke running all the time.
    elements += Element(100, 0, States({"spt_steam_back"}), kBackW / 2.0f, kBackH / 2.0f,
                        Text("particle_fx", "collect_trail") + Point("particle_fx_delta", kBoiler.x - kBackW / 2.0f,
                                                                     kBoiler.y - 40.0f - kBackH / 2.0f));
    elements += Element(1, 500, looks("boiler"), kBoiler.x, kBoiler.y, Ints({2}) + Tag("paint", 91) + "<speed>8</speed>");
    elements += Element(2, 501, looks("fork"), kFork.x, kFork.y, Ints({4, 3, 5}));
    elements += Element(3, 502, looks("faucet"), kUpper.x, kUpper.y, Ints({6}) + Tag("parent", 11));
    elements += Element(4, 502, looks("faucet"), kMiddle.x, kMiddle.y, Ints({8}) + Tag("parent", 12));
    elements += Element(5, 502, looks("faucet"), kLower.x, kLower.y,
                        Tag("parent", 13) + Text("particle_fx", "dialog_sparkle") +
                            Point("particle_fx_delta", kLower.x + 72.0f, kLower.y) + Tag("need_angle", 0));
    elements += Element(6, 503, looks("regulator"), kRegulator.x, kRegulator.y,
                        Ints({7}) + Tag("first_state", 0) + "<velocity_angle>3</velocity_angle>" +
                            Text("particle_fx", "dialog_sparkle") + Point("particle_fx_delta", kRegulator.x, kRegulator.y - 36.0f) +
                            Tag("need_angle", 270));
    elements += Element(7, 504, looks("goal"), kGoal.x, kGoal.y,
                        Tag("parent", 1) + "<min_length>12</min_length>" + Tag("paint", 92));
    elements += Element(8, 504, looks("cup"), kSwitchCup.x, kSwitchCup.y, Tag("need_state", 6) + "<min_length>4</min_length>");
    elements += Element(91, 0, looks("needle"), kBoilerGauge.x, kBoilerGauge.y, "<max_height>16</max_height>");
    elements += Element(92, 0, looks("needle"), kGoalGauge.x, kGoalGauge.y, "<max_height>16</max_height>");
    elements += Element(11, 10, valveLooks, kUpper.x, kUpper.y,
                        Tag("brush", 2) + "<max_height>3</max_height>" + Tag("first_angle", 0) +
                            Text("neighbors", "0|90|45") + valveTail);
    elements += Element(12, 10, valveLooks, kMiddle.x, kMiddle.y,
                        Tag("brush", 2) + "<max_height>2</max_height>" + Tag("first_angle", 0) + Text("neighbors", "0|90") +
                            valveTail);
    elements += Element(13, 10, valveLooks, kLower.x, kLower.y,
                        Tag("brush", 2) + "<max_height>3</max_height>" + Tag("first_angle", 0) +
                            Text("neighbors", "0|90|45") + "<accept_good_state>1</accept_good_state>" + valveTail);
    const std::string desc = Description(kTool,
                                         "The gallery's steam network: the boiler (mutex 500), a fork (501), three faucets "
                                         "(502) driven by the valves (mutex 10), a regulator (503) and two cups (504), the "
                                         "goal wanting exactly 12",
                                         game, "", elements);
    return WriteGame(kTool, folder, game, picture, "The gallery's steam network: its back and the looks of its parts", res,
                     desc);
}

// The routing's tiles, 64 x 64 from y = kBackH: 0 a pipe, 1 to 6 a switch turning up-right
// (positions 1 to 3, each at rest and under the pointer), 7 to 12 one turning down-right, 13 to
// 16 the stage plate (stages 1 to 3 and done).
void PaintRoutingTile(Canvas& c, int tile)
{
    const float x0 = static_cast<float>((tile % 8) * kTile);
    const float y0 = static_cast<float>(kBackH + (tile / 8) * kTile);
    const float cx = x0 + kTile / 2.0f;
    const float cy = y0 + kTile / 2.0f;
    if (tile == 0) {
        Box(c, x0 + 4, cy - 10.0f, x0 + 60, cy + 10.0f, 4.0f, Hex(0x8a8a92));
        Box(c, x0 + 4, cy - 4.0f, x0 + 60, cy + 4.0f, 2.0f, Hex(0x5a5a62));
        return;
    }
    if (tile <= 12) {
        const int look = (tile - 1) % 6;
        const int position = look / 2 + 1;
        const bool over = look % 2 == 1;
        const bool down = tile > 6;
        const float ways[3] = {180.0f, down ? 0.0f : -35.0f, down ? 35.0f : 0.0f};
        const float a = ways[position - 1] * kSteamPi / 180.0f;
        Disc(c, cx, cy, 26.0f, over ? Hex(0x6a7a94) : Hex(0x4a5468));
        Ring(c, cx, cy, 26.0f, 3.0f, Hex(0xb0b0b8));
        const Rgba arrow = position == 1 ? Hex(0xd04030) : Hex(0x60e0ff);
        Line(c, cx, cy, cx + 20.0f * std::cos(a), cy + 20.0f * std::sin(a), 4.0f, arrow);
        Disc(c, cx + 20.0f * std::cos(a), cy + 20.0f * std::sin(a), 5.0f, arrow);
        Disc(c, cx, cy, 6.0f, Hex(0xe0e0e0));
        return;
    }
    const int stage = tile - 12;
    Box(c, x0 + 4, y0 + 16, x0 + 60, y0 + 48, 6.0f, Hex(0x604830));
    for (int d = 0; d < 3; ++d)
        Disc(c, x0 + 16.0f + 16.0f * static_cast<float>(d), cy, 5.0f,
             stage == 4 ? Hex(0x60e060) : d < stage ? Hex(0xf0c040) : Hex(0x302010));
}

bool WriteRouting(const std::filesystem::path& folder)
{
    const std::string game = "steam_routing_gallery";
    Canvas picture(kBackW, kBackH + 2 * kTile + kTile);
    Box(picture, 0, 0, kBackW, kBackH, 18.0f, Hex(0x262a2e));
    Box(picture, 6, 6, kBackW - 6, kBackH - 6, 14.0f, Hex(0x343a40));
    const float rows[3] = {80.0f, 192.0f, 304.0f};
    for (int r = 0; r < 3; ++r) {
        const float y = rows[r];
        Line(picture, 64.0f, y, r == 1 ? 448.0f : 352.0f, y, 3.0f, Hex(0x505860));
        // The dead-end branches off the switches.
        Line(picture, 160.0f, y, 256.0f, y - 40.0f, 3.0f, Hex(0x505860));
        if (r == 1)
            Line(picture, 352.0f, y, 448.0f, y + 40.0f, 3.0f, Hex(0x505860));
        Box(picture, 8.0f, y - 22.0f, 40.0f, y + 22.0f, 6.0f, Hex(0xa03828));
    }
    std::string res = Sprite(game, "spt_routing_back", 0, 0, kBackW, kBackH, kBackW / 2, kBackH / 2);
    std::vector<std::string> names = {"pipe"};
    for (const char* kind : {"up", "down"})
        for (int p = 1; p <= 3; ++p)
            for (const char* look : {"rest", "over"})
                names.push_back(std::string("switch_") + kind + "_" + std::to_string(p) + "_" + look);
    for (int stage = 1; stage <= 4; ++stage)
        names.push_back("stage_" + std::to_string(stage));
    for (int t = 0; t < static_cast<int>(names.size()); ++t) {
        PaintRoutingTile(picture, t);
        res += Sprite(game, "spt_routing_" + names[static_cast<size_t>(t)], (t % 8) * kTile, kBackH + (t / 8) * kTile,
                      kTile, kTile, kTile / 2, kTile / 2);
    }
    const auto look = [](const std::string& name) { return "spt_routing_" + name; };
    const std::string pipeLooks = States({look("pipe"), look("pipe")});
    const auto switchLooks = [&](const char* kind) {
        std::vector<std::string> looks;
        for (int p = 1; p <= 3; ++p)
            for (const char* l : {"rest", "over"})
                looks.push_back(look(std::string("switch_") + kind + "_" + std::to_string(p) + "_" + l));
        looks.insert(looks.begin(), looks.front());
        return States(looks);
    };
    const auto pipe = [&](int id, float x, float y, int next, bool filled) {
        return Element(id, 100, pipeLooks, x, y,
                       Tag("paint", next) + Text("movie", "dialog_sparkle") + Text("movie2", "dialog_sparkle") +
                           (filled ? "<accept_good_state>1</accept_good_state>" : ""));
    };
    const auto sw = [&](int id, const char* kind, float x, float y, int inflow, int second, int third, bool filled) {
        return Element(id, 1000, switchLooks(kind), x, y,
                       Tag("first_angle", inflow) + Tag("need_angle", second) + Tag("need_delta_first_angle", third) +
                           Tag("angles", inflow) + Tag("brush", 1) + Tag("sequence", 2) + Text("press_sound", "snd_click") +
                           Text("cursor", "spt_cursor_hand") + (filled ? "<accept_good_state>1</accept_good_state>" : ""));
    };
    std::string elements = Element(1, 0, States({look("back")}), kBackW / 2.0f, kBackH / 2.0f, "");
    for (int stage = 1; stage <= 3; ++stage) {
        const float y = rows[stage - 1];
        const int base = stage * 100;
        const int first = 1000 + stage * 100 + 1;
        elements += pipe(base + 1, 64.0f, y, first, stage == 1);
        elements += pipe(base + 2, 256.0f, y - 40.0f, 0, false);
        if (stage != 2) {
            elements += sw(first, "up", 160.0f, y, base + 1, base + 2, base + 3, stage == 1);
            elements += pipe(base + 3, 256.0f, y, base + 4, false);
            elements += pipe(base + 4, 352.0f, y, 0, false);
            continue;
        }
        elements += sw(first, "up", 160.0f, y, base + 1, base + 2, base + 3, false);
        elements += pipe(base + 3, 256.0f, y, first + 1, false);
        elements += sw(first + 1, "down", 352.0f, y, base + 3, base + 5, base + 6, false);
        elements += pipe(base + 5, 448.0f, y, 0, false);
        elements += pipe(base + 6, 448.0f, y + 40.0f, 0, false);
    }
    elements += Element(777, 0, "", 0.0f, 0.0f, "<vector_int><param>104</param><param>205</param><param>304</param></vector_int>");
    elements += Element(999, 0, States({look("stage_1"), look("stage_1"), look("stage_2"), look("stage_3"), look("stage_4")}),
                        464.0f, 352.0f, "");
    const std::string head = "    <pause_time>1</pause_time>\n    " + Text("user_sound1", "menu_ambient_env") + "\n    " +
                             Text("sound_win", "snd_game_start") + "\n";
    const std::string desc = Description(kTool,
                                         "The gallery's steam routing: three stages of pipes (mutex 100) and three-way "
                                         "switches (mutex 1000), sources 101, 201 and 301, targets listed by 777, the stage "
                                         "plate 999",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture, "The gallery's steam routing: its back and the looks of its parts", res,
                     desc);
}

} // namespace

bool WriteSteamGames(const std::filesystem::path& folder)
{
    return WriteValves(folder) && WriteRouting(folder);
}
