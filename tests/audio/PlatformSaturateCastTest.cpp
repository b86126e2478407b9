// The platform layer's float-to-integer conversion that the mixer's caller and file
// values go through: limits, NaN and truncation for each target width.
#include "platform/PlatformSaturateCast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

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
    // The expected values come from the target's own limits, so one table serves signed and
    // unsigned types: -inf gives INT32_MIN for int32_t but 0 for uint32_t, and -1.75 gives -1 or
    // 0. Twice the maximum is finite but out of range: for int16_t 65534 becomes 32767. 2.99 and
    // -0.5 show that fractions are cut towards zero, not rounded.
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
        EXPECT_EQ(PlatformSaturateCast<To>(c.value), c.expected) << name << " from " << c.value;
}

} // namespace

TEST(PlatformSaturateCast, EveryWidthSaturatesAndTruncates)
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
TEST(PlatformSaturateCast, ValuesJustInsideTheRangeStayExact)
{
    EXPECT_EQ(PlatformSaturateCast<int32_t>(2147483647.0), INT32_MAX);
    // 2^31 - 128 is the largest float below 2^31, as floats just under it are 128 apart.
    EXPECT_EQ(PlatformSaturateCast<int32_t>(2147483520.0f), 2147483520);
    EXPECT_EQ(PlatformSaturateCast<int32_t>(-2147483648.0), INT32_MIN);
    // 2^63 - 2^39, the last float before the int64_t limit.
    EXPECT_EQ(PlatformSaturateCast<int64_t>(9223371487098961920.0f), INT64_C(9223371487098961920));
    EXPECT_EQ(PlatformSaturateCast<uint32_t>(4294967295.0), UINT32_MAX);
    // 2^64 - 2^40 lies above INT64_MAX, so a conversion by way of int64_t would lose it.
    EXPECT_EQ(PlatformSaturateCast<uint64_t>(18446742974197923840.0f), UINT64_C(18446742974197923840));
}
