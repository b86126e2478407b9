// The gallery's three timing games, written into OUT/Data/Maps/Gallery/,
// each in the mini window of 512 x 384 at (256, 160): per game its description (root
// "TWordsDesc"), its resource script and one picture of its looks; and the pictures of the
// three movies they play (declared by hand in Data/Scripts/Objects/Ardwyn_Movie/: "timing_hit"
// at the movie list's element, "timing_glow" in the middle of the window, "timing_miss" at the
// failure element).
// - numbers_gallery: two tokens, one and two pips, run up and down their tracks past two plates
//   each; a rope hangs below each token down to the track's foot. Each token's button stops it;
//   both stopped on the plate of their own pips win.
// - runner_gallery: a fox runs along a rail; catch it on the lit stretch, three levels, each
//   stretch shorter and the fox faster.
// - runner2_gallery: a firefly flies a path of its own in each of three levels; catch it inside
//   the ring of the level.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

constexpr float kPi = 3.14159265f;

// `n` pips in a row around (cx, cy).
void Pips(Canvas& c, float cx, float cy, int n, float r, Rgba col)
{
    // The row is centred by taking off (n - 1) / 2 steps. The divisor is a float so that even
    // counts work: two pips of radius 7 land at -9.1 and +9.1. A step of 2.6 radii leaves a gap of
    // 0.6 radii between discs, and n = 0 draws nothing.
    for (int k = 0; k < n; ++k)
        Disc(c, cx + (static_cast<float>(k) - (n - 1) / 2.0f) * r * 2.6f, cy, r, col);
}

// The size attribute is taken from the list itself, so it cannot disagree with the number of
// params. An empty list gives size 0 and no params.
std::string Ints(const std::vector<int>& values)
{
    std::string out = "<vector_int size=\"" + std::to_string(values.size()) + "\">";
    for (int v : values)
        out += Tag("param", v);
    return out + "</vector_int>";
}

// Fills in this tool's own name. The explicit namespace in the call is needed because this
// function hides the shared one, which takes five arguments.
std::string Description(const std::string& comment, const std::string& game, const std::string& head,
                        const std::string& elements)
{
    return template_text::Description("make_gallery_timing", comment, game, head, elements);
}

// As with Description, it passes the tool's name on and returns the shared function's result
// unchanged, which the writers below return in turn.
bool WriteGame(const std::filesystem::path& folder, const std::string& game, const Canvas& picture, const std::string& what,
               const std::string& res, const std::string& desc)
{
    return template_text::WriteGame("make_gallery_timing", folder, game, picture, what, res, desc);
}

// The window's velvet behind a game, a 512 x 384 panel.
void Panel(Canvas& c, std::uint32_t colour)
{
    // Draws into the top 384 rows of the canvas, so the canvas must be at least 512 x 384, and it
    // must run before whatever lies on the panel, since it overwrites the pixels inside the
    // rounded box.
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 512; ++x) {
            const float d = SdRoundBox(static_cast<float>(x), static_cast<float>(y), 4, 4, 508, 380, 18);
            if (d < 0.0f)
                c.At(x, y) = Shade(Hex(colour), 0.8f + 0.3f * Fbm(x * 0.02f, y * 0.02f, 11u, 4));
        }
}

// A frame around the panel, open in the middle (so that clicks pass through it): the element the
// movies are drawn after.
void Frame(Canvas& c, int y0)
{
    // The distance is taken in the panel's coordinates and y0 is added just for the write. The
    // frame can so be stored lower in the atlas and still fit the panel's edge when its element is
    // placed at (0, 0).
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 512; ++x) {
            const float d = SdRoundBox(static_cast<float>(x), static_cast<float>(y), 4, 4, 508, 380, 18);
            // Keeps the band less than 8 pixels inside the edge; the middle is not written.
            if (d < 0.0f && d > -8.0f)
                c.At(x, y0 + y) = Hex(0xc8a060);
        }
}

