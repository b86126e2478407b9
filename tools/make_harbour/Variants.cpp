/*
 * Four painters each build and return a fresh Canvas from distance functions (negative inside a
 * shape) and noise. They share no state, so their order does not matter. The bay is painted once
 * at a larger size and DrawShrunk averages it into both frames, so the two copies match pixel for
 * pixel and what differs has to come from the object atlas. The small drawers take the top left
 * corner of their cell and work in fixed offsets from it; later shapes cover earlier ones, so the
 * order of calls inside a painter is the depth order.
 */
#include "Variants.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;
// The bay is painted at this size, then shrunk into each picture of the differences back.
constexpr int kPictureWidth = 464;
// Shrunk to 384 x 464 this is a factor of 1.208 across and 1.207 down, so shapes keep their
// proportions. Change one pair of sizes and the other must follow.
constexpr int kPictureHeight = 560;

void Box(Canvas& c, float x0, float y0, float x1, float y1, float r, Rgba col)
{
    c.FillColor(x0, y0, x1, y1, [=](float x, float y) { return SdRoundBox(x, y, x0, y0, x1, y1, r); }, col);
}

// The area handed to the fill is grown by w on every side, since the stroke reaches that far past
// the line between its two ends.
void Line(Canvas& c, float ax, float ay, float bx, float by, float w, Rgba col)
{
    c.FillColor(std::min(ax, bx) - w, std::min(ay, by) - w, std::max(ax, bx) + w, std::max(ay, by) + w,
                [=](float x, float y) { return SdSegment(x, y, ax, ay, bx, by, w); }, col);
}

// One copy of the bay at (ox, oy) of c, kPictureWidth x kPictureHeight: sky, sea, a sailing
// boat, a hut on the shore.
void Bay(Canvas& c, float ox, float oy)
{
    const float w = kPictureWidth, h = kPictureHeight, horizon = 250.0f;
    // Sky and sea overwrite the pixels directly, so the whole picture size must fit inside c at
    // (ox, oy).
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x) {
            Rgba col;
            if (y < horizon)
                col = Mix(Hex(0x8cc0e8), Hex(0xf0e0b8), y / horizon);
            else {
                const float t = (y - horizon) / (h - horizon);
                col = Shade(Mix(Hex(0x3a86a8), Hex(0x1a4260), t), 1.0f + 0.05f * std::sin(x * 0.08f + y * 0.4f));
            }
            c.At(static_cast<int>(ox) + x, static_cast<int>(oy) + y) = col;
        }
    // The shore with the hut.
    c.Fill(ox, oy + 380, ox + w, oy + h, [=](float x, float y) {
        // Negative below the wavy edge, so the sand is everything under it. The edge swings
        // between oy + 390 and oy + 450, hence a fill that starts at oy + 380 never cuts a crest.
        return (oy + 420.0f + 30.0f * std::sin((x - ox) * 0.012f)) - y;
    }, [](float x, float y) { return Shade(Hex(0xd8c090), 0.9f + 0.2f * Fbm(x * 0.05f, y * 0.05f, 7u, 3)); });
    // The wall goes down to oy + 430, below the sand's edge at this place, and is painted after
    // the sand, so the hut stands on the shore and not over the water.
    Box(c, ox + 300, oy + 330, ox + 420, oy + 430, 3, Hex(0x8a5a38));
    FillPolygon(c, {{ox + 290, oy + 335}, {ox + 360, oy + 280}, {ox + 430, oy + 335}}, Hex(0x7a2e24));
    Box(c, ox + 345, oy + 380, ox + 375, oy + 430, 2, Hex(0x2a1a10));
    // The boat.
    FillPolygon(c, {{ox + 60, oy + 300}, {ox + 240, oy + 300}, {ox + 210, oy + 345}, {ox + 90, oy + 345}}, Hex(0x5a3a2a));
    Line(c, ox + 150, oy + 300, ox + 150, oy + 130, 3, Hex(0x4a3020));
    FillPolygon(c, {{ox + 156, oy + 140}, {ox + 156, oy + 290}, {ox + 230, oy + 290}}, Hex(0xf4f0e4));
    FillPolygon(c, {{ox + 144, oy + 150}, {ox + 144, oy + 290}, {ox + 80, oy + 290}}, Hex(0xe8e0d0));
    // Clouds.
    for (int i = 0; i < 3; ++i) {
        const float cx = ox + 60 + i * 70, cy = oy + 60 + (i % 2) * 16;
        c.FillColor(cx - 40, cy - 20, cx + 40, cy + 20, [=](float x, float y) { return SdEllipse(x, y, cx, cy, 36, 14); },
                    Hex(0xffffff, 0.9f));
    }
}

