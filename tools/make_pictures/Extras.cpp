// The bonus extras' pictures: two wallpapers, two concept-art sheets, the locked picture,
// the thumbnails of the bonus chapter, the replays, the mosaic and the cut-scene, and the
// small pictures of the notice that an element opened.
#include "Pictures.h"
#include "TextPaint.h"

#include <cmath>
#include <string>

namespace
{
// Blends from the top colour at row 0 to the horizon colour at horizonY; the rows below keep the
// horizon colour. It overwrites each pixel of the canvas, so it has to run before anything else is
// painted.
void PaintSky(Canvas& c, Rgba top, Rgba horizon, float horizonY)
{
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
        {
            const float t = std::min(1.0f, static_cast<float>(y) / horizonY);
            c.At(x, y) = Mix(top, horizon, t);
        }
}

// Overwrites the rows from horizonY down, hiding what was painted there: the first wallpaper's sun
// reaches down to 316 and loses its part below 300. horizonY is also the first row written, so it
// must not be negative.
void PaintSea(Canvas& c, float horizonY, Rgba near, Rgba far, std::uint32_t seed)
{
    for (int y = static_cast<int>(horizonY); y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
        {
            // 0 at the horizon (far colour) and nearly 1 at the bottom (near colour): with the
            // horizon at 300 of 480 rows, row 390 gives 0.5.
            const float t = (y - horizonY) / (c.Height() - horizonY);
            // The noise changes six times faster down the picture than across it, which stretches
            // its patches into flat streaks.
            const float wave = Fbm(x * 0.02f, y * 0.12f, seed, 3);
            c.At(x, y) = Shade(Mix(far, near, t), 0.85f + 0.3f * wave);
        }
}

// The y of the foot is base, and rows count downwards, so the higher parts subtract from it. With
// base 330 and height 180 the tower ends at 150, the lantern room spans 124 to 150 and the lamp's
// centre is at 136.
void PaintLighthouse(Canvas& c, float x, float base, float height, Rgba body, Rgba stripe)
{
    const std::vector<Pt> tower = {{x - 18, base}, {x + 18, base}, {x + 11, base - height}, {x - 11, base - height}};
    FillPolygon(c, tower, body);
    for (int band = 1; band < 4; ++band)
    {
        const float y = base - height * band / 4.0f;
        c.FillColor(x - 20, y - 8, x + 20, y + 8, [=](float px, float py) { return SdRoundBox(px, py, x - 18, y - 6, x + 18, y + 6, 1); },
                    stripe);
    }
    c.FillColor(x - 16, base - height - 30, x + 16, base - height,
                [=](float px, float py) { return SdRoundBox(px, py, x - 14, base - height - 26, x + 14, base - height, 3); },
                Hex(0x3a3028));
    // The lamp comes after the lantern room, whose dark box would cover it otherwise.
    c.FillColor(x - 60, base - height - 60, x + 60, base - height + 30,
                [=](float px, float py) { return SdCircle(px, py, x, base - height - 14, 10); }, Hex(0xfff4b0));
}

void PaintLabel(Canvas& c, const std::string& text, float y, int size)
{
    PaintText(c, kFontDir + "DejaVuSerif-Bold.ttf", size, text, c.Width() / 2.0f, y, Hex(0xf6e7c1), Hex(0x2a1c10), 3);
}

Canvas Thumb(Rgba top, Rgba bottom, const std::string& label)
{
    Canvas c(256, 192);
    PaintSky(c, top, bottom, 192.0f);
    // Taking fabs of the distance and subtracting 3 turns the box into an outline 3 pixels to
    // either side of its edge: the left bar runs from x = 1 to 7.
    c.FillColor(0, 0, 256, 192, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 4, 4, 252, 188, 8)) - 3.0f; },
                Hex(0x6a4a2a));
    PaintLabel(c, label, 110, 26);
    return c;
}
}

// 0 paints the dusk view and any other number the night view. Both go from back to front: sky, sun
// or moon, sea, lighthouse.
Canvas PaintExtraWallpaper(int n)
{
    Canvas c(640, 480);
    if (n == 0)
    {
        PaintSky(c, Hex(0x2a4a8a), Hex(0xf0a860), 300);
        c.FillColor(0, 0, 640, 480, [](float x, float y) { return SdCircle(x, y, 470, 270, 46); }, Hex(0xffd890));
        PaintSea(c, 300, Hex(0x1a3050), Hex(0x8a6a70), 11);
        PaintLighthouse(c, 150, 330, 180, Hex(0xe8e0d0), Hex(0xb03828));
    }
    else
    {
        PaintSky(c, Hex(0x080c24), Hex(0x34407a), 320);
        for (int i = 0; i < 60; ++i)
        {
            // The position depends on the star's index and fixed numbers alone, with 1 and 2
            // telling x from y. The factor 280 is kept below the horizon row 320, where the sea is
            // painted later.
            const float x = Hash2(i, 1, 5) * 640.0f, y = Hash2(i, 2, 5) * 280.0f;
            c.FillColor(x - 3, y - 3, x + 3, y + 3, [=](float px, float py) { return SdCircle(px, py, x, y, 1.2f); },
                        Hex(0xffffff, 0.9f));
        }
        // The max with a negated distance cuts the second circle out of the first and leaves a
        // crescent. The moon's own centre (520, 90) is 18 from the cutting centre, giving max(-36,
        // 14) = 14, which is outside.
        c.FillColor(0, 0, 640, 480, [](float x, float y) { return std::max(SdCircle(x, y, 520, 90, 36), -SdCircle(x, y, 535, 80, 32)); },
                    Hex(0xf4f0d8));
        PaintSea(c, 320, Hex(0x060a18), Hex(0x28305a), 23);
        PaintLighthouse(c, 320, 350, 200, Hex(0xb8b0a0), Hex(0x602018));
    }
    return c;
}

