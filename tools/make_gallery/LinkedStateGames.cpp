// The gallery's games of linked states, written into OUT/Data/Maps/Gallery/, in the mini window
// of 512 x 384 at (256, 160): their descriptions (root "TWordsDesc"), resource scripts and
// pictures.
// - counter_gallery: four dials of pips (weights 1 to 4, shown on their plates) and a gauge
//   (weight 5) that no click reaches; each dial's click turns itself and its neighbours, and the
//   total shown at the top must come to the 23 on the plate at the top right.
// - switches_gallery: four switches of three colours in a row; a click moves the switch one
//   colour on and its neighbour one colour on or back. Two stages: the colours the top row of
//   dots shows, then those of the bottom row; the two stage lamps show the stage, the lamp under
//   each switch lights when it shows its final colour. A spark burns above the board.
// - flood_gallery: a grid of four by four cells in three colours, dealt at random; a click takes
//   a region of one colour, the next click repaints it. Each grid flooded in one colour takes
//   that colour's badge; twelve repaints a grid, counted by the marks at the right.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace template_text;

const std::string kTool = "make_gallery_linked_states";

std::string Links(const std::vector<std::pair<int, int>>& links)
{
    std::string out = "<Points>";
    for (const auto& [x, y] : links)
        out += Point("action", static_cast<float>(x), static_cast<float>(y));
    return out + "</Points>";
}

constexpr int kDial = 90;

// A dial showing `pips` pips (0 to 3) of its colour.
void Dial(Canvas& c, float x0, float y0, int pips, Rgba colour)
{
    const float cx = x0 + kDial / 2.0f, cy = y0 + kDial / 2.0f;
    Disc(c, cx, cy, 40.0f, Hex(0x2a2030));
    Ring(c, cx, cy, 38.0f, 3.0f, colour);
    const float at[3][2] = {{-18, 0}, {0, 0}, {18, 0}};
    for (int p = 0; p < 3; ++p)
        Disc(c, cx + at[p][0], cy + at[p][1], 7.0f, p < pips ? colour : Hex(0x4a4050));
}

