// TBeamTracer: a light beam followed across turning mirrors. The beam leaves its start along a
// direction, meets the nearest mirror surface (a two-sided segment), reflects about the mirror's
// normal and goes on, up to a fixed number of straight pieces; a piece that meets nothing runs
// its full length. Mirrors and the piece's origin are element indices of the calling game, so
// that any turning game can hand its own mirrors in. No state besides the last beam.
#pragma once

#include "engine/engVector.h"

#include <vector>

// One straight piece of the beam, design coordinates.
struct TLaserSegment
{
    engVector start;
    engVector end;
    // Minus the piece's direction angle, in [0, 2π) for reflected pieces; the first piece keeps
    // the angle its source gives it.
    float angle = 0.0f;
    // The element that sent this piece (a mirror, or the one the source's first piece passes
    // by); the piece neither meets it nor lights it. -1 for none.
    int origin = -1;
};

// A reflecting surface from `a` to `b` with its unit normal, owned by element `element`.
struct TBeamMirror
{
    int element = -1;
    engVector a;
    engVector b;
    engVector normal;
};

class TBeamTracer
{
public:
    static constexpr int kMaxSegments = 11;
    static constexpr float kReach = 1000.0f;

    // Rebuilds the beam from its first piece; mirrors in the order ties go by (the first of two
    // at one distance reflects).
    const std::vector<TLaserSegment>& Trace(const TLaserSegment& first, const std::vector<TBeamMirror>& mirrors);
    const std::vector<TLaserSegment>& Beam() const { return m_Beam; }
    void Clear() { m_Beam.clear(); }

    // Where the segment p0-p1 meets a-b (both parameters within [0, 1], ends included); false
    // for parallel segments or none.
    static bool Intersect(const engVector& p0, const engVector& p1, const engVector& a, const engVector& b, engVector* at);

private:
    std::vector<TLaserSegment> m_Beam;
};
