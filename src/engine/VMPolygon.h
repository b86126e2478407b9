// A polygon whose tests run on a working copy of its outline: transforms move the working
// points only, so the first outline stays available. Overlap of two polygons and the band
// polygon around a segment live here.
#pragma once

#include "engine/VPolygon.h"

#include <initializer_list>

class VMPolygon : public VPolygon
{
public:
    VMPolygon() = default;
    // The rectangle of width 2 * halfWidth around the segment p-q (p and q must differ).
    VMPolygon(const engVector& p, const engVector& q, float halfWidth);
    static VMPolygon FromSegment(const engVector& p, const engVector& q, float halfWidth)
    {
        return VMPolygon(p, q, halfWidth);
    }

    // The outline of these points in order, as AddPoint of each would make it.
    explicit VMPolygon(std::initializer_list<engVector> outline);

    // Appends to the outline and extends the box; the working points start over from the outline.
    void AddPoint(const engVector& p);
    // Copies the outline into the working points and takes the box from them.
    void ResetWorkingPoints() override;

    // The even-odd test of VPolygon over the working points.
    bool ContainsPoint(float x, float y) const;

    // True when the polygons overlap; `out` gets a point of contact: first a working point of
    // one inside the other, then (with searchEdges) a crossing of two edges, the one nearest
    // to `hint` when a hint is given. Every edge pair is tried, the closing edges included.
    bool Overlaps(const VMPolygon& other, engVector& out, bool searchEdges,
                  const engVector* hint = nullptr) const;

    // Transforms of the working points; each takes the box from the working points again.
    void RotateWorking(float angle);
    void TranslateWorking(float dx, float dy);
    void MirrorWorkingX();
    void MirrorWorkingY();
    // A vertical factor of 0 takes the horizontal one.
    void ScaleWorking(float sx, float sy);

    // (0, 0) for an index outside the list.
    engVector GetWorkingPoint(int index) const;
    int GetWorkingPointCount() const { return static_cast<int>(working.size()); }

    std::vector<engVector> working;
};
