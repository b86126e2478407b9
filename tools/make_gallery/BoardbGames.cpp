// The gallery's shooting gallery, telescope and plates, written into OUT/Data/Maps/Gallery/, in
// the mini window of 512 x 384 at (256, 160): each a description (root "TWordsDesc"), resource
// script and picture.
// - range_gallery: two wooden wheels, six targets on each (a colour and a number a kind, each
//   kind once on each wheel); the knob in a wheel's middle turns it by 60 degrees (the left one
//   clockwise, the right one the other way); the crosshair (a ring and a cross) stands for the
//   cursor. Two targets of one kind shot one after the other both fall.
// - telescope_gallery: a strip of night sky twice the window's width, panned by the two arrows
//   held down; the card at the bottom shows the shape of the constellation asked (the plough,
//   the triangle, the crown); its stars pressed are linked by lines, a wrong star clears them.
// - plates_gallery: six plates, each with a rim of its own colour; the loaded plate carries a
//   cake in the colour of the plate it may pass it to. Pressing the two passes the cake after a
//   pause, and the empty plate leaves the table; the last move clears it.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;
constexpr float kPiF = 3.14159265f;

const std::uint32_t kColours[6] = {0xd04040, 0xe8a030, 0xe0d040, 0x50b058, 0x4878d8, 0xa058c8};

// ---- The shooting gallery.

constexpr int kTarget = 44;
constexpr float kWheelRadius = 92.0f;
constexpr int kKnob = 64;
constexpr float kWheelY = 180.0f;
constexpr float kWheelX[2] = {138.0f, 374.0f};

std::string TargetName(int kind, int look)
{
    return "spt_range_target_" + std::to_string(kind) + "_" + std::to_string(look);
}

// A target of kind `kind` (1 to 6) in look 1 (normal), 2 (under the crosshair), 3 (selected).
void TargetLook(Canvas& c, float x0, float y0, int kind, int look)
{
    const float cx = x0 + kTarget / 2.0f, cy = y0 + kTarget / 2.0f;
    if (look == 3) {
        Disc(c, cx, cy, 22.0f, Hex(0xfff060));
        Disc(c, cx, cy, 19.0f, Hex(0xffffff));
    }
    Disc(c, cx, cy, look == 3 ? 17.0f : 20.0f, Hex(0x1a1410));
    Disc(c, cx, cy, look == 3 ? 15.5f : 18.0f, Hex(kColours[kind - 1]));
    Ring(c, cx, cy, 12.0f, 1.2f, Hex(0xf8f0e0, 0.85f));
    Digit(c, cx - 5.0f, cy - 8.0f, 16.0f, kind, Hex(0x101010), 2.6f);
    if (look == 2)
        Ring(c, cx, cy, 19.0f, 1.5f, Hex(0xfff4b0));
}

std::string KnobName(bool clockwise, int look)
{
    return std::string("spt_range_knob_") + (clockwise ? "cw_" : "ccw_") + std::to_string(look);
}

// A knob with a curved arrow around it, pointing the way it turns.
void KnobLook(Canvas& c, float x0, float y0, bool clockwise, int look)
{
    const float cx = x0 + kKnob / 2.0f, cy = y0 + kKnob / 2.0f;
    Disc(c, cx, cy, 30.0f, Hex(0x20160c));
    Disc(c, cx, cy, 27.0f, look == 2 ? Hex(0xd8a850) : Hex(0xa87838));
    Disc(c, cx, cy, 8.0f, Hex(0x3a2a18));
    const Rgba arrow = Hex(0xf8ecd0);
    for (int i = 0; i < 14; ++i) {
        const float a0 = -0.5f * kPiF + 0.25f + static_cast<float>(i) * 0.3f;
        const float a1 = a0 + 0.3f;
        Line(c, cx + 18.0f * std::cos(a0), cy + 18.0f * std::sin(a0), cx + 18.0f * std::cos(a1),
             cy + 18.0f * std::sin(a1), 2.2f, arrow);
    }
    // The head at the arrow's end (clockwise on the screen: toward larger angles).
    const float end = clockwise ? -0.5f * kPiF + 0.25f + 14.0f * 0.3f : -0.5f * kPiF + 0.25f;
    const float ex = cx + 18.0f * std::cos(end), ey = cy + 18.0f * std::sin(end);
    const float tx = clockwise ? -std::sin(end) : std::sin(end), ty = clockwise ? std::cos(end) : -std::cos(end);
    const float nx = std::cos(end), ny = std::sin(end);
    FillPolygon(c, {{ex + tx * 8.0f, ey + ty * 8.0f}, {ex + nx * 7.0f, ey + ny * 7.0f}, {ex - nx * 7.0f, ey - ny * 7.0f}},
                arrow);
}

