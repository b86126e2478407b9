// Hidden objects: eight items of distinct shape and colour, 128 x 128 cells in one texture,
// transparent around each item. Cell order is repeated in Data/main.res.
#include "Pictures.h"

#include <cmath>

namespace {

using Sdf = std::function<float(float, float)>;
// Shapes are written in cell coordinates from 0 to 128. Four columns and two rows of this size
// fill the 512 x 256 canvas exactly.
constexpr float kCell = 128.0f;

// Lit from the upper left: the fill darkens along the light direction.
void Item(Canvas& c, int cell, const Sdf& local, Rgba base, float outline = 2.5f)
{
    // Column and row from the cell number: cell 6 is column 2, row 1, so its corner is at (256,
    // 128).
    float ox = (cell % 4) * kCell, oy = (cell / 4) * kCell;
    Sdf sdf = [=](float x, float y) { return local(x - ox, y - oy); };
    // The dark pass paints the shape grown by the outline width, and the next pass covers its
    // inside, leaving the ring. Fill scans one pixel past its rectangle, so a shape needs about 3
    // pixels of clearance from its cell's edge to keep the outline out of the neighbouring cell.
    c.Fill(ox, oy, ox + kCell - 1, oy + kCell - 1, [=](float x, float y) { return sdf(x, y) - outline; },
           [](float, float) { return Hex(0x1b120a, 0.9f); });
    c.Fill(ox, oy, ox + kCell - 1, oy + kCell - 1, sdf, [=](float x, float y) {
        float lx = (x - ox) / kCell, ly = (y - oy) / kCell;
        // The factor is 1.35 at the cell's upper left corner, 1.0 at its centre and 0.65 at the
        // lower right; height counts for more than width.
        float light = 1.35f - 0.7f * (lx * 0.4f + ly * 0.6f);
        // The rim goes from 0 at the edge to 1 at 6 pixels deep, so the colour loses a quarter of
        // its brightness at the edge.
        float rim = std::clamp(-sdf(x, y) / 6.0f, 0.0f, 1.0f);
        return Shade(base, light * (0.75f + 0.25f * rim));
    });
}

// The centre is given in cell coordinates. The glint is not clipped to the item, so the ellipse
// has to lie inside the painted shape.
void Highlight(Canvas& c, int cell, float cx, float cy, float rx, float ry, float alpha = 0.55f)
{
    float ox = (cell % 4) * kCell + cx, oy = (cell / 4) * kCell + cy;
    c.Fill(ox - rx, oy - ry, ox + rx, oy + ry, [=](float x, float y) { return SdEllipse(x, y, ox, oy, rx, ry); },
           [=](float x, float y) {
               // Falls evenly from 1 at the centre to 0 on the ellipse's edge, so the glint ends
               // without a visible border.
               float k = 1.0f - std::clamp(std::hypot((x - ox) / rx, (y - oy) / ry), 0.0f, 1.0f);
               return Hex(0xffffff, alpha * k);
           });
}

// Joins shapes by taking the smallest distance. Inside an overlap this gives the depth in the
// deepest single part, so Item's rim shading can still darken the seam between parts.
Sdf U(std::initializer_list<Sdf> parts)
{
    // The returned function outlives the initializer list's storage, so the parts are copied into
    // a vector that it owns.
    std::vector<Sdf> v(parts);
    return [v](float x, float y) {
        float d = 1e30f;
        for (const Sdf& s : v)
            d = std::min(d, s(x, y));
        return d;
    };
}

} // namespace

