// The ropes of the rope games: the pegs that hold them, straight ropes between pegs, whether two
// of them cross (by the board's rule or the knots' rule), the list of ropes a board draws with
// its crossing flags, and whether any two ties of a layout cross.
// Points are element positions (without the field origin); two points are the same only when
// both coordinates are equal. Game thread only.
#pragma once

#include "engine/engVector.h"

#include <vector>

// A peg that holds ropes and the pegs it is tied to (element indices, in "vector_int" order).
struct TRopeNode
{
    int peg = -1;
    std::vector<int> tied;
};

// A rope as drawn: from its start peg to its end peg, and whether it crosses another rope.
struct TRopeSegment
{
    engVector start;
    engVector end;
    bool crossing = false;
};

// A tie of a layout: the two pegs' places.
struct TRopeTie
{
    engVector start;
    engVector end;
};

// Segments a1-a2 and b1-b2 meet, ends included (both parameters within [0, 1]); parallel and
// collinear segments never do. The meeting point goes to `out` when given.
bool SegmentsIntersect(const engVector& a1, const engVector& a2, const engVector& b1, const engVector& b2,
                       engVector* out = nullptr);
// The knots' rule: the lines of a1-a2 and b1-b2 meet more than 0.1 inside both segments' ends
// and more than 0.9 from both midpoints; parallel and collinear segments always cross. So ropes
// meeting at a shared knot, or at a knot lying on another rope, do not cross unless parallel.
bool KnotRopesCross(const engVector& a1, const engVector& a2, const engVector& b1, const engVector& b2);
// The two ropes have an end in common (either end of one on either end of the other).
bool RopesShareAnEnd(const engVector& a1, const engVector& a2, const engVector& b1, const engVector& b2);
// The ropes as listed (each tie in the direction its peg lists it, a tie listed by both pegs
// twice): every rope that meets another with no end in common is flagged crossing; then of
// every pair of opposite ropes the earlier goes, so that such a tie stays once, as the later.
void MarkAndFoldRopes(std::vector<TRopeSegment>& ropes);
// The ties of a layout, each once in either direction: true when no two of them that share no
// end meet.
bool TiesCrossNowhere(const std::vector<TRopeTie>& ties);
