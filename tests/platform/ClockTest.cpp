#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace clock_test {

TEST(PlatformClock, DifferencesStayRightAcrossTheWrap)
{
    struct Case
    {
        uint32_t later, earlier, expected;
    };
    const Case cases[] = {
        {1000u, 400u, 600u},
        {5u, 0xFFFFFFFBu, 10u},  // 5 ms before the wrap to 5 ms after it
        {0u, 0xFFFFFFFFu, 1u},
        {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu},  // "earlier" is really later: no negative result
        {42u, 42u, 0u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlatformTicksSince(c.later, c.earlier), c.expected) << c.later << " - " << c.earlier;
}

TEST(PlatformClock, SleepLetsTheClockMoveForward)
{
    const uint32_t start = PlatformTicksMs();
    PlatformSleepMs(5);
    const uint32_t after = PlatformTicksMs();
    EXPECT_GE(PlatformTicksSince(after, start), 5u);
    PlatformSleepMs(0);  // yields, never blocks for long
    EXPECT_GE(PlatformTicksSince(PlatformTicksMs(), after), 0u);
}

} // namespace clock_test