// The three lamps of the level display, `lit` of them lit, 120 x 40.
void Lamps(Canvas& c, float x0, float y0, int lit)
{
    Box(c, x0, y0, x0 + 120, y0 + 40, 12, Hex(0x201810, 0.85f));
    // The lamps are at 24, 60 and 96, evenly around the middle of the 120. They light from the
    // left: with lit = 2, the first two are bright.
    for (int k = 0; k < 3; ++k)
        Disc(c, x0 + 24 + 36 * k, y0 + 20, 11, k < lit ? Hex(0xf8d050) : Hex(0x504030));
}

// --- The numbers ---

bool WriteNumbers(const std::filesystem::path& folder)
{
    const std::string game = "numbers_gallery";
    // The way of a token's middle is from 60 to 300. These values go into the token's min_height
    // and max_height, and the painted tracks extend 10 beyond both ends.
    constexpr float kTop = 60.0f;
    constexpr float kFoot = 300.0f;
    // Equal to kFoot - kTop, so a rope hung at the top of the track reaches its foot. Keep it in
    // step with those two.
    constexpr int kStripH = 240;
    // The x of each track. The plates stand 70 to the right of it, the token, rope and button on
    // it.
    const float tracks[2] = {150.0f, 350.0f};
    // Per token: its pips, its speed, and its two plates (pips, from, to).
    struct TPlate {
        // Serves as the number drawn on the plate and as its first_state, which is compared with
        // the token's own.
        int pips;
        // Top and bottom of the plate's stretch in window coordinates; the plate is drawn around
        // the middle of the two.
        float from;
        float to;
    };
    const int pips[2] = {1, 2};
    const float speeds[2] = {0.12f, 0.16f};
    // Each token has one plate with its own pips and one with the other's. Token 0 must stop on
    // its lower plate, 210 to 270, and token 1 on its upper one, 100 to 160. Without a matching
    // plate, a token could not be won.
    const TPlate plates[2][2] = {{{2, 90, 150}, {1, 210, 270}}, {{2, 100, 160}, {1, 220, 280}}};
    // The ropes are the last row of the atlas: they start at 536 and are kStripH high, which gives
    // the canvas its height.
    Canvas picture(512, 536 + kStripH);
    Panel(picture, 0x30283c);
    for (float x : tracks) {
        Line(picture, x, kTop - 10, x, kFoot + 10, 6, Hex(0x15101c));
        Line(picture, x, kTop - 10, x, kFoot + 10, 3, Hex(0x605070));
    }
    std::string res = Sprite(game, "spt_numbers_back", 0, 0, 512, 384, 0, 0);
    // Plates: 64 x 64, dim and lit, in a row at 384.
    for (int t = 0; t < 2; ++t)
        for (int p = 0; p < 2; ++p)
            for (int look = 0; look < 2; ++look) {
                // Numbers the looks 0 to 7 by token, plate and dim or lit; eight cells of 64 fill
                // the width of 512 exactly. Token 1, plate 0, lit is number 5, at x = 320.
                const int k = (t * 2 + p) * 2 + look;
                const float x0 = static_cast<float>(k * 64);
                Box(picture, x0 + 4, 388, x0 + 60, 444, 10, look ? Hex(0xf0d070) : Hex(0x504860));
                Pips(picture, x0 + 32, 416, plates[t][p].pips, 7, look ? Hex(0x402000) : Hex(0xc8c0d8));
                res += Sprite(game, "spt_numbers_plate" + std::to_string(t) + std::to_string(p) + (look ? "_lit" : ""),
                              static_cast<int>(x0), 384, 64, 64, 32, 32);
            }
    // Tokens: 48 x 48 at 448, plain and under the pointer.
    for (int t = 0; t < 2; ++t)
        for (int look = 0; look < 2; ++look) {
            // Four cells of 48 at 448, directly below the plates' row, which ends there.
            const float x0 = static_cast<float>((t * 2 + look) * 48);
            Disc(picture, x0 + 24, 472, 21, look ? Hex(0xfff0c0) : Hex(0xd0c0a0));
            Disc(picture, x0 + 24, 472, 17, Hex(0x6040a0));
            Pips(picture, x0 + 24, 472, pips[t], 4.5f, Hex(0xffffff));
            res += Sprite(game, "spt_numbers_token" + std::to_string(t) + (look ? "_over" : ""), static_cast<int>(x0), 448, 48,
                          48, 24, 24);
        }
    // Buttons: 56 x 40 at 496, plain, under the pointer, pressed.
    for (int t = 0; t < 2; ++t)
        for (int look = 0; look < 3; ++look) {
            const float x0 = static_cast<float>((t * 3 + look) * 56);
            // Look 2 is the pressed one, look 1 the one under the pointer. The order must match
            // the names below.
            const Rgba face = look == 2 ? Hex(0xa03020) : look == 1 ? Hex(0xf06050) : Hex(0xd04030);
            Box(picture, x0 + 2, 498, x0 + 54, 534, 10, Hex(0x301010));
            // The pressed face starts 4 lower and its pips sit 3 lower, while the dark base stays,
            // so the button seems to go down.
            Box(picture, x0 + 5, look == 2 ? 504 : 500, x0 + 51, 530, 8, face);
            Pips(picture, x0 + 28, look == 2 ? 518 : 515, pips[t], 4, Hex(0xffe0d0));
            static const char* names[3] = {"", "_over", "_down"};
            res += Sprite(game, "spt_numbers_button" + std::to_string(t) + names[look], static_cast<int>(x0), 496, 56, 40, 28,
                          20);
        }
    // Ropes: 16 x 240 at 536, low in the atlas; cut from the top as their token goes down.
    for (int t = 0; t < 2; ++t) {
        const float x0 = static_cast<float>(t * 16);
        for (int y = 0; y < kStripH; ++y)
            for (int x = 0; x < 16; ++x) {
                // The phase grows with both y and x, so the light and dark bands run aslant and
                // look like twisted strands.
                const float twist = std::sin((static_cast<float>(y) + static_cast<float>(x) * 1.5f) * 0.5f);
                // Keeps the columns 4 to 11 of the 16, an 8 pixel rope in the middle of its cell.
                if (std::fabs(static_cast<float>(x) - 7.5f) < 4.5f)
                    picture.At(static_cast<int>(x0) + x, 536 + y) = Shade(Hex(t ? 0xc09050 : 0xa08060), 0.8f + 0.2f * twist);
            }
        res += Sprite(game, "spt_numbers_rope" + std::to_string(t), static_cast<int>(x0), 536, 16, kStripH, 8, 0);
    }

    std::string elements = Element(1, 0, States({"spt_numbers_back"}), 0, 0, "");
    for (int t = 0; t < 2; ++t) {
        // The token's id is 101 or 102, used for its mutex too. The button below refers to it in
        // its sequence.
        const int token = 101 + t;
        for (int p = 0; p < 2; ++p) {
            const std::string look = "spt_numbers_plate" + std::to_string(t) + std::to_string(p);
            const TPlate& plate = plates[t][p];
            // Plate ids are 11 and 12 for the first token, 21 and 22 for the second. Counting
            // looks from 0, the first three are dim and the fourth is lit.
            elements += Element(10 * (t + 1) + p + 1, 10 * (t + 1) + p + 1, States({look, look, look, look + "_lit"}),
                                tracks[t] + 70, (plate.from + plate.to) / 2.0f,
                                Tag("first_state", plate.pips) + "<min_height>" + Num(plate.from) + "</min_height><max_height>" +
                                    Num(plate.to) + "</max_height>");
        }
        // The rope hangs from the top of the track. Its mutex is 31 + t while its id is 30 + t,
        // and the token's sequence carries 31 + t, so look at the mutex when tracing the link.
        elements += Element(30 + t, 31 + t, States({"spt_numbers_rope" + std::to_string(t)}), tracks[t], kTop, "");
        const std::string look = "spt_numbers_token" + std::to_string(t);
        // The tokens start at 140 and 220. Both places lie on a plate with the other number of
        // pips (90 to 150 and 220 to 280), so neither token begins on its winning plate. The
        // vector_int repeats the plate ids built in the loop above.
        elements += Element(token, token, States({look, look, look + "_over", look}), tracks[t], kTop + 80.0f * (t + 1),
                            Tag("first_state", pips[t]) + "<min_height>" + Num(kTop) + "</min_height><max_height>" +
                                Num(kFoot) + "</max_height><speed>" + Num(speeds[t]) + "</speed>" +
                                Ints({10 * (t + 1) + 1, 10 * (t + 1) + 2}) + Tag("sequence", 31 + t));
        const std::string button = "spt_numbers_button" + std::to_string(t);
        // At 345 the button's cell spans 325 to 365, just below the token's lowest reach of 300 +
        // 24. Its sequence is the id of the token it stops and starts.
        elements += Element(200 + t, 200, States({button, button, button + "_over", button + "_down"}), tracks[t], 345,
                            Tag("sequence", token) + "<press_sound>snd_click</press_sound><cursor>spt_cursor_hand</cursor>");
    }
    const std::string head = "    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description("The gallery's numbers: two tokens (mutex 101, 102; first_state their pips) run "
                                         "between min_height and max_height past their plates (vector_int, each plate's "
                                         "first_state its pips), a rope (sequence) below each; a button (mutex 200, sequence "
                                         "its token) stops and starts its token; both stopped on their own plates win",
                                         game, head, elements);
    return WriteGame(folder, game, picture, "The gallery's numbers: tracks, plates, tokens, buttons and ropes", res, desc);
}