// Within a cell the order matters: Item lays down outline and body, and details and glints go on
// top. All eight cells are taken; a cell 8 would start at y 256, below the canvas.
Canvas PaintObjects()
{
    Canvas c(512, 256);
    // 0 key
    Item(c, 0, U({[](float x, float y) { return std::fabs(SdCircle(x, y, 38, 64, 20)) - 7; },
                  [](float x, float y) { return SdRoundBox(x, y, 56, 59, 116, 69, 3); },
                  [](float x, float y) { return SdRoundBox(x, y, 92, 66, 100, 86, 2); },
                  [](float x, float y) { return SdRoundBox(x, y, 106, 66, 114, 80, 2); }}),
         Hex(0xe0b040));
    Highlight(c, 0, 30, 50, 10, 5);
    // 1 apple
    Item(c, 1, U({[](float x, float y) { return std::min(SdCircle(x, y, 50, 72, 34), SdCircle(x, y, 78, 72, 34)); },
                  [](float x, float y) { return SdSegment(x, y, 64, 44, 70, 22, 3); },
                  [](float x, float y) { return SdEllipse(x, y, 84, 28, 16, 7); }}),
         Hex(0xd43a2a));
    Highlight(c, 1, 44, 58, 12, 16);
    // 2 vase
    Item(c, 2, [](float x, float y) {
        float t = (y - 14.0f) / 100.0f;
        // The profile swells from the neck to a half width of 42 near y 60 and narrows to about 11
        // at the foot. The last term adds 8 above y 26 for the lip, making the top about 26.
        float half = 12.0f + 30.0f * std::sin(std::clamp(t, 0.0f, 1.0f) * 3.14159f * 0.95f + 0.2f) - (t < 0.12f ? -8.0f : 0.0f);
        float body = std::fabs(x - 64.0f) - half;
        // Cuts the profile off at y 14 and 114. The body term measures only sideways, so the
        // outline's thickness varies where the wall slopes.
        return std::max(body, std::max(14.0f - y, y - 114.0f));
    }, Hex(0x3a6fd8));
    Highlight(c, 2, 50, 62, 8, 24);
    // 3 book
    Item(c, 3, U({[](float x, float y) { return SdRoundBox(x, y, 22, 30, 106, 100, 5); }}), Hex(0x2f8a4a));
    {
        // Item and Highlight add the cell's corner themselves; details drawn straight on the
        // canvas must add it here.
        float ox = 3 * kCell, oy = 0;
        c.FillColor(ox, oy, ox + kCell, oy + kCell, [=](float x, float y) { return SdRoundBox(x, y, ox + 26, oy + 92, ox + 104, oy + 104, 2); }, Hex(0xf4ecd8));
        c.FillColor(ox, oy, ox + kCell, oy + kCell, [=](float x, float y) { return SdRoundBox(x, y, ox + 50, oy + 50, ox + 80, oy + 66, 3); }, Hex(0xe0b040));
    }
    // 4 candle
    Item(c, 4, U({[](float x, float y) { return SdRoundBox(x, y, 50, 48, 78, 112, 4); },
                  [](float x, float y) { return SdEllipse(x, y, 64, 114, 34, 8); }}),
         Hex(0xf3ead2));
    {
        float ox = 0, oy = kCell;
        // Glow, flame and core are painted in that order, each over the last. The glow's alpha is
        // 0.35 at its centre and would reach 0 at 28 pixels.
        c.Fill(ox + 40, oy, ox + 90, oy + 60, [=](float x, float y) { return SdEllipse(x, y, ox + 64, oy + 30, 22, 28); },
               [=](float x, float y) { return Hex(0xffb030, 0.35f * (1.0f - std::clamp(std::hypot(x - ox - 64, y - oy - 30) / 28.0f, 0.0f, 1.0f))); });
        c.FillColor(ox + 50, oy + 10, ox + 80, oy + 50, [=](float x, float y) { return SdEllipse(x, y, ox + 64, oy + 34, 7, 14); }, Hex(0xffc640));
        c.FillColor(ox + 50, oy + 10, ox + 80, oy + 50, [=](float x, float y) { return SdEllipse(x, y, ox + 64, oy + 38, 3, 7); }, Hex(0xfff6d0));
    }
    // 5 bottle of green glass
    Item(c, 5, U({[](float x, float y) { return SdRoundBox(x, y, 40, 52, 88, 116, 12); },
                  [](float x, float y) { return SdRoundBox(x, y, 56, 14, 72, 60, 4); }}),
         Hex(0x2fa070, 1.0f));
    Highlight(c, 5, 52, 80, 5, 22, 0.5f);
    {
        float ox = kCell, oy = kCell;
        c.FillColor(ox, oy, ox + kCell, oy + kCell, [=](float x, float y) { return SdRoundBox(x, y, ox + 54, oy + 8, ox + 74, oy + 20, 3); }, Hex(0x9a6a3a));
    }
    // 6 gem
    Item(c, 6, [](float x, float y) {
        return SdPolygon(x, y, {{34, 44}, {50, 24}, {78, 24}, {94, 44}, {64, 108}});
    }, Hex(0x9a3ad8));
    {
        float ox = 2 * kCell, oy = kCell;
        StrokePolygon(c, {{ox + 34, oy + 44}, {ox + 94, oy + 44}}, 1.5f, Hex(0xe8c8ff, 0.8f));
        // StrokePolygon closes its path, so these three points draw a thin triangle, including the
        // side from the tip back to the top. The next call mirrors it about x 64.
        StrokePolygon(c, {{ox + 50, oy + 24}, {ox + 58, oy + 44}, {ox + 64, oy + 108}}, 1.5f, Hex(0xe8c8ff, 0.6f));
        StrokePolygon(c, {{ox + 78, oy + 24}, {ox + 70, oy + 44}, {ox + 64, oy + 108}}, 1.5f, Hex(0xe8c8ff, 0.6f));
    }
    Highlight(c, 6, 52, 34, 8, 5, 0.8f);
    // 7 mushroom
    Item(c, 7, U({[](float x, float y) { return std::max(SdEllipse(x, y, 64, 60, 48, 36), y - 64.0f); },
                  [](float x, float y) { return SdRoundBox(x, y, 50, 58, 78, 112, 10); }}),
         Hex(0xd8342a));
    {
        float ox = 3 * kCell, oy = kCell;
        // The item was filled red as a whole; this repaints the stem, 2 pixels in from its sides
        // and just below the cap's flat edge at y 64.
        c.FillColor(ox, oy, ox + kCell, oy + kCell, [=](float x, float y) { return SdRoundBox(x, y, ox + 52, oy + 66, ox + 76, oy + 110, 9); }, Hex(0xf0e6d0));
        for (Pt p : {Pt{44, 42}, Pt{66, 34}, Pt{88, 46}, Pt{56, 54}, Pt{78, 56}})
            c.FillColor(ox + p.x - 7, oy + p.y - 7, ox + p.x + 7, oy + p.y + 7, [=](float x, float y) { return SdCircle(x, y, ox + p.x, oy + p.y, 5.5f); }, Hex(0xfdf8ee));
    }
    return c;
}
