// The extras screen's pictures: the gallery wall behind it, its tabs, the track panel and the
// icon buttons of the music page, and the demo content it shows (two wallpapers, two concept
// sketches, the replay and bonus-chapter cards, the mosaic and the locked card).
#include "Pictures.h"

#include <cmath>

namespace
{
const Rgba kWood = Hex(0x4a2f1c), kWoodDark = Hex(0x2a190e), kGold = Hex(0xd8b060), kCream = Hex(0xf6e7c1);

void Background(Canvas& c, Rgba top, Rgba bottom)
{
    const float h = static_cast<float>(c.Height());
    c.Fill(0, 0, static_cast<float>(c.Width()), h, [](float, float) { return -1.0f; },
           [=](float, float y) { return Mix(top, bottom, y / h); });
}

void Frame(Canvas& c, float inset, float width, Rgba colour)
{
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.FillColor(0, 0, w, h, [=](float x, float y) { return std::fabs(SdRoundBox(x, y, inset, inset, w - inset, h - inset, 6)) - width; },
                colour);
}

// A lighthouse on its rock under a sky; `night` paints the lit one.
void Lighthouse(Canvas& c, bool night)
{
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    const float horizon = h * 0.62f;
    c.Fill(0, 0, w, h, [](float, float) { return -1.0f; }, [=](float, float y) {
        if (y < horizon)
            return night ? Mix(Hex(0x0c1430), Hex(0x2a3a6a), y / horizon) : Mix(Hex(0x78b4e0), Hex(0xf8dca8), y / horizon);
        return night ? Mix(Hex(0x101c38), Hex(0x060a18), (y - horizon) / (h - horizon))
                     : Mix(Hex(0x2a6a9a), Hex(0x123a5a), (y - horizon) / (h - horizon));
    });
    c.FillColor(0, 0, w, h, [=](float x, float y) { return SdEllipse(x, y, w * 0.62f, horizon + h * 0.04f, w * 0.2f, h * 0.07f); },
                Hex(0x3a3228));
    const float tx = w * 0.62f;
    c.FillColor(0, 0, w, h, [=](float x, float y) {
        return SdPolygon(x, y, {{tx - w * 0.035f, horizon}, {tx - w * 0.022f, h * 0.25f}, {tx + w * 0.022f, h * 0.25f}, {tx + w * 0.035f, horizon}});
    }, Hex(0xf4f0e8));
    for (int band = 0; band < 3; ++band)
    {
        const float y0 = h * (0.3f + 0.1f * static_cast<float>(band));
        c.FillColor(0, 0, w, h, [=](float x, float y) {
            return std::max(SdPolygon(x, y, {{tx - w * 0.04f, horizon}, {tx - w * 0.022f, h * 0.25f}, {tx + w * 0.022f, h * 0.25f}, {tx + w * 0.04f, horizon}}),
                            std::fabs(y - y0 - h * 0.025f) - h * 0.025f);
        }, Hex(0xb83224));
    }
    c.FillColor(0, 0, w, h, [=](float x, float y) { return SdRoundBox(x, y, tx - w * 0.03f, h * 0.19f, tx + w * 0.03f, h * 0.25f, 3); },
                night ? Hex(0xffe890) : Hex(0x3a4048));
    if (night)
        c.FillColor(0, 0, w, h, [=](float x, float y) {
            return SdPolygon(x, y, {{tx, h * 0.22f}, {w * 0.05f, h * 0.12f}, {w * 0.05f, h * 0.3f}});
        }, Hex(0xfff0a0, 0.35f));
    for (int i = 0; i < 12; ++i)
    {
        const float wy = horizon + h * 0.06f + static_cast<float>(i % 4) * h * 0.08f;
        const float wx = w * (0.08f + 0.08f * static_cast<float>(i));
        c.FillColor(0, 0, w, h, [=](float x, float y) { return SdSegment(x, y, wx, wy, wx + w * 0.05f, wy, 1.5f); },
                    Hex(0xffffff, 0.35f));
    }
}

// A pencil sketch on parchment: 0 a ship, 1 the harbour crane.
void Sketch(Canvas& c, int subject)
{
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.Fill(0, 0, w, h, [](float, float) { return -1.0f; }, [=](float x, float y) {
        return Mix(Hex(0xf0e0b8), Hex(0xd8c090), Fbm(x / 60.0f, y / 60.0f, 7u, 3) * 0.8f);
    });
    const Rgba pencil = Hex(0x4a3a2a, 0.85f);
    auto line = [&](float ax, float ay, float bx, float by) {
        c.FillColor(0, 0, w, h, [=](float x, float y) { return SdSegment(x, y, ax * w, ay * h, bx * w, by * h, 1.6f); }, pencil);
    };
    if (subject == 0)
    {
        line(0.2f, 0.65f, 0.8f, 0.65f); line(0.25f, 0.78f, 0.75f, 0.78f);
        line(0.2f, 0.65f, 0.25f, 0.78f); line(0.8f, 0.65f, 0.75f, 0.78f);
        line(0.5f, 0.65f, 0.5f, 0.15f); line(0.5f, 0.18f, 0.72f, 0.58f); line(0.72f, 0.58f, 0.5f, 0.58f);
        line(0.48f, 0.22f, 0.3f, 0.58f); line(0.3f, 0.58f, 0.48f, 0.58f);
        line(0.1f, 0.85f, 0.9f, 0.85f);
    }
    else
    {
        line(0.3f, 0.85f, 0.3f, 0.2f); line(0.36f, 0.85f, 0.36f, 0.2f);
        for (int i = 0; i < 6; ++i)
            line(0.3f, 0.85f - 0.11f * static_cast<float>(i), 0.36f, 0.74f - 0.11f * static_cast<float>(i));
        line(0.3f, 0.2f, 0.8f, 0.25f); line(0.36f, 0.28f, 0.8f, 0.25f);
        line(0.75f, 0.25f, 0.75f, 0.55f); line(0.7f, 0.55f, 0.8f, 0.55f); line(0.7f, 0.55f, 0.75f, 0.62f);
        line(0.1f, 0.85f, 0.9f, 0.85f);
    }
    Frame(c, 4, 2, Hex(0x8a6a40));
}
} // namespace

