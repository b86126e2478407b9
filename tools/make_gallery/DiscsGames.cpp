// The gallery's disc games, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x 384
// at (256, 160): their descriptions (root "TWordsDesc"), resource scripts and one picture of
// looks each.
// - ring_discs_gallery: four turning discs on a ring, two numbered tokens on each; a click turns
//   a disc a quarter, two tokens clicked in turn change places (along the ring between two
//   neighbouring discs once they face each other). Each disc's lamp lights when its tokens add
//   up to 9.
// - shift_discs_gallery: two discs that share a place, seven numbered tokens on their places; a
//   click on a disc moves its four tokens one place on, clockwise. The left disc's lamp lights
//   when its tokens add up to 10, the right one's at 19; both lit, a burst of light wins.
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

const std::string kTool = "make_gallery_discs";

constexpr int kDisc = 148;
constexpr int kToken = 40;
constexpr int kLamp = 28;

// A disc: a bronze plate with four spokes to its rim and a hub; `look` 1 normal, 2 lit (a light
// rim), 3 turning (a golden rim).
void DiscLook(Canvas& c, float x0, float y0, int look)
{
    const float r = kDisc / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    const Rgba rims[3] = {Hex(0x8a6234), Hex(0xf0e0b0), Hex(0xe0b040)};
    Disc(c, cx, cy, r - 1.0f, rims[look - 1]);
    Disc(c, cx, cy, r - 8.0f, Hex(0x5a3c24));
    Ring(c, cx, cy, 50.0f, 2.0f, Hex(0x3a2818));
    for (int k = 0; k < 4; ++k) {
        const float a = static_cast<float>(k) * 1.5707964f + 0.7853982f;
        Line(c, cx + std::cos(a) * 14.0f, cy + std::sin(a) * 14.0f, cx + std::cos(a) * (r - 12.0f),
             cy + std::sin(a) * (r - 12.0f), 3.0f, Hex(0x8a6234));
    }
    Disc(c, cx, cy, 14.0f, Hex(0xa8743c));
    Disc(c, cx, cy, 5.0f, Hex(0xffe8a0));
}

// A token with its value: `look` 1 normal, 2 lit, 3 chosen (a golden ring).
void TokenLook(Canvas& c, float x0, float y0, int value, int look)
{
    const float r = kToken / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    const Rgba rims[3] = {Hex(0xd8d0c0), Hex(0xffffff), Hex(0xffc820)};
    Disc(c, cx, cy, r - 1.0f, rims[look - 1]);
    Disc(c, cx, cy, r - (look == 3 ? 6.0f : 4.0f), Hex(0x2c3a58));
    Digit(c, cx - 6.0f, cy - 11.0f, 22.0f, value, Hex(0xffe8a0), 2.2f);
}

// A lamp: dark, or lit.
void LampLook(Canvas& c, float x0, float y0, bool lit)
{
    const float r = kLamp / 2.0f;
    Disc(c, x0 + r, y0 + r, r - 1.0f, Hex(0x8a6234));
    Disc(c, x0 + r, y0 + r, r - 5.0f, lit ? Hex(0x60f070) : Hex(0x203020));
    if (lit)
        Disc(c, x0 + r - 3.0f, y0 + r - 3.0f, 3.0f, Hex(0xe0ffe0));
}

