// A Catmull-Rom path through 2-D control points. Segment i runs from point i + 1 to point
// i + 2 with points i and i + 3 as the outer controls; the lengths vector holds a leading 0
// and then one sampled length per segment (entry i + 1 for segment i).
#pragma once

#include "engine/engVector.h"

#include <vector>

class CRSpline
{
public:
    void AddPoint(const engVector& point) { m_points.push_back(point); }
    // Recomputes the lengths from the current points; fewer than 4 points leave none.
    void ComputeSegmentLengths();
    // The number of entries of the lengths vector (segments + 1, or 0 without a segment).
    float GetSegmentCount() const { return static_cast<float>(m_lengths.size()); }
    // Point i + 1 for t <= 0, point i + 2 for t >= 1. The segment must exist.
    engVector GetPoint(int segment, float t) const;
    // The sampled point nearest to (x, y) closer than 1280; (0, 0) when there is none.
    static engVector FindNearestPoint(const CRSpline& spline, float x, float y);

    const std::vector<engVector>& Points() const { return m_points; }
    const std::vector<float>& SegmentLengths() const { return m_lengths; }

private:
    std::vector<engVector> m_points;
    std::vector<float> m_lengths;
};
