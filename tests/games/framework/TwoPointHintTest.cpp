// A game's own hint: a new hint first clears what the last one showed and restarts the time;
// the particles fly to the points given, the first to the first, and the shared flag says
// whether anything is shown.
#include "MiniGameFixture.h"

#include "games/framework/TwoPointHint.h"
#include "games/hidden/CFindObject.h"
#include "games/hidden/hints/CParticleHint.h"
#include "scenes/SceneGlobals.h"

#include <gtest/gtest.h>

#include <vector>

namespace two_point_hint_test {

TEST(TwoPointHintTest, ParticlesFlyToTheGivenPointsAfterTheLastHintIsCleared)
{
    const engVector a(100.0f, 50.0f);
    const engVector b(300.0f, 60.0f);
    struct TCase
    {
        const char* what;
        std::vector<engVector> points;
        bool firstFlies;
        bool secondFlies;
    };
    const TCase cases[] = {
        {"two points", {a, b}, true, true},
        {"one point: the second particle stays off", {a}, true, false},
        {"a third point is passed over", {a, b, engVector(9.0f, 9.0f)}, true, true},
        {"no point: nothing shown", {}, false, false},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        CFindObject game;
        // What a last hint left: both flying, the flag set, the time nearly out.
        ShowTwoPointHint(game, {b, a});
        game.m_SceneHint->SetUserFlag(true);
        game.m_HintTime = 0.1f;
        game.m_HintState = 0;

        StartTwoPointHint(game);
        EXPECT_EQ(game.m_SceneHint->GetMode(), 0);
        EXPECT_EQ(game.m_InventoryHint->GetMode(), 0);
        EXPECT_FALSE(game.m_SceneHint->GetUserFlag());
        EXPECT_FALSE(g_HintSpent);
        EXPECT_EQ(game.m_HintTime, kTwoPointHintSeconds);
        EXPECT_EQ(game.m_HintState, 1);

        ShowTwoPointHint(game, c.points);
        EXPECT_EQ(game.m_SceneHint->GetMode() != 0, c.firstFlies);
        EXPECT_EQ(game.m_InventoryHint->GetMode() != 0, c.secondFlies);
        if (c.firstFlies)
        {
            EXPECT_EQ(game.m_SceneHint->GetTargetPos(), a);
        }
        if (c.secondFlies)
        {
            EXPECT_EQ(game.m_InventoryHint->GetTargetPos(), b);
        }
        EXPECT_EQ(g_HintSpent, !c.points.empty());
    }
    g_HintSpent = false;
}

} // namespace two_point_hint_test