bool WriteRange(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_range";
    const std::string game = "range_gallery";
    // The back; then a row of targets (6 kinds x 3 looks), a row of knobs and the crosshair.
    Canvas picture(kWidth + 320, kHeight + kTarget + kKnob + 4);
    const float tileY = kHeight;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const float stripe = 0.5f + 0.5f * std::sin(static_cast<float>(x) * 0.09f);
            picture.At(x, y) = Mix(Hex(0x5a1418), Hex(0x7a2024), stripe * 0.6f);
        }
    Box(picture, 0, kHeight - 60, kWidth, kHeight, 0, Hex(0x3a2614));
    Box(picture, 0, kHeight - 64, kWidth, kHeight - 56, 0, Hex(0x7a5430));
    for (float wx : kWheelX) {
        Disc(picture, wx, kWheelY, kWheelRadius + 30.0f, Hex(0x24160a));
        Disc(picture, wx, kWheelY, kWheelRadius + 26.0f, Hex(0x8a6034));
        Ring(picture, wx, kWheelY, kWheelRadius, 1.5f, Hex(0x5a3a1c));
        Ring(picture, wx, kWheelY, kWheelRadius * 0.55f, 1.5f, Hex(0x5a3a1c));
    }
    std::string res = Sprite(game, "spt_range_back", 0, 0, kWidth, kHeight, 0, 0);
    // A target hangs on its wheel: its middle is kWheelRadius above the wheel's middle, so that
    // its turn about its place carries it round the wheel.
    const int hang = static_cast<int>(kTarget / 2 + kWheelRadius);
    for (int kind = 1; kind <= 6; ++kind)
        for (int look = 1; look <= 3; ++look) {
            const int x = ((kind - 1) * 3 + look - 1) * kTarget;
            TargetLook(picture, static_cast<float>(x), tileY, kind, look);
            res += Sprite(game, TargetName(kind, look), x, static_cast<int>(tileY), kTarget, kTarget, kTarget / 2, hang);
        }
    for (int k = 0; k < 2; ++k)
        for (int look = 1; look <= 2; ++look) {
            const int x = (k * 2 + look - 1) * kKnob;
            const int y = kHeight + kTarget + 2;
            KnobLook(picture, static_cast<float>(x), static_cast<float>(y), k == 0, look);
            res += Sprite(game, KnobName(k == 0, look), x, y, kKnob, kKnob, kKnob / 2, kKnob / 2);
        }
    {
        const float x = 4.0f * kKnob + 8.0f, y = kHeight + kTarget + 6.0f;
        Ring(picture, x + 28.0f, y + 28.0f, 24.0f, 2.0f, Hex(0x101010));
        Ring(picture, x + 28.0f, y + 28.0f, 24.0f, 1.0f, Hex(0xf0f0f0));
        res += Sprite(game, "spt_range_cross_ring", static_cast<int>(x), static_cast<int>(y), 56, 56, 28, 28);
        const float x2 = x + 64.0f;
        for (const float d : {-1.0f, 1.0f}) {
            Line(picture, x2 + 12.0f + d * 4.0f, y + 12.0f, x2 + 12.0f + d * 11.0f, y + 12.0f, 1.6f, Hex(0xff3030));
            Line(picture, x2 + 12.0f, y + 12.0f + d * 4.0f, x2 + 12.0f, y + 12.0f + d * 11.0f, 1.6f, Hex(0xff3030));
        }
        res += Sprite(game, "spt_range_cross_mark", static_cast<int>(x2), static_cast<int>(y), 24, 24, 12, 12);
    }

    std::string elements = Element(90, 0, States({"spt_range_back"}), 0, 0, "");
    // Each kind once on each wheel: the left wheel 1 to 6 clockwise from the top, the right one
    // in another order.
    const int kinds[2][6] = {{1, 2, 3, 4, 5, 6}, {4, 6, 1, 5, 2, 3}};
    for (int w = 0; w < 2; ++w)
        for (int slot = 0; slot < 6; ++slot) {
            const int kind = kinds[w][slot];
            elements += Element(100 + w * 10 + slot, w + 1,
                                States({TargetName(kind, 1), TargetName(kind, 1), TargetName(kind, 2), TargetName(kind, 3)}),
                                kWheelX[w], kWheelY,
                                Tag("first_angle", slot * 60) + Tag("paint", kind) + Tag("parent", 1) +
                                    Text("press_sound", "snd_click"));
        }
    for (int w = 0; w < 2; ++w) {
        const bool clockwise = w == 0;
        elements += Element(200 + w, 10,
                            States({KnobName(clockwise, 1), KnobName(clockwise, 1), KnobName(clockwise, 2)}),
                            kWheelX[w], kWheelY,
                            Tag("parent", w + 1) + Tag("rotate", 60) + Tag("brush", clockwise ? 0 : 1));
    }
    elements += Element(300, 100, States({"spt_range_cross_ring"}), 256, 192, Tag("parent", 0));
    elements += Element(301, 101, States({"spt_range_cross_mark"}), 256, 192, Tag("parent", 0));
    const std::string head = "    <step>5</step>\n    <max_count>1</max_count>\n";
    const std::string desc = Description(tool,
                                         "The gallery's shooting range: targets (mutex 1 and 2, paint their kind) on "
                                         "two wheels, each turned by its knob (mutex 10, parent the wheel's mutex, "
                                         "rotate 60); the crosshair is mutex 100 and 101",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's shooting range: the wheels, targets, knobs and crosshair",
                     res, desc);
}

