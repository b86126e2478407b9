// Float-to-integer conversion of out-of-range and NaN values.
#include "engine/engSaturate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

TEST(SaturateCast, ClampsAtTheLimitsOfEachWidth)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        double v;
        int32_t i32;
        uint8_t u8;
        int64_t i64;
        uint32_t u32;
    };
    // Fractions are cut towards zero, so 254.9 gives 254 and -1.5 gives -1, or 0 where the type
    // has no sign. Values past a limit stop at it: 2147483648.0 is one above INT32_MAX and is
    // clamped there, but fits the 64-bit and unsigned 32-bit types unchanged. Infinities go to the
    // limit on their side, and NaN gives 0 in all four types.
    const Case cases[] = {
        {0.0, 0, 0, 0, 0},
        {-0.9, 0, 0, 0, 0},
        {254.9, 254, 254, 254, 254},
        {256.0, 256, 255, 256, 256},
        {-1.5, -1, 0, -1, 0},
        {2147483647.0, INT32_MAX, 255, 2147483647, 2147483647u},
        {2147483648.0, INT32_MAX, 255, 2147483648LL, 2147483648u},
        {-2147483648.5, INT32_MIN, 0, -2147483648LL, 0},
        {4294967296.0, INT32_MAX, 255, 4294967296LL, UINT32_MAX},
        {9.3e18, INT32_MAX, 255, INT64_MAX, UINT32_MAX},
        {-9.3e18, INT32_MIN, 0, INT64_MIN, 0},
        {1e300, INT32_MAX, 255, INT64_MAX, UINT32_MAX},
        {inf, INT32_MAX, 255, INT64_MAX, UINT32_MAX},
        {-inf, INT32_MIN, 0, INT64_MIN, 0},
        {nan, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(SaturateCast<int32_t>(c.v), c.i32);
        EXPECT_EQ(SaturateCast<uint8_t>(c.v), c.u8);
        EXPECT_EQ(SaturateCast<int64_t>(c.v), c.i64);
        EXPECT_EQ(SaturateCast<uint32_t>(c.v), c.u32);
    }
    // A float argument: the largest float below 2^31 still converts exactly.
    EXPECT_EQ(SaturateCast<int>(2147483520.0f), 2147483520);
    // 3e9 lies above 2^31, so the float argument is clamped just as a double is.
    EXPECT_EQ(SaturateCast<int>(3e9f), INT32_MAX);
}
