// The duel's ball paths on a straight path (ZummaFixture.h), stepped by hand:
// - a pending ball is judged within its group only: a run of three or more goes, scored for the
//   side whose shot resolves, and the part ahead of the gap becomes a group rolling back;
// - that part rolls back at three times the chain speed and rejoins the part behind without a
//   new judgement, even where the join lines up three of a colour;
// - a shot goes in after the hit ball from ahead or from the side, before it from behind;
// - a pending ball that rolls off the end is cleared, never judged, and the turn then ends;
// - feeding, removal at the end, splits and rejoins while balls are pending never leave the
//   pending ball pointing outside its path (under the sanitizers);
// - path strings: blanks, short points and words that are no number.
#include "ZummaFixture.h"

#include "engine/Engine_Impl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zumma_paths_test {

namespace
{
using zumma_fixture::Duel;
using zumma_fixture::TDuelText;
using zumma_fixture::ZummaTest;

constexpr float kDt = 1.0f / 60.0f;

class ZummaPathsTest : public ZummaTest
{
};
} // namespace

TEST_F(ZummaPathsTest, APendingRunOfThreeOrMoreGoesWithinItsGroupScoredForTheResolvingSide)
{
    struct TCase
    {
        const char* what;
        std::vector<int> behind; // a group before the pending ball's, {} for none
        std::vector<int> chain;  // the pending ball's group
        size_t pending;
        int turn;
        std::vector<int> left;  // the pending group's balls after
        std::vector<int> ahead; // the new rolling-back group, {} for none
        float player;
        float computer;
        int turnAfter;
    };
    const TCase cases[] = {
        {"two and the inserted one, mid chain", {}, {1, 2, 2, 2, 3}, 3, CZumma::kPlayerShot, {1}, {3}, 15, 0,
         CZumma::kPlayerShot},
        {"four in a run, at the group's end", {}, {1, 2, 2, 2, 2}, 1, CZumma::kPlayerShot, {1}, {}, 20, 0,
         CZumma::kWon},
        {"the computer's shot", {}, {3, 1, 1, 1, 2}, 2, CZumma::kComputerShot, {3}, {2}, 0, 15,
         CZumma::kComputerShot},
        {"at the group's start", {}, {2, 2, 2, 3, 1}, 0, CZumma::kPlayerShot, {}, {3, 1}, 15, 0, CZumma::kPlayerShot},
        {"two only", {}, {1, 2, 2, 3}, 2, CZumma::kPlayerShot, {1, 2, 2, 3}, {}, 0, 0, CZumma::kPlayerShot},
        {"no side resolving", {}, {1, 2, 2, 2, 3}, 3, CZumma::kComputerChooses, {1}, {3}, 0, 0,
         CZumma::kComputerChooses},
        {"the same colour across a gap", {2, 2}, {2, 3}, 0, CZumma::kPlayerShot, {2, 3}, {}, 0, 0,
         CZumma::kPlayerShot},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start();
        CZumma::Path& path = *game->Paths().at(0);
        if (!c.behind.empty())
            path.groups.push_back(Group(*game, path, 0.0f, c.behind));
        path.groups.push_back(Group(*game, path, 200.0f, c.chain));
        CZumma::BallGroup& group = path.groups.back();
        path.pending = &Nth(group, c.pending);
        game->SetTurnState(c.turn);
        game->ResolvePendingBall(path);
        EXPECT_EQ(path.pending, nullptr);
        EXPECT_EQ(Paints(*game, group), c.left);
        const size_t groups = (c.behind.empty() ? 1u : 2u) + (c.ahead.empty() ? 0u : 1u);
        ASSERT_EQ(path.groups.size(), groups);
        if (!c.ahead.empty())
        {
            EXPECT_EQ(Paints(*game, path.groups.back()), c.ahead);
            EXPECT_EQ(path.groups.back().mode, CZumma::BallGroup::kRollingBack);
        }
        EXPECT_FLOAT_EQ(game->PlayerScore(), c.player) << "each ball scores its brush, capped at the goal";
        EXPECT_FLOAT_EQ(game->ComputerScore(), c.computer);
        EXPECT_EQ(game->TurnState(), c.turnAfter);
    }
}

