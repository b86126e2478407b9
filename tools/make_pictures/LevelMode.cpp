// The pictures of the level mode: the parchment world map of its global map with five areas
// (two along the bottom, three along the top, where the map dialog's tables place the clouds),
// the marker that stands on a reached area, and one atlas of the pieces the map and the
// level-end dialog draw themselves (see the level-mode block of Data/main.res for the cells).
#include "Pictures.h"

#include <cmath>
#include <vector>

namespace {

float Smooth(float e0, float e1, float x)
{
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The five areas: island centres and sizes; the anchors of the map's tables lie near them.
struct Island {
    float x, y, rx, ry;
    std::uint32_t color;
};
const Island kIslands[5] = {{300, 560, 190, 120, 0x7fa55a}, {680, 560, 190, 120, 0x9bb06a},
                            {160, 250, 140, 110, 0xb49a5e}, {470, 240, 150, 110, 0x8f9f6a},
                            {820, 250, 150, 110, 0xa7b87a}};

} // namespace

Canvas PaintLevelMap()
{
    constexpr int W = 1024, H = 768;
    Canvas c(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Sea with a parchment tone, darker toward the edges.
            float n = Fbm(x / 90.0f, y / 90.0f, 5u, 4);
            float edge = std::min({x, y, W - 1 - x, H - 1 - y}) / 90.0f;
            Rgba sea = Mix(Hex(0x5f8fa8), Hex(0x86b1c2), n);
            sea = Mix(Hex(0x3d4e52), sea, Smooth(0.0f, 1.0f, edge));
            c.At(x, y) = Mix(sea, Hex(0xe8d7aa), 0.25f);
        }
    for (const Island& i : kIslands) {
        const float cx = i.x, cy = i.y, rx = i.rx, ry = i.ry;
        auto shape = [=](float x, float y) {
            float wobble = (Fbm(x / 40.0f, y / 40.0f, 17u, 3) - 0.5f) * 40.0f;
            return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1.0f) * std::min(rx, ry) + wobble;
        };
        c.FillColor(cx - rx - 40, cy - ry - 40, cx + rx + 40, cy + ry + 40,
                    [=](float x, float y) { return shape(x, y) - 6.0f; }, Hex(0xe3cf96));
        const Rgba land = Hex(i.color);
        c.Fill(cx - rx - 40, cy - ry - 40, cx + rx + 40, cy + ry + 40, shape,
               [=](float x, float y) { return Mix(land, Shade(land, 0.7f), Fbm(x / 25.0f, y / 25.0f, 23u, 3)); });
    }
    // A compass rose in the sea between the rows.
    std::vector<Pt> rose;
    for (int k = 0; k < 8; ++k) {
        const float a = -1.5707963f + static_cast<float>(k) * 0.78539816f;
        const float r = k % 2 == 0 ? 46.0f : 16.0f;
        rose.push_back(Pt{512.0f + r * std::cos(a), 400.0f + r * std::sin(a)});
    }
    FillPolygon(c, rose, Hex(0xf4e6c0));
    StrokePolygon(c, rose, 2.0f, Hex(0x6b4a2a));
    return c;
}

Canvas PaintLevelMarker()
{
    Canvas c(64, 64);
    // A flag on a pole over a small mound.
    c.FillColor(0, 0, 64, 64, [](float x, float y) { return SdEllipse(x, y, 32, 56, 20, 6); }, Hex(0x6b4a2a));
    c.FillColor(0, 0, 64, 64, [](float x, float y) { return SdRoundBox(x, y, 22, 8, 26, 56, 1); }, Hex(0x3b2a1a));
    std::vector<Pt> flag = {{26, 8}, {54, 16}, {26, 28}};
    FillPolygon(c, flag, Hex(0xd23c2c));
    StrokePolygon(c, flag, 1.5f, Hex(0x6e1a12));
    return c;
}

Canvas PaintLevelModeAtlas()
{
    Canvas c(512, 512);
    // Cloud (0, 0, 320, 200): overlapping puffs, shaded from below.
    const float puffs[][3] = {{80, 120, 60}, {150, 90, 75}, {230, 110, 65}, {120, 140, 55}, {200, 145, 58}, {270, 140, 40}};
    for (const auto& p : puffs) {
        const float px = p[0], py = p[1], r = p[2];
        c.Fill(0, 0, 320, 200, [=](float x, float y) { return SdCircle(x, y, px, py, r); },
               [](float, float y) { return Mix(Hex(0xffffff), Hex(0xb8c4d0), Smooth(60.0f, 190.0f, y)); });
    }
    // Big path point (320, 0, 32, 32) and the small one (352, 0, 16, 16).
    c.FillColor(320, 0, 352, 32, [](float x, float y) { return SdCircle(x, y, 336, 16, 13); }, Hex(0x8a1f14));
    c.FillColor(320, 0, 352, 32, [](float x, float y) { return SdCircle(x, y, 336, 16, 9); }, Hex(0xe8483a));
    c.FillColor(352, 0, 368, 16, [](float x, float y) { return SdCircle(x, y, 360, 8, 5); }, Hex(0x6b2a1a));
    // Bar circles: blue (384, 0, 24, 24), red (416, 0, 24, 24); the level-end circle (448, 0, 28, 28).
    c.FillColor(384, 0, 408, 24, [](float x, float y) { return SdCircle(x, y, 396, 12, 10); }, Hex(0x2f6fd0));
    c.FillColor(384, 0, 408, 24, [](float x, float y) { return SdCircle(x, y, 393, 9, 3); }, Hex(0xcfe2ff, 0.8f));
    c.FillColor(416, 0, 440, 24, [](float x, float y) { return SdCircle(x, y, 428, 12, 10); }, Hex(0xd03a2f));
    c.FillColor(416, 0, 440, 24, [](float x, float y) { return SdCircle(x, y, 425, 9, 3); }, Hex(0xffd6cf, 0.8f));
    c.FillColor(448, 0, 476, 28, [](float x, float y) { return SdCircle(x, y, 462, 14, 12); }, Hex(0xe8b828));
    c.FillColor(448, 0, 476, 28, [](float x, float y) { return SdCircle(x, y, 458, 10, 4); }, Hex(0xfff2b0, 0.8f));
    // Bar back (0, 224, 464, 96): a dark rounded plate with a light rim.
    c.FillColor(0, 224, 464, 320, [](float x, float y) { return SdRoundBox(x, y, 4, 228, 460, 316, 14); }, Hex(0xe8d7aa));
    c.FillColor(0, 224, 464, 320, [](float x, float y) { return SdRoundBox(x, y, 8, 232, 456, 312, 12); }, Hex(0x3b2a1a, 0.9f));
    return c;
}