// ---- The telescope.

constexpr int kSkyWidth = 1024;
constexpr int kSkyHeight = 300;
constexpr int kStar = 24;
constexpr int kCardWidth = 200;
constexpr int kCardHeight = 72;
constexpr int kArrow = 64;

struct TStarPlace
{
    float x;
    float y;
    int constellation; // 9: none asked
    std::vector<int> joined;
};

// Keys are the stars' indices from 1 (their "paint").
const std::vector<TStarPlace> kStars = {
    // The plough: seven stars.
    {70, 70, 1, {2}}, {130, 80, 1, {3}}, {185, 105, 1, {4}}, {240, 130, 1, {5, 7}}, {250, 200, 1, {6}},
    {340, 205, 1, {7}}, {330, 135, 1, {}},
    // The triangle.
    {560, 60, 2, {9, 10}}, {640, 170, 2, {10}}, {500, 190, 2, {}},
    // The crown: five stars on an arc.
    {760, 200, 3, {12}}, {800, 140, 3, {13}}, {860, 115, 3, {14}}, {920, 140, 3, {15}}, {960, 200, 3, {}},
    // Stars of no constellation asked.
    {40, 250, 9, {}}, {290, 40, 9, {}}, {430, 100, 9, {}}, {420, 260, 9, {}}, {700, 60, 9, {}},
    {690, 260, 9, {}}, {880, 250, 9, {}}, {990, 60, 9, {}},
};

std::string StarName(int look)
{
    return "spt_sky_star_" + std::to_string(look);
}

void StarLook(Canvas& c, float x0, float y0, int look)
{
    const float cx = x0 + kStar / 2.0f, cy = y0 + kStar / 2.0f;
    if (look == 3) {
        Ring(c, cx, cy, 9.0f, 1.6f, Hex(0x70e0ff));
        Disc(c, cx, cy, 5.0f, Hex(0xe8fbff));
        return;
    }
    Disc(c, cx, cy, look == 2 ? 9.0f : 6.0f, Hex(0xfff0b0, 0.35f));
    Disc(c, cx, cy, look == 2 ? 5.0f : 3.5f, Hex(0xfff8e0));
}

