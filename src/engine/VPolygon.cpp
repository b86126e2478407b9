#include "engine/VPolygon.h"

bool SegmentsIntersect(float x1, float y1, float x2, float y2,
                       float x3, float y3, float x4, float y4, engVector& out)
{
    const float den = (x2 - x1) * (y3 - y4) - (x3 - x4) * (y2 - y1);
    if (den == 0.0f)
        return false;
    const float s = ((y3 - y4) * (x3 - x1) - (x3 - x4) * (y3 - y1)) / den;
    if (s < 0.0f || s > 1.0f)
        return false;
    const float t = ((x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1)) / den;
    if (t < 0.0f || t > 1.0f)
        return false;
    out.x = x2 * s + x1 * (1.0f - s);
    out.y = y2 * s + y1 * (1.0f - s);
    return true;
}

bool VPolygon::ListContainsPoint(const std::vector<engVector>& list, float x, float y) const
{
    if (x < left || y < top || x > right || y > bottom)
        return false;
    bool inside = false;
    const std::size_t n = list.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const engVector& pi = list[i];
        const engVector& pj = list[j];
        if ((pi.y <= y && y < pj.y) || (pj.y <= y && y < pi.y)) {
            const float xc = pi.x + (y - pi.y) * (pj.x - pi.x) / (pj.y - pi.y);
            if (xc < x)
                inside = !inside;
        }
    }
    return inside;
}

void VPolygon::BoxFromList(const std::vector<engVector>& list)
{
    if (list.empty())
        return;
    left = right = list[0].x;
    top = bottom = list[0].y;
    for (const engVector& p : list)
        ExtendBox(p.x, p.y);
}

bool VPolygon::ContainsPoint(float x, float y) const
{
    return ListContainsPoint(points, x, y);
}

bool VPolygon::BoxContainsPoint(float x, float y) const
{
    return left <= x && x <= right && top <= y && y <= bottom;
}

void VPolygon::ExtendBox(float x, float y)
{
    if (x < left)
        left = x;
    if (y < top)
        top = y;
    if (x > right)
        right = x;
    if (y > bottom)
        bottom = y;
}

void VPolygon::GetBox(engVector& topLeft, engVector& bottomRight) const
{
    topLeft = {left, top};
    bottomRight = {right, bottom};
}

engVector VPolygon::GetPoint(int index) const
{
    if (index < 0 || index >= GetPointCount())
        return {};
    return points[static_cast<std::size_t>(index)];
}
