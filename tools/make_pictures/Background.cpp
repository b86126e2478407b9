// The main-menu background: an evening valley with a castle, a cottage and trees, and a
// parchment banner at the top that carries the game's title.
#include "Pictures.h"
#include "TextPaint.h"
#include "../common/ContentIo.h"

#include <cmath>

namespace {

constexpr int W = 1024, H = 768;

// Eases from 0 at e0 to 1 at e1, with no slope at either end, and holds those values outside. The
// edges must differ, or the division has no meaning. Smooth(0.52, 0.75, 0.635) is halfway and
// gives 0.5.
float Smooth(float e0, float e1, float x)
{
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

void PaintSky(Canvas& c)
{
    const Rgba top = Hex(0x1d2b5a), mid = Hex(0x6b5b98), low = Hex(0xf0a65c);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The gradient is finished at y 470; rows below keep the lowest colour.
            float t = std::min(1.0f, y / 470.0f);
            // Both halves yield the middle colour at t 0.55, about y 258, so no seam shows. The
            // divisors 0.55 and 0.45 must go on adding up to 1.
            Rgba s = t < 0.55f ? Mix(top, mid, t / 0.55f) : Mix(mid, low, (t - 0.55f) / 0.45f);
            // Vertical distance counts 1.3 times, which flattens the glow into a wide ellipse. Its
            // centre is repeated by the sun's disc below; move both together.
            float d = std::hypot(x - 770.0f, (y - 370.0f) * 1.3f);
            float glow = std::exp(-d / 170.0f);
            s = Mix(s, Hex(0xffe2a8), glow * 0.8f);
            // Clouds: bands of noise, lit pink from below.
            float n = Fbm(x / 210.0f, y / 60.0f, 11u, 5);
            // Clouds are strongest at y 210 and gone at 70 and 350. Smooth clamps the negative
            // values beyond those rows to 0.
            float band = Smooth(0.0f, 1.0f, 1.0f - std::fabs(y - 210.0f) / 140.0f);
            float cloud = Smooth(0.52f, 0.75f, n) * band;
            Rgba cc = Mix(Hex(0xf7d2c0), Hex(0x8e6f9e), Smooth(150.0f, 300.0f, static_cast<float>(y)) * 0.3f + (1.0f - n) * 0.4f);
            s = Mix(s, cc, cloud * 0.85f);
            c.At(x, y) = s;
        }
    // The disc is painted after the clouds, so they never veil it.
    c.FillColor(720, 320, 820, 420, [](float x, float y) { return SdCircle(x, y, 770, 370, 36); }, Hex(0xfff3cc));
}

// Gives the y of the far crest at column x, where a smaller value is higher up. It depends on x
// alone, so the castle can ask for the ground height that the hill was painted with.
float FarRidge(float x)
{
    // Holding the second noise coordinate fixed takes one line through the noise field, which
    // gives a continuous crest.
    return 430.0f - 95.0f * Fbm(x / 240.0f, 3.5f, 21u, 4) - 25.0f * std::sin(x / 130.0f);
}

float MidRidge(float x)
{
    return 520.0f - 55.0f * Fbm(x / 300.0f, 7.5f, 33u, 3) + 20.0f * std::sin(x / 210.0f + 1.0f);
}

// Works from back to front: far ridge, castle, then middle ridge, so that the nearer hill can hide
// the castle's foot.
void PaintHills(Canvas& c)
{
    const Rgba haze = Hex(0xc98f7a);
    for (int x = 0; x < W; ++x) {
        float r = FarRidge(static_cast<float>(x));
        // Starts a row or so above the crest so that its partly covered pixels are included, and
        // never above the picture's top.
        for (int y = std::max(0, static_cast<int>(r) - 1); y < H; ++y) {
            float depth = Smooth(r, r + 140.0f, static_cast<float>(y));
            Rgba m = Mix(Mix(Hex(0x6b6394), haze, 0.35f), Hex(0x4a4f78), depth);
            // The opacity is the share of the pixel below the crest. With r 400.3, row 399 gets 0,
            // row 400 gets 0.2 and row 401 is solid.
            c.Blend(x, y, m, std::clamp(y + 0.5f - r, 0.0f, 1.0f));
        }
    }
    // Castle on the far ridge.
    const Rgba stone = Hex(0x3f4170), lit = Hex(0xffd37a);
    // The towers share one level foot, taken from the ridge at x 300 and sunk by 12 px.
    float base = FarRidge(300.0f) + 12.0f;
    struct Tower { float x, w, h; };
    for (Tower t : {Tower{250, 26, 120}, Tower{285, 60, 80}, Tower{350, 30, 140}, Tower{390, 50, 70}}) {
        // The shape reaches 20 px below the filled box, which keeps its rounded lower corners out
        // of the picture.
        c.FillColor(t.x, base - t.h, t.x + t.w, base, [&](float x, float y) { return SdRoundBox(x, y, t.x, base - t.h, t.x + t.w, base + 20, 1); }, stone);
        // Just the two narrow towers, 26 and 30 px wide, get a pointed roof; it juts out 6 px on
        // both sides.
        if (t.w < 35)
            FillPolygon(c, {{t.x - 6, base - t.h}, {t.x + t.w * 0.5f, base - t.h - 45}, {t.x + t.w + 6, base - t.h}}, Hex(0x34365c));
        c.FillColor(t.x, base - t.h, t.x + t.w, base, [&](float x, float y) { return SdRoundBox(x, y, t.x + t.w * 0.4f, base - t.h * 0.6f, t.x + t.w * 0.6f, base - t.h * 0.6f + 12, 2); }, lit);
    }
    for (int x = 0; x < W; ++x) {
        float r = MidRidge(static_cast<float>(x));
        for (int y = std::max(0, static_cast<int>(r) - 1); y < H; ++y) {
            float depth = Smooth(r, r + 160.0f, static_cast<float>(y));
            Rgba m = Mix(Hex(0x7c9a4a), Hex(0x3c5f2e), depth);
            // Evening light along the crest: half strength at the edge and about 0.18 six pixels
            // further down.
            float rim = std::exp(-(y - r) / 6.0f) * 0.5f;
            m = Mix(m, Hex(0xe8c070), rim);
            c.Blend(x, y, m, std::clamp(y + 0.5f - r, 0.0f, 1.0f));
        }
    }
}

// The cottage stands right of the menu buttons (x 384 to 640) so that none covers it; the
// menu's "cottage" mask (Authorize.res) repeats its place.
constexpr float kCottageX0 = 700, kCottageX1 = 830;

void PaintCottage(Canvas& c)
{
    const float x0 = kCottageX0, x1 = kCottageX1, top = 470, bottom = 560;
    // The chimney goes first, so the roof painted later hides its lower part and leaves a slanted
    // foot on the slope.
    FillPolygon(c, {{x0 + 90, top - 40}, {x0 + 104, top - 40}, {x0 + 104, top - 5}, {x0 + 90, top - 5}}, Hex(0x6d4a3a));
    c.FillColor(x0, top, x1, bottom, [&](float x, float y) { return SdRoundBox(x, y, x0, top, x1, bottom, 2); },
                Hex(0xd1ab7f));
    FillPolygon(c, {{x0 - 14, top + 4}, {(x0 + x1) * 0.5f, top - 58}, {x1 + 14, top + 4}}, Hex(0x8a3b2a));
    StrokePolygon(c, {{x0 - 14, top + 4}, {(x0 + x1) * 0.5f, top - 58}, {x1 + 14, top + 4}}, 3, Hex(0x5e2519));
    // The windows are centred 35 px to either side of the door's middle.
    for (float wx : {x0 + 16, x0 + 86})
        c.FillColor(wx, top + 20, wx + 28, top + 48, [&](float x, float y) { return SdRoundBox(x, y, wx, top + 20, wx + 28, top + 46, 3); },
                    Hex(0xffd66e));
    c.FillColor(x0 + 52, top + 40, x0 + 78, bottom, [&](float x, float y) { return SdRoundBox(x, y, x0 + 52, top + 40, x0 + 78, bottom + 6, 5); },
                Hex(0x5a3a22));
    // Window light spilling onto the grass.
    c.Fill(x0 - 60, bottom - 10, x1 + 60, bottom + 60, [&](float x, float y) { return SdEllipse(x, y, (x0 + x1) * 0.5f, bottom + 16, 110, 26); },
           [](float, float) { return Hex(0xffd66e, 0.18f); });
}

// Paints a trunk standing on y ground and a crown of nine overlapping discs above it. All measures
// scale with size. The seed shifts the angles that place and size the discs, so trees differ in
// shape but come out the same on each run.
void PaintTree(Canvas& c, float x, float ground, float size, std::uint32_t seed)
{
    c.FillColor(x - size * 0.12f, ground - size * 1.2f, x + size * 0.12f, ground,
                [&](float px, float py) { return SdRoundBox(px, py, x - size * 0.09f, ground - size * 1.1f, x + size * 0.09f, ground + 4, 3); },
                Hex(0x4a3220));
    for (int i = 0; i < 9; ++i) {
        // Steps of 0.7 radians carry the nine discs most of the way round the crown. Their radii
        // stay between 0.25 and 0.45 of size.
        float a = i * 0.7f + seed, rr = size * (0.35f + 0.1f * std::sin(a * 3.1f));
        float cx = x + std::cos(a) * size * 0.4f, cy = ground - size * 1.25f + std::sin(a * 1.3f) * size * 0.3f;
        c.Fill(cx - rr, cy - rr, cx + rr, cy + rr, [=](float px, float py) { return SdCircle(px, py, cx, cy, rr); },
               [=](float px, float py) {
                   // Lights the disc from above and slightly from the left. Its top gives 0.7 and
                   // a mix of 0.73, its bottom -0.7 and 0.17.
                   float lightK = std::clamp(((cx - px) * 0.3f + (cy - py) * 0.7f) / rr, -1.0f, 1.0f);
                   return Mix(Hex(0x203d1e), Hex(0x5d8a3a), 0.45f + 0.4f * lightK);
               });
    }
}

void PaintForeground(Canvas& c)
{
    for (int y = 640; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float t = (y - 640.0f) / 128.0f;
            // The grass fades in over the first third of the strip, about 43 rows, so that no line
            // shows where it meets the hill.
            float edge = Smooth(0.0f, 1.0f, t * 3.0f);
            float n = Fbm(x / 30.0f, y / 9.0f, 55u, 3);
            Rgba g = Mix(Hex(0x456f2f), Hex(0x22401a), t);
            g = Shade(g, 0.85f + 0.3f * n);
            c.Blend(x, y, g, edge * 0.9f);
        }
    // Path from the viewer up to the cottage door.
    const float door = kCottageX0 + 65;
    // The path is 280 px wide at the lower border and about 12 at the door, which gives the depth.
    // It hangs on the cottage's position and moves with it.
    std::vector<Pt> path = {{door - 245, 768}, {door + 35, 768}, {door + 11, 566}, {door - 1, 562}};
    float x0, y0, x1, y1;
    Bounds(path, x0, y0, x1, y1);
    c.Fill(x0, y0, x1, y1, [&](float x, float y) { return SdPolygon(x, y, path); },
           [](float, float y) { return Mix(Hex(0xc9a772), Hex(0x9c7a4c), (y - 560.0f) / 208.0f); });
    content::Rng rng(7u);
    const Rgba petals[] = {Hex(0xf2e27a), Hex(0xe98fb2), Hex(0xffffff), Hex(0xb59af0)};
    for (int i = 0; i < 140; ++i) {
        float fx = rng.Range(0, W), fy = rng.Range(650, H - 4);
        // Keeps flowers off a strip as wide as the path's foot plus 20 px on either side, at any
        // height. A skipped flower has used two random numbers but not the one for its colour, so
        // changing the strip also changes the flowers after it.
        if (fx > door - 265 && fx < door + 55)
            continue;
        // Nearer flowers are larger: the radius is 1.5 at y 650 and 3.4 at y 764.
        float r = 1.5f + (fy - 650.0f) / 60.0f;
        Rgba col = petals[rng.Next() % 4];
        c.FillColor(fx - r, fy - r, fx + r, fy + r, [=](float x, float y) { return SdCircle(x, y, fx, fy, r); }, col);
    }
    PaintTree(c, 110, 700, 150, 1u);
    PaintTree(c, 230, 640, 80, 4u);
    PaintTree(c, 930, 690, 130, 2u);
    PaintTree(c, 600, 606, 60, 3u);
}

void PaintBanner(Canvas& c)
{
    const float x0 = 232, y0 = 30, x1 = 792, y1 = 146;
    // The shadow is the banner's own shape moved 6 px right and 8 down. It has to be painted
    // before the parchment, which covers most of it.
    c.Fill(x0 - 8, y0 - 8, x1 + 12, y1 + 14, [&](float x, float y) { return SdRoundBox(x, y, x0 + 6, y0 + 8, x1 + 6, y1 + 8, 20); },
           [](float, float) { return Hex(0x000000, 0.35f); });
    c.Fill(x0, y0, x1, y1, [&](float x, float y) { return SdRoundBox(x, y, x0, y0, x1, y1, 18); },
           [&](float x, float y) {
               float n = Fbm(x / 25.0f, y / 25.0f, 77u, 3);
               return Shade(Mix(Hex(0xf3e3b8), Hex(0xd9bd84), (y - y0) / (y1 - y0)), 0.92f + 0.12f * n);
           });
    c.FillColor(x0, y0, x1, y1, [&](float x, float y) { return std::fabs(SdRoundBox(x, y, x0, y0, x1, y1, 18)) - 2.5f; }, Hex(0xb4842c));
    c.FillColor(x0, y0, x1, y1, [&](float x, float y) { return std::fabs(SdRoundBox(x, y, x0 + 9, y0 + 9, x1 - 9, y1 - 9, 11)) - 0.8f; },
                Hex(0x9a6d22));
    // 512 is the middle of the banner as well as of the picture.
    PaintText(c, kFontDir + "DejaVuSerif-Bold.ttf", 46, "Hidden Object Demo", 512, 106, Hex(0x5b2c0e), Hex(0xfff4d6), 2);
}

void BrushAndVignette(Canvas& c)
{
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Rgba& p = c.At(x, y);
            // Taking 0.5 off centres the noise near zero, so strokes lighten as well as darken.
            // The differing scales for x and y draw it out into slightly slanted streaks.
            float streak = Fbm(x / 16.0f + y / 40.0f, y / 4.0f, 91u, 2) - 0.5f;
            float blot = Fbm(x / 45.0f, y / 45.0f, 92u, 2) - 0.5f;
            float dx = (x - W * 0.5f) / (W * 0.5f), dy = (y - H * 0.5f) / (H * 0.5f);
            // The second factor darkens the borders: 1 in the middle, about 0.86 halfway along a
            // side and about 0.72 in the corners.
            float k = (1.0f + 0.05f * streak + 0.08f * blot) * (1.0f - 0.28f * (dx * dx + dy * dy) * 0.5f);
            p = Shade(p, k);
        }
}

} // namespace

// The order matters, as each step paints over the last. The sky sets every pixel, and the path in
// the foreground must meet a cottage that is already there. The banner follows the brush pass, so
// the title is neither streaked nor darkened.
Canvas PaintMenuBackground()
{
    Canvas c(W, H, Hex(0x000000));
    PaintSky(c);
    PaintHills(c);
    PaintCottage(c);
    PaintForeground(c);
    BrushAndVignette(c);
    PaintBanner(c);
    return c;
}
