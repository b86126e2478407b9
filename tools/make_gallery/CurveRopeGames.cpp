// The gallery's ropes along a curve, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): its description (root "TWordsDesc"), resource script and one picture.
// - curve_ropes_gallery: six numbered knots on an arch-shaped groove, tied by seven ropes (a
//   ring 1-2-3-4-5-6-1 and one rope 2-5), tangled as dealt. A knot is pressed and slides along
//   the groove with the pointer's sideways movement; when a knot is let go and no two ropes
//   cross, the puzzle is solved.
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
constexpr int kKnot = 44;
constexpr int kKnots = 6;
constexpr int kSegmentW = 64;
constexpr int kSegmentH = 10;
constexpr int kCapW = 22;
constexpr int kCapH = 18;
constexpr int kPin = 14;
// The curve's control points (field units).
constexpr float kCurve[4][2] = {{56.0f, 318.0f}, {126.0f, 22.0f}, {386.0f, 22.0f}, {456.0f, 318.0f}};
// Where each knot starts on the curve.
constexpr float kStartT[kKnots] = {0.08f, 0.55f, 0.25f, 0.8f, 0.4f, 0.94f};
const std::pair<int, int> kRopes[] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}, {2, 5}};

const int kKnotsY = kHeight;
const int kPartsY = kKnotsY + kKnot;

std::pair<float, float> CurveAt(float t)
{
    const float u = 1.0f - t;
    const float w[4] = {u * u * u, 3.0f * t * u * u, 3.0f * t * t * u, t * t * t};
    float x = 0.0f, y = 0.0f;
    for (int k = 0; k < 4; ++k) {
        x += kCurve[k][0] * w[k];
        y += kCurve[k][1] * w[k];
    }
    return {x, y};
}

void KnotLook(Canvas& c, float x0, float y0, int number)
{
    const float cx = x0 + kKnot / 2.0f, cy = y0 + kKnot / 2.0f;
    Disc(c, cx, cy, 21.0f, Hex(0x2a1c10));
    Disc(c, cx, cy, 18.5f, Hex(0xc89a58));
    Ring(c, cx, cy, 13.0f, 2.0f, Hex(0x8a6430));
    Digit(c, cx - 5.0f, cy - 10.0f, 20.0f, number, Hex(0x2a1c10), 3.0f);
}

bool WriteCurveRopes(const std::filesystem::path& folder)
{
    const std::string tool = "make_gallery_curve_ropes";
    const std::string game = "curve_ropes_gallery";
    Canvas picture(kWidth, kPartsY + kSegmentH + kCapH + kPin + 8);
    Box(picture, 10, 10, kWidth - 10, kHeight - 10, 16, Hex(0x20262a));
    Box(picture, 18, 18, kWidth - 18, kHeight - 18, 12, Hex(0x34403e));
    // The groove the knots slide along.
    for (int pass = 0; pass < 2; ++pass) {
        auto [px, py] = CurveAt(0.0f);
        for (int s = 1; s <= 120; ++s) {
            const auto [x, y] = CurveAt(static_cast<float>(s) / 120.0f);
            Line(picture, px, py, x, y, pass == 0 ? 7.0f : 4.0f, Hex(pass == 0 ? 0x161a1c : 0x4c5654));
            px = x;
            py = y;
        }
    }
    std::string res = Sprite(game, "spt_curve_ropes_back", 0, 0, kWidth, kHeight, 0, 0);
    for (int k = 0; k < kKnots; ++k) {
        KnotLook(picture, static_cast<float>(k * kKnot), static_cast<float>(kKnotsY), k + 1);
        res += Sprite(game, "spt_curve_ropes_knot_" + std::to_string(k + 1), k * kKnot, kKnotsY, kKnot, kKnot, kKnot / 2,
                      kKnot / 2);
    }
    // The rope's segment, laid from its start to the right and stretched to the rope's length.
    int y = kPartsY;
    Box(picture, 0, static_cast<float>(y), kSegmentW, static_cast<float>(y + kSegmentH), 4.0f, Hex(0x5a3a1a));
    Box(picture, 0, static_cast<float>(y + 2), kSegmentW, static_cast<float>(y + kSegmentH - 2), 3.0f, Hex(0xd8b070));
    res += Sprite(game, "spt_curve_ropes_segment", 0, y, kSegmentW, kSegmentH, 0, kSegmentH / 2);
    y += kSegmentH + 2;
    // The end cap pointing right from the knot, and the pin over each end.
    Disc(picture, 8.0f, y + kCapH / 2.0f, 8.0f, Hex(0x5a3a1a));
    Line(picture, 8.0f, y + kCapH / 2.0f, kCapW - 4.0f, y + kCapH / 2.0f, 5.0f, Hex(0x5a3a1a));
    Line(picture, 8.0f, y + kCapH / 2.0f, kCapW - 4.0f, y + kCapH / 2.0f, 3.0f, Hex(0xd8b070));
    res += Sprite(game, "spt_curve_ropes_cap", 0, y, kCapW, kCapH, 0, kCapH / 2);
    y += kCapH + 2;
    Disc(picture, kPin / 2.0f, y + kPin / 2.0f, 6.5f, Hex(0x202020));
    Disc(picture, kPin / 2.0f, y + kPin / 2.0f, 5.0f, Hex(0xe0c060));
    res += Sprite(game, "spt_curve_ropes_pin", 0, y, kPin, kPin, kPin / 2, kPin / 2);

    std::string elements = Element(90, 0, States({"spt_curve_ropes_back"}), 0, 0, "");
    elements += Element(200, 200, States({"spt_curve_ropes_cap"}), -200, -200, "");
    elements += Element(300, 300, States({"spt_curve_ropes_segment"}), -200, -200, "");
    elements += Element(400, 400, States({"spt_curve_ropes_pin"}), -200, -200, "");
    int rope = 1000;
    for (const auto& [a, b] : kRopes) {
        elements += Element(rope, rope, "", 0, 0, Tag("first_state", a) + Tag("need_state", b));
        ++rope;
    }
    for (int k = 0; k < kKnots; ++k)
        elements += Element(k + 1, k + 1, States({"spt_curve_ropes_knot_" + std::to_string(k + 1)}), 0, 0,
                            "<min_height>" + Num(kStartT[k]) + "</min_height>" + Text("press_sound", "snd_click") +
                                "<cursor>spt_cursor_hand</cursor>");
    std::string head = "    <points size=\"4\">";
    for (const auto& p : kCurve)
        head += Point("point", p[0], p[1]);
    head += "</points>\n";
    const std::string desc = Description(
        tool,
        "The gallery's ropes along a curve: scenery (mutex 0) the back 90 with the groove; the pictures of the ropes' "
        "caps 200, segments 300 and pins 400; ropes 1000 to 1006 (first_state and need_state their knots); knots 1 to "
        "6 (min_height where each starts on the curve of the four points)",
        game, head, elements);
    return WriteGame(tool, folder, game, picture, "The gallery's ropes along a curve: the back, knots and rope parts", res,
                     desc);
}

} // namespace

bool WriteCurveRopeGames(const std::filesystem::path& folder)
{
    return WriteCurveRopes(folder);
}