// The card of constellation `k` (1 to 3): its stars' shape, small, with its lines.
void CardLook(Canvas& c, float x0, float y0, int k)
{
    Box(c, x0 + 2, y0 + 2, x0 + kCardWidth - 2, y0 + kCardHeight - 2, 8, Hex(0xd8c8a0));
    Box(c, x0 + 6, y0 + 6, x0 + kCardWidth - 6, y0 + kCardHeight - 6, 6, Hex(0x182038));
    float lx = 1e9f, hx = -1e9f, ly = 1e9f, hy = -1e9f;
    for (const TStarPlace& s : kStars)
        if (s.constellation == k) {
            lx = std::min(lx, s.x);
            hx = std::max(hx, s.x);
            ly = std::min(ly, s.y);
            hy = std::max(hy, s.y);
        }
    const float scale = std::min((kCardWidth - 40.0f) / std::max(hx - lx, 1.0f), (kCardHeight - 24.0f) / std::max(hy - ly, 1.0f));
    const auto at = [&](const TStarPlace& s) {
        return Pt{x0 + kCardWidth / 2.0f + (s.x - (lx + hx) / 2.0f) * scale, y0 + kCardHeight / 2.0f + (s.y - (ly + hy) / 2.0f) * scale};
    };
    for (const TStarPlace& s : kStars)
        if (s.constellation == k)
            for (int j : s.joined) {
                const Pt a = at(s), b = at(kStars[static_cast<size_t>(j - 1)]);
                Line(c, a.x, a.y, b.x, b.y, 1.0f, Hex(0x70e0ff));
            }
    for (const TStarPlace& s : kStars)
        if (s.constellation == k) {
            const Pt a = at(s);
            Disc(c, a.x, a.y, 3.2f, Hex(0xfff8e0));
        }
}

std::string ArrowName(bool left, int look)
{
    return std::string("spt_sky_arrow_") + (left ? "left_" : "right_") + std::to_string(look);
}

void ArrowLook(Canvas& c, float x0, float y0, bool left, int look)
{
    const Rgba face = look == 3 ? Hex(0xc86030) : look == 2 ? Hex(0xe8c060) : Hex(0xb08838);
    Box(c, x0 + 2, y0 + 2, x0 + kArrow - 2, y0 + kArrow - 2, 12, Hex(0x1a1410));
    Box(c, x0 + 5, y0 + 5, x0 + kArrow - 5, y0 + kArrow - 5, 10, face);
    const float cx = x0 + kArrow / 2.0f, cy = y0 + kArrow / 2.0f, r = 15.0f;
    if (left)
        FillPolygon(c, {{cx - r, cy}, {cx + r * 0.7f, cy - r}, {cx + r * 0.7f, cy + r}}, Hex(0x201810));
    else
        FillPolygon(c, {{cx + r, cy}, {cx - r * 0.7f, cy + r}, {cx - r * 0.7f, cy - r}}, Hex(0x201810));
}