void Flag(Canvas& c, float ox, float oy)
{
    Line(c, ox + 30, oy + 12, ox + 30, oy + 86, 3, Hex(0x4a3020));
    FillPolygon(c, {{ox + 33, oy + 14}, {ox + 80, oy + 28}, {ox + 33, oy + 44}}, Hex(0xd83a30));
}

void Sun(Canvas& c, float ox, float oy)
{
    const float cx = ox + 48, cy = oy + 48;
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4.0f;
        // Rays run from 26 to 40 from the middle, clear of the disc of radius 20; with the half
        // width of 3 they reach 43 and stay inside the cell, whose half is 48.
        Line(c, cx + 26 * std::cos(a), cy + 26 * std::sin(a), cx + 40 * std::cos(a), cy + 40 * std::sin(a), 3,
             Hex(0xf8c830));
    }
    c.FillColor(cx - 22, cy - 22, cx + 22, cy + 22, [=](float x, float y) { return SdCircle(x, y, cx, cy, 20); },
                Hex(0xfce050));
}

void JumpingFish(Canvas& c, float ox, float oy)
{
    c.FillColor(ox + 16, oy + 30, ox + 72, oy + 62, [=](float x, float y) { return SdEllipse(x, y, ox + 46, oy + 46, 26, 12); },
                Hex(0xe89030));
    FillPolygon(c, {{ox + 70, oy + 46}, {ox + 88, oy + 30}, {ox + 88, oy + 62}}, Hex(0xd87020));
    c.FillColor(ox + 26, oy + 40, ox + 34, oy + 48, [=](float x, float y) { return SdCircle(x, y, ox + 30, oy + 44, 3); },
                Hex(0x202020));
}

void Buoy(Canvas& c, float ox, float oy)
{
    const float cx = ox + 48, cy = oy + 52;
    c.Fill(cx - 30, cy - 30, cx + 30, cy + 30, [=](float x, float y) { return std::fabs(SdCircle(x, y, cx, cy, 22)) - 9; },
           [=](float x, float y) {
               const float a = std::atan2(y - cy, x - cx);
               // The angle moved to 0..2 pi and divided by a quarter turn gives 0 to 3, odd
               // quarters red. A point straight to the right has a = 0, which gives 2 and so
               // white. Exactly pi gives 4, even like quarter 0 beside it, so no stray line shows
               // there.
               return static_cast<int>(std::floor((a + kPi) / (kPi / 2))) % 2 ? Hex(0xf04030) : Hex(0xf8f4ec);
           });
}

void FoundRing(Canvas& c, float ox, float oy)
{
    const float cx = ox + 48, cy = oy + 48;
    c.FillColor(ox, oy, ox + 96, oy + 96, [=](float x, float y) { return std::fabs(SdCircle(x, y, cx, cy, 38)) - 4; },
                Hex(0xe02020));
}

// `from` shrunk into the w x h rectangle at (ox, oy) of c, each pixel the mean of 4 x 4 samples.
void DrawShrunk(Canvas& c, const Canvas& from, int ox, int oy, int w, int h)
{
    constexpr int kSamples = 4;
    const float sx = static_cast<float>(from.Width()) / static_cast<float>(w);
    const float sy = static_cast<float>(from.Height()) / static_cast<float>(h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba sum{0, 0, 0, 0};
            for (int j = 0; j < kSamples; ++j)
                for (int i = 0; i < kSamples; ++i) {
                    // Samples sit at the middles of a 4 x 4 grid in the target pixel. For 464
                    // shrunk to 384, the last one is 383.875 * 1.2083 = 463.85, column 463; the
                    // min keeps rounding from stepping past the edge.
                    const int fx = std::min(from.Width() - 1, static_cast<int>((x + (i + 0.5f) / kSamples) * sx));
                    const int fy = std::min(from.Height() - 1, static_cast<int>((y + (j + 0.5f) / kSamples) * sy));
                    const Rgba& p = from.At(fx, fy);
                    sum.r += p.r;
                    sum.g += p.g;
                    sum.b += p.b;
                    sum.a += p.a;
                }
            constexpr float n = kSamples * kSamples;
            c.At(ox + x, oy + y) = Rgba{sum.r / n, sum.g / n, sum.b / n, sum.a / n};
        }
}

} // namespace

