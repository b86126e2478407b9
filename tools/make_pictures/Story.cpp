// The pictures of the story dialogs: the harbour master's portrait and the gull that flies
// through the pier's conversation, the two pages of the end comic and the pier's final picture.
#include "Pictures.h"

#include <cmath>

namespace
{
// Sky to sea, the horizon at `horizon`, with a soft sun.
void PaintSeaView(Canvas& c, float horizon, Rgba sky, Rgba sea)
{
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // A constant negative distance counts as inside everywhere, so the whole canvas is covered.
    c.Fill(0, 0, w, h, [](float, float) { return -1.0f; }, [&](float, float y) {
        // Each part has its own ratio from 0 to 1. With the horizon at 430 and a height of 768, y
        // = 215 is halfway through the sky and y = 599 halfway through the sea.
        return y < horizon ? Mix(sky, Hex(0xfbe3b0), y / horizon) : Mix(sea, Shade(sea, 0.5f), (y - horizon) / (h - horizon));
    });
    // The centre sits 8% of the height above the horizon and the radius is 7%, so the disc clears
    // the water by 1%, about 8 pixels on a comic page.
    c.FillColor(0, 0, w, h, [&](float x, float y) { return SdCircle(x, y, w * 0.7f, horizon - h * 0.08f, h * 0.07f); },
                Hex(0xfff4c8, 0.9f));
}

// Two strokes meet at (cx, cy), and their outer tips are raised by 0.3 of half the span. A span of
// 112 puts the tips 56 pixels to each side and 16.8 higher. Stroke width grows with the span, so a
// gull keeps its proportions at any size.
void PaintGullShape(Canvas& c, float cx, float cy, float span, Rgba colour)
{
    const float t = span / 2.0f;
    c.FillColor(0, 0, static_cast<float>(c.Width()), static_cast<float>(c.Height()), [=](float x, float y) {
        const float left = SdSegment(x, y, cx - t, cy - t * 0.3f, cx, cy, span * 0.04f);
        const float right = SdSegment(x, y, cx, cy, cx + t, cy - t * 0.3f, span * 0.04f);
        return std::min(left, right);
    }, colour);
}
} // namespace

Canvas PaintStoryPortrait()
{
    Canvas c(160, 200, Hex(0x3b2a1c));
    // The band is 6 pixels wide, from 1 to 7 pixels off the canvas edge.
    c.FillColor(0, 0, 160, 200, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 4, 4, 156, 196, 8)) - 3.0f; },
                Hex(0xc9a25a));
    // Coat, face, beard and cap.
    c.FillColor(0, 0, 160, 200, [](float x, float y) { return SdEllipse(x, y, 80, 200, 64, 56); }, Hex(0x1f3b5c));
    // The parts are painted from back to front; changing the order would let the face cover the
    // beard, cap or eyes.
    c.FillColor(0, 0, 160, 200, [](float x, float y) { return SdEllipse(x, y, 80, 96, 36, 44); }, Hex(0xe8b894));
    // The larger of two distances keeps only what lies in both shapes. The ellipse begins at y =
    // 88, but the cut drops all above 104, which leaves the eyes at y = 90 free.
    c.FillColor(0, 0, 160, 200, [](float x, float y) { return std::max(SdEllipse(x, y, 80, 118, 38, 30), 104.0f - y); },
                Hex(0xd8d8d0));
    c.FillColor(0, 0, 160, 200, [](float x, float y) { return SdRoundBox(x, y, 40, 46, 120, 66, 6); }, Hex(0x14243a));
    // The brim overlaps the crown by 4 pixels, so no face shows between them.
    c.FillColor(0, 0, 160, 200, [](float x, float y) { return SdRoundBox(x, y, 30, 62, 130, 70, 3); }, Hex(0x0c1626));
    c.FillColor(0, 0, 160, 200, [](float x, float y) { return SdCircle(x, y, 66, 90, 4); }, Hex(0x2a1a10));
    c.FillColor(0, 0, 160, 200, [](float x, float y) { return SdCircle(x, y, 94, 90, 4); }, Hex(0x2a1a10));
    return c;
}

