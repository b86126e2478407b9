// TBezierPath: a path of cubic Bezier segments sharing their end points, in
// design-screen coordinates. The path parameter runs from 0 at the first point to
// the number of segments at the last one.
#pragma once

#include "engine/engVector.h"

#include <vector>

struct TBezierPath
{
    std::vector<engVector> points;   // 1 + 3k control points for k segments
    float segmentCount = 0.0f;
    std::vector<float> segmentLengths; // control-polygon length of each segment
    float shortestLength = 1.0f;

    // Ignores an empty set and one whose size is not 1 more than a multiple of 3.
    void SetPoints(const std::vector<engVector>& controlPoints);
    // The point at `t` and, when asked and inside the path, the direction of travel
    // (radians from the x axis, 0 to 2 pi). Nothing is written without points.
    void GetPoint(float t, engVector* out, float* angle) const;
    // At least one segment with a length: the weights below are defined.
    bool HasSegments() const;
    // The length of the segment `t` lies in (t reduced by the segment count once when it is that
    // or more; clamped into the path) divided by the shortest segment's length. 0 for a path
    // without segments or whose shortest segment has no length.
    float GetSegmentWeight(float t) const;

private:
    engVector SegmentPoint(int segment, float f) const;
};
