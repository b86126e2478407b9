// The level map of the hidden-object screen: its parchment panel with the harbour's coast,
// the ten looks of a game's marker, the page arrows, the warehouse frame with its inside and
// close button, and the popup's parts with the games' small pictures.
#include "Pictures.h"

#include <cmath>

namespace {

// Two layers of noise make the paper: broad blotches choose the mix of the two browns, and a finer
// grain on seed + 1 varies the brightness. The colour is computed from the canvas position and the
// seed, so neighbouring shapes painted with the same seed join without a seam.
Rgba Parchment(float x, float y, std::uint32_t seed)
{
    const float n = Fbm(x / 40.0f, y / 40.0f, seed, 4);
    return Shade(Mix(Hex(0xe8d6a8), Hex(0xc9ae78), n), 0.92f + 0.12f * Fbm(x / 7.0f, y / 7.0f, seed + 1, 2));
}

// A round marker centred in a 96 x 96 cell at (ox, 0).
void Marker(Canvas& c, float ox, Rgba fill, Rgba ring, bool hover, bool star, bool hint, float alpha)
{
    const float cx = ox + 48.0f, cy = 48.0f;
    // The glow goes down first so that the disc covers its middle and a band of it about 12 pixels
    // wide shows around the marker (radius 46 against 34).
    if (hint)
        c.FillColor(ox, 0, ox + 96, 96, [=](float x, float y) { return SdCircle(x, y, cx, cy, 46.0f); },
                    Hex(0xffc040, 0.35f * alpha));
    c.Fill(ox, 0, ox + 96, 96, [=](float x, float y) { return SdCircle(x, y, cx, cy, 34.0f); },
           [=](float x, float y) {
               // The disc runs from y = 14 to 82, so the factor falls from 1.1 at the top to 0.75
               // at the bottom, and hovering lifts the whole range by 0.15.
               const Rgba base = Shade(fill, 1.1f - 0.35f * (y - 14.0f) / 68.0f + (hover ? 0.15f : 0.0f));
               (void)x;
               // The opacity comes from the parameter and not from the shaded fill, so a faded
               // marker fades its disc, ring and symbol together.
               return Rgba{base.r, base.g, base.b, alpha};
           });
    // Taking the absolute distance turns the disc into an outline centred on its edge: subtracting
    // 2 gives a band 4 pixels wide, subtracting 3 a hovered one of 6.
    c.FillColor(ox, 0, ox + 96, 96, [=](float x, float y) { return std::fabs(SdCircle(x, y, cx, cy, 34.0f)) - (hover ? 3.0f : 2.0f); },
                Rgba{ring.r, ring.g, ring.b, alpha});
    if (star) {
        std::vector<Pt> points;
        for (int i = 0; i < 10; ++i) {
            // Ten corners 36 degrees apart, beginning straight up because y grows downward; even
            // ones are the tips at radius 20, odd ones the notches at 8.5.
            const float a = -1.5707963f + i * 3.1415927f / 5.0f;
            const float r = i % 2 == 0 ? 20.0f : 8.5f;
            points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        FillPolygon(c, points, Rgba{1.0f, 0.93f, 0.55f, alpha});
    } else {
        c.FillColor(ox, 0, ox + 96, 96, [=](float x, float y) { return SdCircle(x, y, cx, cy, 9.0f); },
                    Rgba{ring.r, ring.g, ring.b, alpha});
    }
}

// A right-pointing arrow in a 64 x 64 cell at (ox, 0), mirrored for the left one.
void Arrow(Canvas& c, float ox, bool left, Rgba col)
{
    // Mirrors within the 64-pixel cell: the tip at x = 58 lands at ox + 58 for the right arrow and
    // ox + 6 for the left. The y values need no change, as the shape is symmetric about y = 32.
    auto px = [=](float x) { return left ? ox + 64.0f - x : ox + x; };
    const std::vector<Pt> shape = {{px(8), 24}, {px(34), 24}, {px(34), 10}, {px(58), 32},
                                   {px(34), 54}, {px(34), 40}, {px(8), 40}};
    FillPolygon(c, shape, col);
    StrokePolygon(c, shape, 2.0f, Shade(col, 0.5f));
}

} // namespace

Canvas PaintLevelsPanel()
{
    Canvas c(800, 560);
    c.Fill(0, 0, 800, 560, [](float x, float y) { return SdRoundBox(x, y, 4, 4, 796, 556, 18); },
           [](float x, float y) { return Parchment(x, y, 811u); });
    // The sea along the bottom right and the quay's edge.
    c.Fill(0, 0, 800, 560, [](float x, float y) {
        const float coast = 330.0f + 60.0f * std::sin(x / 110.0f) + 25.0f * Fbm(x / 60.0f, 3.0f, 812u, 3);
        // The larger of two distances keeps the overlap: a pixel is sea when it lies below the
        // coast and also inside the inset frame.
        return std::max(coast - y, SdRoundBox(x, y, 12, 12, 788, 548, 14));
    }, [](float x, float y) {
        return Mix(Hex(0x7fb0b8, 0.75f), Hex(0x4d7f96, 0.85f), Fbm(x / 50.0f, y / 30.0f, 813u, 3));
    });
    // Dotted paths between the places.
    for (int i = 0; i < 24; ++i) {
        // Dividing by 23, not 24, makes the last dot land on t = 1: the arc starts at (230, 300),
        // rises to y = 220 halfway and ends at (710, 300).
        const float t = i / 23.0f;
        const float x = 230.0f + t * 480.0f, y = 300.0f - 80.0f * std::sin(t * 3.1415927f);
        c.FillColor(x - 4, y - 4, x + 4, y + 4, [=](float px, float py) { return SdCircle(px, py, x, y, 2.6f); },
                    Hex(0x6a4a2a, 0.8f));
    }
    // The wooden border.
    c.FillColor(0, 0, 800, 560, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 4, 4, 796, 556, 18)) - 5.0f; },
                Hex(0x7a4f2a));
    c.FillColor(0, 0, 800, 560, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 12, 12, 788, 548, 12)) - 1.2f; },
                Hex(0xc0902e));
    return c;
}