Canvas PaintExtraConcept(int n)
{
    Canvas c(640, 480, Hex(0xefe4c8));
    // The paper is mottled before any ink goes on, as the loop would shade the drawing too. The
    // seed includes n, so the two sheets get different noise.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            c.At(x, y) = Shade(c.At(x, y), 0.92f + 0.1f * Fbm(x * 0.03f, y * 0.03f, 41 + n, 3));
    const Rgba ink = Hex(0x3a2a1a, 0.85f);
    if (n == 0)
    {
        // The warehouse of the pier, front and side.
        const std::vector<Pt> front = {{120, 380}, {340, 380}, {340, 220}, {230, 140}, {120, 220}};
        StrokePolygon(c, front, 3.0f, ink);
        const std::vector<Pt> door = {{200, 380}, {260, 380}, {260, 290}, {200, 290}};
        StrokePolygon(c, door, 2.5f, ink);
        const std::vector<Pt> side = {{380, 380}, {540, 380}, {540, 230}, {380, 230}};
        StrokePolygon(c, side, 3.0f, ink);
        PaintLabel(c, "Warehouse", 440, 28);
    }
    else
    {
        // A fishing boat.
        const std::vector<Pt> hull = {{140, 300}, {500, 300}, {450, 370}, {190, 370}};
        StrokePolygon(c, hull, 3.0f, ink);
        c.FillColor(0, 0, 640, 480, [](float x, float y) { return SdSegment(x, y, 320, 300, 320, 110, 2.5f); }, ink);
        const std::vector<Pt> sail = {{326, 120}, {326, 290}, {450, 290}};
        StrokePolygon(c, sail, 2.5f, ink);
        PaintLabel(c, "The Gull", 440, 28);
    }
    return c;
}

Canvas PaintExtraLocked()
{
    Canvas c(320, 240, Hex(0x2a2420));
    c.FillColor(0, 0, 320, 240, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 6, 6, 314, 234, 10)) - 3.0f; },
                Hex(0x6a4a2a));
    c.FillColor(0, 0, 320, 240, [](float x, float y) { return std::fabs(SdCircle(x, y, 160, 100, 26)) - 7.0f; },
                Hex(0xb8a070));
    // The body starts at y = 100, the middle of the ring, and covers its lower half, so just the
    // arch of the shackle stays visible. The keyhole has to follow the body.
    c.FillColor(0, 0, 320, 240, [](float x, float y) { return SdRoundBox(x, y, 116, 100, 204, 170, 8); }, Hex(0xd8b848));
    c.FillColor(0, 0, 320, 240, [](float x, float y) { return SdCircle(x, y, 160, 130, 9); }, Hex(0x3a2a10));
    PaintLabel(c, "Not found yet", 214, 22);
    return c;
}

Canvas PaintExtraThumb(int n)
{
    struct Look { std::uint32_t top, bottom; const char* label; };
    static const Look looks[] = {
        {0x5a2a6a, 0xd08040, "Bonus chapter"}, {0x2a5a7a, 0x90c0d0, "The pier"},   {0x3a6a2a, 0xc0d080, "Puzzle"},
        {0x202020, 0x806040, "Cut-scene"},     {0x6a5a2a, 0xe0c070, "Mosaic"},     {0x2a2a6a, 0x7080d0, "Harbour song"},
        {0x6a2a2a, 0xd07070, "Night tide"},    {0x2a6a5a, 0x70d0b0, "Reward"},
    };
    // The 8 is the length of the table and has to change with it. Numbers from 8 wrap round (9
    // gives "The pier"); n must not be negative, because the remainder would be negative too.
    const Look& look = looks[n % 8];
    return Thumb(Hex(look.top), Hex(look.bottom), look.label);
}

namespace
{
// The source scaled to w x h: each pixel the mean of the source pixels whose centres fall in it
// (colours weighted by their alpha).
Canvas Downscaled(const Canvas& source, int w, int h)
{
    Canvas out(w, h);
    const float sx = static_cast<float>(source.Width()) / w, sy = static_cast<float>(source.Height()) / h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            // The max keeps at least one source column even when enlarging. At a scale of 1.6 the
            // first blocks are column 0, columns 1 to 2 and column 3.
            const int x0 = static_cast<int>(x * sx), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * sx));
            const int y0 = static_cast<int>(y * sy), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * sy));
            float r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int v = y0; v < y1 && v < source.Height(); ++v)
                for (int u = x0; u < x1 && u < source.Width(); ++u)
                {
                    const Rgba& c = source.At(u, v);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                    ++n;
                }
            // An opaque red pixel beside a fully transparent one gives full red at alpha 0.5, not
            // a darkened red. A block without any alpha skips the division by zero.
            out.At(x, y) = a > 0.0f ? Rgba{r / a, g / a, b / a, a / n} : Rgba{0, 0, 0, 0};
        }
    return out;
}
}

// Shrinks the full pictures, so a change to one of them shows in its notice as well. The sources
// are all 4:3 like the 160 x 120 result, so nothing is distorted; any n but 1 and 2 gets the bonus
// chapter.
Canvas PaintExtraNotice(int n)
{
    if (n == 1)
        return Downscaled(PaintExtraWallpaper(1), 160, 120);
    if (n == 2)
        return Downscaled(PaintExtraConcept(0), 160, 120);
    return Downscaled(PaintExtraThumb(0), 160, 120);
}