// --- The runner along the rail ---

bool WriteRunner(const std::filesystem::path& folder)
{
    const std::string game = "runner_gallery";
    // The height on which the fox and the stretches are placed by their middles. The rail itself
    // is painted 26 lower, under the fox, whose cell reaches 24 below its middle.
    constexpr float kRail = 210.0f;
    // The lamps stand low enough that the 128 x 128 burst over them stays inside the window.
    constexpr float kLamps = 80.0f;
    // Background and frame take 384 rows each, so the small pieces start below 768. The lamps are
    // the lowest and end at 924, within the 928.
    Canvas picture(512, 768 + 160);
    Panel(picture, 0x2c3a2a);
    Line(picture, 40, kRail + 26, 472, kRail + 26, 5, Hex(0x1a2418));
    Line(picture, 40, kRail + 26, 472, kRail + 26, 2, Hex(0x8a7a50));
    std::string res = Sprite(game, "spt_runner_back", 0, 0, 512, 384, 0, 0);
    Frame(picture, 384);
    res += Sprite(game, "spt_runner_frame", 0, 384, 512, 384, 0, 0);
    // Below the frame: the stretches (three widths, 60 high), the fox in two looks and the lamps.
    const float widths[3] = {100, 80, 64};
    // A running position, as the widths differ: the cells start at 20, 128 and 216. The last ends
    // at 280, ahead of the fox's first cell at 300.
    float x = 20;
    for (int level = 0; level < 3; ++level) {
        Box(picture, x, 804, x + widths[level], 864, 10, Hex(0xf0e070, 0.45f));
        Box(picture, x + 4, 808, x + widths[level] - 4, 860, 8, Hex(0xf8f0a0, 0.35f));
        // The hot spot is the middle of the left edge, so a stretch's position is where it begins.
        // Level 1 at 300 with width 100 covers 300 to 400.
        res += Sprite(game, "spt_runner_stretch" + std::to_string(level + 1), static_cast<int>(x), 804,
                      static_cast<int>(widths[level]), 60, 0, 30);
        x += widths[level] + 8;
    }
    for (int look = 0; look < 2; ++look) {
        // The middle of the fox's cell: 324 and 380. The cells are 48 wide and 56 apart.
        const float cx = 300 + look * 56 + 24;
        const float cy = 834;
        const Rgba fur = look ? Hex(0xffa050) : Hex(0xe07030);
        // The body, an ellipse set 4 below the middle. Snout, ear and tail are painted afterwards,
        // and the eye comes last, so it stays visible on the fur.
        picture.FillColor(cx - 24, cy - 24, cx + 24, cy + 24, [=](float px, float py) { return SdEllipse(px, py, cx, cy + 4, 20, 14); },
                          fur);
        FillPolygon(picture, {{cx + 6, cy - 4}, {cx + 24, cy}, {cx + 6, cy + 8}}, fur);
        FillPolygon(picture, {{cx + 4, cy - 8}, {cx + 10, cy - 22}, {cx + 14, cy - 6}}, fur);
        FillPolygon(picture, {{cx - 20, cy}, {cx - 24, cy + 16}, {cx - 10, cy + 10}}, Hex(0xfff0e0));
        Disc(picture, cx + 12, cy - 2, 2.5f, Hex(0x101010));
        res += Sprite(game, std::string("spt_runner_fox") + (look ? "_over" : ""), static_cast<int>(cx - 24),
                      static_cast<int>(cy - 24), 48, 48, 24, 24);
    }
    for (int lit = 1; lit <= 3; ++lit) {
        // Three displays with one to three lamps lit, 128 apart for a width of 120.
        Lamps(picture, 20 + (lit - 1) * 128.0f, 884, lit);
        res += Sprite(game, "spt_runner_lamps" + std::to_string(lit), 20 + (lit - 1) * 128, 884, 120, 40, 60, 20);
    }

    std::string elements = Element(2, 0, States({"spt_runner_back"}), 0, 0, "");
    // Counting looks from 0, entry n has n lamps lit, so the level's number picks the look; entry
    // 0 repeats the first level's.
    elements += Element(1, 0, States({"spt_runner_lamps1", "spt_runner_lamps1", "spt_runner_lamps2", "spt_runner_lamps3"}),
                        256, kLamps, Tag("sequence", 1));
    // The left edges of the three stretches. All of them lie within the fox's way from 60 to 452:
    // they cover 300 to 400, 120 to 200 and 340 to 404.
    const float starts[3] = {300, 120, 340};
    const float speeds[3] = {3, 4, 5};
    for (int level = 0; level < 3; ++level)
        elements += Element(301 + level, 300, States({"spt_runner_stretch" + std::to_string(level + 1)}), starts[level], kRail,
                            "<min_length>" + Num(widths[level]) + "</min_length><speed>" + Num(speeds[level]) + "</speed>");
    // The fox has no speed of its own here: it takes that of the level's stretch. To change the
    // pace, edit the speeds table above.
    elements += Element(101, 1, States({"spt_runner_fox", "spt_runner_fox", "spt_runner_fox_over", "spt_runner_fox"}), 60,
                        kRail, Point("need_position", 452, kRail) + "<cursor>spt_cursor_hand</cursor>");
    // The movies: the list at the lamps, the failure over the rail (design points, as the movies
    // are drawn).
    elements += "        <Sprite>" + Tag("id", 201) + Point("position", 256 + 256, 160 + kLamps) +
                "<Animations size=\"3\"><action>timing_hit</action><action>timing_hit</action>"
                "<action>timing_hit</action></Animations></Sprite>\n";
    // Placed in design coordinates, with the window's corner added: (512, 370), the middle of the
    // rail. The ordinary elements here are given relative to the window.
    elements += "        <Sprite>" + Tag("id", 202) + Point("position", 256 + 256, 160 + kRail) +
                Text("movie", "timing_miss") + "</Sprite>\n";
    // The frame's element is placed at (0, 0) like the background's, so its band falls on the
    // panel's edge. Its mutex of 200 sets it apart from the background's 0.
    elements += Element(3, 200, States({"spt_runner_frame"}), 0, 0, "");
    const std::string head = "    <user_sound1>snd_hover</user_sound1>\n    <sound_win>snd_game_start</sound_win>\n"
                             "    <sound_lose>snd_click</sound_lose>\n";
    // Names the fields as this game reads them; ids such as 300 + level really start at 301,
    // because the text counts levels from 1 and the loop from 0.
    const std::string desc = Description("The gallery's runner: the fox (id 101) runs along the rail between its start and "
                                         "need_position; a press on it inside the lit stretch of the level (id 300 + level, "
                                         "min_length wide, its speed the fox's) passes the level with a movie (id 201's "
                                         "Animations, three levels); a press outside plays the failure (id 202)",
                                         game, head, elements);
    return WriteGame(folder, game, picture, "The gallery's runner: the rail, the frame, the stretches, the fox, the lamps", res,
                     desc);
}

