// The cursor set: 16 cells of 64 x 64 in one texture. Cell order and hot spots are repeated
// in Data/main.res; keep both in step.
#include "Pictures.h"
#include "TextPaint.h"

#include <cmath>

namespace {

using Sdf = std::function<float(float, float)>;

constexpr float kCell = 64.0f;

// Paints one cursor shape in cell (col, row): a dark outline, then a lit fill.
void Shape(Canvas& c, int cell, const Sdf& local, Rgba fill, float outline = 2.0f)
{
    // Cells run left to right, four to a row: cell 9 is column 1, row 2, with its corner at (64,
    // 128).
    float ox = (cell % 4) * kCell, oy = (cell / 4) * kCell;
    // Shapes are described within a cell of their own, from 0 to 63; this moves them to their
    // place in the texture.
    Sdf sdf = [=](float x, float y) { return local(x - ox, y - oy); };
    // Taking the outline off the distance grows the shape by that much. The dark copy goes first
    // and the fill leaves its rim showing. The box ends at the cell's last pixel, which keeps the
    // outline out of the neighbouring cursor.
    c.Fill(ox, oy, ox + kCell - 1, oy + kCell - 1, [=](float x, float y) { return sdf(x, y) - outline; },
           [](float, float) { return Hex(0x1a1208, 0.95f); });
    c.Fill(ox, oy, ox + kCell - 1, oy + kCell - 1, sdf, [=](float, float y) {
        // Shading follows the height within the cell, not within the shape, so low shapes start
        // out darker.
        float t = (y - oy) / kCell;
        return Mix(Shade(fill, 1.25f), Shade(fill, 0.8f), t);
    });
}

Sdf Union(std::initializer_list<Sdf> parts)
{
    // An initializer list doesn't keep its elements alive after the call, so they are copied into
    // a vector that the returned function owns.
    std::vector<Sdf> v(parts);
    return [v](float x, float y) {
        float d = 1e30f;
        for (const Sdf& s : v)
            d = std::min(d, s(x, y));
        return d;
    };
}

Sdf Poly(std::vector<Pt> pts)
{
    return [pts](float x, float y) { return SdPolygon(x, y, pts); };
}

// The tip is at (4, 4), and so it is in every cursor built on this shape.
Sdf Arrow()
{
    return Poly({{4, 4}, {4, 46}, {15, 36}, {23, 54}, {31, 50}, {23, 33}, {38, 33}});
}

// The first part is the stretched finger, whose tip reaches y 4 at x 24. The others are the palm,
// two folded fingers and the thumb. They overlap, so the outline runs round the whole hand and not
// round each part.
Sdf PointingHand()
{
    return Union({[](float x, float y) { return SdSegment(x, y, 24, 10, 24, 32, 6); },
                  [](float x, float y) { return SdRoundBox(x, y, 17, 28, 48, 58, 8); },
                  [](float x, float y) { return SdSegment(x, y, 35, 30, 35, 36, 5.5f); },
                  [](float x, float y) { return SdSegment(x, y, 43, 32, 43, 38, 5); },
                  [](float x, float y) { return SdSegment(x, y, 12, 38, 19, 46, 5); }});
}

Sdf OpenHand()
{
    return Union({[](float x, float y) { return SdRoundBox(x, y, 16, 28, 46, 58, 9); },
                  [](float x, float y) { return SdSegment(x, y, 20, 12, 21, 32, 4.5f); },
                  [](float x, float y) { return SdSegment(x, y, 29, 9, 29, 32, 4.5f); },
                  [](float x, float y) { return SdSegment(x, y, 38, 11, 37, 32, 4.5f); },
                  [](float x, float y) { return SdSegment(x, y, 46, 14, 43, 34, 4); },
                  [](float x, float y) { return SdSegment(x, y, 8, 30, 18, 42, 4.5f); }});
}

// The rim is a ring between radii 11.5 and 18.5 with an open middle, which Lens tints.
Sdf Magnifier()
{
    return Union({[](float x, float y) { return std::fabs(SdCircle(x, y, 24, 24, 15)) - 3.5f; },
                  [](float x, float y) { return SdSegment(x, y, 36, 36, 52, 52, 5); }});
}

// Call it after Shape for the same cell: the glass is translucent and slightly larger than the
// opening, so it has to lie on top of the rim.
void Lens(Canvas& c, int cell)
{
    float ox = (cell % 4) * kCell, oy = (cell / 4) * kCell;
    c.FillColor(ox, oy, ox + 48, oy + 48, [=](float x, float y) { return SdCircle(x, y, ox + 24, oy + 24, 12); }, Hex(0xbfe6ff, 0.35f));
}

} // namespace

