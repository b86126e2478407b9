// The gallery's polygons and lift, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): each a description (root "TWordsDesc"), resource script and pictures;
// the lift's masks, which are tested by their pixels, are textures of their own.
// - shape_points_gallery: a slate board with a triangle and a square of brass pins on the right,
//   their outlines scratched faintly between them; on the left a small triangle and a small
//   diamond of white lines, each with a blue handle in its middle and orange ones at its
//   corners. Dragged by the middle a polygon moves, by a corner it turns and grows; let go with
//   a corner on every pin of its shape, it snaps there and its corners turn green.
// - lift_gallery: a lift shaft on the left with its cabin at the ground floor; on the right a
//   winding groove from the ground to the top with two dead ends painted cracked red, where the
//   handle falls out and the cabin slides back down. The handle led up the groove to the flag
//   at its top raises the cabin with it.
#include "GalleryGames.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace template_text;

constexpr int kWidth = 512;
constexpr int kHeight = 384;
constexpr float kTurn = 6.2831855f;

// --- The polygons.

constexpr int kPin = 28;
constexpr int kHandle = 20;
constexpr float kSnap = 14.0f;

struct TPolygon
{
    int corners;
    float cx, cy;    // the pins' centre
    float r, turn;   // their distance from it and the first pin's angle
    float sx, sy;    // the polygon's start: centre
    float fx, fy;    // and corner 1
};
const TPolygon kPolygons[2] = {
    {3, 300.0f, 268.0f, 62.0f, -1.2708f, 110.0f, 285.0f, 110.0f, 250.0f},
    {4, 385.0f, 112.0f, 58.0f, 0.9854f, 110.0f, 112.0f, 150.0f, 112.0f},
};

std::pair<float, float> Pin(const TPolygon& p, int i)
{
    const float a = p.turn + static_cast<float>(i) * kTurn / static_cast<float>(p.corners);
    return {std::round(p.cx + p.r * std::cos(a)), std::round(p.cy + p.r * std::sin(a))};
}

void PaintBoard(Canvas& c)
{
    Box(c, 6, 6, kWidth - 6, kHeight - 6, 16, Hex(0x1a1e22));
    Box(c, 14, 14, kWidth - 14, kHeight - 14, 12, Hex(0x2c3238));
    for (int i = 0; i < 60; ++i) {
        const float x = 30.0f + static_cast<float>((i * 83) % 452);
        const float y = 30.0f + static_cast<float>((i * 47) % 324);
        Disc(c, x, y, 1.5f + static_cast<float>(i % 2), Hex(0x343b42));
    }
    // The shapes' outlines, faint, between their pins.
    for (const TPolygon& p : kPolygons)
        for (int i = 0; i < p.corners; ++i) {
            const auto [ax, ay] = Pin(p, i);
            const auto [bx, by] = Pin(p, (i + 1) % p.corners);
            Line(c, ax, ay, bx, by, 1.5f, Hex(0x56606a));
        }
    // A bench on the left where the polygons start.
    Box(c, 40, 40, 190, 344, 10, Hex(0x262b30));
}

void PinLook(Canvas& c, float x0, float y0)
{
    const float cx = x0 + kPin / 2.0f, cy = y0 + kPin / 2.0f;
    Disc(c, cx, cy, 12.0f, Hex(0x1a1410, 0.6f));
    Ring(c, cx, cy, 9.0f, 2.5f, Hex(0xc8a050));
    Disc(c, cx, cy, 4.0f, Hex(0xf0d080));
}

void HandleLook(Canvas& c, float x0, float y0, std::uint32_t colour)
{
    const float cx = x0 + kHandle / 2.0f, cy = y0 + kHandle / 2.0f;
    Disc(c, cx, cy, 8.5f, Hex(0x101418));
    Disc(c, cx, cy, 6.5f, Hex(colour));
    Disc(c, cx - 2.0f, cy - 2.5f, 2.0f, Hex(0xffffff, 0.6f));
}