// --- The firefly in its rings ---

bool WriteFirefly(const std::filesystem::path& folder)
{
    const std::string game = "runner2_gallery";
    Canvas picture(512, 768 + 160);
    Panel(picture, 0x1c2440);
    // The stars are scattered by remainders and not by random numbers, so each run paints the same
    // sky. Star 5 is at x = 20 + 485 mod 470 = 35 and y = 20 + 265 = 285.
    for (int k = 0; k < 40; ++k) {
        const float sx = 20 + std::fmod(k * 97.0f, 470.0f);
        const float sy = 20 + std::fmod(k * 53.0f, 340.0f);
        Disc(picture, sx, sy, 1.2f, Hex(0xe0e8ff, 0.6f));
    }
    std::string res = Sprite(game, "spt_firefly_back", 0, 0, 512, 384, 0, 0);
    Frame(picture, 384);
    res += Sprite(game, "spt_firefly_frame", 0, 384, 512, 384, 0, 0);
    // Rings (the targets), 80 x 80, the firefly in two looks, the lamps.
    for (int level = 0; level < 3; ++level) {
        // Cells of 80 set 88 apart, with middles at 40, 128 and 216. The ring's radius of 30 is
        // also half the side of the catching area written below; change both together.
        const float cx = 40 + level * 88.0f;
        Ring(picture, cx, 824, 30, 3, Hex(0xa0f0a0, 0.8f));
        res += Sprite(game, "spt_firefly_ring" + std::to_string(level + 1), static_cast<int>(cx - 40), 784, 80, 80, 40, 40);
    }
    for (int look = 0; look < 2; ++look) {
        const float cx = 300 + look * 48 + 20;
        const float cy = 824;
        // The halo is stronger in the look under the pointer; the body stays the same.
        Disc(picture, cx, cy, 18, Hex(0xf0ff80, look ? 0.5f : 0.3f));
        Disc(picture, cx, cy, 9, Hex(0xf8ffb0));
        // The two wings are one shape: the smaller of two distances is the union of the ellipses.
        // Filled as one, the translucent colour is not laid on twice where they meet.
        picture.FillColor(cx - 18, cy - 18, cx + 18, cy, [=](float px, float py) {
            return std::min(SdEllipse(px, py, cx - 7, cy - 8, 7, 5), SdEllipse(px, py, cx + 7, cy - 8, 7, 5));
        }, Hex(0xd0e0ff, 0.8f));
        res += Sprite(game, std::string("spt_firefly") + (look ? "_over" : ""), static_cast<int>(cx - 20), static_cast<int>(cy - 20),
                      40, 40, 20, 20);
    }
    for (int lit = 1; lit <= 3; ++lit) {
        Lamps(picture, 20 + (lit - 1) * 128.0f, 884, lit);
        res += Sprite(game, "spt_firefly_lamps" + std::to_string(lit), 20 + (lit - 1) * 128, 884, 120, 40, 60, 20);
    }

    std::string elements = Element(2, 0, States({"spt_firefly_back"}), 0, 0, "");
    // As in the runner, entry n counted from 0 shows n lit lamps, with the first level's look
    // repeated at entry 0.
    elements += Element(1, 0, States({"spt_firefly_lamps1", "spt_firefly_lamps1", "spt_firefly_lamps2", "spt_firefly_lamps3"}),
                        256, 40, Tag("sequence", 1));
    // Per level: its path's two ends, its ring's middle, speed and movie.
    struct TLevel {
        // The ring's middle (rx, ry) has to lie on the line from (x0, y0) to (x1, y1), or the
        // firefly would miss the ring. In the third level it is the exact midpoint: (60 + 452) / 2
        // = 256 and (320 + 100) / 2 = 210.
        float x0, y0, x1, y1, rx, ry, speed;
        // The movie played when the level is passed; an empty string stands for none, as in the
        // second level.
        const char* movie;
    };
    const TLevel levels[3] = {{60, 130, 452, 130, 256, 130, 3, "timing_glow"},
                              {256, 80, 256, 330, 256, 220, 4, ""},
                              {60, 320, 452, 100, 256, 210, 5, "timing_glow"}};
    // Ring ids are 11 to 13. The fireflies below name them in their vector_int.
    for (int level = 0; level < 3; ++level)
        elements += Element(11 + level, 100, States({"spt_firefly_ring" + std::to_string(level + 1)}), levels[level].rx,
                            levels[level].ry, "");
    for (int level = 0; level < 3; ++level) {
        const TLevel& l = levels[level];
        // Here the two particle_fx fields hold opposite corners of the catching area, 30 to each
        // side of the ring's middle: (226, 100) and (286, 160) in the first level. All levels are
        // written at once; vector_int tells which firefly and ring belong together, such as 101
        // and 11. The last level alone gets accept_good_state, which ends the game.
        elements += Element(101 + level, 100, States({"spt_firefly", "spt_firefly", "spt_firefly_over", "spt_firefly"}), l.x0, l.y0,
                            Point("need_position", l.x1, l.y1) + "<speed>" + Num(l.speed) + "</speed>" +
                                Point("particle_fx_delta", l.rx - 30, l.ry - 30) +
                                Point("particle_fx_highlight_delta", l.rx + 30, l.ry + 30) + Text("movie", l.movie) +
                                Ints({101 + level, 11 + level}) + (level == 2 ? "<accept_good_state>1</accept_good_state>" : "") +
                                "<cursor>spt_cursor_hand</cursor>");
    }
    // The failure movie is placed in design coordinates: (512, 360) is 200 below the window's top.
    elements += "        <Sprite>" + Tag("id", 202) + Point("position", 256 + 256, 160 + 200) + Text("movie", "timing_miss") +
                "</Sprite>\n";
    elements += Element(3, 200, States({"spt_firefly_frame"}), 0, 0, "");
    // The head is empty: this game sets no sounds of its own, unlike the two before it.
    const std::string desc = Description("The gallery's firefly: the firefly of level L (id 100 + L, mutex 100) flies between "
                                         "its start and need_position; a press on it inside its ring (particle_fx_delta to "
                                         "particle_fx_highlight_delta) passes the level (its movie, none in level 2); "
                                         "vector_int the pieces a level shows; the third ends it (accept_good_state)",
                                         game, "", elements);
    return WriteGame(folder, game, picture, "The gallery's firefly: the night, the frame, the rings, the firefly, the lamps", res,
                     desc);
}