TEST_F(ZummaPathsTest, ThePartAheadRollsBackThreeTimesAsFastAndRejoinsWithoutANewJudgement)
{
    auto game = Start();
    CZumma::Path& path = *game->Paths().at(0);
    // 3 1 1 2 2 [2] 1 3: the 2s go; 1 3 ahead rolls back onto 3 1 1, lining up three 1s.
    path.groups.push_back(Group(*game, path, 100.0f, {3, 1, 1, 2, 2, 2, 1, 3}));
    path.pending = &Nth(path.groups.back(), 5);
    game->SetTurnState(CZumma::kPlayerShot);
    game->ResolvePendingBall(path);
    ASSERT_EQ(path.groups.size(), 2u);
    const float speed = game->ChainSpeed();
    const float backBefore = path.groups.front().balls.back().position.x;
    const float aheadBefore = path.groups.back().balls.front().position.x;
    game->MovePaths(kDt);
    EXPECT_NEAR(path.groups.front().balls.back().position.x - backBefore, speed * kDt, 0.01f) << "the part behind advances";
    EXPECT_NEAR(path.groups.back().balls.front().position.x - aheadBefore, -3.0f * speed * kDt, 0.01f)
        << "the part ahead rolls back at three times the speed";
    // The gap of three balls (63 apart less the touch) closes within 1.5 s.
    for (int f = 0; f < 90 && path.groups.size() > 1; ++f)
        game->MovePaths(kDt);
    ASSERT_EQ(path.groups.size(), 1u) << "rejoined";
    const std::vector<int> paints = Paints(*game, path.groups.front());
    ASSERT_GE(paints.size(), 5u);
    EXPECT_EQ(std::vector<int>(paints.end() - 5, paints.end()), (std::vector<int>{3, 1, 1, 1, 3}))
        << "the three 1s the join lined up stay";
    EXPECT_EQ(path.groups.front().mode, CZumma::BallGroup::kAdvancing);
    for (int f = 0; f < 60; ++f)
        game->MovePaths(kDt);
    const std::vector<int> later = Paints(*game, path.groups.front());
    EXPECT_EQ(std::vector<int>(later.end() - 5, later.end()), (std::vector<int>{3, 1, 1, 1, 3}))
        << "no judgement follows a join";
    EXPECT_FLOAT_EQ(game->PlayerScore(), 15.0f);
}

TEST_F(ZummaPathsTest, AFirstGroupRollingBackAdvancesAgainAtThePathStart)
{
    auto game = Start();
    CZumma::Path& path = *game->Paths().at(0);
    path.groups.push_back(Group(*game, path, 10.0f, {1, 2, 3}, CZumma::BallGroup::kRollingBack));
    for (int f = 0; f < 30 && path.groups.front().mode == CZumma::BallGroup::kRollingBack; ++f)
        game->MovePaths(kDt);
    EXPECT_EQ(path.groups.front().mode, CZumma::BallGroup::kAdvancing);
    EXPECT_TRUE(path.groups.front().balls.front().IsAtStart());
}

TEST_F(ZummaPathsTest, AShotGoesInAfterTheHitBallFromAheadOrTheSideAndBeforeItFromBehind)
{
    struct TCase
    {
        const char* what;
        float dx;
        float dy;
        std::vector<int> paints;
    };
    const TCase cases[] = {
        {"from ahead", 15.0f, 0.0f, {1, 2, 3, 3}},
        {"from the side, at a right angle", 0.0f, 15.0f, {1, 2, 3, 3}},
        {"from the other side", 0.0f, -15.0f, {1, 2, 3, 3}},
        {"from behind", -15.0f, 0.0f, {1, 3, 2, 3}},
        {"from behind and a little to the side", -15.0f, 2.0f, {1, 3, 2, 3}},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start();
        CZumma::Path& path = *game->Paths().at(0);
        path.groups.push_back(Group(*game, path, 300.0f, {1, 2, 3}));
        CZumma::BallGroup& group = path.groups.back();
        CZumma::Ball& hit = Nth(group, 1);
        hit.Move(kDt, 30.0f); // a step along the path, to the right
        CZumma::Ball shot;
        shot.colour = Colour(*game, 3);
        shot.position = hit.position + engVector(c.dx, c.dy);
        game->InsertShotBall(shot, path, group, hit);
        EXPECT_EQ(Paints(*game, group), c.paints);
        ASSERT_NE(path.pending, nullptr);
        EXPECT_EQ(path.pending->colour, shot.colour);
        EXPECT_EQ(path.pending->position, hit.position) << "on the hit ball's spot";
        EXPECT_EQ(path.pending->Segment(), hit.Segment());
        EXPECT_FLOAT_EQ(path.matchDelay, 0.4f);
    }
    // A group or ball of another path is refused.
    auto game = Start();
    CZumma::Path& path = *game->Paths().at(0);
    path.groups.push_back(Group(*game, path, 300.0f, {1, 2}));
    CZumma::BallGroup stray = Group(*game, path, 300.0f, {1});
    CZumma::Ball shot;
    shot.colour = Colour(*game, 3);
    game->InsertShotBall(shot, path, stray, stray.balls.front());
    game->InsertShotBall(shot, path, path.groups.front(), stray.balls.front());
    EXPECT_EQ(Paints(*game, path.groups.front()), (std::vector<int>{1, 2}));
    EXPECT_EQ(path.pending, nullptr);
}