bool WriteTelescope(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_telescope";
    const std::string game = "telescope_gallery";
    // The sky strip; below it the panel, the cards, the stars and the arrows.
    Canvas picture(kSkyWidth, kSkyHeight + kHeight + kCardHeight + kArrow);
    for (int y = 0; y < kSkyHeight; ++y)
        for (int x = 0; x < kSkyWidth; ++x) {
            const float t = static_cast<float>(y) / kSkyHeight;
            Rgba sky = Mix(Hex(0x060a1c), Hex(0x1a2448), t);
            const float n = Fbm(static_cast<float>(x) * 0.01f, static_cast<float>(y) * 0.02f, 7u, 4);
            sky = Mix(sky, Hex(0x2a2050), std::max(0.0f, n - 0.55f) * 1.5f);
            picture.At(x, y) = sky;
        }
    // Faint stars that are part of the sky only.
    for (int i = 0; i < 260; ++i) {
        const float x = Hash2(i, 1, 11u) * kSkyWidth, y = Hash2(i, 2, 11u) * kSkyHeight;
        Disc(picture, x, y, 0.8f + Hash2(i, 3, 11u), Hex(0xc0c8e0, 0.5f));
    }
    std::string res = Sprite(game, "spt_sky_strip", 0, 0, kSkyWidth, kSkyHeight, 0, 0);
    // The frame: the brass of the eyepiece around the sky's window, the panel below it.
    const int frameY = kSkyHeight;
    Canvas& p = picture;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool border = x < 8 || x >= kWidth - 8 || y < 8 || y >= 300;
            if (border)
                p.At(x, frameY + y) = y >= 300 ? Mix(Hex(0x3a2c1c), Hex(0x2a1e12), static_cast<float>(y - 300) / 84.0f)
                                               : Hex(0x8a6a34);
        }
    Box(p, 8, frameY + 296, kWidth - 8, frameY + 302, 2, Hex(0xb89050));
    res += Sprite(game, "spt_sky_frame", 0, frameY, kWidth, kHeight, 0, 0);
    const int below = kSkyHeight + kHeight;
    for (int k = 1; k <= 3; ++k) {
        CardLook(picture, static_cast<float>((k - 1) * kCardWidth), static_cast<float>(below), k);
        res += Sprite(game, "spt_sky_card_" + std::to_string(k), (k - 1) * kCardWidth, below, kCardWidth, kCardHeight, 0, 0);
    }
    for (int look = 1; look <= 3; ++look) {
        const int x = 3 * kCardWidth + (look - 1) * kStar;
        StarLook(picture, static_cast<float>(x), static_cast<float>(below), look);
        res += Sprite(game, StarName(look), x, below, kStar, kStar, kStar / 2, kStar / 2);
    }
    for (int a = 0; a < 2; ++a)
        for (int look = 1; look <= 3; ++look) {
            const int x = (a * 3 + look - 1) * kArrow;
            const int y = below + kCardHeight;
            ArrowLook(picture, static_cast<float>(x), static_cast<float>(y), a == 0, look);
            res += Sprite(game, ArrowName(a == 0, look), x, y, kArrow, kArrow, 0, 0);
        }

    std::string elements = Element(90, 1000, States({"spt_sky_strip"}), 0, 0,
                                   "<rect><x1>-512</x1><y1>0</y1><x2>0</x2><y2>0</y2></rect>");
    const std::vector<std::string> starLooks = {StarName(1), StarName(1), StarName(2), StarName(3)};
    for (size_t i = 0; i < kStars.size(); ++i) {
        const TStarPlace& s = kStars[i];
        std::string joined;
        for (int j : s.joined) {
            if (!joined.empty())
                joined += '|';
            joined += std::to_string(j);
        }
        elements += Element(static_cast<int>(i) + 1, 100, States(starLooks), s.x, s.y,
                            Tag("parent", 1000) + Tag("sequence", s.constellation) + Tag("paint", static_cast<int>(i) + 1) +
                                (joined.empty() ? std::string() : Text("neighbors", joined)) +
                                Text("press_sound", "snd_click"));
    }
    elements += Element(91, 0, States({"spt_sky_frame"}), 0, 0, "");
    elements += Element(92, 2000,
                        States({"spt_sky_card_1", "spt_sky_card_1", "spt_sky_card_2", "spt_sky_card_3"}),
                        (kWidth - kCardWidth) / 2.0f, 306,
                        "<vector_int size=\"3\"><param>1</param><param>2</param><param>3</param></vector_int>");
    for (int a = 0; a < 2; ++a) {
        const bool left = a == 0;
        elements += Element(93 + a, 3000,
                            States({ArrowName(left, 1), ArrowName(left, 1), ArrowName(left, 2), ArrowName(left, 3)}),
                            left ? 40.0f : kWidth - 40.0f - kArrow, 310,
                            Point("icon_position", left ? 260.0f : -260.0f, 0) + Text("press_sound", "snd_hover") +
                                "<cursor>spt_cursor_hand</cursor>");
    }
    const std::string head = "    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(tool,
                                         "The gallery's telescope: the sky (mutex 1000, panned within its rect) holds "
                                         "the stars (mutex 100, parent 1000, sequence their constellation, paint their "
                                         "key, neighbors the keys they are joined to); the card (mutex 2000) asks "
                                         "constellations 1, 2, 3; the arrows (mutex 3000) pan while held",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's telescope: the sky, frame, cards, stars and arrows", res,
                     desc);
}

// ---- The plates.

constexpr int kPlate = 96;

std::string PlateName(int plate, bool loaded, int look)
{
    return "spt_plate_" + std::to_string(plate) + (loaded ? "_full_" : "_empty_") + std::to_string(look);
}

