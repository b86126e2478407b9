/*
 * Holds two different crossing tests for ropes, with no state between calls. SegmentsIntersect
 * counts touching ends and rejects parallels, so MarkAndFoldRopes and TiesCrossNowhere first skip
 * pairs that share an end. KnotRopesCross intersects whole lines, counts parallels as crossing and
 * ignores meetings near an end or a middle.
 */
#include "games/mini/ropes/RopeCrossings.h"

#include <algorithm>
#include <cmath>

namespace
{
bool Same(const engVector& a, const engVector& b)
{
    return a.x == b.x && a.y == b.y;
}

float Distance(float x0, float y0, float x1, float y1)
{
    return std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
}

// The meeting point's distance from the segment's midpoint (plus a tenth) within (1, half its
// length).
bool MeetsOffEndsAndMiddle(const engVector& s1, const engVector& s2, float px, float py)
{
    const float mx = (s1.x + s2.x) / 2.0f;
    const float my = (s1.y + s2.y) / 2.0f;
    // For a rope from (0, 0) to (10, 0) the half length is 5: a meeting at x = 8 gives 3.1 and
    // counts, x = 5.5 gives 0.6 and x = 9.95 gives 5.05, and neither counts. A rope of length 2 or
    // less has no point that counts.
    const float fromMiddle = Distance(mx, my, px, py) + 0.1f;
    return fromMiddle > 1.0f && fromMiddle < Distance(mx, my, s1.x, s1.y);
}
} // namespace

bool SegmentsIntersect(const engVector& a1, const engVector& a2, const engVector& b1, const engVector& b2, engVector* out)
{
    const engVector da = a2 - a1;
    const engVector db = b2 - b1;
    const float den = db.y * da.x - db.x * da.y;
    // Parallel segments end here, even when they overlap; so does a segment of no length.
    if (den == 0.0f)
        return false;
    const float ua = (db.x * (a1.y - b1.y) - db.y * (a1.x - b1.x)) / den;
    const float ub = (da.x * (a1.y - b1.y) - da.y * (a1.x - b1.x)) / den;
    if (!(ua >= 0.0f && ua <= 1.0f && ub >= 0.0f && ub <= 1.0f))
        return false;
    if (out)
        *out = engVector(a1.x + ua * da.x, a1.y + ua * da.y);
    return true;
}

bool KnotRopesCross(const engVector& a1, const engVector& a2, const engVector& b1, const engVector& b2)
{
    const float dyA = a1.y - a2.y;
    const float dxA = a2.x - a1.x;
    const float cA = a1.x * a2.y - a2.x * a1.y;
    const float dyB = b1.y - b2.y;
    const float dxB = b2.x - b1.x;
    const float cB = b2.y * b1.x - b1.y * b2.x;
    const float det = dxB * dyA - dyB * dxA;
    if (det == 0.0f)
        return true;
    // The lines are dy * x + dx * y + c = 0, solved by Cramer's rule. The point may lie beyond
    // both ropes; the distance test then rejects it.
    const float px = (dxA * cB - dxB * cA) / det;
    const float py = (cA * dyB - dyA * cB) / det;
    return MeetsOffEndsAndMiddle(a1, a2, px, py) && MeetsOffEndsAndMiddle(b1, b2, px, py);
}

bool RopesShareAnEnd(const engVector& a1, const engVector& a2, const engVector& b1, const engVector& b2)
{
    return Same(a1, b1) || Same(a2, b2) || Same(b1, a2) || Same(b2, a1);
}

void MarkAndFoldRopes(std::vector<TRopeSegment>& ropes)
{
    // A rope paired with itself shares its ends and is skipped. Marking precedes folding, so ropes
    // about to be removed still mark those they cross.
    for (TRopeSegment& a : ropes)
        for (TRopeSegment& b : ropes)
            if (!RopesShareAnEnd(a.start, a.end, b.start, b.end) && SegmentsIntersect(a.start, a.end, b.start, b.end))
                a.crossing = b.crossing = true;
    std::vector<TRopeSegment> folded;
    for (size_t i = 0; i < ropes.size(); ++i)
        for (size_t j = i + 1; j < ropes.size(); ++j)
            if (Same(ropes[i].start, ropes[j].end) && Same(ropes[i].end, ropes[j].start))
            {
                // The earlier of two opposite ropes goes and the later stays: A to B, then B to A,
                // leaves B to A.
                folded.push_back(ropes[i]);
                break;
            }
    std::erase_if(ropes, [&](const TRopeSegment& r) {
        return std::any_of(folded.begin(), folded.end(),
                           [&](const TRopeSegment& f) { return Same(f.start, r.start) && Same(f.end, r.end); });
    });
}

bool TiesCrossNowhere(const std::vector<TRopeTie>& ties)
{
    for (const TRopeTie& a : ties)
        for (const TRopeTie& b : ties)
            if (!RopesShareAnEnd(a.start, a.end, b.start, b.end) && SegmentsIntersect(a.start, a.end, b.start, b.end))
                return false;
    return true;
}
