// Drawing and text helpers that the gallery's games' content shares: shapes filled on a canvas
// by their signed distance, and numbers and points as the descriptions spell them.
#pragma once

#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <algorithm>
#include <cmath>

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

// The descriptions' spelling of numbers and points, as the template games' text writes them.
using template_text::Num;
using template_text::Point;
using template_text::Points;
