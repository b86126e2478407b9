// Float-to-integer conversion of out-of-range, NaN and in-range values, for each target width.
#include "platform/SaturateCast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace saturate_cast_test {

namespace {

// Runs one table for a pair of types, with expected values taken from numeric_limits so that
// signed and unsigned targets share it. The table looks alike for each pair, so `name` goes into
// the failure text.
template <class To, class From>
void ExpectSaturates(const char* name)
{
    using L = std::numeric_limits<To>;
    const From inf = std::numeric_limits<From>::infinity();
    struct Case
    {
        From value;
        To expected;
    };
    // Doubling the limit puts it clearly out of range: INT32_MAX becomes 2^31 as a float and 2^32
    // after the product. The fractions check truncation toward zero: -1.75 gives -1, or 0 for an
    // unsigned target, and 2.99 gives 2.
    const Case cases[] = {
        {inf, L::max()},
        {-inf, L::min()},
        {std::numeric_limits<From>::quiet_NaN(), 0},
        {std::numeric_limits<From>::max(), L::max()},
        {std::numeric_limits<From>::lowest(), L::min()},
        {static_cast<From>(L::max()) * 2, L::max()},
        {static_cast<From>(-1.75), L::is_signed ? static_cast<To>(-1) : To{0}},
        {static_cast<From>(2.99), 2},
        {static_cast<From>(-0.5), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaturateCast<To>(c.value), c.expected) << name << " from " << c.value;
}

} // namespace

// The pairs cover both kinds of limit. 32767 is exact in float, but INT32_MAX in float and
// INT64_MAX in either type round up to 2^31 and 2^63, one past the largest integer, so a plain
// comparison with the converted limit would let that value through.
TEST(SaturateCast, EveryWidthSaturatesAndTruncates)
{
    ExpectSaturates<int32_t, float>("int32 from float");
    ExpectSaturates<int32_t, double>("int32 from double");
    ExpectSaturates<int64_t, float>("int64 from float");
    ExpectSaturates<int64_t, double>("int64 from double");
    ExpectSaturates<uint32_t, float>("uint32 from float");
    ExpectSaturates<uint64_t, double>("uint64 from double");
    ExpectSaturates<int16_t, float>("int16 from float");
}

// The largest values below the limit still convert exactly.
TEST(SaturateCast, ValuesJustInsideTheRangeStayExact)
{
    EXPECT_EQ(SaturateCast<int32_t>(2147483647.0), INT32_MAX);
    // Floats just below 2^31 are 128 apart, so this is 2^31 - 128. By the same reckoning the int64
    // value below is 2^63 - 2^39 and the uint64 one 2^64 - 2^40.
    EXPECT_EQ(SaturateCast<int32_t>(2147483520.0f), 2147483520);
    EXPECT_EQ(SaturateCast<int32_t>(-2147483648.0), INT32_MIN);
    EXPECT_EQ(SaturateCast<int64_t>(9223371487098961920.0f), INT64_C(9223371487098961920));
    EXPECT_EQ(SaturateCast<uint32_t>(4294967295.0), UINT32_MAX);
    EXPECT_EQ(SaturateCast<uint64_t>(18446742974197923840.0f), UINT64_C(18446742974197923840));
}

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
    // Each row sends one double to four widths, since a value may fit one and not another: 256.0
    // stays 256 except in uint8_t, where it becomes 255.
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
    EXPECT_EQ(SaturateCast<int>(3e9f), INT32_MAX);
}

} // namespace saturate_cast_test