Canvas PaintExtrasBack()
{
    Canvas c(1024, 768);
    c.Fill(0, 0, 1024, 768, [](float, float) { return -1.0f; }, [](float x, float y) {
        const float grain = Fbm(x / 180.0f, y / 14.0f, 11u, 4);
        return Mix(kWoodDark, kWood, 0.35f + grain * 0.6f);
    });
    // The picture's frame and the tab rail.
    c.FillColor(0, 0, 1024, 768, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 214, 132, 810, 588, 10)) - 8.0f; }, kGold);
    c.FillColor(0, 0, 1024, 768, [](float x, float y) { return SdRoundBox(x, y, 222, 140, 802, 580, 6); }, Hex(0x140c06));
    c.FillColor(0, 0, 1024, 768, [](float x, float y) { return SdRoundBox(x, y, 16, 16, 1008, 76, 8); }, Hex(0x000000, 0.35f));
    return c;
}

Canvas PaintExtrasTab(int look)
{
    Canvas c(112, 40);
    const Rgba face = look == 4 ? Hex(0x5a5048) : (look >= 2 ? Hex(0xc89a48) : Hex(0x6a4428));
    c.FillColor(0, 0, 112, 40, [](float x, float y) { return SdRoundBox(x, y, 2, 2, 110, 38, 8); },
                look == 1 || look == 3 ? Shade(face, 1.25f) : face);
    c.FillColor(0, 0, 112, 40, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 2, 2, 110, 38, 8)) - 1.5f; },
                look >= 2 ? kCream : kGold);
    return c;
}

Canvas PaintExtrasTrackPanel()
{
    Canvas c(480, 72);
    c.FillColor(0, 0, 480, 72, [](float x, float y) { return SdRoundBox(x, y, 2, 2, 478, 70, 10); }, Hex(0x2a190e, 0.85f));
    c.FillColor(0, 0, 480, 72, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 2, 2, 478, 70, 10)) - 1.5f; }, kGold);
    return c;
}