Canvas PaintCursors()
{
    Canvas c(256, 256);
    Shape(c, 0, Arrow(), Hex(0xe9b949));                                                 // default
    Shape(c, 1, Arrow(), Hex(0xe8f0ff));                                                 // custom
    Shape(c, 2, Union({Arrow(), [](float x, float y) { return SdSegment(x, y, 30, 58, 56, 58, 2); }}), Hex(0xd0d4dc));
    Shape(c, 3, PointingHand(), Hex(0xf3d2b0));                                          // link
    // The four arms cross the ring and stop short of the centre, leaving a gap around the dot.
    Shape(c, 4, Union({[](float x, float y) { return std::fabs(SdCircle(x, y, 32, 32, 18)) - 1.8f; },
                       [](float x, float y) { return SdSegment(x, y, 32, 7, 32, 22, 1.8f); },
                       [](float x, float y) { return SdSegment(x, y, 32, 42, 32, 57, 1.8f); },
                       [](float x, float y) { return SdSegment(x, y, 7, 32, 22, 32, 1.8f); },
                       [](float x, float y) { return SdSegment(x, y, 42, 32, 57, 32, 1.8f); },
                       [](float x, float y) { return SdCircle(x, y, 32, 32, 2.5f); }}),
          Hex(0xff5a4a));                                                                // shot
    // The arrow points right. Cell 15 holds its mirror image, each x replaced by 64 - x, so a
    // change here needs the same change there.
    Shape(c, 5, Poly({{8, 24}, {32, 24}, {32, 10}, {58, 32}, {32, 54}, {32, 40}, {8, 40}}), Hex(0x6ad46a)); // transition
    Shape(c, 6, OpenHand(), Hex(0xf3d2b0));                                              // hand
    Shape(c, 7, Magnifier(), Hex(0xc89a4a));                                             // lupa
    Lens(c, 7);
    Shape(c, 8, PointingHand(), Hex(0xf2c14e));                                          // hand-finger
    Shape(c, 9, Union({Magnifier(), [](float x, float y) { return SdSegment(x, y, 17, 24, 31, 24, 2.2f); },
                       [](float x, float y) { return SdSegment(x, y, 24, 17, 24, 31, 2.2f); }}),
          Hex(0xc89a4a));                                                                // lupa-shest
    // The glass also covers the plus sign and tints it.
    Lens(c, 9);
    Shape(c, 10, Union({Arrow(), [](float x, float y) { return SdCircle(x, y, 46, 48, 9); }}), Hex(0x9ad0f0)); // arrow-shest
    Shape(c, 11, Union({[](float x, float y) { return SdEllipse(x, y, 32, 26, 26, 18); },
                        Poly({{16, 38}, {12, 58}, {30, 42}})}),
          Hex(0xffffff));                                                                // 01 talk
    // The larger of two distances is the overlap of the shapes. These circles of radius 30,
    // centred at y 52 and 12, share an almond from y 22 to 42, about 45 px wide.
    Shape(c, 12, Union({[](float x, float y) { return std::max(SdCircle(x, y, 32, 52, 30), SdCircle(x, y, 32, 12, 30)); }}),
          Hex(0xf8f8f0));                                                                // 02 look
    {
        // The corner of cell 12, in column 0 and row 3. Iris and pupil follow Shape to lie on the
        // white; the iris radius of 9 fits the eye's half height of 10.
        float ox = 0, oy = 3 * kCell;
        c.FillColor(ox, oy, ox + 63, oy + 63, [=](float x, float y) { return SdCircle(x, y, ox + 32, oy + 32, 9); }, Hex(0x3a7bd5));
        c.FillColor(ox, oy, ox + 63, oy + 63, [=](float x, float y) { return SdCircle(x, y, ox + 32, oy + 32, 4); }, Hex(0x101010));
    }
    Shape(c, 13, [](float x, float y) {
        float dx = x - 32, dy = y - 32, a = std::atan2(dy, dx);
        // The cosine gives eight teeth per turn, and tanh flattens its waves into nearly square
        // steps between 0 and 1. The rim thus switches between radius 17 and 23.
        float teeth = 0.5f + 0.5f * std::tanh(4.0f * std::cos(8.0f * a));
        float outer = std::hypot(dx, dy) - (17.0f + 6.0f * teeth);
        // The negated distance cuts a hole of radius 7 out of the wheel.
        return std::max(outer, -(std::hypot(dx, dy) - 7.0f));
    }, Hex(0xa0a8b8));                                                                   // 03 use
    Shape(c, 14, Arrow(), Hex(0xe9b949));                                                // arrow_question
    // Drawn after the arrow, with its position counted from the corner of cell 14, column 2 and
    // row 3.
    PaintText(c, kFontDir + "DejaVuSans-Bold.ttf", 30, "?", 2 * kCell + 48, 3 * kCell + 56, Hex(0x3a7bd5), Hex(0x101010), 2);
    Shape(c, 15, Poly({{56, 24}, {32, 24}, {32, 10}, {6, 32}, {32, 54}, {32, 40}, {56, 40}}), Hex(0xe07a4a)); // 05 back
    return c;
}
