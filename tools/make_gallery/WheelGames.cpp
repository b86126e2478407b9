// The gallery's dragged wheel with slots, written into OUT/Data/Maps/Gallery/, in the mini window
// of 512 x 384 at (256, 160): its description (root "TWordsDesc"), resource script and one
// picture of looks.
// - slot_wheel_gallery: a bronze wheel with four seats in the middle, four gems in sockets round
//   it, each socket ringed in the colour of the gem that belongs there (the socket across the
//   wheel). A gem held goes into the seat facing it; the wheel, its seats all full, is dragged
//   round and settles on a quarter; a gem held in a seat goes out to the socket it faces.
// - sector_wheel_gallery: six coloured sectors wait in a carousel of two columns left of a wheel
//   whose six fields are tinted in their colours; the sector at the middle of the right column
//   is sent into the wheel by a click and taken where its field faces it (the wheel's left),
//   else it flies back. The buttons below turn the carousel round and the wheel a sixth on.
// - limited_dials_gallery: three dials, each over a face that shades its range of turns and
//   lights its goal; a click turns a dial an eighth and the dial it is linked to an eighth as
//   well; a turn that would leave a dial's range goes back the other way.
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

bool WriteSlotWheel(const std::filesystem::path& folder)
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

constexpr int kSector = 90;
constexpr int kSectorWheel = 2 * kSector;
constexpr int kButtonW = 90;
constexpr int kButtonH = 40;
constexpr float kDeg = 3.14159265f / 180.0f;
// Pieces 11-16, by id.
const Rgba kSectorColours[6] = {Hex(0xd83838), Hex(0xe88a28), Hex(0xe8d030), Hex(0x38b048), Hex(0x3898d8), Hex(0x9058d0)};
// The wheel angle (degrees) each piece fits at.
const int kFits[6] = {120, 180, 300, 60, 0, 240};

Rgba Dim(Rgba c)
{
    return Mix(c, Hex(0x2a1c10), 0.45f);
}

// A ring's part from angle a0 to a1 (degrees, clockwise from the right) between radii r0 and r1
// about (cx, cy).
void RingPart(Canvas& c, float cx, float cy, float r0, float r1, float a0, float a1, Rgba colour)
{
    std::vector<Pt> outline;
    constexpr int kSteps = 16;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = (a0 + (a1 - a0) * static_cast<float>(i) / kSteps) * kDeg;
        outline.push_back({cx + r1 * std::cos(a), cy + r1 * std::sin(a)});
    }
    for (int i = kSteps; i >= 0; --i) {
        const float a = (a0 + (a1 - a0) * static_cast<float>(i) / kSteps) * kDeg;
        outline.push_back({cx + r0 * std::cos(a), cy + r0 * std::sin(a)});
    }
    FillPolygon(c, outline, colour);
}

// The wheel: a dark disc whose six fields (centred on multiples of 60 degrees) are tinted in the
// colour of the piece that belongs there: the piece fitting at wheel angle f rests at 180 - f.
void SectorWheelLook(Canvas& c, float x0, float y0)
{
    const float r = kSectorWheel / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    Disc(c, cx, cy, r - 1.0f, Hex(0x5a3c24));
    for (int k = 0; k < 6; ++k) {
        const float at = static_cast<float>(180 - kFits[k]);
        RingPart(c, cx, cy, 20.0f, r - 5.0f, at - 28.0f, at + 28.0f, Dim(kSectorColours[k]));
    }
    Disc(c, cx, cy, 17.0f, Hex(0xa8743c));
    Disc(c, cx, cy, 6.0f, Hex(0xffe8a0));
}

// A piece: the wheel's left field (150 to 210 degrees) about the right middle of its picture;
// `lit` a light rim.
void SectorLook(Canvas& c, float x0, float y0, Rgba colour, bool lit)
{
    const float cx = x0 + kSector;
    const float cy = y0 + kSector / 2.0f;
    if (lit)
        RingPart(c, cx, cy, 18.0f, kSector - 2.0f, 150.5f, 209.5f, Hex(0xfff8e0));
    RingPart(c, cx, cy, 21.0f, kSector - 6.0f, 152.0f, 208.0f, colour);
    RingPart(c, cx, cy, 50.0f, 64.0f, 165.0f, 195.0f, Hex(0xffffff, 0.35f));
}

