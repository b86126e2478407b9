// The gallery's rays, written into OUT/Data/Maps/Gallery/, in the mini window of 512 x 384 at
// (256, 160): its description (root "TWordsDesc"), resource script and one picture of its looks.
// - rays_gallery: three lamps slide on curved rails at the left, the bottom and the right of a
//   crystal; each turns as it slides, and each aims its beam at the crystal only at the middle
//   point of its rail, where it must stand.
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

const std::string kTool = "make_gallery_rays";
constexpr int kWidth = 512;
constexpr int kHeight = 384;
// The board stays inside the window's frame.
constexpr int kInset = 10;
constexpr int kLamp = 40;
constexpr int kRayLength = 260;
constexpr int kRayWidth = 8;
const Pt kCentre = {256, 180};
// Each rail's five points; the lamp starts on the sample nearest `start` and belongs on point 2.
struct TRail
{
    Pt points[5];
    Pt start;
};
const TRail kRails[3] = {
    {{{30, 20}, {60, 60}, {44, 180}, {60, 300}, {30, 340}}, {60, 60}},
    {{{40, 370}, {100, 344}, {256, 356}, {412, 344}, {472, 370}}, {100, 344}},
    {{{482, 20}, {452, 60}, {468, 180}, {452, 300}, {482, 340}}, {452, 300}},
};
// The turn between two points of a rail, away from aiming at the crystal.
constexpr float kDetune = 28.0f;

Pt RailPoint(const TRail& r, int segment, float t)
{
    const Pt& p0 = r.points[segment];
    const Pt& p1 = r.points[segment + 1];
    const Pt& p2 = r.points[segment + 2];
    const Pt& p3 = r.points[segment + 3];
    const float t2 = t * t, t3 = t2 * t;
    const auto blend = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
    };
    return {blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)};
}

// The degrees from a point to the crystal.
float Bearing(const Pt& p)
{
    return std::atan2(kCentre.y - p.y, kCentre.x - p.x) * 57.29578f;
}

void BackLook(Canvas& c)
{
    Box(c, kInset, kInset, kWidth - kInset, kHeight - kInset, 14, Hex(0x1c2430));
    Box(c, kInset + 6, kInset + 6, kWidth - kInset - 6, kHeight - kInset - 6, 10, Hex(0x263246));
    for (const TRail& r : kRails) {
        Pt last = RailPoint(r, 0, 0.0f);
        for (int s = 0; s < 2; ++s)
            for (int i = 1; i <= 30; ++i) {
                const Pt p = RailPoint(r, s, static_cast<float>(i) / 30.0f);
                Line(c, last.x, last.y, p.x, p.y, 4.0f, Hex(0x8a98b0));
                last = p;
            }
        Ring(c, r.points[2].x, r.points[2].y, 10.0f, 2.0f, Hex(0xf0d060));
    }
}

void CrystalLook(Canvas& c, float cx, float cy)
{
    FillPolygon(c, {{cx, cy - 30}, {cx + 20, cy}, {cx, cy + 30}, {cx - 20, cy}}, Hex(0x80e0ff, 0.85f));
    FillPolygon(c, {{cx, cy - 30}, {cx + 20, cy}, {cx, cy}}, Hex(0xe0f8ff, 0.7f));
}

void LampLook(Canvas& c, float x0, float y0, std::uint32_t glass)
{
    const float cx = x0 + kLamp / 2.0f;
    const float cy = y0 + kLamp / 2.0f;
    Disc(c, cx, cy, 18, Hex(0x303030));
    Disc(c, cx, cy, 13, Hex(glass));
    Box(c, cx + 10, cy - 4, cx + 20, cy + 4, 2, Hex(0x505050));
}

void RayLook(Canvas& c, float x0, float y0)
{
    for (int x = 0; x < kRayLength; ++x) {
        const float fade = 1.0f - static_cast<float>(x) / kRayLength;
        Line(c, x0 + x, y0 + kRayWidth / 2.0f, x0 + x + 1, y0 + kRayWidth / 2.0f, 2.5f, Hex(0xfff0a0, 0.8f * fade));
    }
}

} // namespace

bool WriteRayGames(const std::filesystem::path& folder)
{
    const std::string game = "rays_gallery";
    Canvas picture(kWidth + 64, kHeight + kLamp + kRayWidth);
    BackLook(picture);
    CrystalLook(picture, kWidth + 32, 32);
    std::string res = Sprite(game, "spt_rays_back", 0, 0, kWidth, kHeight, 0, 0);
    res += Sprite(game, "spt_rays_crystal", kWidth, 0, 64, 64, 32, 32);
    const char* lamps[3] = {"spt_rays_lamp", "spt_rays_lamp_over", "spt_rays_lamp_on"};
    const std::uint32_t glass[3] = {0x807040, 0xc0b070, 0xfff0a0};
    for (int k = 0; k < 3; ++k) {
        LampLook(picture, static_cast<float>(k * kLamp), kHeight, glass[k]);
        res += Sprite(game, lamps[k], k * kLamp, kHeight, kLamp, kLamp, kLamp / 2, kLamp / 2);
    }
    RayLook(picture, 0, kHeight + kLamp);
    res += Sprite(game, "spt_rays_ray", 0, kHeight + kLamp, kRayLength, kRayWidth, 0, kRayWidth / 2);

    std::string elements = Element(20, 0, States({"spt_rays_back"}), 0, 0, "");
    elements += Element(21, 0, States({"spt_rays_crystal"}), kCentre.x, kCentre.y, "");
    for (int k = 0; k < 3; ++k) {
        const TRail& r = kRails[k];
        std::string points;
        for (const Pt& p : r.points)
            points += Point("point", p.x, p.y);
        // One angle per inner point (1 to 3): at point 2 the lamp aims at the crystal.
        std::string angles;
        for (int i = 1; i <= 3; ++i)
            angles += "<param>" + Num(Bearing(r.points[i]) + static_cast<float>(i - 2) * kDetune) + "</param>";
        elements += Element(k + 1, 10, States({lamps[0], lamps[0], lamps[1], lamps[2]}), r.start.x, r.start.y,
                            Text("Points", points) + Text("floats", angles) + Point("need_position", r.points[2].x, r.points[2].y) +
                                Text("press_sound", "snd_click") + Text("user_sound1", "snd_click") +
                                Text("cursor", "spt_cursor_hand"));
    }
    // The beam: drawn at every lamp, never by itself; it stands far off so that no press finds it.
    elements += Element(9, 100, States({"spt_rays_ray"}), -4000, -4000, "");
    const std::string head = "    <sound_win>snd_game_start</sound_win>\n";
    const std::string desc = Description(kTool,
                                         "The gallery's rays: three lamps (mutex 10) slide on Catmull-Rom rails and turn "
                                         "as they go; each aims its beam (mutex 100) at the crystal at its rail's middle "
                                         "point, its target",
                                         game, head, elements);
    return WriteGame(kTool, folder, game, picture, "The gallery's rays: rails, crystal, lamp and beam", res, desc);
}
