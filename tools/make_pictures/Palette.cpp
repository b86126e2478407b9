// The painter's palette of the hidden-object screen (Data/Scripts/Game/Palette/palette.xml):
// one texture, its cells repeated in Data/main.res. A wooden palette with its thumb hole
// (540 x 400) for the big mode, a small board (160 x 72) for the HUD, the brush bare and dipped
// red or blue and the two paints (red, blue), each 112 x 112, and small ones of 40 x 40 for the
// board.
#include "Pictures.h"

#include <algorithm>
#include <cmath>

namespace {

const Rgba kWood = Hex(0xb07a44);
const Rgba kRed = Hex(0xd04848);
const Rgba kBlue = Hex(0x4870d0);

// The wood's grain: light bands along x, darker towards the rim.
Rgba Grain(float x, float y, float rim)
{
    const float band = 0.5f + 0.5f * std::sin(x * 0.05f + 3.0f * std::sin(y * 0.02f));
    return Shade(kWood, (0.88f + 0.14f * band) * (0.8f + 0.2f * std::clamp(rim, 0.0f, 1.0f)));
}

// The big palette: a rounded board, a bite out of its left side, a thumb hole near it.
void BigBoard(Canvas& c, float ox, float oy)
{
    const auto board = [=](float x, float y) {
        const float body = SdEllipse(x, y, ox + 280, oy + 205, 252, 178);
        const float bite = -SdCircle(x, y, ox + 30, oy + 300, 70);
        const float hole = -SdEllipse(x, y, ox + 120, oy + 270, 26, 20);
        return std::max({body, bite, hole});
    };
    c.Fill(ox, oy, ox + 540, oy + 400, [=](float x, float y) { return board(x, y) - 3.0f; },
           [](float, float) { return Hex(0x4a2e14, 0.95f); });
    c.Fill(ox, oy, ox + 540, oy + 400, board, [=](float x, float y) { return Grain(x - ox, y - oy, -board(x, y) / 12.0f); });
    // Dabs of old paint on the wood.
    const struct { float x, y, r; std::uint32_t colour; } dabs[] = {
        {430, 330, 16, 0xe0c040}, {470, 250, 12, 0x40a048}, {340, 340, 14, 0xf0ece0}};
    for (const auto& d : dabs)
        c.FillColor(ox + d.x - d.r, oy + d.y - d.r, ox + d.x + d.r, oy + d.y + d.r,
                    [=](float x, float y) { return SdEllipse(x, y, ox + d.x, oy + d.y, d.r, d.r * 0.8f); }, Hex(d.colour, 0.85f));
}

// The small board of the HUD.
void SmallBoard(Canvas& c, float ox, float oy)
{
    const auto board = [=](float x, float y) { return SdRoundBox(x, y, ox + 2, oy + 2, ox + 158, oy + 70, 30); };
    c.Fill(ox, oy, ox + 160, oy + 72, [=](float x, float y) { return board(x, y) - 2.0f; },
           [](float, float) { return Hex(0x4a2e14, 0.95f); });
    c.Fill(ox, oy, ox + 160, oy + 72, board, [=](float x, float y) { return Grain(x - ox, y - oy, -board(x, y) / 8.0f); });
}

// A brush standing upright in a cell of `size`, its tuft bare or in a paint.
void Brush(Canvas& c, float ox, float oy, float size, const Rgba* paint)
{
    const float s = size / 112.0f;
    const float cx = ox + size / 2.0f;
    const auto handle = [=](float x, float y) { return SdSegment(x, y, cx, oy + 46 * s, cx, oy + 104 * s, 6 * s); };
    c.FillColor(ox, oy, ox + size, oy + size, [=](float x, float y) { return handle(x, y) - 1.5f * s; }, Hex(0x2a1808));
    c.Fill(ox, oy, ox + size, oy + size, handle, [=](float x, float) { return Shade(Hex(0x8a4a22), 1.2f - 0.02f * (x - cx) / s); });
    c.FillColor(ox, oy, ox + size, oy + size, [=](float x, float y) { return SdRoundBox(x, y, cx - 9 * s, oy + 34 * s, cx + 9 * s, oy + 48 * s, 2 * s); },
                Hex(0xb8bcc4));
    const Rgba tuft = paint ? *paint : Hex(0xe8dcc0);
    const auto tip = [=](float x, float y) { return SdEllipse(x, y, cx, oy + 22 * s, 11 * s, 17 * s); };
    c.FillColor(ox, oy, ox + size, oy + size, [=](float x, float y) { return tip(x, y) - 1.5f * s; }, Shade(tuft, 0.55f));
    c.Fill(ox, oy, ox + size, oy + size, tip, [=](float x, float) { return Shade(tuft, 1.15f - 0.25f * (x - cx + 11 * s) / (22 * s)); });
}

// A blob of paint in a cell of `size`, lit from the upper left.
void PaintBlob(Canvas& c, float ox, float oy, float size, Rgba colour)
{
    const float s = size / 112.0f;
    const float cx = ox + size / 2.0f, cy = oy + size / 2.0f;
    const auto blob = [=](float x, float y) {
        const float a = std::atan2(y - cy, x - cx);
        return SdCircle(x, y, cx, cy, (38.0f + 4.0f * std::sin(5.0f * a)) * s);
    };
    c.FillColor(ox, oy, ox + size, oy + size, [=](float x, float y) { return blob(x, y) - 2.0f * s; }, Shade(colour, 0.5f));
    c.Fill(ox, oy, ox + size, oy + size, blob, [=](float x, float y) {
        return Shade(colour, 1.2f - 0.35f * ((x - ox) + (y - oy)) / (2.0f * size));
    });
    c.FillColor(ox, oy, ox + size, oy + size, [=](float x, float y) { return SdEllipse(x, y, cx - 12 * s, cy - 14 * s, 10 * s, 6 * s); },
                Hex(0xffffff, 0.45f));
}

} // namespace

Canvas PaintPalette()
{
    Canvas c(1024, 512);
    BigBoard(c, 0, 0);
    SmallBoard(c, 560, 0);
    Brush(c, 560, 80, 112, nullptr);
    Brush(c, 680, 80, 112, &kRed);
    Brush(c, 800, 80, 112, &kBlue);
    PaintBlob(c, 560, 200, 112, kRed);
    PaintBlob(c, 680, 200, 112, kBlue);
    Brush(c, 800, 200, 40, nullptr);
    PaintBlob(c, 850, 200, 40, kRed);
    PaintBlob(c, 900, 200, 40, kBlue);
    return c;
}
