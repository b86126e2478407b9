// Point-list polygons with a bounding box: polygonal hit areas, the outline test before the
// pixel overlap test, and the segment tests of the mini-games. The polygon closes from its
// last point back to the first. Drawing an outline lives with the drawing helpers.
#pragma once

#include "engine/engVector.h"

#include <vector>

// Crossing of segment a (x1, y1)-(x2, y2) with segment b (x3, y3)-(x4, y4). End points count;
// parallel and collinear segments never cross. On true `out` holds the crossing point.
bool SegmentsIntersect(float x1, float y1, float x2, float y2,
                       float x3, float y3, float x4, float y4, engVector& out);

class VPolygon
{
public:
    VPolygon() = default;
    VPolygon(const VPolygon&) = default;
    VPolygon& operator=(const VPolygon&) = default;
    virtual ~VPolygon() = default;

    // VMPolygon copies its outline into the points its tests use; nothing to do here.
    virtual void ResetWorkingPoints() {}

    // Even-odd test over the outline: half-open in y, a left edge outside and a right edge inside.
    bool ContainsPoint(float x, float y) const;
    // All four edges of the box count as inside.
    bool BoxContainsPoint(float x, float y) const;
    void ExtendBox(float x, float y);
    void GetBox(engVector& topLeft, engVector& bottomRight) const;

    // (0, 0) for an index outside the list.
    engVector GetPoint(int index) const;
    int GetPointCount() const { return static_cast<int>(points.size()); }

    std::vector<engVector> points;
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

protected:
    // The shared crossing test over any point list, after the box test.
    bool ListContainsPoint(const std::vector<engVector>& list, float x, float y) const;
    // Box of a point list; an empty list leaves the box as it is.
    void BoxFromList(const std::vector<engVector>& list);
};
