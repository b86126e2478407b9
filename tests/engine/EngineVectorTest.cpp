// The vector helpers of the drawing code: the approximate inverse square root and
// the angle and rotation functions.
#include "engine/engVector.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace engine_vector_test {

namespace
{
constexpr float kPi = 3.14159265358979f;

TEST(EngineVector, FastInverseSqrtIsTheBitTrickWithOneNewtonStep)
{
    for (float x : {0.25f, 1.0f, 2.0f, 4.0f, 100.0f, 12345.678f, 1e-6f})
    {
        const int32_t i = 0x5F3759DF - (std::bit_cast<int32_t>(x) >> 1);
        const float y = std::bit_cast<float>(i);
        EXPECT_EQ(FastInverseSqrt(x), y * (1.5f - 0.4999f * x * y * y)) << x;
        EXPECT_NEAR(FastInverseSqrt(x) * std::sqrt(x), 1.0f, 0.002f) << x;
    }
}

TEST(EngineVector, MakeUnitFastScalesBothComponents)
{
    engVector v(3.0f, 4.0f);
    const float f = FastInverseSqrt(25.0f);
    v.MakeUnitFast();
    EXPECT_EQ(v.x, 3.0f * f);
    EXPECT_EQ(v.y, 4.0f * f);
    EXPECT_NEAR(v.Length(), 1.0f, 0.002f);
}

TEST(EngineVector, AngleOfParallelVectorsIsNeverNan)
{
    // Find a length whose fast normalisation overshoots 1: its dot with itself exceeds 1.
    float a = 1.0f;
    while (a * FastInverseSqrt(a * a) <= 1.0f && a < 2.0f)
        a = std::nextafter(a, 2.0f);
    ASSERT_GT(a * FastInverseSqrt(a * a), 1.0f);
    const engVector v(a, 0.0f);
    EXPECT_EQ(engVector::GetAngle(v, &v), 0.0f);
    const engVector opposite(-a, 0.0f);
    EXPECT_EQ(engVector::GetAngle(v, &opposite), std::acos(-1.0f));
}

TEST(EngineVector, AnglesAndRotation)
{
    EXPECT_FLOAT_EQ(engVector::GetAngle(engVector(0.0f, 1.0f)), kPi / 2);
    EXPECT_FLOAT_EQ(engVector::GetAngle(engVector(-1.0f, 0.0f)), kPi);
    const engVector right(2.0f, 0.0f), down(0.0f, 5.0f), left(-3.0f, 0.0f);
    EXPECT_NEAR(engVector::GetAngle(right, &down), kPi / 2, 1e-3f);
    // Near 0 and pi, acos magnifies the error of the fast normalisation.
    EXPECT_NEAR(engVector::GetAngle(right, &left), kPi, 0.1f);
    EXPECT_NEAR(engVector::GetAngle(right, &right), 0.0f, 0.1f);

    engVector v(1.0f, 0.0f);
    engVector& same = engVector::RotateBy(v, kPi / 2);
    EXPECT_EQ(&same, &v);
    EXPECT_NEAR(v.x, 0.0f, 1e-6f);
    EXPECT_NEAR(v.y, 1.0f, 1e-6f); // clockwise on screen: +x turns to +y
    const float a = 0.3f;
    engVector w(2.0f, -1.0f);
    engVector::RotateBy(w, a);
    EXPECT_EQ(w.x, std::cos(a) * 2.0f - std::sin(a) * -1.0f);
    EXPECT_EQ(w.y, std::sin(a) * 2.0f + std::cos(a) * -1.0f);
}
}

} // namespace engine_vector_test