// A button: a rounded box with a glyph, three chevrons (the carousel) or a turned arrow (the
// wheel); `lit` a light rim.
void SectorButtonLook(Canvas& c, float x0, float y0, bool carousel, bool lit)
{
    Box(c, x0 + 2.0f, y0 + 2.0f, x0 + kButtonW - 2.0f, y0 + kButtonH - 2.0f, 10.0f, lit ? Hex(0xf0e0b0) : Hex(0x8a6234));
    Box(c, x0 + 7.0f, y0 + 7.0f, x0 + kButtonW - 7.0f, y0 + kButtonH - 7.0f, 7.0f, Hex(0x2c3a58));
    const float cx = x0 + kButtonW / 2.0f;
    const float cy = y0 + kButtonH / 2.0f;
    if (carousel) {
        for (int k = -1; k <= 1; ++k) {
            const float x = cx + 14.0f * static_cast<float>(k);
            FillPolygon(c, {{x - 5.0f, cy - 9.0f}, {x + 6.0f, cy}, {x - 5.0f, cy + 9.0f}}, Hex(0xffe8a0));
        }
        return;
    }
    RingPart(c, cx, cy, 6.0f, 11.0f, -200.0f, 40.0f, Hex(0xffe8a0));
    const float hx = cx + 8.5f * std::cos(40.0f * kDeg);
    const float hy = cy + 8.5f * std::sin(40.0f * kDeg);
    FillPolygon(c, {{hx - 8.0f, hy - 3.0f}, {hx + 6.0f, hy - 5.0f}, {hx + 1.0f, hy + 8.0f}}, Hex(0xffe8a0));
}

bool WriteSectorWheel(const std::filesystem::path& folder)
{
    const std::string game = "sector_wheel_gallery";
    // The wheel; right of it the six pieces (row 0 plain, row 1 lit); below, the buttons plain
    // and lit.
    Canvas picture(kSectorWheel + 6 * kSector, kSectorWheel + kButtonH);
    std::string res;
    SectorWheelLook(picture, 0.0f, 0.0f);
    res += Sprite(game, "spt_sector_wheel", 0, 0, kSectorWheel, kSectorWheel, kSectorWheel / 2, kSectorWheel / 2);
    for (int k = 0; k < 6; ++k)
        for (int lit = 0; lit < 2; ++lit) {
            const int x = kSectorWheel + k * kSector;
            const int y = lit * kSector;
            SectorLook(picture, static_cast<float>(x), static_cast<float>(y), kSectorColours[k], lit == 1);
            res += Sprite(game, "spt_sector_" + std::to_string(11 + k) + (lit ? "_lit" : ""), x, y, kSector, kSector,
                          kSector, kSector / 2);
        }
    const char* buttons[4] = {"spt_sector_carousel", "spt_sector_carousel_lit", "spt_sector_turn", "spt_sector_turn_lit"};
    for (int k = 0; k < 4; ++k) {
        const int x = k * kButtonW;
        SectorButtonLook(picture, static_cast<float>(x), static_cast<float>(kSectorWheel), k < 2, k % 2 == 1);
        res += Sprite(game, buttons[k], x, kSectorWheel, kButtonW, kButtonH, kButtonW / 2, kButtonH / 2);
    }

    // The carousel's places, clockwise from the top left: piece 11 there, 12 right of it, 13 at
    // the pick-up place (the middle of the right column), then 14, 15 and 16 round. A place is a
    // piece's point, the wheel's middle once it is in the wheel.
    const float places[6][2] = {{115, 70}, {225, 70}, {225, 192}, {225, 314}, {115, 314}, {115, 192}};
    const float wx = 380.0f;
    const float wy = 192.0f;
    std::string elements;
    elements += Element(1000, 0, States({"spt_sector_wheel"}), wx, wy,
                        Point("need_position", wx - places[2][0], wy - places[2][1]) + Tag("need_delta_first_angle", 30) +
                            Text("press_sound", "snd_game_start") + Text("move_sound", "snd_click"));
    for (int k = 0; k < 6; ++k) {
        const std::string look = "spt_sector_" + std::to_string(11 + k);
        elements += Element(11 + k, 200, States({look, look, look + "_lit"}), places[k][0], places[k][1],
                            Text("press_sound", "snd_hover") + Text("cursor", "spt_cursor_hand"));
    }
    const std::string click = Text("press_sound", "snd_click") + Text("cursor", "spt_cursor_hand");
    elements += Element(1, 1, States({buttons[0], buttons[0], buttons[1]}), 320.0f, 340.0f, click);
    elements += Element(2, 2, States({buttons[2], buttons[2], buttons[3]}), 440.0f, 340.0f, click);
    const std::string desc = Description(kTool,
                                         "The gallery's sector wheel: the wheel (id 1000, scenery) turns a sixth a press "
                                         "of its button (id 2) in 30 updates (need_delta_first_angle); the six pieces "
                                         "(ids 11-16, mutex 200) go round the carousel by its button (id 1); the one on "
                                         "piece 13's place flies to the wheel's middle (need_position, the offset from that "
                                         "place) and is taken where its field faces it",
                                         game, "", elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's sector wheel: the wheel, six pieces (plain, lit), the carousel and wheel buttons (plain, "
                     "lit)",
                     res, desc);
}