Canvas PaintExtrasIcon(int icon, int look)
{
    Canvas c(48, 48);
    const Rgba face = look == 4 ? Hex(0x5a5048) : (look == 1 ? Hex(0x8a5a30) : (look == 2 ? Hex(0x4a2a14) : Hex(0x6a4428)));
    c.FillColor(0, 0, 48, 48, [](float x, float y) { return SdCircle(x, y, 24, 24, 21); }, face);
    c.FillColor(0, 0, 48, 48, [](float x, float y) { return std::fabs(SdCircle(x, y, 24, 24, 21)) - 1.5f; }, kGold);
    const Rgba mark = look == 4 ? Hex(0x9a9088) : kCream;
    if (icon == 0)
        c.FillColor(0, 0, 48, 48, [](float x, float y) { return SdPolygon(x, y, {{18, 14}, {36, 24}, {18, 34}}); }, mark);
    else if (icon == 1)
        c.FillColor(0, 0, 48, 48, [](float x, float y) { return SdRoundBox(x, y, 16, 16, 32, 32, 2); }, mark);
    else
    {
        c.FillColor(0, 0, 48, 48, [](float x, float y) { return SdPolygon(x, y, {{16, 20}, {32, 20}, {24, 30}}); }, mark);
        c.FillColor(0, 0, 48, 48, [](float x, float y) { return SdRoundBox(x, y, 21, 10, 27, 21, 1); }, mark);
        c.FillColor(0, 0, 48, 48, [](float x, float y) { return SdRoundBox(x, y, 14, 33, 34, 37, 1); }, mark);
    }
    return c;
}

Canvas PaintExtrasWallpaper(int which)
{
    Canvas c(1024, 768);
    Lighthouse(c, which == 1);
    return c;
}

Canvas PaintExtrasConcept(int which)
{
    Canvas c(640, 480);
    Sketch(c, which);
    return c;
}

Canvas PaintExtrasCard(int which)
{
    // 0 the harbour replay, 1 the mini-game replay, 2 the bonus chapter, 3 the mosaic, 4 the coin.
    Canvas c(560, 420);
    if (which == 0)
        Lighthouse(c, false);
    else if (which == 1)
    {
        Background(c, Hex(0x30506a), Hex(0x102030));
        for (int i = 0; i < 9; ++i)
        {
            const float x0 = 130.0f + static_cast<float>(i % 3) * 104.0f, y0 = 60.0f + static_cast<float>(i / 3) * 104.0f;
            c.FillColor(0, 0, 560, 420, [=](float x, float y) { return SdRoundBox(x, y, x0, y0, x0 + 96, y0 + 96, 8); },
                        i == 4 ? Hex(0x000000, 0.0f) : Mix(Hex(0xd8b060), Hex(0x8a6a40), static_cast<float>(i) / 8.0f));
        }
    }
    else if (which == 2)
    {
        Lighthouse(c, true);
        c.FillColor(0, 0, 560, 420, [](float x, float y) { return std::fabs(SdCircle(x, y, 120, 110, 56)) - 6.0f; }, kGold);
    }
    else if (which == 3)
    {
        Lighthouse(c, false);
        for (int i = 1; i < 4; ++i)
        {
            const float gx = 140.0f * static_cast<float>(i), gy = 105.0f * static_cast<float>(i);
            c.FillColor(0, 0, 560, 420, [=](float x, float y) { return std::min(std::fabs(x - gx), std::fabs(y - gy)) - 1.5f; },
                        Hex(0x000000, 0.6f));
        }
    }
    else
    {
        Background(c, Hex(0x3a2a1a), Hex(0x1a1008));
        c.FillColor(0, 0, 560, 420, [](float x, float y) { return SdCircle(x, y, 280, 210, 120); }, Hex(0xe8b828));
        c.FillColor(0, 0, 560, 420, [](float x, float y) { return std::fabs(SdCircle(x, y, 280, 210, 96)) - 4.0f; }, Hex(0x8a5a10));
    }
    Frame(c, 3, 2, kGold);
    return c;
}

Canvas PaintExtrasLocked()
{
    Canvas c(560, 420);
    Background(c, Hex(0x2a2420), Hex(0x141008));
    c.FillColor(0, 0, 560, 420, [](float x, float y) { return std::fabs(SdCircle(x, y, 280, 180, 44)) - 9.0f; }, Hex(0x8a8078));
    c.FillColor(0, 0, 560, 420, [](float x, float y) { return SdRoundBox(x, y, 214, 190, 346, 290, 10); }, Hex(0xa89a88));
    c.FillColor(0, 0, 560, 420, [](float x, float y) { return SdCircle(x, y, 280, 232, 12); }, Hex(0x3a3028));
    Frame(c, 3, 2, Hex(0x6a6058));
    return c;
}

Canvas PaintExtrasThumb(int which)
{
    Canvas c(160, 120);
    if (which == 0)
        Lighthouse(c, false);
    else
        Sketch(c, 0);
    Frame(c, 2, 1.5f, kGold);
    return c;
}
