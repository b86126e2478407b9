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
// - stage_discs_gallery: first a disc turned a quarter a click carries three tokens onto their
//   sockets; then tokens in line with their sockets slide a step a press of the row or the
//   column button until all three are home.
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

constexpr int kWheel = 220;
constexpr int kSocket = 48;
constexpr int kButtonW = 96;
constexpr int kButtonH = 44;

// A socket: a dark ring a token sits in.
void SocketLook(Canvas& c, float x0, float y0)
{
    const float r = kSocket / 2.0f;
    Disc(c, x0 + r, y0 + r, r - 1.0f, Hex(0xc8a060));
    Disc(c, x0 + r, y0 + r, r - 5.0f, Hex(0x1e1610));
}

// A slide button: `row` an arrow across, else one up and down; `look` 1 normal, 2 lit, 3 pressed.
void SlideButtonLook(Canvas& c, float x0, float y0, bool row, int look)
{
    const Rgba rims[3] = {Hex(0x8a6234), Hex(0xf0e0b0), Hex(0xe0a830)};
    Box(c, x0 + 2.0f, y0 + 2.0f, x0 + kButtonW - 2.0f, y0 + kButtonH - 2.0f, 10.0f, rims[look - 1]);
    Box(c, x0 + 7.0f, y0 + 7.0f, x0 + kButtonW - 7.0f, y0 + kButtonH - 7.0f, 7.0f, look == 3 ? Hex(0x2c5a30) : Hex(0x2c3a58));
    const float cx = x0 + kButtonW / 2.0f;
    const float cy = y0 + kButtonH / 2.0f;
    const Rgba ink = Hex(0xffe8a0);
    if (row) {
        Line(c, cx - 24.0f, cy, cx + 24.0f, cy, 2.5f, ink);
        FillPolygon(c, {{cx - 32.0f, cy}, {cx - 20.0f, cy - 9.0f}, {cx - 20.0f, cy + 9.0f}}, ink);
        FillPolygon(c, {{cx + 32.0f, cy}, {cx + 20.0f, cy - 9.0f}, {cx + 20.0f, cy + 9.0f}}, ink);
    } else {
        Line(c, cx, cy - 10.0f, cx, cy + 10.0f, 2.5f, ink);
        FillPolygon(c, {{cx, cy - 17.0f}, {cx - 9.0f, cy - 7.0f}, {cx + 9.0f, cy - 7.0f}}, ink);
        FillPolygon(c, {{cx, cy + 17.0f}, {cx - 9.0f, cy + 7.0f}, {cx + 9.0f, cy + 7.0f}}, ink);
    }
}

