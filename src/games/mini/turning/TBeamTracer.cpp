/*
 * Follows a light beam through a set of mirrors, one straight piece at a time. Trace asks
 * Intersect where the current piece meets each mirror, cuts it at the nearest meeting point and
 * starts the next piece there along the reflected direction. The pieces gather in m_Beam, which is
 * handed out by reference, so the next Trace or Clear changes what a caller holds.
 */
#include "games/mini/turning/TBeamTracer.h"

#include "games/framework/MiniGameAngles.h"

#include <cmath>

namespace
{
// No meeting point is this far.
constexpr float kFarthest = 999999.0f;

float Cross(const engVector& a, const engVector& b)
{
    return a.x * b.y - a.y * b.x;
}

engVector Unit(const engVector& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0.0f ? engVector(v.x / length, v.y / length) : v;
}
} // namespace

bool TBeamTracer::Intersect(const engVector& p0, const engVector& p1, const engVector& a, const engVector& b, engVector* at)
{
    const engVector r = p1 - p0;
    const engVector s = b - a;
    const float denominator = Cross(r, s);
    // Parallel segments end here, overlapping ones and zero-length ones included, before the
    // division. Otherwise, (0,0)-(10,0) against (4,-1)-(4,1) gives denominator 20, t = 8/20 and u
    // = 10/20, so they meet at (4,0).
    if (denominator == 0.0f)
        return false;
    const engVector q = a - p0;
    const float t = Cross(q, s) / denominator;
    const float u = Cross(q, r) / denominator;
    if (t < 0.0f || t > 1.0f || u < 0.0f || u > 1.0f)
        return false;
    *at = p0 + r * t;
    return true;
}

const std::vector<TLaserSegment>& TBeamTracer::Trace(const TLaserSegment& first, const std::vector<TBeamMirror>& mirrors)
{
    m_Beam.clear();
    TLaserSegment segment = first;
    for (int depth = 1;; ++depth)
    {
        // The last piece passes through whatever mirrors lie beyond.
        if (depth >= kMaxSegments)
        {
            m_Beam.push_back(segment);
            return m_Beam;
        }
        float best = kFarthest;
        const TBeamMirror* hit = nullptr;
        engVector meeting;
        for (const TBeamMirror& mirror : mirrors)
        {
            engVector at;
            // A reflected piece starts on the mirror that sent it and would otherwise meet it
            // again at once.
            if (mirror.element == segment.origin || !Intersect(segment.start, segment.end, mirror.a, mirror.b, &at))
                continue;
            const float distance = (at - segment.start).Length();
            if (distance < best)
            {
                best = distance;
                hit = &mirror;
                meeting = at;
            }
        }
        if (!hit)
        {
            m_Beam.push_back(segment);
            return m_Beam;
        }
        const engVector d = Unit(segment.end - segment.start);
        segment.end = meeting;
        m_Beam.push_back(segment);
        const engVector r = Unit(ReflectVector(d, hit->normal));
        TLaserSegment next;
        next.start = meeting;
        next.end = meeting + r * kReach;
        // A piece along (0,1) gives -π/2 here, then 3π/2.
        next.angle = -std::atan2(r.y, r.x);
        if (next.angle < 0.0f)
            next.angle += kTwoPi;
        next.origin = hit->element;
        segment = next;
    }
}
