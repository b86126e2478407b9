// Object moves along a parabola, a straight line and a Bezier curve, stepped by time.
#include "games/TObjectMove.h"

#include <gtest/gtest.h>

#include <cmath>

namespace object_move_test {

namespace
{
// The mode is set before ComputeTrajectory so that the curve is worked out for the mode under
// test; the caller gets a move that has taken no step yet.
TObjectMove MakeMove(int mode, const engVector& from, const engVector& to)
{
    TObjectMove move("item", from, to, nullptr);
    move.mode = mode;
    move.ComputeTrajectory();
    return move;
}

// Steps until done (bounded); the number of steps taken.
int RunToEnd(TObjectMove& move, float dt = 0.01f)
{
    // At the default dt the bound is 10000 x 0.01 = 100 units of time. A result of 10000 counts as
    // not arrived, so callers ask for less than that.
    int steps = 0;
    while (!move.done && steps < 10000)
    {
        move.Step(dt);
        ++steps;
        EXPECT_TRUE(std::isfinite(move.current.x) && std::isfinite(move.current.y));
    }
    return steps;
}

TEST(ObjectMoveTest, EveryModeArrivesAtItsTarget)
{
    for (const int mode : {0, 1, 2})
    {
        SCOPED_TRACE(mode);
        TObjectMove move = MakeMove(mode, engVector(100.0f, 600.0f), engVector(900.0f, 50.0f));
        EXPECT_LT(RunToEnd(move), 10000);
        EXPECT_EQ(move.current, engVector(900.0f, 50.0f));
    }
}

TEST(ObjectMoveTest, ParabolaRunsThroughItsStartAndRisesToItsApex)
{
    TObjectMove move = MakeMove(0, engVector(100.0f, 600.0f), engVector(700.0f, 500.0f));
    EXPECT_NEAR(move.a * 100.0f * 100.0f + move.b * 100.0f + move.c, 600.0f, 0.5f);
    // Sampled a hundredth of a pixel past the target's x of 700; the half pixel of tolerance
    // covers the shift.
    EXPECT_NEAR(move.a * 700.01f * 700.01f + move.b * 700.01f + move.c, 500.0f, 0.5f);
    // x = 400 is midway between 100 and 700, and 216 = 600 - 384, with 384 half of a 768-pixel
    // screen.
    EXPECT_NEAR(move.a * 400.0f * 400.0f + move.b * 400.0f + move.c, 216.0f, 0.5f) << "half the screen above the start";
    // Screen y grows downward, so the highest point is the smallest y. Ending below 400 puts it
    // above both ends, at 600 and 500.
    float highest = 600.0f;
    while (!move.done)
    {
        move.Step(0.01f);
        highest = std::min(highest, move.current.y);
    }
    EXPECT_LT(highest, 400.0f) << "the object rose along the curve";
}

TEST(ObjectMoveTest, ParabolaBetweenPointsOfTheSameXStaysFinite)
{
    // With equal x the horizontal distance is zero, and dividing by it would give infinite or NaN
    // coefficients.
    TObjectMove move = MakeMove(0, engVector(300.0f, 600.0f), engVector(300.0f, 100.0f));
    EXPECT_TRUE(std::isfinite(move.a) && std::isfinite(move.b) && std::isfinite(move.c));
    EXPECT_LT(RunToEnd(move), 10000);
    EXPECT_EQ(move.current, engVector(300.0f, 100.0f));
}

TEST(ObjectMoveTest, StraightMoveScalesOnlyWhenItsScalesDiffer)
{
    TObjectMove same = MakeMove(1, engVector(0.0f, 0.0f), engVector(1000.0f, 0.0f));
    same.scale = same.startScale = same.endScale = 0.7f;
    same.Step(0.5f);
    EXPECT_FLOAT_EQ(same.scale, 0.7f);

    TObjectMove growing = MakeMove(1, engVector(0.0f, 0.0f), engVector(1000.0f, 0.0f));
    growing.SetEndScale(2.0f);
    growing.Step(0.75f); // 2 x 333 x 0.75 = 499.5 pixels: about half way
    // Going from scale 1 to 2 over 1000 pixels, 499.5 pixels give 1 + 0.4995 = 1.4995, inside the
    // tolerance.
    EXPECT_NEAR(growing.scale, 1.5f, 0.01f);
}

TEST(ObjectMoveTest, BezierControlPointsLieBesideTheTargetTowardTheMiddle)
{
    // Both control points lie 100 pixels beyond the target's x: 900 gives 1000, and 100 gives 0
    // for the leftward move. The first keeps the start's y, the second the target's.
    TObjectMove right = MakeMove(2, engVector(100.0f, 600.0f), engVector(900.0f, 50.0f));
    EXPECT_EQ(right.control1, engVector(1000.0f, 600.0f));
    EXPECT_EQ(right.control2, engVector(1000.0f, 50.0f));
    TObjectMove left = MakeMove(2, engVector(900.0f, 600.0f), engVector(100.0f, 50.0f));
    EXPECT_EQ(left.control1, engVector(0.0f, 600.0f));
    EXPECT_EQ(CubicBezierPoint(0.0f, left.start, left.control1, left.control2, left.target), left.start);
    EXPECT_EQ(CubicBezierPoint(1.0f, left.start, left.control1, left.control2, left.target), left.target);
    // The tolerance lies between these two differences, about 0.0000001 and 0.00001.
    EXPECT_TRUE(IsNearlyEqual(1.0f, 1.0000001f));
    EXPECT_FALSE(IsNearlyEqual(1.0f, 1.00001f));
}
} // namespace

} // namespace object_move_test
