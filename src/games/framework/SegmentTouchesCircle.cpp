#include "games/framework/SegmentTouchesCircle.h"

bool SegmentTouchesCircle(const engVector& p0, const engVector& p1, const engVector& centre, float radius)
{
    const engVector d = p1 - p0;
    const engVector f = p0 - centre;
    const float a = d.x * d.x + d.y * d.y;
    const float b = 2.0f * (f.x * d.x + f.y * d.y);
    const float c = f.x * f.x + f.y * f.y - radius * radius;
    // The nearest point of the line lies before p0, within the segment, or beyond p1.
    if (b > 0.0f)
        return c < 0.0f;
    if (-b < 2.0f * a)
        return 4.0f * a * c - b * b < 0.0f;
    return a + b + c < 0.0f;
}
