// The notebook's and the journal's pictures: parchment pages with a sketch each (a ship, a
// bottle, a lantern), the journal's bookmark tag in its three looks, and the HUD's notebook
// button.
#include "Pictures.h"

#include <cmath>

namespace
{
const Rgba kInk = Hex(0x4a3220);

// The seed picks the grain, and the noise is sampled in canvas coordinates, so its broadest
// patches are about 40 pixels across whatever the page size.
void PaintParchment(Canvas& c, float x0, float y0, float x1, float y1, std::uint32_t seed)
{
    c.Fill(x0, y0, x1, y1, [=](float x, float y) { return SdRoundBox(x, y, x0, y0, x1, y1, 10); },
           [=](float x, float y) {
               // Fbm stays within 0 to 1, so the mix weight runs from 0.25 to 0.75 and neither end
               // colour shows pure.
               const float n = Fbm(x / 40.0f, y / 40.0f, seed);
               return Mix(Hex(0xf1e2bd), Hex(0xd9c08a), 0.25f + 0.5f * n);
           });
    // The border is a ring 3 pixels wide, centred 2 pixels inside the page, so its outer side ends
    // half a pixel short of the page's edge.
    c.FillColor(x0, y0, x1, y1,
                [=](float x, float y) { return std::fabs(SdRoundBox(x, y, x0 + 2, y0 + 2, x1 - 2, y1 - 2, 9)) - 1.5f; },
                Hex(0x8a6a3a));
}

// r is half the line's width. The rectangle grows by r to make room for the round ends, and min
// and max let the end points come in either order.
void Stroke(Canvas& c, float ax, float ay, float bx, float by, float r = 2.0f)
{
    c.FillColor(std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r,
                [=](float x, float y) { return SdSegment(x, y, ax, ay, bx, by, r); }, kInk);
}
} // namespace

Canvas PaintNotebookPage(int sketch)
{
    Canvas c(320, 240);
    // Each sketch gets its own seed, so the pages differ in grain as well as in drawing.
    PaintParchment(c, 0, 0, 320, 240, 31u + static_cast<std::uint32_t>(sketch));
    if (sketch == 0)
    {
        // A ship: hull, mast and two sails.
        FillPolygon(c, {{70, 160}, {250, 160}, {225, 190}, {95, 190}}, Hex(0x7a4a2a));
        Stroke(c, 160, 60, 160, 160);
        FillPolygon(c, {{164, 66}, {220, 146}, {164, 146}}, Hex(0xfaf3e0));
        FillPolygon(c, {{156, 80}, {110, 146}, {156, 146}}, Hex(0xfaf3e0));
        // Four waves of 40 pixels with gaps of 20: the first runs from x 40 to 80, the last from
        // 220 to 260.
        for (int i = 0; i < 4; ++i)
            Stroke(c, 40.0f + 60.0f * i, 205, 80.0f + 60.0f * i, 200, 1.5f);
    }
    else if (sketch == 1)
    {
        // A bottle with a rolled letter inside.
        c.FillColor(0, 0, 320, 240, [](float x, float y) { return SdRoundBox(x, y, 110, 100, 230, 150, 22); },
                    Hex(0x6fa88a, 0.8f));
        c.FillColor(0, 0, 320, 240, [](float x, float y) { return SdRoundBox(x, y, 228, 114, 262, 136, 4); },
                    Hex(0x6fa88a, 0.8f));
        c.FillColor(0, 0, 320, 240, [](float x, float y) { return SdRoundBox(x, y, 258, 112, 272, 138, 3); },
                    Hex(0x9a6a3a));
        // Painted after the glass, so the letter keeps its full colour instead of taking the green
        // tint.
        c.FillColor(0, 0, 320, 240, [](float x, float y) { return SdRoundBox(x, y, 135, 114, 200, 136, 6); },
                    Hex(0xfaf3e0));
    }
    else
    {
        // A lantern: handle, glass with its flame, base.
        c.FillColor(0, 0, 320, 240, [](float x, float y) { return std::fabs(SdCircle(x, y, 160, 62, 18)) - 2.5f; },
                    kInk);
        c.FillColor(0, 0, 320, 240, [](float x, float y) { return SdRoundBox(x, y, 125, 80, 195, 180, 8); },
                    Hex(0xf6d890, 0.9f));
        c.FillColor(0, 0, 320, 240, [](float x, float y) { return SdEllipse(x, y, 160, 135, 10, 22); },
                    Hex(0xf08a20));
        // This bar covers y 77 to 83 and hides the join where the handle's ring runs into the top
        // of the glass.
        Stroke(c, 125, 80, 195, 80, 3);
        Stroke(c, 115, 184, 205, 184, 4);
    }
    return c;
}

Canvas PaintJournalTag(int look)
{
    Canvas c(128, 64);
    // Any look other than 0 and 2 falls through to the normal red.
    const Rgba cloth = look == 0 ? Hex(0x8a8a8a) : look == 2 ? Hex(0xd8483a) : Hex(0xa83228);
    FillPolygon(c, {{4, 6}, {124, 6}, {108, 32}, {124, 58}, {4, 58}}, cloth);
    StrokePolygon(c, {{4, 6}, {124, 6}, {108, 32}, {124, 58}, {4, 58}}, 2.0f, Shade(cloth, 0.6f));
    return c;
}

Canvas PaintNotebookButton(int look)
{
    Canvas c(64, 64);
    const Rgba cover = look == 4 ? Hex(0x7a7a7a) : look == 1 ? Hex(0x9a6234) : look == 2 ? Hex(0x6a3a1a) : Hex(0x84502a);
    // The pages go first: the cover, set 4 pixels left and 2 up, leaves them showing only along
    // the right and bottom.
    c.FillColor(0, 0, 64, 64, [](float x, float y) { return SdRoundBox(x, y, 12, 6, 54, 58, 5); }, Hex(0xf1e2bd));
    c.FillColor(0, 0, 64, 64, [](float x, float y) { return SdRoundBox(x, y, 8, 4, 50, 56, 5); }, cover);
    c.FillColor(0, 0, 64, 64, [](float x, float y) { return SdRoundBox(x, y, 18, 16, 42, 26, 2); }, Hex(0xf1e2bd));
    for (int i = 0; i < 5; ++i)
        c.FillColor(0, 0, 64, 64, [i](float x, float y) { return SdCircle(x, y, 9, 12.0f + 9.0f * i, 2.5f); },
                    Hex(0xd8c070));
    return c;
}
