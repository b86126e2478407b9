#include "games/mini/ropes/RopeCrossings.h"

#include <algorithm>

namespace
{
bool Same(const engVector& a, const engVector& b)
{
    return a.x == b.x && a.y == b.y;
}
} // namespace

bool SegmentsIntersect(const engVector& a1, const engVector& a2, const engVector& b1, const engVector& b2, engVector* out)
{
    const engVector da = a2 - a1;
    const engVector db = b2 - b1;
    const float den = db.y * da.x - db.x * da.y;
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

bool RopesShareAnEnd(const engVector& a1, const engVector& a2, const engVector& b1, const engVector& b2)
{
    return Same(a1, b1) || Same(a2, b2) || Same(b1, a2) || Same(b2, a1);
}

void MarkAndFoldRopes(std::vector<TRopeSegment>& ropes)
{
    for (TRopeSegment& a : ropes)
        for (TRopeSegment& b : ropes)
            if (!RopesShareAnEnd(a.start, a.end, b.start, b.end) && SegmentsIntersect(a.start, a.end, b.start, b.end))
                a.crossing = b.crossing = true;
    std::vector<TRopeSegment> folded;
    for (size_t i = 0; i < ropes.size(); ++i)
        for (size_t j = i + 1; j < ropes.size(); ++j)
            if (Same(ropes[i].start, ropes[j].end) && Same(ropes[i].end, ropes[j].start))
            {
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