// The movies' pictures: a burst of rays and a grey puff.
bool WriteMoviePictures(const std::filesystem::path& folder)
{
    Canvas hit(128, 128);
    for (int ray = 0; ray < 12; ++ray) {
        // Twelve rays, 30 degrees apart, from 14 to 58 around the middle at 64, so with their
        // width of 3 they stay inside the 128 pixels.
        const float a = 2.0f * kPi * static_cast<float>(ray) / 12.0f;
        Line(hit, 64 + 14 * std::cos(a), 64 + 14 * std::sin(a), 64 + 58 * std::cos(a), 64 + 58 * std::sin(a), 3.0f,
             Hex(0xfff0a0, 0.85f));
    }
    // Painted after the rays: its radius of 16 covers their inner ends at 14 and closes the
    // middle.
    Disc(hit, 64, 64, 16, Hex(0xfff8d0, 0.9f));
    Canvas miss(96, 96);
    for (int k = 0; k < 7; ++k) {
        const float a = 2.0f * kPi * static_cast<float>(k) / 7.0f;
        // Seven discs on a circle of 22. With their radius of 16 they reach 38 from the middle,
        // inside the 48 available. They are translucent, so the puff is denser where they overlap.
        Disc(miss, 48 + 22 * std::cos(a), 48 + 22 * std::sin(a), 16, Hex(0x9090a0, 0.55f));
    }
    // The red cross goes on last; under the puff it would be dimmed.
    Line(miss, 32, 32, 64, 64, 5, Hex(0xe04030, 0.9f));
    Line(miss, 64, 32, 32, 64, 5, Hex(0xe04030, 0.9f));
    // The first result is kept so that the second picture is written even when the first fails.
    // The file names are those of the movies they belong to.
    const bool ok = content::WritePng(folder / "timing_hit.png", hit.Width(), hit.Height(), hit.ToBytes());
    return content::WritePng(folder / "timing_miss.png", miss.Width(), miss.Height(), miss.ToBytes()) && ok;
}

} // namespace

bool WriteTimingGames(const std::filesystem::path& folder)
{
    // Each writer is called before its result is joined with ok, so one failure does not skip the
    // others. With ok on the left of the &&, the first failure would stop the games after it.
    bool ok = WriteNumbers(folder);
    ok = WriteRunner(folder) && ok;
    ok = WriteFirefly(folder) && ok;
    return WriteMoviePictures(folder) && ok;
}