bool WriteRingDiscs(const std::filesystem::path& folder)
{
    const std::string game = "ring_discs_gallery";
    // Row 0: the disc's three looks and the lamp's two; row 1: tokens 1-8, three looks each.
    Canvas picture(24 * kToken, kDisc + kToken);
    std::string res;
    const char* discLooks[3] = {"spt_ring_disc", "spt_ring_disc_lit", "spt_ring_disc_turning"};
    for (int look = 1; look <= 3; ++look) {
        DiscLook(picture, static_cast<float>((look - 1) * kDisc), 0.0f, look);
        res += Sprite(game, discLooks[look - 1], (look - 1) * kDisc, 0, kDisc, kDisc, kDisc / 2, kDisc / 2);
    }
    for (int lit = 0; lit < 2; ++lit) {
        const int x = 3 * kDisc + lit * kLamp;
        LampLook(picture, static_cast<float>(x), 0.0f, lit == 1);
        res += Sprite(game, lit ? "spt_ring_lamp_lit" : "spt_ring_lamp", x, 0, kLamp, kLamp, kLamp / 2, kLamp / 2);
    }
    const char* suffix[3] = {"", "_lit", "_chosen"};
    for (int value = 1; value <= 8; ++value)
        for (int look = 1; look <= 3; ++look) {
            const int x = ((value - 1) * 3 + look - 1) * kToken;
            TokenLook(picture, static_cast<float>(x), static_cast<float>(kDisc), value, look);
            res += Sprite(game, "spt_ring_token_" + std::to_string(value) + suffix[look - 1], x, kDisc, kToken, kToken,
                          kToken / 2, kToken / 2);
        }

    // The ring centre at field (256, 184); discs 1001-1004 at 225, 315, 45 and 135 degrees on a
    // ring of 110 (top left, top right, bottom right, bottom left), each turning a quarter a
    // click and holding what lies within 70 of its centre; its neighbours across and down are
    // its partners. Tokens 1-8 ride 50 from their disc's centre, at 0 and 180 degrees: 1 and 2
    // on the first disc, 3 and 4 on the second, and so on; every disc wants 9. Lamps
    // (mutex 2001-2004) stand beside the discs, out of their reach.
    const int discs = 4;
    const int ringAngles[4] = {225, 315, 45, 135};
    const int partners[4][2] = {{1002, 1004}, {1001, 1003}, {1002, 1004}, {1003, 1001}};
    const float lampX[4] = {52.0f, 460.0f, 460.0f, 52.0f};
    const float lampY[4] = {106.0f, 106.0f, 262.0f, 262.0f};
    const std::string click = Text("press_sound", "snd_click") + Text("cursor", "spt_cursor_hand");
    std::string elements;
    for (int d = 0; d < discs; ++d) {
        const std::string list = "<vector_int size=\"2\">" + Tag("param", partners[d][0]) + Tag("param", partners[d][1]) +
                                 "</vector_int>";
        elements += Element(1001 + d, 1001 + d, States({discLooks[0], discLooks[0], discLooks[1], discLooks[2]}), 0.0f, 0.0f,
                            Tag("angles", ringAngles[d]) + Text("max_height", "110") + Tag("first_angle", 0) +
                                Text("min_height", "90") + Text("min_length", "70") + Tag("need_state", 9) +
                                Tag("sequence", 2001 + d) + list + click + Text("user_sound_rotate", "snd_hover"));
    }
    for (int value = 1; value <= 8; ++value) {
        const std::string token = "spt_ring_token_" + std::to_string(value);
        const int disc = (value - 1) / 2;
        elements += Element(value, value, States({token, token, token + "_lit", token + "_chosen"}), 0.0f, 0.0f,
                            Tag("sequence", 1001 + disc) + Tag("angles", value % 2 == 1 ? 0 : 180) +
                                Text("max_height", "50") + Tag("need_state", value) + click +
                                Text("move_sound", "snd_hover"));
    }
    for (int d = 0; d < discs; ++d)
        elements += Element(2001 + d, 2001 + d, States({"spt_ring_lamp", "spt_ring_lamp", "spt_ring_lamp", "spt_ring_lamp_lit"}),
                            lampX[d], lampY[d], "");
    const std::string head = "    " + Point("border_local_position", 256.0f, 184.0f) +
                             "\n    <step>3</step>\n    <coeff_swap>1.5</coeff_swap>\n    <divide_min_lim>64</divide_min_lim>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's ring of discs: discs (mutex 1001-1004; angles their place on the "
                                         "ring about border_local_position, max_height its radius, min_height the turn a "
                                         "click in degrees, min_length the reach, need_state the sum, sequence the lamp, "
                                         "vector_int the partners of a ring swap), tokens (mutex 1-8; sequence their disc, "
                                         "angles their place on it, max_height their distance, need_state their value), "
                                         "lamps (mutex 2001-2004); step the turning speed, coeff_swap the swaps', "
                                         "divide_min_lim the nearness of a ring swap",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's ring of discs: the disc (normal, lit, turning), the lamp (dark, lit), tokens 1-8 "
                     "(normal, lit, chosen)",
                     res, desc);
}

constexpr int kPlate = 176;

// A turntable: a pale plate with the track of its places and a hub; `look` 1 normal, 2 lit,
// 3 turning.
void PlateLook(Canvas& c, float x0, float y0, int look)
{
    const float r = kPlate / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    const Rgba rims[3] = {Hex(0x8a6234), Hex(0xf0e0b0), Hex(0xe0b040)};
    Disc(c, cx, cy, r - 2.0f, Hex(0x5a3c24, 0.35f));
    Ring(c, cx, cy, r - 4.0f, 2.5f, rims[look - 1]);
    Ring(c, cx, cy, 60.0f, 2.0f, Hex(0xc8a060));
    Disc(c, cx, cy, 24.0f, rims[look - 1]);
    Disc(c, cx, cy, 16.0f, Hex(0x5a3c24));
    // An arrow round the hub: the way the tokens go.
    for (int k = 0; k < 3; ++k) {
        const float a = static_cast<float>(k) * 2.0943952f;
        const float tip = a + 0.5f;
        FillPolygon(c,
                    {{cx + std::cos(tip) * 38.0f, cy + std::sin(tip) * 38.0f},
                     {cx + std::cos(a) * 32.0f, cy + std::sin(a) * 32.0f},
                     {cx + std::cos(a) * 44.0f, cy + std::sin(a) * 44.0f}},
                    Hex(0xe8c890));
    }
}

