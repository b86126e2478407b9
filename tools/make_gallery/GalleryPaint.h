// Drawing and text helpers that the gallery's games' content shares: shapes filled on a canvas
// by their signed distance, and numbers and points as the descriptions spell them.
#pragma once

#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

inline void Box(Canvas& c, float x0, float y0, float x1, float y1, float r, Rgba col)
{
    c.FillColor(x0, y0, x1, y1, [=](float x, float y) { return SdRoundBox(x, y, x0, y0, x1, y1, r); }, col);
}

inline void Disc(Canvas& c, float cx, float cy, float r, Rgba col)
{
    c.FillColor(cx - r, cy - r, cx + r, cy + r, [=](float x, float y) { return SdCircle(x, y, cx, cy, r); }, col);
}

inline void Ring(Canvas& c, float cx, float cy, float r, float w, Rgba col)
{
    c.FillColor(cx - r - w, cy - r - w, cx + r + w, cy + r + w,
                [=](float x, float y) { return std::fabs(SdCircle(x, y, cx, cy, r)) - w; }, col);
}

inline void Line(Canvas& c, float ax, float ay, float bx, float by, float r, Rgba col)
{
    c.FillColor(std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r,
                [=](float x, float y) { return SdSegment(x, y, ax, ay, bx, by, r); }, col);
}

// A digit (its last decimal place) of seven segments, `h` high, its top left at (x, y), its
// strokes `t` wide (0: a tenth of the height).
inline void Digit(Canvas& c, float x, float y, float h, int d, Rgba col, float t = 0.0f)
{
    static const int kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    const float w = h / 2.0f, m = y + h / 2.0f;
    if (t <= 0.0f)
        t = h / 10.0f;
    d = (d % 10 + 10) % 10;
    const float ends[7][4] = {{x, y, x + w, y},         {x + w, y, x + w, m},     {x + w, m, x + w, y + h},
                              {x, y + h, x + w, y + h}, {x, m, x, y + h},         {x, y, x, m},
                              {x, m, x + w, m}};
    for (int s = 0; s < 7; ++s)
        if (kSegments[d] & (1 << s))
            Line(c, ends[s][0], ends[s][1], ends[s][2], ends[s][3], t, col);
}

// The descriptions' spelling of numbers and points, as the template games' text writes them.
using template_text::Num;
using template_text::Point;
using template_text::Points;

// A picture in a texture of its own, its hot spot given (its texture and sprite lines added to
// `res`).
using template_text::OwnPicture;
