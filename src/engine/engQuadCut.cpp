#include "engine/engQuadCut.h"

#include <algorithm>

namespace {

// One axis of the quad: its two edges a and b (corner coordinates) with their texture
// coordinates, cut to lo..hi in the quad's own units. False, with nothing changed, when no
// part of it is left.
bool CutAxis(float& a, float& b, float& ta, float& tb, float lo, float hi)
{
    const float ca = std::clamp(a, lo, hi);
    const float cb = std::clamp(b, lo, hi);
    if (ca == a && cb == b)
        return true;
    if (ca == cb)
        return false;
    const float span = b - a;
    const float dt = tb - ta;
    const float ta0 = ta;
    ta = ta0 + dt * ((ca - a) / span);
    tb = ta0 + dt * ((cb - a) / span);
    a = ca;
    b = cb;
    return true;
}

// The quad's units that map onto -1..1 on an axis of scale s and offset o.
void AxisRange(float s, float o, float& lo, float& hi)
{
    lo = (-1.0f - o) / s;
    hi = (1.0f - o) / s;
    if (lo > hi)
        std::swap(lo, hi);
}
} // namespace

bool CutQuadToTarget(TEngineVertex v[4], const float toClip[16])
{
    const bool straight = v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[3].x && v[1].x == v[2].x &&
                          v[0].ty == v[1].ty && v[2].ty == v[3].ty && v[0].tx == v[3].tx && v[1].tx == v[2].tx;
    const bool flat = v[0].col == v[1].col && v[0].col == v[2].col && v[0].col == v[3].col && v[0].z == v[1].z &&
                      v[0].z == v[2].z && v[0].z == v[3].z;
    // x' = x * m0 + m12, y' = y * m5 + m13, w' = 1: scale and move only.
    const float* m = toClip;
    const bool plain = m[1] == 0.0f && m[4] == 0.0f && m[0] != 0.0f && m[5] != 0.0f && m[3] == 0.0f && m[7] == 0.0f &&
                       m[11] == 0.0f && m[15] == 1.0f;
    if (!straight || !flat || !plain)
        return false;
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    AxisRange(m[0], m[12], left, right);
    AxisRange(m[5], m[13], top, bottom);
    const bool inside = std::min(v[0].x, v[1].x) >= left && std::max(v[0].x, v[1].x) <= right &&
                        std::min(v[0].y, v[3].y) >= top && std::max(v[0].y, v[3].y) <= bottom;
    if (inside)
        return false;
    float x0 = v[0].x, x1 = v[1].x, u0 = v[0].tx, u1 = v[1].tx;
    float y0 = v[0].y, y1 = v[3].y, w0 = v[0].ty, w1 = v[3].ty;
    if (!CutAxis(x0, x1, u0, u1, left, right) || !CutAxis(y0, y1, w0, w1, top, bottom))
        return false;
    v[0].x = v[3].x = x0;
    v[1].x = v[2].x = x1;
    v[0].tx = v[3].tx = u0;
    v[1].tx = v[2].tx = u1;
    v[0].y = v[1].y = y0;
    v[2].y = v[3].y = y1;
    v[0].ty = v[1].ty = w0;
    v[2].ty = v[3].ty = w1;
    return true;
}