constexpr int kDial = 120;
constexpr int kFace = 150;

// A dial: a bronze disc with a cream pointer up; look 1 plain, 2 lit, 3 pressed (a green hub).
void DialLook(Canvas& c, float x0, float y0, int look)
{
    const float r = kDial / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    Disc(c, cx, cy, r - 8.0f, look == 2 ? Hex(0xf0e0b0) : Hex(0x8a6234));
    Disc(c, cx, cy, r - 15.0f, Hex(0x6a4828));
    FillPolygon(c, {{cx, y0 + 10.0f}, {cx - 11.0f, cy - 8.0f}, {cx + 11.0f, cy - 8.0f}}, Hex(0xffe8a0));
    Disc(c, cx, cy, 13.0f, look == 3 ? Hex(0x3c8a40) : Hex(0xa8743c));
}

// A dial's face: a dark ring, its range of turns (degrees clockwise from up, both ends in)
// shaded, and a lamp at its goal.
void FaceLook(Canvas& c, float x0, float y0, float low, float high, float goal)
{
    const float r = kFace / 2.0f;
    const float cx = x0 + r;
    const float cy = y0 + r;
    Disc(c, cx, cy, r - 1.0f, Hex(0x1e2230));
    RingPart(c, cx, cy, r - 12.0f, r - 3.0f, low - 90.0f, high - 90.0f, Hex(0x46587c));
    const float a = (goal - 90.0f) * kDeg;
    Disc(c, cx + (r - 7.5f) * std::cos(a), cy + (r - 7.5f) * std::sin(a), 7.0f, Hex(0xffd040));
    Disc(c, cx + (r - 7.5f) * std::cos(a), cy + (r - 7.5f) * std::sin(a), 3.0f, Hex(0xfff8d0));
}

bool WriteLimitedDials(const std::filesystem::path& folder)
{
    const std::string game = "limited_dials_gallery";
    struct TDial
    {
        int first, low, high, need, link, direction;
    };
    // Each dial turns an eighth; dial 1 turns dial 2 on, 2 turns 3 back, 3 turns 1 back.
    const TDial dials[3] = {{0, 0, 180, 135, 2, 1}, {90, 0, 270, 180, 3, -1}, {180, 90, 270, 225, 1, -1}};
    // Row: the dial's three looks, then the three faces.
    Canvas picture(3 * kDial + 3 * kFace, kFace);
    std::string res;
    const char* looks[3] = {"spt_limited_dial", "spt_limited_dial_lit", "spt_limited_dial_pressed"};
    for (int k = 0; k < 3; ++k) {
        DialLook(picture, static_cast<float>(k * kDial), 0.0f, k + 1);
        res += Sprite(game, looks[k], k * kDial, 0, kDial, kDial, kDial / 2, kDial / 2);
    }
    for (int k = 0; k < 3; ++k) {
        const int x = 3 * kDial + k * kFace;
        FaceLook(picture, static_cast<float>(x), 0.0f, static_cast<float>(dials[k].low), static_cast<float>(dials[k].high),
                 static_cast<float>(dials[k].need));
        res += Sprite(game, "spt_limited_face_" + std::to_string(k + 1), x, 0, kFace, kFace, kFace / 2, kFace / 2);
    }
    const float xs[3] = {110.0f, 256.0f, 402.0f};
    std::string elements;
    for (int k = 0; k < 3; ++k)
        elements += Element(11 + k, 0, States({"spt_limited_face_" + std::to_string(k + 1)}), xs[k], 192.0f, "");
    for (int k = 0; k < 3; ++k) {
        const TDial& d = dials[k];
        elements += Element(k + 1, k + 1, States({looks[0], looks[0], looks[1], looks[2]}), xs[k], 192.0f,
                            Tag("first_angle", d.first) + Tag("angles", 45) + Tag("min_height", d.low) +
                                Tag("max_height", d.high) + Tag("need_angle", d.need) +
                                Points({{static_cast<float>(d.link), static_cast<float>(d.direction)}}) +
                                Text("speed", "4") + Text("press_sound", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    }
    const std::string desc = Description(kTool,
                                         "The gallery's limited dials: three dials (mutex 1-3) turned an eighth a click "
                                         "(angles 45) within their ranges (min_height to max_height), each turning the "
                                         "dial its Points name (x its mutex, y its direction); won with each on its "
                                         "need_angle; the faces (ids 11-13) are scenery",
                                         game, "    <sound_win>snd_game_start</sound_win>\n", elements);
    return WriteGame(kTool, folder, game, picture,
                     "The gallery's limited dials: a dial (plain, lit, pressed) and the three dials' faces", res, desc);
}

} // namespace

bool WriteWheelGames(const std::filesystem::path& folder)
{
    return WriteSlotWheel(folder) && WriteSectorWheel(folder) && WriteLimitedDials(folder);
}