bool WriteStageDiscs(const std::filesystem::path& folder)
{
    const std::string game = "stage_discs_gallery";
    // Row 0: the wheel's three looks; row 1: the socket, tokens 1-3, and the two buttons' looks.
    Canvas picture(3 * kWheel, kWheel + kButtonH);
    std::string res;
    const char* wheelLooks[3] = {"spt_stage_wheel", "spt_stage_wheel_lit", "spt_stage_wheel_turning"};
    for (int look = 1; look <= 3; ++look) {
        const float x0 = static_cast<float>((look - 1) * kWheel);
        const float r = kWheel / 2.0f;
        const Rgba rims[3] = {Hex(0x8a6234), Hex(0xf0e0b0), Hex(0xe0b040)};
        Disc(picture, x0 + r, r, r - 2.0f, rims[look - 1]);
        Disc(picture, x0 + r, r, r - 10.0f, Hex(0x5a3c24));
        Ring(picture, x0 + r, r, 70.0f, 2.0f, Hex(0x3a2818));
        Disc(picture, x0 + r, r, 20.0f, rims[look - 1]);
        // A pointer on the hub, so that the turn shows.
        FillPolygon(picture, {{x0 + r + 40.0f, r}, {x0 + r + 18.0f, r - 8.0f}, {x0 + r + 18.0f, r + 8.0f}}, Hex(0xffe8a0));
        res += Sprite(game, wheelLooks[look - 1], (look - 1) * kWheel, 0, kWheel, kWheel, kWheel / 2, kWheel / 2);
    }
    SocketLook(picture, 0.0f, static_cast<float>(kWheel));
    res += Sprite(game, "spt_stage_socket", 0, kWheel, kSocket, kSocket, kSocket / 2, kSocket / 2);
    for (int value = 1; value <= 3; ++value) {
        const int x = kSocket + (value - 1) * kToken;
        TokenLook(picture, static_cast<float>(x), static_cast<float>(kWheel), value, 1);
        res += Sprite(game, "spt_stage_token_" + std::to_string(value), x, kWheel, kToken, kToken, kToken / 2, kToken / 2);
    }
    for (int b = 0; b < 2; ++b)
        for (int look = 1; look <= 3; ++look) {
            const int x = kSocket + 3 * kToken + (b * 3 + look - 1) * kButtonW;
            SlideButtonLook(picture, static_cast<float>(x), static_cast<float>(kWheel), b == 0, look);
            res += Sprite(game, std::string(b == 0 ? "spt_stage_row_" : "spt_stage_column_") + std::to_string(look), x, kWheel,
                          kButtonW, kButtonH, kButtonW / 2, kButtonH / 2);
        }

    // Stage 1 (sequence 1): the wheel (mutex 100) at field (256, 184) turns a quarter a click
    // (angles 90, speed 3) with what lies within 110; tokens 1-3 (mutex 200) 70 out at 0, 90
    // and 180 degrees, each belonging three quarters on (need_position), where a socket
    // (scenery) waits. Stage 2 (sequence 2): tokens 1 and 2 lie in the rows of their sockets,
    // 120 off, token 3 in its column; the row button (mutex 300) and the column button (400)
    // move them 40 a press (min_length), a token within 10 of its socket (its min_length)
    // going onto it.
    std::string elements;
    const float cx = 256.0f;
    const float cy = 184.0f;
    const float ride = 70.0f;
    const float starts[3][2] = {{cx + ride, cy}, {cx, cy + ride}, {cx - ride, cy}};
    const float goals[3][2] = {{cx, cy - ride}, {cx + ride, cy}, {cx, cy + ride}};
    elements += Element(1, 100, States({wheelLooks[0], wheelLooks[0], wheelLooks[1], wheelLooks[2]}), cx, cy,
                        Tag("sequence", 1) + Tag("angles", 90) + Text("speed", "3") + Text("min_length", "110") +
                            Text("press_sound", "snd_click") + Text("user_sound_rotate", "snd_hover") +
                            Text("cursor", "spt_cursor_hand"));
    for (int k = 0; k < 3; ++k)
        elements += Element(10 + k, 0, States({"spt_stage_socket"}), goals[k][0], goals[k][1], Tag("sequence", 1));
    for (int k = 0; k < 3; ++k) {
        const std::string token = "spt_stage_token_" + std::to_string(k + 1);
        elements += Element(20 + k, 200, States({token, token}), starts[k][0], starts[k][1],
                            Tag("sequence", 1) + Point("need_position", goals[k][0], goals[k][1]));
    }
    const float homes[3][2] = {{156.0f, 96.0f}, {356.0f, 216.0f}, {256.0f, 156.0f}};
    const float away[3][2] = {{36.0f, 96.0f}, {476.0f, 216.0f}, {256.0f, 36.0f}};
    for (int k = 0; k < 3; ++k)
        elements += Element(30 + k, 0, States({"spt_stage_socket"}), homes[k][0], homes[k][1], Tag("sequence", 2));
    for (int k = 0; k < 3; ++k) {
        const std::string token = "spt_stage_token_" + std::to_string(k + 1);
        elements += Element(40 + k, 200, States({token, token}), away[k][0], away[k][1],
                            Tag("sequence", 2) + Point("need_position", homes[k][0], homes[k][1]) + Text("min_length", "10"));
    }
    elements += Element(50, 300, States({"spt_stage_row_1", "spt_stage_row_1", "spt_stage_row_2", "spt_stage_row_3"}), 150.0f, 330.0f,
                        Tag("sequence", 2) + Text("min_length", "40") + Text("press_sound", "snd_click") +
                            Text("cursor", "spt_cursor_hand"));
    elements += Element(51, 400,
                        States({"spt_stage_column_1", "spt_stage_column_1", "spt_stage_column_2", "spt_stage_column_3"}), 362.0f,
                        330.0f,
                        Tag("sequence", 2) + Text("min_length", "40") + Text("press_sound", "snd_click") +
                            Text("cursor", "spt_cursor_hand"));
    const std::string head = "    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's two stages: stage 1 (sequence 1), the wheel (mutex 100; angles the "
                                         "turn a click, speed its speed, min_length its reach) and tokens (mutex 200, "
                                         "need_position their sockets); stage 2 (sequence 2), tokens slid by the row button "
                                         "(mutex 300) and the column button (mutex 400), min_length their step, a token's "
                                         "min_length its snap; sockets are scenery",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's two stages: the wheel (normal, lit, turning), a socket, tokens 1-3, the row and column "
                     "buttons (normal, lit, pressed)",
                     res, desc);
}

} // namespace

bool WriteDiscsGames(const std::filesystem::path& folder)
{
    return WriteRingDiscs(folder) && WriteShiftDiscs(folder) && WriteStageDiscs(folder);
}