Canvas PaintLevelsNodes()
{
    // 0 locked, 1-2 open, 3-4 running, 5-6 hint, 7-8 running with a hint, 9 ignored.
    Canvas c(960, 96);
    const Rgba stone = Hex(0x8a8580), sea = Hex(0x3f8fa6), gold = Hex(0xd9a52e), ring = Hex(0xf4e3b0);
    Marker(c, 0, stone, Hex(0x4a4642), false, false, false, 1.0f);
    c.FillColor(0, 0, 96, 96, [](float x, float y) { return SdRoundBox(x, y, 38, 46, 58, 62, 3); }, Hex(0x3a3632));
    // A full ring serves as the shackle; its lower part merges with the body, which has the same
    // colour.
    c.FillColor(0, 0, 96, 96, [](float x, float y) { return std::fabs(SdCircle(x, y, 48, 44, 7)) - 2.0f; }, Hex(0x3a3632));
    for (int look = 0; look < 8; ++look) {
        const bool hover = look % 2 == 1;
        // Looks 0 to 7 fill cells 1 to 8, so look 6 is cell 7: gold with a star and a glow, not
        // hovered. The order must stay in step with the cell list above.
        const bool running = look == 2 || look == 3 || look == 6 || look == 7;
        const bool hint = look >= 4;
        Marker(c, 96.0f * (look + 1), running ? gold : sea, ring, hover, running, hint, 1.0f);
    }
    Marker(c, 864, stone, Hex(0x6a6662), false, false, false, 0.45f);
    return c;
}

Canvas PaintLevelsArrows()
{
    Canvas c(384, 64);
    const Rgba looks[3] = {Hex(0x8a8580), Hex(0xc98a3a), Hex(0xf0b050)};
    for (int side = 0; side < 2; ++side)
        for (int look = 0; look < 3; ++look)
            Arrow(c, 64.0f * (side * 3 + look), side == 1, looks[look]);
    return c;
}

Canvas PaintLevelsWarehouse()
{
    // The rows are stacked: building looks at y = 0 to 95, the inside at 96 to 319, the close
    // buttons at 320 to 351.
    Canvas c(384, 352);
    // Three looks of the warehouse: locked, open, hovered.
    for (int look = 0; look < 3; ++look) {
        const float ox = 128.0f * look;
        const float k = look == 0 ? 0.6f : (look == 2 ? 1.2f : 1.0f);
        c.Fill(ox, 0, ox + 128, 96, [=](float x, float y) { return SdRoundBox(x, y, ox + 14, 34, ox + 114, 90, 4); },
               [=](float x, float y) { return Shade(Mix(Hex(0x9a5a32), Hex(0x5e341c), (y - 34.0f) / 56.0f), k * (0.9f + 0.2f * Fbm(x / 6.0f, y / 20.0f, 821u, 2))); });
        // The roof overhangs the wall by 6 pixels on each side and reaches 4 below its top edge at
        // y = 34, so no gap shows between them.
        FillPolygon(c, {{ox + 8, 38}, {ox + 64, 8}, {ox + 120, 38}}, Shade(Hex(0x6a3a22), k));
        c.FillColor(ox, 0, ox + 128, 96, [=](float x, float y) { return SdRoundBox(x, y, ox + 50, 56, ox + 78, 90, 2); },
                    Shade(Hex(0x3a2214), k));
    }
    // The inside of the open warehouse, behind its two games.
    c.Fill(0, 96, 384, 320, [](float x, float y) { return SdRoundBox(x, y, 2, 98, 382, 318, 14); },
           [](float x, float y) { return Shade(Parchment(x, y, 822u), 0.8f); });
    c.FillColor(0, 96, 384, 320, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 2, 98, 382, 318, 14)) - 3.0f; },
                Hex(0x5e341c));
    // The close button and its hovered look.
    for (int look = 0; look < 2; ++look) {
        const float ox = 32.0f * look;
        c.FillColor(ox, 320, ox + 32, 352, [=](float x, float y) { return SdCircle(x, y, ox + 16, 336, 14); },
                    look ? Hex(0xd04a30) : Hex(0x9a3422));
        c.FillColor(ox, 320, ox + 32, 352, [=](float x, float y) {
            return std::min(SdSegment(x, y, ox + 10, 330, ox + 22, 342, 1.8f), SdSegment(x, y, ox + 22, 330, ox + 10, 342, 1.8f));
        }, Hex(0xfff0d0));
    }
    return c;
}

