// The engine's 2-D vector of two 32-bit floats: every position and size in the game is one.
// Plain component-wise arithmetic; the fast normalisation uses the engine's approximate 1/sqrt.
#pragma once

#include <cmath>

// Approximate 1 / sqrt(x): one Newton step (with 0.4999 for one half) from the bit-trick guess.
float FastInverseSqrt(float x);

struct engVector
{
    float x = 0.0f;
    float y = 0.0f;

    constexpr engVector() = default;
    constexpr engVector(float ax, float ay) : x(ax), y(ay) {}

    constexpr engVector operator+(const engVector& o) const { return {x + o.x, y + o.y}; }
    constexpr engVector operator-(const engVector& o) const { return {x - o.x, y - o.y}; }
    constexpr engVector operator-() const { return {-x, -y}; }
    constexpr engVector operator*(float s) const { return {x * s, y * s}; }
    constexpr engVector operator/(float s) const { return {x / s, y / s}; }
    engVector& operator+=(const engVector& o) { x += o.x; y += o.y; return *this; }
    engVector& operator-=(const engVector& o) { x -= o.x; y -= o.y; return *this; }
    engVector& operator*=(float s) { x *= s; y *= s; return *this; }
    engVector& operator/=(float s) { x /= s; y /= s; return *this; }
    constexpr bool operator==(const engVector& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const engVector& o) const { return !(*this == o); }

    constexpr float Dot(const engVector& o) const { return x * o.x + y * o.y; }
    float Length() const { return std::sqrt(x * x + y * y); }

    // Scales to (about) unit length in place; a zero vector is not checked for.
    engVector& MakeUnitFast();

    // Without `other`: atan2(y, x). With it: the angle between the two, 0 to pi.
    static float GetAngle(const engVector& v, const engVector* other = nullptr);
    // Rotates v in place by `angle` radians (clockwise on screen, y down) and returns it.
    static engVector& RotateBy(engVector& v, float angle);
};
