/*
 * Supplies the vector operations that need a root or trigonometry; normalising and the angle
 * between two vectors both rest on FastInverseSqrt.
 */
#include "engine/engVector.h"

#include <algorithm>
#include <bit>
#include <cstdint>

float FastInverseSqrt(float x)
{
    const std::int32_t bits = std::bit_cast<std::int32_t>(x);
    // Shifting halves the exponent and subtracting negates it, giving a first guess.
    const std::int32_t i = 0x5F3759DF - (bits >> 1);
    const float y = std::bit_cast<float>(i);
    return y * (1.5f - 0.4999f * x * y * y);
}

engVector& engVector::MakeUnitFast()
{
    // The factor stays finite for a zero vector, which therefore remains zero.
    const float f = FastInverseSqrt(x * x + y * y);
    x *= f;
    y *= f;
    return *this;
}

float engVector::GetAngle(const engVector& v, const engVector* other)
{
    if (!other)
        return std::atan2(v.y, v.x);
    engVector a = v;
    engVector b = *other;
    a.MakeUnitFast();
    b.MakeUnitFast();
    // The fast normalisation can overshoot unit length a little: keep acos in range.
    return std::acos(std::clamp(a.Dot(b), -1.0f, 1.0f));
}

engVector& engVector::RotateBy(engVector& v, float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // Both results are computed before v changes, since each needs the old x and y.
    const float nx = c * v.x - s * v.y;
    const float ny = s * v.x + c * v.y;
    v.x = nx;
    v.y = ny;
    return v;
}