Canvas PaintLevelsPopup()
{
    Canvas c(256, 208);
    // Top (32), middle (16, stretched), bottom (32) of the popup.
    c.Fill(0, 0, 256, 32, [](float x, float y) { return SdRoundBox(x, y, 1, 1, 255, 64, 12); },
           [](float x, float y) { return Parchment(x, y, 831u); });
    // The box reaches down to y = 64 but painting stops at 32, so this strip gets the rounded
    // upper corners and straight sides that run on into the middle.
    c.FillColor(0, 0, 256, 32, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 1, 1, 255, 64, 12)) - 1.5f; }, Hex(0x7a4f2a));
    // The shape tests x alone, so stretching the strip downward leaves its edges straight.
    c.Fill(0, 32, 256, 48, [](float x, float) { return std::max(1.0f - x, x - 255.0f); },
           [](float x, float y) { return Parchment(x, y, 831u); });
    c.FillColor(0, 32, 256, 48, [](float x, float) { return std::min(std::fabs(x - 1.5f), std::fabs(x - 254.5f)) - 1.5f; }, Hex(0x7a4f2a));
    c.Fill(0, 48, 256, 80, [](float x, float y) { return SdRoundBox(x, y, 1, 16, 255, 79, 12); },
           [](float x, float y) { return Parchment(x, y, 831u); });
    c.FillColor(0, 48, 256, 80, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 1, 16, 255, 79, 12)) - 1.5f; }, Hex(0x7a4f2a));
    // The games' pictures: pier, crate (differences), beach (magnifier), chest (staged).
    const Rgba sky = Hex(0x9cc8dc), sea = Hex(0x3f7f9a), wood = Hex(0x8a5a32), sand = Hex(0xe0c890);
    struct Cell { float x, y; };
    // Each picture is 96 x 64, two to a row, and the second row ends at y = 208, the canvas
    // height.
    const Cell cells[4] = {{0, 80}, {96, 80}, {0, 144}, {96, 144}};
    for (int i = 0; i < 4; ++i) {
        const float ox = cells[i].x, oy = cells[i].y;
        c.Fill(ox, oy, ox + 96, oy + 64, [=](float x, float y) { return SdRoundBox(x, y, ox + 2, oy + 2, ox + 94, oy + 62, 5); },
               [=](float, float y) { return y < oy + 30 ? sky : (i == 2 ? sand : sea); });
        if (i == 0)
            c.FillColor(ox, oy, ox + 96, oy + 64, [=](float x, float y) { return SdRoundBox(x, y, ox + 10, oy + 32, ox + 86, oy + 40, 1); }, wood);
        else if (i == 1)
            c.FillColor(ox, oy, ox + 96, oy + 64, [=](float x, float y) { return SdRoundBox(x, y, ox + 30, oy + 22, ox + 66, oy + 54, 2); }, wood);
        else if (i == 2)
            c.FillColor(ox, oy, ox + 96, oy + 64, [=](float x, float y) { return std::fabs(SdCircle(x, y, ox + 44, oy + 30, 12)) - 2.5f; }, Hex(0x4a3a2a));
        else
            c.FillColor(ox, oy, ox + 96, oy + 64, [=](float x, float y) { return SdRoundBox(x, y, ox + 24, oy + 26, ox + 72, oy + 54, 6); }, Hex(0x6a3a22));
        c.FillColor(ox, oy, ox + 96, oy + 64, [=](float x, float y) { return std::fabs(SdRoundBox(x, y, ox + 2, oy + 2, ox + 94, oy + 62, 5)) - 1.2f; }, Hex(0x5e341c));
    }
    return c;
}