bool WriteShapePoints(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_shape_points";
    const std::string game = "shape_points_gallery";
    Canvas picture(kWidth, kHeight + kPin);
    PaintBoard(picture);
    std::string res = Sprite(game, "spt_shape_board", 0, 0, kWidth, kHeight, 0, 0);
    PinLook(picture, 0.0f, static_cast<float>(kHeight));
    res += Sprite(game, "spt_shape_pin", 0, kHeight, kPin, kPin, kPin / 2, kPin / 2);
    const std::pair<const char*, std::uint32_t> handles[3] = {
        {"spt_shape_centre", 0x5a9ae8}, {"spt_shape_corner", 0xf09a3a}, {"spt_shape_corner_on", 0x5ac86a}};
    for (int i = 0; i < 3; ++i) {
        const int x = kPin + i * kHandle;
        HandleLook(picture, static_cast<float>(x), static_cast<float>(kHeight), handles[i].second);
        res += Sprite(game, handles[i].first, x, kHeight, kHandle, kHandle, kHandle / 2, kHandle / 2);
    }

    std::string elements = Element(90, 0, States({"spt_shape_board"}), 0, 0, "");
    int id = 0;
    for (const TPolygon& p : kPolygons)
        for (int i = 0; i < p.corners; ++i) {
            const auto [x, y] = Pin(p, i);
            elements += Element(++id, 1, States({"spt_shape_pin"}), x, y, "");
        }
    id = 20;
    for (const TPolygon& p : kPolygons)
        elements += Element(++id, 2, States({"spt_shape_centre", "spt_shape_corner", "spt_shape_corner_on"}), p.sx, p.sy,
                            Point("need_position", p.fx, p.fy) + Tag("first_state", p.corners) +
                                Text("min_length", Num(kSnap)) + Text("press_sound", "snd_click") +
                                Text("user_sound1", "snd_game_start") + Text("user_sound2", "snd_hover") +
                                Text("cursor", "spt_cursor_hand"));
    const std::string desc = Description(tool,
                                         "The gallery's polygons: a triangle and a square (mutex 2, first_state "
                                         "corners, min_length the grab and snap radius) fitted onto brass pins "
                                         "(mutex 1), three and four; the board (id 90) drawn first",
                                         game, "", elements);
    return WriteGame(tool, folder, game, picture, "The gallery's polygons: the board, its pins and the handles", res,
                     desc);
}

// --- The lift.

constexpr float kTrackX = 160.0f;
constexpr float kTrackY = 20.0f;
constexpr int kTrackW = 330;
constexpr int kTrackH = 350;
constexpr float kGroove = 11.0f;
constexpr int kCabinW = 70;
constexpr int kCabinH = 56;
constexpr int kKnob = 40;
// The route's corners on the field, from the ground to the top floor.
const std::vector<std::pair<float, float>> kRoute = {
    {240, 330}, {240, 250}, {430, 250}, {430, 150}, {260, 150}, {260, 50}};
// The dead ends: from a corner of the route to where the groove ends; the handle falls out of
// their last stretch.
struct TDeadEnd
{
    float ax, ay, bx, by;
};
const TDeadEnd kDeadEnds[2] = {{430, 150, 430, 84}, {260, 150, 192, 150}};
constexpr float kFallStretch = 26.0f;
constexpr float kTopHeight = 62.0f;

// The groove on a canvas whose top left is the track's place, `grow` pixels wider each side; the
// dead ends' last stretch left out unless `deadEndsWhole`.
void Groove(Canvas& c, float grow, bool deadEndsWhole, Rgba col)
{
    for (size_t i = 0; i + 1 < kRoute.size(); ++i)
        Line(c, kRoute[i].first - kTrackX, kRoute[i].second - kTrackY, kRoute[i + 1].first - kTrackX,
             kRoute[i + 1].second - kTrackY, kGroove + grow, col);
    for (const TDeadEnd& d : kDeadEnds) {
        const float len = std::hypot(d.bx - d.ax, d.by - d.ay);
        const float keep = deadEndsWhole ? 1.0f : (len - kFallStretch) / len;
        Line(c, d.ax - kTrackX, d.ay - kTrackY, d.ax + (d.bx - d.ax) * keep - kTrackX,
             d.ay + (d.by - d.ay) * keep - kTrackY, kGroove + grow, col);
    }
}

