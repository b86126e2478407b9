// The gallery's linked sliders, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x
// 384 at (256, 160): its description (root "TWordsDesc"), resource script and one picture of its
// looks.
// - heights_gallery: three knobs on upright tracks and one on an S-shaped curve, each to be
//   brought onto its brass mark. The first knob moves the second the other way, the second the
//   third; hovering the first lights the second. The curve's knob runs alone.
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

const std::string kTool = "make_gallery_heights";
constexpr int kWidth = 512;
constexpr int kHeight = 384;
// The board stays inside the window's frame.
constexpr int kInset = 10;
constexpr int kKnob = 36;
constexpr float kTop = 80.0f;
constexpr float kBottom = 300.0f;
const float kTracks[3] = {96.0f, 208.0f, 320.0f};
const float kStarts[3] = {260.0f, 150.0f, 100.0f};
const float kTargets[3] = {140.0f, 200.0f, 240.0f};
const Pt kCurve[4] = {{440, 70}, {500, 150}, {380, 230}, {440, 310}};
constexpr float kCurveTarget = 0.7f;

Pt CurvePoint(float t)
{
    const float u = 1.0f - t;
    const float a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
    return {a * kCurve[0].x + b * kCurve[1].x + c * kCurve[2].x + d * kCurve[3].x,
            a * kCurve[0].y + b * kCurve[1].y + c * kCurve[2].y + d * kCurve[3].y};
}

// The panel: wood, three slots, the curve's groove and a brass mark at each target.
void PanelLook(Canvas& c)
{
    Box(c, kInset, kInset, kWidth - kInset, kHeight - kInset, 16, Hex(0x5a3e28));
    Box(c, kInset + 8, kInset + 8, kWidth - kInset - 8, kHeight - kInset - 8, 12, Hex(0x7a5636));
    for (int k = 0; k < 3; ++k) {
        Box(c, kTracks[k] - 6, kTop - 6, kTracks[k] + 6, kBottom + 6, 6, Hex(0x2a1c10));
        Box(c, kTracks[k] - 24, kTargets[k] - 3, kTracks[k] + 24, kTargets[k] + 3, 2, Hex(0xe0b850));
    }
    Pt last = CurvePoint(0.0f);
    for (int i = 1; i <= 60; ++i) {
        const Pt p = CurvePoint(static_cast<float>(i) / 60.0f);
        Line(c, last.x, last.y, p.x, p.y, 6.0f, Hex(0x2a1c10));
        last = p;
    }
    const Pt mark = CurvePoint(kCurveTarget);
    Ring(c, mark.x, mark.y, 22.0f, 2.5f, Hex(0xe0b850));
}

// A knob: idle, lit, dragged and in place.
void KnobLook(Canvas& c, float x0, float y0, std::uint32_t face)
{
    const float cx = x0 + kKnob / 2.0f;
    const float cy = y0 + kKnob / 2.0f;
    Disc(c, cx, cy, 17, Hex(0x201408));
    Disc(c, cx, cy, 14, Hex(face));
    Line(c, cx - 9, cy, cx + 9, cy, 1.5f, Hex(0x201408, 0.6f));
}

std::string Looks()
{
    return States({"spt_height_knob", "spt_height_knob", "spt_height_knob_lit", "spt_height_knob_drag",
                   "spt_height_knob_done"});
}

} // namespace

bool WriteHeightGames(const std::filesystem::path& folder)
{
    const std::string game = "heights_gallery";
    Canvas picture(kWidth, kHeight + kKnob);
    PanelLook(picture);
    std::string res = Sprite(game, "spt_height_panel", 0, 0, kWidth, kHeight, 0, 0);
    const char* names[4] = {"spt_height_knob", "spt_height_knob_lit", "spt_height_knob_drag", "spt_height_knob_done"};
    const std::uint32_t faces[4] = {0xb09060, 0xf0d8a0, 0xd07040, 0x70c070};
    for (int k = 0; k < 4; ++k) {
        KnobLook(picture, static_cast<float>(k * kKnob), kHeight, faces[k]);
        res += Sprite(game, names[k], k * kKnob, kHeight, kKnob, kKnob, kKnob / 2, kKnob / 2);
    }
    std::string elements = Element(10, 0, States({"spt_height_panel"}), 0, 0, "");
    for (int k = 0; k < 3; ++k) {
        std::string members = Text("min_height", Num(kTop)) + Text("max_height", Num(kBottom)) +
                              Point("need_position", kTracks[k], kTargets[k]) + Text("min_length", "6") +
                              Text("press_sound", "snd_click") + Text("user_sound1", "snd_click") +
                              Text("cursor", "spt_cursor_hand");
        if (k < 2)
            members += Text("vector_int", "<param>" + std::to_string(k + 2) + "</param>");
        if (k == 0)
            members += Text("accept_good_state", "1");
        elements += Element(k + 1, k + 1, Looks(), kTracks[k], kStarts[k], members);
    }
    std::string points;
    for (const Pt& p : kCurve)
        points += Point("point", p.x, p.y);
    const Pt mark = CurvePoint(kCurveTarget);
    elements += Element(4, 4, Looks(), kCurve[0].x, kCurve[0].y,
                        Text("Points", points) + Point("need_position", mark.x, mark.y) + Text("min_length", "8") +
                            Text("press_sound", "snd_click") + Text("cursor", "spt_cursor_hand"));
    const std::string head = "    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's linked sliders: knobs 1-3 (mutex 1-3) on upright tracks, 1 moving "
                                         "2 and 2 moving 3 the other way; knob 4 on a Bezier curve; each to its mark",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture, "The gallery's sliders: the panel and the knob's four looks", res, desc);
}