bool WriteCounter(const std::filesystem::path& folder)
{
    const std::string game = "counter_gallery";
    const int looksY = 384;
    Canvas picture(512, looksY + 4 * kDial);
    Box(picture, 16, 16, 496, 368, 18, Hex(0x3a3044));
    // The target plate, top right, and the weights: dots under the dials and the gauge.
    Box(picture, 400, 24, 480, 76, 8, Hex(0x1e1826));
    Digit(picture, 418, 34, 32, 2, Hex(0xf0d070));
    Digit(picture, 446, 34, 32, 3, Hex(0xf0d070));
    Box(picture, 200, 24, 312, 76, 8, Hex(0x1e1826));
    for (int i = 0; i < 4; ++i) {
        const float x = 76.0f + 120.0f * static_cast<float>(i);
        for (int w = 0; w <= i; ++w)
            Disc(picture, x - 6.0f * static_cast<float>(i) + 12.0f * static_cast<float>(w), 212.0f, 4.0f, Hex(0xe8e0f0));
    }
    for (int w = 0; w < 5; ++w)
        Disc(picture, 232.0f + 12.0f * static_cast<float>(w), 348.0f, 4.0f, Hex(0xe8e0f0));
    const Rgba colours[] = {Hex(0xe05040), Hex(0x50c060), Hex(0x4080e0), Hex(0xe0b030), Hex(0xc060d0)};
    std::string res = Sprite(game, "spt_counter_board", 0, 0, 512, 384, 0, 0);
    for (int colour = 0; colour < 5; ++colour)
        for (int pips = 0; pips <= 3; ++pips) {
            const int x = colour * kDial, y = looksY + pips * kDial;
            Dial(picture, static_cast<float>(x), static_cast<float>(y), pips, colours[colour]);
            res += Sprite(game, "spt_counter_" + std::to_string(colour + 1) + "_" + std::to_string(pips), x, y, kDial, kDial,
                          kDial / 2, kDial / 2);
        }
    const auto looks = [](int colour, int values) {
        std::vector<std::string> list = {"spt_counter_" + std::to_string(colour) + "_0"};
        for (int v = 0; v < values; ++v)
            list.push_back("spt_counter_" + std::to_string(colour) + "_" + std::to_string(v));
        return States(list);
    };
    // Each dial's links: "mutex" and step. The gauge (id 5) is only a target.
    const std::vector<std::pair<int, int>> links[4] = {
        {{1, 1}, {2, 1}}, {{2, 1}, {3, -1}}, {{3, 1}, {5, 1}}, {{4, 1}, {1, -1}, {5, -1}}};
    std::string elements = Element(1, 0, States({"spt_counter_board"}), 0, 0, "");
    for (int i = 0; i < 4; ++i)
        elements += Element(0, i + 1, looks(i + 1, 4), 76.0f + 120.0f * static_cast<float>(i), 150.0f,
                            Tag("sequence", i + 1) + Tag("first_state", 1) + Links(links[i]) + Text("press_sound", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    elements += Element(5, 5, looks(5, 3), 256.0f, 290.0f, Tag("sequence", 5) + Tag("first_state", 1));
    const std::string head = "    <type_no_demo>0</type_no_demo>" + Tag("max_count", 23) +
                             "<fire_anim>fnt_main</fire_anim>" + Point("fire_position", 256, 36) + "\n";
    const std::string desc = Description(kTool,
                                         "The gallery's counter: four dials (mutex 1 to 4, id 0: clicked; weight in "
                                         "sequence, links in Points) and the gauge (id 5, weight 5, a target only); the "
                                         "total must come to max_count",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's counter: the board with the target and the weights, the dials and the gauge by "
                     "pips (0 to 3)",
                     res, desc);
}

constexpr int kSwitch = 80;

// A switch of colour `colour`: look 0 normal, 1 under the pointer, 2 pressed.
void SwitchLook(Canvas& c, float x0, float y0, Rgba colour, int look)
{
    const float cx = x0 + kSwitch / 2.0f, cy = y0 + kSwitch / 2.0f;
    if (look == 1)
        Disc(c, cx, cy, 38.0f, Hex(0xffffff, 0.7f));
    Disc(c, cx, cy, 34.0f, Hex(0x202020));
    Disc(c, cx, cy, look == 2 ? 26.0f : 30.0f, look == 2 ? Shade(colour, 0.7f) : colour);
    Disc(c, cx - 9, cy - 9, 7.0f, Hex(0xffffff, 0.45f));
}

bool WriteSwitches(const std::filesystem::path& folder)
{
    const std::string game = "switches_gallery";
    const int stage0[4] = {2, 1, 3, 2};
    const int stage1[4] = {3, 3, 1, 1};
    const Rgba colours[] = {Hex(0xe04a3a), Hex(0x4ac05a), Hex(0x3a70e0)};
    const int looksY = 384;
    Canvas picture(512, looksY + 2 * kSwitch);
    Box(picture, 16, 16, 496, 368, 18, Hex(0x2e3440));
    const auto x = [](int i) { return 86.0f + 113.0f * static_cast<float>(i); };
    // The two rows of target dots above the switches: the first stage, then the second.
    for (int i = 0; i < 4; ++i) {
        Disc(picture, x(i), 62.0f, 9.0f, colours[stage0[i] - 1]);
        Disc(picture, x(i), 88.0f, 9.0f, colours[stage1[i] - 1]);
    }
    std::string res = Sprite(game, "spt_switches_board", 0, 0, 512, 384, 0, 0);
    // The switch looks six across, then three in the row below with the lamps and the spark.
    int at = 0;
    for (int colour = 0; colour < 3; ++colour)
        for (int look = 0; look < 3; ++look, ++at) {
            const int sx = (at % 6) * kSwitch;
            const int sy = looksY + (at / 6) * kSwitch;
            SwitchLook(picture, static_cast<float>(sx), static_cast<float>(sy), colours[colour], look);
            res += Sprite(game, "spt_switches_" + std::to_string(colour + 1) + "_" + std::to_string(look), sx, sy, kSwitch,
                          kSwitch, kSwitch / 2, kSwitch / 2);
        }
    const int ly = looksY + kSwitch;
    const char* lamps[] = {"off", "on"};
    for (int l = 0; l < 2; ++l) {
        const float lx = static_cast<float>(3 * kSwitch + l * 40);
        Disc(picture, lx + 20, static_cast<float>(ly) + 20, 13.0f, Hex(0x181818));
        Disc(picture, lx + 20, static_cast<float>(ly) + 20, 10.0f, l ? Hex(0xfff070) : Hex(0x505048));
        res += Sprite(game, std::string("spt_switches_lamp_") + lamps[l], static_cast<int>(lx), ly, 40, 40, 20, 20);
    }
    Disc(picture, 5 * kSwitch + 20, static_cast<float>(ly) + 20, 8.0f, Hex(0xfff8d0));
    res += Sprite(game, "spt_switches_spark", 5 * kSwitch, ly, 40, 40, 20, 20);

    std::string elements = Element(1, 0, States({"spt_switches_board"}), 0, 0, "");
    // Each switch's link: the next one, forward or back (y 0 forward).
    const std::pair<int, int> links[4] = {{2, 0}, {3, 1}, {4, 0}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        std::vector<std::string> list;
        for (int colour = 1; colour <= 3; ++colour)
            for (int look = 0; look < 3; ++look)
                list.push_back("spt_switches_" + std::to_string(colour) + "_" + std::to_string(look));
        elements += Element(10 + i, i + 1, States(list), x(i), 170.0f,
                            Tag("first_state", 1) + Tag("need_state", stage1[i]) + Tag("sequence", 111 + i) +
                                "<vector_int size=\"2\"><param>" + std::to_string(stage0[i]) + "</param><param>" +
                                std::to_string(stage1[i]) + "</param></vector_int>" + Links({links[i]}) +
                                Text("press_sound", "snd_click") + Text("user_sound1", "snd_hover") +
                                Text("cursor", "spt_cursor_hand"));
    }
    for (int i = 0; i < 4; ++i)
        elements += Element(20 + i, 111 + i,
                            States({"spt_switches_lamp_off", "spt_switches_lamp_off", "spt_switches_lamp_off",
                                    "spt_switches_lamp_on"}),
                            x(i), 250.0f, "");
    for (int stage = 0; stage < 2; ++stage)
        elements += Element(30 + stage, 210, States({"spt_switches_lamp_off", "spt_switches_lamp_off", "spt_switches_lamp_on"}),
                            226.0f + 60.0f * static_cast<float>(stage), 326.0f, Tag("paint", stage));
    elements += Element(777, 0, States({"spt_switches_spark", "spt_switches_spark"}), 256.0f, 36.0f,
                        "<particle_fx>dialog_sparkle</particle_fx>");
    const std::string head = Tag("gun_default_strings", 2) + "<user_sound1>snd_hover</user_sound1>" +
                             "<sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's switches: four switches (mutex 1 to 4; three colours of three "
                                         "looks; a link each), their lamps (mutex 111 to 114), two stage lamps (210) and the "
                                         "spark (777); two stages of targets in vector_int, the last also need_state",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's switches: the board with the targets, the switches (three colours; normal, under "
                     "the pointer, pressed), the lamps and the spark",
                     res, desc);
}

constexpr int kCell = 56;

// A cell of colour `colour`: look 1 normal, 2 under the pointer, 3 selected.
void Cell(Canvas& c, float x0, float y0, Rgba colour, int look)
{
    Box(c, x0 + 2, y0 + 2, x0 + kCell - 2, y0 + kCell - 2, 8, look == 3 ? Hex(0xfff080) : Hex(0x1a1a1a));
    Box(c, x0 + 6, y0 + 6, x0 + kCell - 6, y0 + kCell - 6, 6, look == 2 ? Mix(colour, Hex(0xffffff), 0.35f) : colour);
}

bool WriteFlood(const std::filesystem::path& folder)
{
    const std::string game = "flood_gallery";
    const Rgba colours[] = {Hex(0xd84a3a), Hex(0x4ab85a), Hex(0x3a6ad8)};
    const int looksY = 384;
    Canvas picture(512, looksY + 2 * kCell + 40);
    Box(picture, 16, 16, 496, 368, 18, Hex(0x34302a));
    Box(picture, 30, 50, 30 + 4 * kCell + 20, 50 + 4 * kCell + 20, 10, Hex(0x221e1a));
    std::string res = Sprite(game, "spt_flood_board", 0, 0, 512, 384, 0, 0);
    for (int colour = 0; colour < 3; ++colour)
        for (int look = 1; look <= 3; ++look) {
            const int i = colour * 3 + look - 1;
            const int sx = (i % 8) * kCell, sy = looksY + (i / 8) * kCell;
            Cell(picture, static_cast<float>(sx), static_cast<float>(sy), colours[colour], look);
            res += Sprite(game, "spt_flood_" + std::to_string(colour + 1) + "_" + std::to_string(look), sx, sy, kCell, kCell, 0,
                          0);
        }
    // The badges and the move mark in the row below.
    const int by = looksY + 2 * kCell;
    for (int colour = 0; colour < 3; ++colour) {
        const float bx = static_cast<float>(colour * 40);
        Disc(picture, bx + 20, static_cast<float>(by) + 20, 17.0f, Hex(0xf0e0b0));
        Disc(picture, bx + 20, static_cast<float>(by) + 20, 13.0f, colours[colour]);
        res += Sprite(game, "spt_flood_badge_" + std::to_string(colour + 1), static_cast<int>(bx), by, 40, 40, 20, 20);
    }
    Box(picture, 120, static_cast<float>(by) + 4, 160, static_cast<float>(by) + 14, 4, Hex(0xe8d8a0));
    res += Sprite(game, "spt_flood_move", 120, by + 4, 40, 10, 0, 0);

    std::string elements = Element(1, 0, States({"spt_flood_board"}), 0, 0, "");
    for (int colour = 1; colour <= 3; ++colour) {
        const std::string stem = "spt_flood_" + std::to_string(colour);
        elements += Element(40 + colour, 100, States({stem + "_1", stem + "_1", stem + "_2", stem + "_3"}), -200.0f, -200.0f,
                            Tag("paint", colour) + "<visible>0</visible>" + Text("press_sound", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    }
    for (int colour = 1; colour <= 3; ++colour)
        elements += Element(50 + colour, 200,
                            States({"spt_flood_badge_" + std::to_string(colour), "spt_flood_badge_" + std::to_string(colour)}),
                            330.0f + 50.0f * static_cast<float>(colour - 1), 80.0f, Tag("paint", colour));
    // The move counters stand on the design screen at the right of the grid, one below another.
    elements += Element(11, 50, States({"spt_flood_move", "spt_flood_move"}), 256.0f + 320.0f, 160.0f + 120.0f,
                        Tag("paint", 12) + "<max_height>16</max_height><visible>0</visible>");
    const std::string head = Tag("width", 4) + Tag("height", 4) + Tag("width_segment", kCell) +
                             Tag("height_segment", kCell) + Point("arroy_pos", 256 + 40, 160 + 60) +
                             "<steam_def_anim>main</steam_def_anim>" + Point("steam_position", 256 + 440, 160 + 140) +
                             "<words>WrongDialog</words><user_sound1>snd_hover</user_sound1>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's flood board: three pieces (mutex 100, colour in paint; normal, "
                                         "under the pointer, selected; kept out of sight), three goal badges (200), the "
                                         "move element (11: twelve moves, max_height apart); a grid of four by four cells",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's flood board: the board, the cells (three colours; normal, under the pointer, "
                     "selected), the badges and the move mark",
                     res, desc);
}

} // namespace

bool WriteLinkedStateGames(const std::filesystem::path& folder)
{
    const bool counter = WriteCounter(folder);
    const bool switches = WriteSwitches(folder);
    return WriteFlood(folder) && counter && switches;
}
