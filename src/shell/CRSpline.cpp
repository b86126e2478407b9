/*
 * Evaluates a Catmull-Rom path: GetPoint gives one position, and both the length and the
 * nearest-point routines sample through it. FindNearestPoint searches only segments that the
 * lengths vector covers, so ComputeSegmentLengths has to run after the points are added; without
 * lengths the search yields (0, 0).
 */
#include "shell/CRSpline.h"

void CRSpline::ComputeSegmentLengths()
{
    m_lengths.clear();
    const int n = static_cast<int>(m_points.size());
    if (n < 4)
        return;
    m_lengths.push_back(0.0f);
    for (int i = 0; i <= n - 4; ++i)
    {
        // The length is a sum of straight chords in steps of 0.01 of t. The last step may reach
        // past t = 1, where GetPoint holds the end point.
        float sum = 0.0f;
        for (float t = 0.0f; t < 1.0f; t += 0.01f)
            sum += (GetPoint(i, t + 0.01f) - GetPoint(i, t)).Length();
        m_lengths.push_back(sum);
    }
}

engVector CRSpline::GetPoint(int segment, float t) const
{
    if (segment < 0 || static_cast<size_t>(segment) + 3 >= m_points.size())
        return engVector();
    const engVector& p0 = m_points[segment];
    const engVector& p1 = m_points[segment + 1];
    const engVector& p2 = m_points[segment + 2];
    const engVector& p3 = m_points[segment + 3];
    if (t <= 0.0f)
        return p1;
    if (t >= 1.0f)
        return p2;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // With t = 0 the blend gives b and with t = 1 it gives c, so neighbouring segments meet in
    // their shared control point.
    auto blend = [t, t2, t3](float a, float b, float c, float d) {
        return 0.5f * (2.0f * b + (-a + c) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                       (-a + 3.0f * b - 3.0f * c + d) * t3);
    };
    return engVector(blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y));
}

engVector CRSpline::FindNearestPoint(const CRSpline& spline, float x, float y)
{
    engVector result;
    float best = 1280.0f;
    // Lengths computed twice hold more entries than there are segments: stay on the path.
    int last = static_cast<int>(spline.m_lengths.size()) - 2;
    const int lastSegment = static_cast<int>(spline.m_points.size()) - 4;
    if (last > lastSegment)
        last = lastSegment;
    const engVector target(x, y);
    for (int i = 0; i <= last; ++i)
    {
        for (float t = 0.0f; t < 1.0f; t += 0.05f)
        {
            const engVector p = spline.GetPoint(i, t);
            const float d = (p - target).Length();
            if (d < best)
            {
                best = d;
                result = p;
            }
        }
    }
    return result;
}