bool WriteShiftDiscs(const std::filesystem::path& folder)
{
    const std::string game = "shift_discs_gallery";
    // Row 0: the plate's three looks and the lamp's two; row 1: tokens 1-7, normal and lit.
    Canvas picture(3 * kPlate + 2 * kLamp, kPlate + kToken);
    std::string res;
    const char* plateLooks[3] = {"spt_shift_plate", "spt_shift_plate_lit", "spt_shift_plate_turning"};
    for (int look = 1; look <= 3; ++look) {
        PlateLook(picture, static_cast<float>((look - 1) * kPlate), 0.0f, look);
        res += Sprite(game, plateLooks[look - 1], (look - 1) * kPlate, 0, kPlate, kPlate, kPlate / 2, kPlate / 2);
    }
    for (int lit = 0; lit < 2; ++lit) {
        const int x = 3 * kPlate + lit * kLamp;
        LampLook(picture, static_cast<float>(x), 0.0f, lit == 1);
        res += Sprite(game, lit ? "spt_shift_lamp_lit" : "spt_shift_lamp", x, 0, kLamp, kLamp, kLamp / 2, kLamp / 2);
    }
    for (int value = 1; value <= 7; ++value) {
        const int x = (value - 1) * kToken;
        TokenLook(picture, static_cast<float>(x), static_cast<float>(kPlate), value, 1);
        res += Sprite(game, "spt_shift_token_" + std::to_string(value), x, kPlate, kToken, kToken, kToken / 2, kToken / 2);
    }

    // The left disc (1001) at field (196, 170), the right one (1002) at (316, 170), each with
    // four places 60 from its centre (right, below, left, above), the left's right place the
    // right's left one; each holds what lies within 70. Tokens 1-7 lie scrambled on the seven
    // places: the left disc wants 10 (1, 2, 3 and 4), the right one 19 (1, 5, 6 and 7). Lamps
    // 2001 and 2002 stand below the discs. ShowSolved's vector_int puts the tokens on the places
    // of 1 shared, 2 below the left centre, 3 left, 4 above, 5 right of the right centre, 6
    // below it and 7 above it.
    const float centres[2][2] = {{196.0f, 170.0f}, {316.0f, 170.0f}};
    const int needs[2] = {10, 19};
    const int solution[2][4] = {{4, 4, 1, 2}, {1, 5, 6, 6}};
    const float tokens[7][2] = {{376, 170}, {136, 170}, {196, 110}, {316, 110}, {256, 170}, {196, 230}, {316, 230}};
    std::string elements;
    for (int d = 0; d < 2; ++d) {
        std::string list = "<vector_int size=\"4\">";
        for (int k = 0; k < 4; ++k)
            list += Tag("param", solution[d][k]);
        list += "</vector_int>";
        elements += Element(1001 + d, 1001 + d, States({plateLooks[0], plateLooks[0], plateLooks[1], plateLooks[2]}),
                            centres[d][0], centres[d][1],
                            Text("min_length", "70") + Tag("need_state", needs[d]) + Tag("sequence", 2001 + d) + list +
                                Text("press_sound", "snd_click") + Text("cursor", "spt_cursor_hand"));
    }
    for (int value = 1; value <= 7; ++value) {
        const std::string token = "spt_shift_token_" + std::to_string(value);
        elements += Element(value, value, States({token, token}), tokens[value - 1][0], tokens[value - 1][1],
                            Tag("need_state", value) + Text("user_sound_rotate", "snd_hover"));
    }
    for (int d = 0; d < 2; ++d)
        elements += Element(2001 + d, 2001 + d, States({"spt_shift_lamp", "spt_shift_lamp", "spt_shift_lamp", "spt_shift_lamp_lit"}),
                            centres[d][0], 300.0f, Text("press_sound", "snd_hover"));
    const std::string head = "    <step>3</step>\n    <back_fx>Get_Hint</back_fx>\n    " +
                             Point("back_fx_pos", 512.0f, 330.0f) + "\n    <user_sound1>snd_game_start</user_sound1>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's shifting discs: discs (mutex 1001-1002; min_length the reach, "
                                         "need_state the sum, sequence the lamp, vector_int the pieces belonging on the "
                                         "places of the pieces held, for ShowSolved), tokens (mutex 1-7, need_state their "
                                         "value), lamps (mutex 2001-2002); step the speed along the circles, back_fx and "
                                         "back_fx_pos the win effect, user_sound1 the win sound",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's shifting discs: the plate (normal, lit, turning), the lamp (dark, lit), tokens 1-7",
                     res, desc);
}

} // namespace

bool WriteDiscsGames(const std::filesystem::path& folder)
{
    return WriteRingDiscs(folder) && WriteShiftDiscs(folder);
}
