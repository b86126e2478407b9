#include "data/TBezierPath.h"

#include "shell/TextRoutines.h"

#include <algorithm>
#include <cmath>

void TBezierPath::SetPoints(const std::vector<engVector>& controlPoints)
{
    const size_t n = controlPoints.size();
    if (n == 0 || n % 3 != 1)
        return;
    points = controlPoints;
    segmentCount = static_cast<float>(n / 3);
    segmentLengths.clear();
    shortestLength = 10000.0f;
    for (size_t i = 0; i + 3 < n; i += 3)
    {
        const float length = (points[i] - points[i + 1]).Length() + (points[i + 1] - points[i + 2]).Length() +
                             (points[i + 2] - points[i + 3]).Length();
        segmentLengths.push_back(length);
        shortestLength = std::min(shortestLength, length);
    }
}

engVector TBezierPath::SegmentPoint(int segment, float f) const
{
    const engVector& p0 = points[3 * segment];
    const engVector& p1 = points[3 * segment + 1];
    const engVector& p2 = points[3 * segment + 2];
    const engVector& p3 = points[3 * segment + 3];
    const float g = 1.0f - f;
    return p0 * (g * g * g) + p1 * (3.0f * f * g * g) + p2 * (3.0f * f * f * g) + p3 * (f * f * f);
}

void TBezierPath::GetPoint(float t, engVector* out, float* angle) const
{
    if (points.empty() || !out)
        return;
    if (!(t > 0.0f))
    {
        *out = points.front();
        return;
    }
    if (t >= segmentCount)
    {
        *out = points.back();
        return;
    }
    const int segment = static_cast<int>(t);
    const float f = t - static_cast<float>(segment);
    *out = SegmentPoint(segment, f);
    if (!angle)
        return;
    if (f <= 0.0f)
        *angle = GetVectorAngle(SegmentPoint(segment, f + 0.001f) - *out);
    else
        *angle = GetVectorAngle(*out - SegmentPoint(segment, f - 0.001f));
}

bool TBezierPath::HasSegments() const
{
    return !segmentLengths.empty() && shortestLength > 0.0f;
}

float TBezierPath::GetSegmentWeight(float t) const
{
    if (!HasSegments())
        return 0.0f;
    if (t >= segmentCount)
        t -= segmentCount;
    const int last = static_cast<int>(segmentLengths.size()) - 1;
    // A NaN compares false everywhere and lands on the first segment.
    const int segment = t > 0.0f ? std::min(static_cast<int>(std::min(t, static_cast<float>(last))), last) : 0;
    return segmentLengths[static_cast<size_t>(segment)] / shortestLength;
}
