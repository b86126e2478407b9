// A small software painter for the demo pictures: float RGBA canvas, anti-aliased shapes
// from signed distances, value noise for brush texture. Only the picture generator uses it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

// Straight alpha: r, g and b are not multiplied by a. Channels are meant to lie in 0 to 1, but the
// type does not enforce it; ToBytes clamps on the way out.
struct Rgba {
    float r, g, b, a;
};

// t is not clamped, so a weight outside 0 to 1 extrapolates. Alpha is mixed too.
inline Rgba Mix(Rgba x, Rgba y, float t)
{
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

inline Rgba Hex(std::uint32_t rgb, float a = 1.0f)
{
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a};
}

// Alpha is kept. With k above 1 a bright channel stops at 1 while the others go on rising, which
// shifts the hue towards white.
inline Rgba Shade(Rgba c, float k)
{
    return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f), std::clamp(c.b * k, 0.0f, 1.0f), c.a};
}

// Pixels are stored row by row from the top. At does no range check and replaces the pixel
// outright; Blend drops points off the canvas and composites.
class Canvas {
public:
    Canvas(int w, int h, Rgba fill = {0, 0, 0, 0}) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fill) {}

    int Width() const { return w_; }
    int Height() const { return h_; }
    Rgba& At(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
    const Rgba& At(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }

    // Source-over with straight alpha; coverage scales the source alpha.
    void Blend(int x, int y, Rgba c, float coverage)
    {
        if (x < 0 || y < 0 || x >= w_ || y >= h_)
            return;
        float sa = c.a * std::clamp(coverage, 0.0f, 1.0f);
        if (sa <= 0.0f)
            return;
        Rgba& d = At(x, y);
        // Half-transparent paint over a half-transparent pixel gives 0.5 + 0.5 * 0.5 = 0.75.
        float oa = sa + d.a * (1.0f - sa);
        if (oa <= 0.0f) {
            d = {0, 0, 0, 0};
            return;
        }
        // Dividing by the new alpha turns the weighted sum back into straight colour. The old d.a
        // is read by all three channels, so it must be overwritten last.
        d.r = (c.r * sa + d.r * d.a * (1.0f - sa)) / oa;
        d.g = (c.g * sa + d.g * d.a * (1.0f - sa)) / oa;
        d.b = (c.b * sa + d.b * d.a * (1.0f - sa)) / oa;
        d.a = oa;
    }

    // Fills where sdf(x, y) < 0 (distance in pixels, sampled at pixel centres), one pixel of
    // anti-aliasing. paint gives the colour at a point, so shapes can carry gradients.
    void Fill(float x0, float y0, float x1, float y1, const std::function<float(float, float)>& sdf,
              const std::function<Rgba(float, float)>& paint)
    {
        // The rectangle is widened by a pixel for the soft edge and clamped to the canvas.
        // Anything of the shape beyond it is cut off, so callers must pass bounds that hold the
        // whole shape.
        int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1), iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
        int ix1 = std::min(w_ - 1, static_cast<int>(std::ceil(x1)) + 1), iy1 = std::min(h_ - 1, static_cast<int>(std::ceil(y1)) + 1);
        for (int y = iy0; y <= iy1; ++y)
            for (int x = ix0; x <= ix1; ++x) {
                float px = x + 0.5f, py = y + 0.5f;
                float d = sdf(px, py);
                // Coverage is 1 at half a pixel inside, 0.5 on the edge and 0 at half a pixel
                // outside. This holds only if sdf changes by about 1 per pixel; a flatter one
                // blurs the edge.
                if (d < 0.5f)
                    Blend(x, y, paint(px, py), 0.5f - d);
            }
    }

    void FillColor(float x0, float y0, float x1, float y1, const std::function<float(float, float)>& sdf, Rgba c)
    {
        Fill(x0, y0, x1, y1, sdf, [c](float, float) { return c; });
    }

    // RGBA8; colour channels of fully transparent pixels are zeroed so the file compresses.
    std::vector<std::uint8_t> ToBytes(int quantStep = 1) const
    {
        std::vector<std::uint8_t> out(px_.size() * 4);
        auto q = [quantStep](float v) {
            int i = static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            if (quantStep > 1)
                i = std::min(255, (i + quantStep / 2) / quantStep * quantStep);
            return static_cast<std::uint8_t>(i);
        };
        for (size_t i = 0; i < px_.size(); ++i) {
            const Rgba& p = px_[i];
            std::uint8_t a = q(p.a);
            // Tests the rounded alpha, so a faint pixel that rounds down to 0 loses its colour as
            // well.
            bool clear = a == 0;
            out[i * 4 + 0] = clear ? 0 : q(p.r);
            out[i * 4 + 1] = clear ? 0 : q(p.g);
            out[i * 4 + 2] = clear ? 0 : q(p.b);
            out[i * 4 + 3] = a;
        }
        return out;
    }