void PaintLiftBack(Canvas& c)
{
    Box(c, 6, 6, kWidth - 6, kHeight - 6, 14, Hex(0x2a2420));
    Box(c, 14, 14, kWidth - 14, kHeight - 14, 10, Hex(0x6a5a48));
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 9; ++col) {
            const float x = 18.0f + static_cast<float>(col * 56 + (row % 2) * 28);
            const float y = 18.0f + static_cast<float>(row * 30);
            Box(c, x, y, std::min(x + 52.0f, static_cast<float>(kWidth - 18)), std::min(y + 26.0f, static_cast<float>(kHeight - 18)), 3,
                Hex(row % 3 == 0 ? 0x7a6854 : 0x725f4c));
        }
    // The shaft, its rails and the floors' sills.
    Box(c, 40, 18, 130, kHeight - 18, 4, Hex(0x1c1814));
    Line(c, 46, 20, 46, kHeight - 20, 2.5f, Hex(0x8a8a8a));
    Line(c, 124, 20, 124, kHeight - 20, 2.5f, Hex(0x8a8a8a));
    for (const float y : {kRoute.back().second + kCabinH / 2.0f, kRoute.front().second + kCabinH / 2.0f}) {
        Line(c, 30, y + 2.0f, 140, y + 2.0f, 3.0f, Hex(0xc8b070));
    }
    // The groove's bed on the track's place, the flag beside the groove's top.
    Box(c, kTrackX - 6.0f, kTrackY - 6.0f, kTrackX + kTrackW + 6.0f, kTrackY + kTrackH + 6.0f, 10, Hex(0x3a3028));
    const float fx = kRoute.back().first + 30.0f, fy = kRoute.back().second - 24.0f;
    Line(c, fx, fy, fx, fy + 40.0f, 1.5f, Hex(0xd8d8d8));
    FillPolygon(c, {{fx + 1.0f, fy}, {fx + 26.0f, fy + 8.0f}, {fx + 1.0f, fy + 16.0f}}, Hex(0xd84a3a));
}

void CabinLook(Canvas& c, float x0, float y0)
{
    Box(c, x0 + 1, y0 + 1, x0 + kCabinW - 1, y0 + kCabinH - 1, 5, Hex(0x101010));
    Box(c, x0 + 4, y0 + 4, x0 + kCabinW - 4, y0 + kCabinH - 4, 4, Hex(0xb88a3a));
    Box(c, x0 + 12, y0 + 10, x0 + kCabinW - 12, y0 + kCabinH - 14, 3, Hex(0xf0e0a0));
    Line(c, x0 + kCabinW / 2.0f, y0 + 10, x0 + kCabinW / 2.0f, y0 + kCabinH - 14, 1.2f, Hex(0x8a6a2a));
}

void KnobLook(Canvas& c, float x0, float y0, bool held)
{
    const float cx = x0 + kKnob / 2.0f, cy = y0 + kKnob / 2.0f;
    if (held)
        Disc(c, cx, cy, 19.5f, Hex(0xfff0a0, 0.8f));
    Disc(c, cx, cy, 16.5f, Hex(0x141414));
    Disc(c, cx, cy, 13.5f, held ? Hex(0xe05a3a) : Hex(0xb0402a));
    Disc(c, cx - 4.0f, cy - 4.5f, 4.0f, Hex(0xffffff, 0.55f));
}

