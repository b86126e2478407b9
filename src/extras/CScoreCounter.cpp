/*
 * Keeps the score and the time bonus as sums held within the range of int, and takes unforced
 * points only while the achievement host reports a running game with time left.
 */
#include "extras/CScoreCounter.h"

#include "extras/IAchievementHost.h"

#include <climits>

CScoreCounter g_ScoreCounter;

namespace
{
// The sum, held at the limits of int.
int SaturatedAdd(int a, int b)
{
    // Two ints can't overflow a long long: INT_MAX plus 1 is 2147483648 here and is then cut to
    // 2147483647.
    const long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}
} // namespace

void CScoreCounter::AddScore(int points, bool forced)
{
    if (!forced)
    {
        IAchievementHost& host = AchievementHost();
        if (host.RunningGame() < 0 || host.RunningGameSecondsLeft() < 1)
            return;
    }
    score = SaturatedAdd(score, points);
}

void CScoreCounter::AddTimeBonus(int seconds)
{
    time_bonus = SaturatedAdd(time_bonus, seconds);
}

void CScoreCounter::Reset()
{
    score = 0;
    time_bonus = 0;
}