Canvas PaintStoryGull()
{
    Canvas c(128, 64);
    PaintGullShape(c, 64, 36, 112, Hex(0xf4f4f0));
    // The same shape 4 pixels lower and half transparent, painted last, shades the underside of
    // the wings.
    PaintGullShape(c, 64, 40, 112, Hex(0x404850, 0.5f));
    return c;
}

Canvas PaintStoryComicPage(int page)
{
    Canvas c(1024, 768);
    if (page == 0)
    {
        // The pier at dusk, the ship leaving.
        PaintSeaView(c, 430, Hex(0xf08a4b), Hex(0x1d4e6e));
        c.FillColor(0, 0, 1024, 768, [](float x, float y) { return SdRoundBox(x, y, 0, 520, 460, 560, 4); }, Hex(0x6a4428));
        for (int i = 0; i < 6; ++i)
        {
            // Posts start at 40, 120 and so on to 440; the last ends at 456, just inside the
            // deck's end at 460.
            const float px = 40.0f + static_cast<float>(i) * 80.0f;
            c.FillColor(0, 0, 1024, 768, [=](float x, float y) { return SdRoundBox(x, y, px, 540, px + 16, 700, 3); },
                        Hex(0x4a2e1a));
        }
        // The cut at y = 430 matches the horizon given to PaintSeaView and leaves the lower half
        // of the ellipse as the hull. If one moves, the other, the mast and the sail must follow.
        c.FillColor(0, 0, 1024, 768, [](float x, float y) { return std::max(SdEllipse(x, y, 760, 430, 120, 36), 430.0f - y); },
                    Hex(0x3a2414));
        c.FillColor(0, 0, 1024, 768, [](float x, float y) { return SdRoundBox(x, y, 754, 250, 762, 430, 2); }, Hex(0x3a2414));
        FillPolygon(c, {{764, 260}, {860, 400}, {764, 400}}, Hex(0xf6ecd8));
    }
    else
    {
        // Night over the harbour, the lantern lit.
        PaintSeaView(c, 470, Hex(0x1a2446), Hex(0x0c2236));
        // The faint glow goes first and shares its centre (300, 380) with the lantern, which then
        // stays solid on top.
        c.FillColor(0, 0, 1024, 768, [](float x, float y) { return SdCircle(x, y, 300, 380, 120); }, Hex(0xffd070, 0.25f));
        c.FillColor(0, 0, 1024, 768, [](float x, float y) { return SdRoundBox(x, y, 280, 340, 320, 420, 6); }, Hex(0xffd070));
        c.FillColor(0, 0, 1024, 768, [](float x, float y) { return SdRoundBox(x, y, 296, 420, 304, 700, 2); }, Hex(0x2a1a10));
    }
    for (int i = 0; i < 3; ++i)
        PaintGullShape(c, 520.0f + static_cast<float>(i) * 110.0f, 160.0f + static_cast<float>(i % 2) * 40.0f, 70.0f,
                       Hex(page == 0 ? 0x2a1a10 : 0xd0d8e8));
    return c;
}

Canvas PaintStoryFinal()
{
    Canvas c(512, 320, Hex(0x2b1b10));
    // PaintSeaView fills its whole canvas, so the view is painted apart and copied in. The sizes
    // leave a frame of 16 pixels on each side: 16 + 480 + 16 = 512.
    Canvas view(480, 288);
    PaintSeaView(view, 170, Hex(0x7fb6e0), Hex(0x2a6e8e));
    for (int y = 0; y < 288; ++y)
        for (int x = 0; x < 480; ++x)
            c.At(x + 16, y + 16) = view.At(x, y);
    // The three coins back on the pier.
    for (int i = 0; i < 3; ++i)
    {
        // Centres fall at 190, 256 and 322, symmetrical about the middle of the 512 pixel width.
        // With a radius of 26 there are 14 pixels between neighbours.
        const float cx = 190.0f + static_cast<float>(i) * 66.0f;
        c.FillColor(0, 0, 512, 320, [=](float x, float y) { return SdCircle(x, y, cx, 236, 26); }, Hex(0xe8b828));
        c.FillColor(0, 0, 512, 320, [=](float x, float y) { return std::fabs(SdCircle(x, y, cx, 236, 18)) - 2.0f; },
                    Hex(0x8a5a10));
    }
    return c;
}