bool WriteLift(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_lift";
    const std::string game = "lift_gallery";
    Canvas picture(kWidth, kHeight + kTrackH);
    PaintLiftBack(picture);
    // The groove drawn: its rim, its floor, the dead ends' cracked ends.
    Canvas groove(kTrackW, kTrackH);
    Groove(groove, 4.0f, true, Hex(0x141010));
    Groove(groove, 0.0f, true, Hex(0x5a4a3a));
    for (const TDeadEnd& d : kDeadEnds) {
        const float len = std::hypot(d.bx - d.ax, d.by - d.ay);
        const float k = (len - kFallStretch) / len;
        Line(groove, d.ax + (d.bx - d.ax) * k - kTrackX, d.ay + (d.by - d.ay) * k - kTrackY, d.bx - kTrackX,
             d.by - kTrackY, kGroove, Hex(0xa02a20));
        Line(groove, d.bx - kTrackX - 6.0f, d.by - kTrackY - 6.0f, d.bx - kTrackX + 6.0f, d.by - kTrackY + 6.0f, 1.5f,
             Hex(0x200808));
    }
    const float topY = kRoute.back().second - kTrackY;
    Line(groove, kRoute.back().first - kTrackX - 16.0f, topY, kRoute.back().first - kTrackX + 16.0f, topY, 2.0f,
         Hex(0xf0d060));
    for (int y = 0; y < kTrackH; ++y)
        for (int x = 0; x < kTrackW; ++x)
            picture.Blend(x, kHeight + y, groove.At(x, y), 1.0f);
    std::string res = Sprite(game, "spt_lift_back", 0, 0, kWidth, kHeight, 0, 0);
    res += Sprite(game, "spt_lift_groove", 0, kHeight, kTrackW, kTrackH, 0, 0);
    CabinLook(picture, static_cast<float>(kTrackW), static_cast<float>(kHeight));
    res += Sprite(game, "spt_lift_cabin", kTrackW, kHeight, kCabinW, kCabinH, kCabinW / 2, kCabinH / 2);
    for (const bool held : {false, true}) {
        const int x = kTrackW + (held ? kKnob : 0);
        const int y = kHeight + kCabinH + 4;
        KnobLook(picture, static_cast<float>(x), static_cast<float>(y), held);
        res += Sprite(game, held ? "spt_lift_knob_held" : "spt_lift_knob", x, y, kKnob, kKnob, kKnob / 2, kKnob / 2);
    }
    // The masks: where the handle may stand (the groove's floor) and where it keeps its grip (the
    // floor but the dead ends' last stretch).
    Canvas path(kTrackW, kTrackH);
    Groove(path, -3.0f, true, Hex(0xffffff));
    Canvas hold(kTrackW, kTrackH);
    Groove(hold, -3.0f, false, Hex(0xffffff));
    bool ok = OwnPicture(folder, "lift_path_mask", path, 0, 0, res);
    ok = OwnPicture(folder, "lift_hold_mask", hold, 0, 0, res) && ok;

    std::vector<std::pair<float, float>> route;
    for (const auto& [x, y] : kRoute)
        route.push_back({x - kTrackX, y - kTrackY});
    std::string elements = Element(90, 0, States({"spt_lift_back"}), 0, 0, "");
    elements += Element(1, 1, States({"spt_lift_cabin"}), 85, kRoute.front().second, "");
    elements += Element(2, 2, States({"spt_lift_groove", "spt_lift_path_mask", "spt_lift_hold_mask"}), kTrackX, kTrackY,
                        Points(route));
    // The handle keeps the arrow (no cursor of its own): the pointer is put on it while it is
    // held, and the arrow's tip leaves it in sight.
    elements += Element(3, 3, States({"spt_lift_knob", "spt_lift_knob", "spt_lift_knob_held"}), kRoute.front().first,
                        kRoute.front().second,
                        Text("min_height", Num(kTopHeight)) + Text("press_sound", "snd_click") +
                            Text("user_sound1", "snd_hover") + Text("user_sound2", "snd_game_start") +
                            Text("user_sound3", "snd_click"));
    const std::string head = "    <step>160</step>\n";
    const std::string desc = Description(tool,
                                         "The gallery's lift: the cabin (mutex 1) follows the handle (mutex 3) led "
                                         "along the track (mutex 2: its groove, path mask and hold mask; its Points "
                                         "the route's corners from its place) above min_height; step the cabin's "
                                         "slide back in units a second",
                                         game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's lift: the wall, the shaft, the cabin, the groove and "
                                                  "the handle",
                     res, desc) && ok;
}

} // namespace

bool WriteShapesGames(const std::filesystem::path& folder)
{
    const bool shapes = WriteShapePoints(folder);
    return WriteLift(folder) && shapes;
}