private:
    int w_, h_;
    std::vector<Rgba> px_;
};

// Distance helpers (negative inside).
inline float SdCircle(float x, float y, float cx, float cy, float r)
{
    return std::hypot(x - cx, y - cy) - r;
}

inline float SdEllipse(float x, float y, float cx, float cy, float rx, float ry)
{
    // Scaled-circle approximation: exact enough for soft painted shapes.
    float k = std::hypot((x - cx) / rx, (y - cy) / ry);
    // True along the short axis but too small along the long one: with radii 10 and 22, a point 2
    // pixels past the long end yields about 0.9. Outlines made by subtracting a width therefore
    // thicken towards the long ends.
    return (k - 1.0f) * std::min(rx, ry);
}

inline float SdSegment(float x, float y, float ax, float ay, float bx, float by, float r)
{
    float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    float len2 = dx * dx + dy * dy;
    // Clamping to the end points gives round caps. A segment of zero length keeps t at 0 and
    // becomes a disc.
    float t = len2 > 0.0f ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - dx * t, py - dy * t) - r;
}

inline float SdRoundBox(float x, float y, float x0, float y0, float x1, float y1, float r)
{
    float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    // The box shrinks by r here and the last line grows it back, rounding the corners. r must not
    // exceed half the shorter side.
    float hx = (x1 - x0) * 0.5f - r, hy = (y1 - y0) * 0.5f - r;
    float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    // The first term counts outside the shrunken box, the second inside. At the centre of a 320 x
    // 240 box with r 10 this is 0 - 110 - 10 = -120, the distance to the nearer sides.
    return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

struct Pt {
    float x, y;
};

inline float SdPolygon(float x, float y, const std::vector<Pt>& v)
{
    float d = 1e30f;
    bool inside = false;
    // j trails i and starts at the last vertex, so the closing edge is included and callers need
    // not repeat the first point.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
        float wx = x - v[i].x, wy = y - v[i].y;
        float len2 = ex * ex + ey * ey;
        float t = len2 > 0.0f ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
        d = std::min(d, std::hypot(wx - ex * t, wy - ey * t));
        // Even-odd test: each edge crossed to the right of the point flips inside. The first
        // condition also rules out horizontal edges, which would divide by zero.
        if (((v[i].y > y) != (v[j].y > y)) && (x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x))
            inside = !inside;
    }
    return inside ? -d : d;
}

inline void Bounds(const std::vector<Pt>& v, float& x0, float& y0, float& x1, float& y1)
{
    x0 = y0 = 1e30f;
    x1 = y1 = -1e30f;
    for (const Pt& p : v) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
}

inline void FillPolygon(Canvas& c, const std::vector<Pt>& v, Rgba col)
{
    float x0, y0, x1, y1;
    Bounds(v, x0, y0, x1, y1);
    c.FillColor(x0, y0, x1, y1, [&v](float x, float y) { return SdPolygon(x, y, v); }, col);
}

// Outline of width w around a polygon (drawn centred on the edge).
inline void StrokePolygon(Canvas& c, const std::vector<Pt>& v, float w, Rgba col)
{
    // The stroke reaches only w / 2 beyond the edge, so widening the bounds by w leaves room to
    // spare.
    float x0, y0, x1, y1;
    Bounds(v, x0, y0, x1, y1);
    c.FillColor(x0 - w, y0 - w, x1 + w, y1 + w, [&v, w](float x, float y) { return std::fabs(SdPolygon(x, y, v)) - w * 0.5f; }, col);
}

// Smooth value noise in [0, 1], periodic in neither axis; fbm adds octaves.
inline float Hash2(int x, int y, std::uint32_t seed)
{
    // Unsigned arithmetic wraps, so negative coordinates and overflow are well defined and the
    // same input gives the same picture.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / 16777215.0f;
}

inline float ValueNoise(float x, float y, std::uint32_t seed)
{
    // floor, not a plain cast, keeps cells even below zero: -0.3 falls in cell -1 with fraction
    // 0.7.
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - ix, fy = y - iy;
    // Smoothing flattens the slope at the lattice lines, which would otherwise show as creases.
    fx = fx * fx * (3.0f - 2.0f * fx);
    fy = fy * fy * (3.0f - 2.0f * fy);
    float a = Hash2(ix, iy, seed), b = Hash2(ix + 1, iy, seed), c = Hash2(ix, iy + 1, seed), d = Hash2(ix + 1, iy + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

inline float Fbm(float x, float y, std::uint32_t seed, int octaves = 4)
{
    float sum = 0.0f, amp = 0.5f, norm = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * ValueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 17u);
        norm += amp;
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    // Four octaves weigh 0.9375 together; dividing by that keeps the result in 0 to 1. octaves
    // must be at least 1.
    return sum / norm;
}
