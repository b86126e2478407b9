// The pictures of the map between games: two sea charts of the harbour's rooms (the quay
// with the pier and the bay beyond the lighthouse) and one atlas of the place looks (see the
// map block of Data/Maps/Harbour/main.res for the cells: open, hovered, closed, played).
#include "Pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A parchment sea chart: water, a coast along the bottom, and the arrow of the way to the
// other room centred on (ax, ay), pointing right or left (dir 1 or -1; 0 for no arrow).
Canvas PaintChart(std::uint32_t seed, float coastY, float coastWave, float ax, float ay, float dir)
{
    constexpr int W = 1024, H = 768;
    Canvas c(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float n = Fbm(x / 110.0f, y / 110.0f, seed, 5);
            const float coast = coastY + std::sin(x / 140.0f + seed) * coastWave + (n - 0.5f) * 60.0f;
            const float edge = std::min({x, y, W - 1 - x, H - 1 - y}) / 60.0f;
            Rgba sea = Mix(Hex(0x6f9fb0), Hex(0x9cc2c9), n);
            Rgba land = Mix(Hex(0xc9b27a), Hex(0x8f9a5c), Fbm(x / 40.0f, y / 40.0f, seed + 7u, 3));
            Rgba p = y > coast ? land : sea;
            if (std::fabs(y - coast) < 5.0f)
                p = Hex(0xe8dcb2);
            p = Mix(Hex(0x4a3b28), p, std::clamp(edge, 0.0f, 1.0f));
            c.At(x, y) = Mix(p, Hex(0xead9ac), 0.3f);
        }
    // A frame line and a compass rose in the top corner.
    c.Fill(20, 20, W - 20, H - 20, [=](float x, float y) {
        return std::fabs(SdRoundBox(x, y, 24, 24, W - 24, H - 24, 8)) - 1.5f;
    }, [](float, float) { return Hex(0x5a4630); });
    std::vector<Pt> rose;
    for (int k = 0; k < 8; ++k) {
        const float a = -1.5707963f + static_cast<float>(k) * 0.78539816f;
        const float r = k % 2 == 0 ? 40.0f : 14.0f;
        rose.push_back(Pt{930.0f + r * std::cos(a), 100.0f + r * std::sin(a)});
    }
    FillPolygon(c, rose, Hex(0x6b4b2a));
    auto arrow = [&](float grow) {
        std::vector<Pt> v;
        for (const Pt p : {Pt{-40, -14}, Pt{8, -14}, Pt{8, -34}, Pt{44, 0}, Pt{8, 34}, Pt{8, 14}, Pt{-40, 14}})
            v.push_back(Pt{ax + dir * p.x * grow, ay + p.y * grow});
        return v;
    };
    if (dir != 0.0f) {
        FillPolygon(c, arrow(1.15f), Hex(0x5a3a1a));
        FillPolygon(c, arrow(1.0f), Hex(0xe1b04a));
    }
    return c;
}

// One place look in a 128 x 128 cell: a round seal with a pennant; kind 0 open, 1 hovered,
// 2 closed (grey, with a bar across), 3 played (a green seal with a tick in place of the pennant).
void PaintSeal(Canvas& c, float ox, int kind)
{
    const float cx = ox + 64.0f, cy = 64.0f;
    if (kind == 3) {
        c.FillColor(ox, 0, ox + 128, 128, [=](float x, float y) { return SdCircle(x, y, cx, cy, 40.0f); }, Hex(0x3f5a2a));
        c.FillColor(ox, 0, ox + 128, 128, [=](float x, float y) { return SdCircle(x, y, cx, cy, 33.0f); }, Hex(0x9cbf6a));
        c.FillColor(ox, 0, ox + 128, 128, [=](float x, float y) {
            return std::min(SdSegment(x, y, cx - 18, cy + 2, cx - 5, cy + 16, 5.0f),
                            SdSegment(x, y, cx - 5, cy + 16, cx + 20, cy - 15, 5.0f));
        }, Hex(0xfdf6dc));
        return;
    }
    const Rgba ring = kind == 2 ? Hex(0x77736c) : Hex(0x7a4a1e);
    const Rgba face = kind == 2 ? Hex(0xa9a59c) : (kind == 1 ? Hex(0xf6d36a) : Hex(0xe1b04a));
    if (kind == 1)
        c.Fill(ox, 0, ox + 128, 128, [=](float x, float y) { return SdCircle(x, y, cx, cy, 60.0f); },
               [=](float x, float y) { return Hex(0xfff2b0, std::clamp(1.0f - std::hypot(x - cx, y - cy) / 60.0f, 0.0f, 1.0f)); });
    c.FillColor(ox, 0, ox + 128, 128, [=](float x, float y) { return SdCircle(x, y, cx, cy, 40.0f); }, ring);
    c.FillColor(ox, 0, ox + 128, 128, [=](float x, float y) { return SdCircle(x, y, cx, cy, 33.0f); }, face);
    FillPolygon(c, {Pt{cx - 4, cy - 24}, Pt{cx + 22, cy - 14}, Pt{cx - 4, cy - 4}}, kind == 2 ? Hex(0x6d6a64) : Hex(0xb22f24));
    c.FillColor(ox, 0, ox + 128, 128, [=](float x, float y) { return SdSegment(x, y, cx - 4, cy - 26, cx - 4, cy + 22, 2.5f); },
                ring);
    if (kind == 2)
        c.FillColor(ox, 0, ox + 128, 128, [=](float x, float y) { return SdSegment(x, y, cx - 30, cy + 30, cx + 30, cy - 30, 5.0f); },
                    Hex(0x4a4844));
}

} // namespace

Canvas PaintMapQuay()
{
    return PaintChart(41u, 560.0f, 40.0f, 900.0f, 600.0f, 1.0f);
}

Canvas PaintMapBay()
{
    return PaintChart(73u, 640.0f, 70.0f, 124.0f, 600.0f, -1.0f);
}

Canvas PaintMapRoad()
{
    return PaintChart(97u, 600.0f, 50.0f, 0.0f, 0.0f, 0.0f);
}

Canvas PaintMapPlaces()
{
    Canvas c(512, 128);
    for (int kind = 0; kind < 4; ++kind)
        PaintSeal(c, 128.0f * static_cast<float>(kind), kind);
    return c;
}
