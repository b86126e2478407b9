// The score counter: points of a running game count while a second of its time is left, forced
// points always; the reset keeps the global object's bonus.
#include "AchievementTestHost.h"

#include "extras/CScoreCounter.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
TEST(ScoreCounterTest, PointsCountWhileAGameRunsWithTimeLeftAndForcedPointsAlways)
{
    struct Case
    {
        const char* what;
        int running;
        int secondsLeft;
        int points;
        bool forced;
        int score;
    };
    const Case cases[] = {
        {"no game", -1, 30, 10, false, 0},
        {"no game, forced", -1, 0, 10, true, 10},
        {"no second left", 4, 0, 10, false, 0},
        {"no second left, forced", 4, 0, 10, true, 10},
        {"one second left", 4, 1, 10, false, 10},
        {"negative points", 4, 5, -7, false, -7},
    };
    AchievementTestHost host;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CScoreCounter counter;
        host.running = c.running;
        host.secondsLeft = c.secondsLeft;
        counter.AddScore(c.points, c.forced);
        EXPECT_EQ(counter.GetScore(), c.score);
    }
}

TEST(ScoreCounterTest, ResetKeepsTheObjectBonusAndSumsStayWithinRange)
{
    CScoreCounter counter;
    counter.SetObjectBonus(50);
    counter.AddScore(INT_MAX, true);
    counter.AddScore(5, true);
    counter.AddTimeBonus(12);
    EXPECT_EQ(counter.GetScore(), INT_MAX);
    counter.Reset();
    EXPECT_EQ(counter.GetScore(), 0);
    EXPECT_EQ(counter.time_bonus, 0);
    EXPECT_EQ(counter.GetObjectBonus(), 50);
}
} // namespace