// Plate `plate` (its rim's colour), empty or carrying a cake of colour `cake`, in look 1 (normal),
// 2 (under the pointer) or 3 (selected).
void PlateLook(Canvas& c, float x0, float y0, int plate, int cake, int look)
{
    const float cx = x0 + kPlate / 2.0f, cy = y0 + kPlate / 2.0f;
    if (look == 3) {
        Disc(c, cx, cy, 47.5f, Hex(0xffc830));
        Disc(c, cx, cy, 44.0f, Hex(0xfff8e0));
    }
    if (look == 2)
        Ring(c, cx, cy, 44.0f, 2.0f, Hex(0xfff8e0, 0.8f));
    Disc(c, cx, cy, 41.0f, Hex(0x1a1818));
    Disc(c, cx, cy, 39.0f, Hex(kColours[plate - 1]));
    Disc(c, cx, cy, 29.0f, look == 2 ? Hex(0xffffff) : Hex(0xf0ece4));
    Ring(c, cx, cy, 29.0f, 1.0f, Hex(0xb8b0a0));
    if (cake > 0) {
        Disc(c, cx, cy + 3.0f, 22.0f, Hex(0x3a2418, 0.5f));
        Disc(c, cx, cy, 22.0f, Hex(0x6a3c20));
        Disc(c, cx, cy - 2.0f, 19.0f, Hex(kColours[cake - 1]));
        Disc(c, cx - 6.0f, cy - 8.0f, 5.0f, Hex(0xffffff, 0.6f));
    }
}

bool WritePlates(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_plates";
    const std::string game = "plates_gallery";
    // The chain of links: plate 1 (loaded) to 4, 4 to 2, 2 to 6, 6 to 3, 3 to 5 (5 to 1).
    const int next[6] = {4, 6, 5, 2, 1, 3};
    Canvas picture(6 * kPlate, kHeight + 6 * kPlate);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const float grain = Fbm(static_cast<float>(x) * 0.02f, static_cast<float>(y) * 0.2f, 5u, 3);
            picture.At(x, y) = Mix(Hex(0x5a3a20), Hex(0x7a5430), grain);
        }
    Box(picture, 24, 24, kWidth - 24, kHeight - 24, 18, Hex(0x2a3a2c, 0.55f));
    std::string res = Sprite(game, "spt_plates_back", 0, 0, kWidth, kHeight, 0, 0);
    std::string elements = Element(90, 0, States({"spt_plates_back"}), 0, 0, Tag("brush", 1));
    for (int plate = 1; plate <= 6; ++plate) {
        std::vector<std::string> looks = {PlateName(plate, plate == 1, 1)};
        for (const bool loaded : {false, true})
            for (int look = 1; look <= 3; ++look) {
                const int x = (look - 1 + (loaded ? 3 : 0)) * kPlate;
                const int y = kHeight + (plate - 1) * kPlate;
                PlateLook(picture, static_cast<float>(x), static_cast<float>(y), plate, loaded ? next[plate - 1] : 0, look);
                res += Sprite(game, PlateName(plate, loaded, look), x, y, kPlate, kPlate, 0, 0);
                looks.push_back(PlateName(plate, loaded, look));
            }
        // Two rows of three, the second shifted by half a plate.
        const int row = (plate - 1) / 3, col = (plate - 1) % 3;
        const float x = 88.0f + static_cast<float>(col) * 120.0f + static_cast<float>(row) * 60.0f;
        const float y = 70.0f + static_cast<float>(row) * 130.0f;
        elements += Element(plate, 10, States(looks), x, y,
                            Tag("brush", plate == 1 ? 2 : 1) + Tag("sequence", 3) + Tag("paint", next[plate - 1]) +
                                Text("press_sound", "snd_click") + Text("user_sound1", "snd_game_start") +
                                Text("user_sound2", "snd_hover") + "<cursor>spt_cursor_hand</cursor>");
    }
    const std::string head = "    <pause_time>0.6</pause_time>\n    <gun_default_strings>1</gun_default_strings>\n";
    const std::string desc = Description(tool,
                                         "The gallery's plates: six plates (mutex 10, brush 1 empty or 2 loaded, "
                                         "sequence 3 looks a block, paint the id its load may go to); plate 1 is "
                                         "loaded, its cake coloured as the plate it passes to",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's plates: the table and the plates", res, desc);
}

} // namespace

bool WriteBoardbGames(const std::filesystem::path& folder)
{
    return WriteRange(folder) && WriteTelescope(folder) && WritePlates(folder);
}