TEST_F(ZummaPathsTest, APendingBallRollingOffTheEndIsClearedNeverJudgedAndTheTurnEnds)
{
    auto game = Start();
    CZumma::Path& path = *game->Paths().at(0);
    // Three 2s at the end, the last one pending with a long delay.
    path.groups.push_back(Group(*game, path, 740.0f, {2, 2, 2}));
    path.pending = &path.groups.back().balls.back();
    path.matchDelay = 30.0f;
    game->SetTurnState(CZumma::kPlayerShot);
    for (int f = 0; f < 60 && path.pending; ++f)
        game->MovePaths(kDt);
    EXPECT_EQ(path.pending, nullptr);
    EXPECT_FLOAT_EQ(game->PlayerScore(), 0.0f) << "never judged";
    EXPECT_EQ(game->TurnState(), CZumma::kPlayerShot);
    // The game's own check then ends the shot.
    driver().Frame(kDt);
    EXPECT_EQ(game->TurnState(), CZumma::kComputerChooses);
}

TEST_F(ZummaPathsTest, FeedingEndRemovalSplitsAndRejoinsNeverLeaveThePendingBallDangling)
{
    TDuelText text;
    text.head = "<coeff_swap>30</coeff_swap><max_count>1000000</max_count>";
    auto game = Start(text);
    driver().Engine().Random_SetSeed(7);
    CZumma::Path& path = *game->Paths().at(0);
    game->SetTurnState(CZumma::kPlayerShot);
    int inserted = 0, rolledOff = 0;
    bool split = false;
    for (int f = 0; f < 6000; ++f)
    {
        // Every half second while nothing is pending, a shot of the hit ball's colour into the
        // ball nearest the end or the first one, from ahead or behind: runs, splits and joins.
        // Every fifth second one at the end judged late, so that it meets the end first.
        if (f % 30 == 0 && !path.groups.empty() && !path.pending)
        {
            const bool last = f % 60 == 0;
            CZumma::BallGroup& group = last ? path.groups.back() : path.groups.front();
            if (group.balls.empty())
                continue; // emptied by the last judgement, removed on the next frame
            CZumma::Ball& hit = last ? group.balls.back() : group.balls.front();
            CZumma::Ball shot;
            shot.colour = hit.colour;
            shot.position = hit.position + engVector(f % 90 == 0 ? -5.0f : 5.0f, 0.0f);
            game->InsertShotBall(shot, path, group, hit);
            if (f % 300 == 0)
                path.matchDelay = 8.0f;
            ++inserted;
        }
        const bool pendingBefore = path.pending != nullptr;
        game->MovePaths(kDt);
        rolledOff += pendingBefore && !path.pending && path.matchDelay > 0.0f ? 1 : 0;
        split = split || path.groups.size() > 1;
        if (path.pending)
        {
            ASSERT_NE(path.PendingGroup(), path.groups.end()) << "frame " << f;
        }
        game->SetTurnState(CZumma::kPlayerShot);
    }
    EXPECT_GT(inserted, 100);
    EXPECT_GT(game->PlayerScore(), 0.0f) << "runs were judged";
    EXPECT_GT(rolledOff, 0) << "pending balls left at the end";
    EXPECT_TRUE(split);
}

TEST_F(ZummaPathsTest, PathStringsSkipBlanksShortPointsAndWordsThatAreNoNumber)
{
    struct TCase
    {
        const char* text;
        std::vector<engVector> points;
    };
    const TCase cases[] = {
        {" 1, 2 |3 ,4|\t5,6 ", {{1, 2}, {3, 4}, {5, 6}}},
        {"1,2|3|4,|,5|6,7,8", {{1, 2}, {6, 7}}},
        {"1.5,-2.25|x,1|1,y|inf,1", {{1.5f, -2.25f}}},
        {"", {}},
        {"||", {}},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CZumma::Path::ParsePoints(c.text), c.points);
    }
}

} // namespace zumma_paths_test
