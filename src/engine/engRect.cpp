/*
 * Grows a rectangle point by point and tests two for overlap.
 */
#include "engine/engRect.h"

#include <algorithm>
#include <cmath>

void engRect::ExtendToPoint(float x, float y)
{
    if (clean) {
        x1 = x2 = x;
        y1 = y2 = y;
        clean = false;
        return;
    }
    x1 = std::min(x1, x);
    x2 = std::max(x2, x);
    y1 = std::min(y1, y);
    y2 = std::max(y2, y);
}

bool engRect::Intersects(const engRect& o) const
{
    // Compares doubled centre distance with summed widths: 0..2 and 2..4 give 4 < 4, false.
    return std::fabs((x1 + x2) - (o.x1 + o.x2)) < (x2 - x1) + (o.x2 - o.x1) &&
           std::fabs((y1 + y2) - (o.y1 + o.y2)) < (y2 - y1) + (o.y2 - o.y1);
}
