#include "games/framework/MiniGameGeometry.h"

bool SegmentTouchesCircle(const engVector& p0, const engVector& p1, const engVector& centre, float radius)
{
    // With D = p1 - p0 and F = p0 - centre: |F + tD|^2 - r^2 = a t^2 + b t + c.
    const float dx = p1.x - p0.x, dy = p1.y - p0.y;
    const float fx = p0.x - centre.x, fy = p0.y - centre.y;
    const float a = dx * dx + dy * dy;
    const float b = 2.0f * (fx * dx + fy * dy);
    const float c = fx * fx + fy * fy - radius * radius;
    if (b > 0.0f) // the nearest point of the line lies before p0
        return c < 0.0f;
    if (-b < 2.0f * a) // within the segment
        return 4.0f * a * c - b * b < 0.0f;
    return a + b + c < 0.0f; // beyond p1
}