Canvas PaintDiffBack()
{
    Canvas c(1024, 768, Hex(0x3a2818));
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            c.At(x, y) = Shade(Hex(0x5a3c24), 0.8f + 0.3f * Fbm(x * 0.01f, y * 0.2f, 3u, 3));
    Canvas bay(kPictureWidth, kPictureHeight);
    Bay(bay, 0, 0);
    for (const int left : {kDiffLeftPicture, kDiffRightPicture}) {
        // The dark box is 8 pixels larger on each side and must come before the picture, which
        // then leaves only a rim of it in view.
        Box(c, left - 8, kDiffPictureTop - 8, left + kDiffPictureWidth + 8, kDiffPictureTop + kDiffPictureHeight + 8, 6,
            Hex(0x20140c));
        DrawShrunk(c, bay, left, kDiffPictureTop, kDiffPictureWidth, kDiffPictureHeight);
    }
    return c;
}

Canvas PaintDiffObjects()
{
    Canvas c(5 * kVariantCell, kVariantCell);
    // A drawing's place in this row is its address in the atlas: the fish, third, starts at x =
    // 192. Swapping two calls swaps the sprites unless Variants.res follows.
    Flag(c, 0, 0);
    Sun(c, kVariantCell, 0);
    JumpingFish(c, 2 * kVariantCell, 0);
    Buoy(c, 3 * kVariantCell, 0);
    FoundRing(c, 4 * kVariantCell, 0);
    return c;
}

Canvas PaintLupaBack()
{
    Canvas c(1024, 768);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            const float grain = Fbm(x * 0.15f, y * 0.15f, 11u, 3);
            const float dunes = 0.06f * std::sin(x * 0.01f + y * 0.03f);
            c.At(x, y) = Shade(Hex(0xdcc498), 0.82f + 0.3f * grain + dunes);
        }
    // Pebbles of every colour, a few pixels each, so that the magnifier has something to show.
    for (int i = 0; i < 900; ++i) {
        // The second argument picks a separate number for the same pebble: 1 and 2 for the place,
        // 3 for the size, 4 for the tint.
        const float px = Hash2(i, 1, 5u) * 1024.0f, py = Hash2(i, 2, 5u) * 768.0f;
        const float r = 1.5f + 3.5f * Hash2(i, 3, 5u);
        const Rgba col = Mix(Hex(0x6a625a), Hex(0xc8c0b4), Hash2(i, 4, 5u));
        c.FillColor(px - r, py - r, px + r, py + r, [=](float x, float y) { return SdEllipse(x, y, px, py, r * 1.3f, r); }, col);
    }
    return c;
}

Canvas PaintLupaObjects()
{
    Canvas c(kLupaFrameCell + kStarfishCell, kLupaFrameCell);
    // The frame: a brass square ring round the 200 x 200 window and a handle to the lower right.
    const float m = kLupaFrameCell * 0.5f;
    Line(c, m + 100, m + 100, m + 124, m + 124, 9, Hex(0x4a3020));
    c.FillColor(m - 110, m - 110, m + 110, m + 110, [=](float x, float y) {
        // The ring lies 99 to 109 pixels from the middle, so it overlaps the edge of the 200 x 200
        // window by one pixel.
        return std::fabs(SdRoundBox(x, y, m - 104, m - 104, m + 104, m + 104, 14)) - 5;
    }, Hex(0xc8a040));
    // The starfish: five arms round a middle.
    const float s = kLupaFrameCell + kStarfishCell * 0.5f, t = kStarfishCell * 0.5f;
    std::vector<Pt> star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, starting straight up because y grows downwards. Even
        // corners lie at 14 and odd ones at 5: corner 0 is (272, 2), two pixels below the top of
        // the cell.
        const float a = -kPi / 2 + i * kPi / 5;
        const float r = i % 2 ? 5.0f : 14.0f;
        star.push_back({s + r * std::cos(a), t + r * std::sin(a)});
    }
    FillPolygon(c, star, Hex(0xe8603a));
    return c;
}
