/*
 * Keeps two copies of an outline: points as it was defined and working as it is currently placed.
 * The transforms change working in place and add up, and ResetWorkingPoints returns to the defined
 * shape. Containment and overlap tests read working and its bounding box, so each change to
 * working must be followed by BoxFromList.
 */
#include "engine/VMPolygon.h"

#include "engine/engMotion.h"

#include <cmath>

VMPolygon::VMPolygon(const engVector& p, const engVector& q, float halfWidth)
{
    // A full-precision unit vector: acos near +-1 turns the error of the fast inverse square
    // root into a visible tilt of the band (3 degrees for a horizontal segment).
    engVector d = q - p;
    const float length = d.Length();
    if (length > 0.0f)
        d /= length;
    // The clamp keeps rounding from pushing the value outside the range of acos, which would give
    // NaN. The angle a belongs to the direction from q back to p, and the sign of -d.y picks its
    // half of the circle.
    const float c = std::fmax(-1.0f, std::fmin(1.0f, -d.x));
    float a = std::acos(c);
    if (std::sin(-d.y) < 0.0f)
        a = -a;
    engVector r1(-halfWidth, 0.0f);
    engVector r2(-halfWidth, 0.0f);
    engVector::RotateBy(r1, WrapAngle(a - 1.5707964f));
    engVector::RotateBy(r2, WrapAngle(a + 1.5707964f));
    // The corners go around the band so that its edges do not cross. From (0, 0) to (10, 0) with
    // halfWidth 2 they lie at x 0 and 10, y 2 and -2.
    AddPoint(p + r2);
    AddPoint(q + r2);
    AddPoint(q + r1);
    AddPoint(p + r1);
}

VMPolygon::VMPolygon(std::initializer_list<engVector> outline)
{
    points.assign(outline);
    ResetWorkingPoints();
}

// Also discards transforms made so far, because the working list is copied afresh from points.
void VMPolygon::AddPoint(const engVector& p)
{
    if (points.empty()) {
        left = right = p.x;
        top = bottom = p.y;
    } else {
        ExtendBox(p.x, p.y);
    }
    points.push_back(p);
    ResetWorkingPoints();
}

void VMPolygon::ResetWorkingPoints()
{
    working = points;
    BoxFromList(working);
}

bool VMPolygon::ContainsPoint(float x, float y) const
{
    return ListContainsPoint(working, x, y);
}

bool VMPolygon::Overlaps(const VMPolygon& other, engVector& out, bool searchEdges,
                         const engVector* hint) const
{
    // Compares the summed box sizes with twice the distance between centres on each axis. Spans
    // 0..4 and 3..5 give 6 > 4 and pass; 0..4 and 4..6 give 6 > 6 and fail, so boxes that merely
    // touch do not overlap.
    if (!((other.right - other.left) + (right - left) > std::fabs((right + left) - (other.left + other.right)) &&
          (other.bottom - other.top) + (bottom - top) > std::fabs((bottom + top) - (other.top + other.bottom))))
        return false;

    for (const engVector& p : working) {
        if (other.ContainsPoint(p.x, p.y)) {
            out = p;
            return true;
        }
    }
    for (const engVector& p : other.working) {
        if (ContainsPoint(p.x, p.y)) {
            out = p;
            return true;
        }
    }
    // Two bars crossed like a plus sign have no corner inside each other, so only the edge search
    // finds them.
    if (!searchEdges)
        return false;

    const std::size_t n = working.size();
    const std::size_t m = other.working.size();
    if (n < 2 || m < 2)
        return false;

    bool found = false;
    float nearest = 99999.0f;
    engVector crossing;
    for (std::size_t i = 0; i < n; ++i) {
        const engVector& a1 = working[i];
        const engVector& a2 = working[(i + 1) % n];
        for (std::size_t k = 0; k < m; ++k) {
            const engVector& b1 = other.working[k];
            const engVector& b2 = other.working[(k + 1) % m];
            if (!SegmentsIntersect(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y, crossing))
                continue;
            // Without a hint the first crossing is enough. With one, all edge pairs are searched
            // for the crossing nearest to it, and those 99999 or more away do not count. The hint
            // plays no part in the corner tests above.
            if (!hint) {
                out = crossing;
                return true;
            }
            const float dist = (crossing - *hint).Length();
            if (dist < nearest) {
                nearest = dist;
                out = crossing;
                found = true;
            }
        }
    }
    return found;
}

// Turns about the origin, not the polygon's centre, so rotating before or after TranslateWorking
// gives different places. A quarter turn takes (1, 0) to (0, 1).
void VMPolygon::RotateWorking(float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    for (engVector& p : working) {
        const float x = p.x * c - p.y * s;
        const float y = p.x * s + p.y * c;
        p = {x, y};
    }
    BoxFromList(working);
}

void VMPolygon::TranslateWorking(float dx, float dy)
{
    for (engVector& p : working) {
        p.x += dx;
        p.y += dy;
    }
    BoxFromList(working);
}

void VMPolygon::MirrorWorkingX()
{
    for (engVector& p : working)
        p.x = -p.x;
    BoxFromList(working);
}

void VMPolygon::MirrorWorkingY()
{
    for (engVector& p : working)
        p.y = -p.y;
    BoxFromList(working);
}

void VMPolygon::ScaleWorking(float sx, float sy)
{
    // A zero sy means uniform scaling: (2, 0) doubles both axes instead of flattening the shape.
    if (sy == 0.0f)
        sy = sx;
    for (engVector& p : working) {
        p.x *= sx;
        p.y *= sy;
    }
    BoxFromList(working);
}

engVector VMPolygon::GetWorkingPoint(int index) const
{
    // An index out of range yields a default engVector, which the caller cannot tell from a real
    // point of that value.
    if (index < 0 || index >= GetWorkingPointCount())
        return {};
    return working[static_cast<std::size_t>(index)];
}
