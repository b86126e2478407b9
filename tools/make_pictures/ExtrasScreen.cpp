// The extras screen's own pictures: the gallery wall behind it, its tabs, the back of a music
// track's panel and the icon buttons of the track list. The extras' content pictures are in
// Extras.cpp.
#include "Pictures.h"

#include <cmath>

namespace
{
// These stand at namespace scope, which lets the lambdas below use them without a capture.
const Rgba kWood = Hex(0x4a2f1c), kWoodDark = Hex(0x2a190e), kGold = Hex(0xd8b060), kCream = Hex(0xf6e7c1);
} // namespace

Canvas PaintExtrasBack()
{
    Canvas c(1024, 768);
    c.Fill(0, 0, 1024, 768, [](float, float) { return -1.0f; }, [](float x, float y) {
        // The noise is stretched about 13 times along x, so it reads as grain running across the
        // wall.
        const float grain = Fbm(x / 180.0f, y / 14.0f, 11u, 4);
        return Mix(kWoodDark, kWood, 0.35f + grain * 0.6f);
    });
    // The picture's frame and the tab rail.
    c.FillColor(0, 0, 1024, 768, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 214, 132, 810, 588, 10)) - 8.0f; }, kGold);
    // This box matches the inner edge of the gold frame: the frame's line at 214 reaches 8 pixels
    // inwards, to 222. The two sets of numbers have to move together.
    c.FillColor(0, 0, 1024, 768, [](float x, float y) { return SdRoundBox(x, y, 222, 140, 802, 580, 6); }, Hex(0x140c06));
    // The low alpha darkens the rail but lets the grain show through.
    c.FillColor(0, 0, 1024, 768, [](float x, float y) { return SdRoundBox(x, y, 16, 16, 1008, 76, 8); }, Hex(0x000000, 0.35f));
    return c;
}

// Looks 0 and 1 have the brown face, 2 and 3 the golden one, with the odd look of each pair
// brighter. Look 4 is tested first because it would pass the test for 2 and above; it does so for
// the rim, which is cream.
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
    // The outline is centred 2 pixels in and reaches 1.5 to either side, so it ends half a pixel
    // inside the canvas.
    c.FillColor(0, 0, 480, 72, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 2, 2, 478, 70, 10)) - 1.5f; }, kGold);
    return c;
}

// Icon 0 is a triangle, 1 a square and any other number an arrow above a bar. Looks other than 1,
// 2 and 4 share the plain face, and look 4 greys the mark too.
Canvas PaintExtrasIcon(int icon, int look)
{
    Canvas c(48, 48);
    const Rgba face = look == 4 ? Hex(0x5a5048) : (look == 1 ? Hex(0x8a5a30) : (look == 2 ? Hex(0x4a2a14) : Hex(0x6a4428)));
    c.FillColor(0, 0, 48, 48, [](float x, float y) { return SdCircle(x, y, 24, 24, 21); }, face);
    c.FillColor(0, 0, 48, 48, [](float x, float y) { return std::fabs(SdCircle(x, y, 24, 24, 21)) - 1.5f; }, kGold);
    const Rgba mark = look == 4 ? Hex(0x9a9088) : kCream;
    // The corners average to x = 24, so the triangle balances on the centre of the disc.
    if (icon == 0)
        c.FillColor(0, 0, 48, 48, [](float x, float y) { return SdPolygon(x, y, {{18, 14}, {36, 24}, {18, 34}}); }, mark);
    else if (icon == 1)
        c.FillColor(0, 0, 48, 48, [](float x, float y) { return SdRoundBox(x, y, 16, 16, 32, 32, 2); }, mark);
    else
    {
        c.FillColor(0, 0, 48, 48, [](float x, float y) { return SdPolygon(x, y, {{16, 20}, {32, 20}, {24, 30}}); }, mark);
        // The shaft ends at 21, one pixel below the top of the arrow head at 20, so no gap opens
        // between them.
        c.FillColor(0, 0, 48, 48, [](float x, float y) { return SdRoundBox(x, y, 21, 10, 27, 21, 1); }, mark);
        c.FillColor(0, 0, 48, 48, [](float x, float y) { return SdRoundBox(x, y, 14, 33, 34, 37, 1); }, mark);
    }
    return c;
}
