// The ring shift on a bare element list: four pieces 90 degrees apart about (100, 100) at
// distance 50 (east, south, west, north in screen order of angle), plus pieces off the even
// spacing and at one angle.
// - one shift puts each piece exactly on its neighbour's place, sliding or straight, either way;
// - the slide's length: one n-th of a turn at the speed, then one frame;
// - a count that is not the ring's; two pieces at one angle (the later alone, or both in the
//   order given); a piece off the even spacing;
// - Finish ends a shift at once on the targets; a speed that would never arrive, or a huge one.
#include "data/TSpriteStates.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/RingShift.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ring_shift_test {

namespace
{
const engVector kCentre(100.0f, 100.0f);

std::vector<TSpriteStates> Pieces(const std::vector<engVector>& at)
{
    std::vector<TSpriteStates> out(at.size());
    for (size_t k = 0; k < at.size(); ++k)
        out[k].position = at[k];
    return out;
}

const std::vector<engVector> kFour = {{150.0f, 100.0f}, {100.0f, 150.0f}, {50.0f, 100.0f}, {100.0f, 50.0f}};

// Frames of dt until the shift ends; -1 past the limit.
int RunToEnd(TRingShift& shift, std::vector<TSpriteStates>& e, float dt, int limit = 10000)
{
    for (int frames = 1; frames <= limit; ++frames)
        if (!shift.Advance(e, dt))
            return frames;
    return -1;
}
} // namespace

TEST(RingShiftTest, OneShiftPutsEachPieceExactlyOnItsNeighboursPlaceInEveryMode)
{
    struct Case
    {
        bool slide;
        bool towardLarger;
        float speed;
        float dt;
    };
    // Speeds that do not divide the quarter into whole frames, at 60 and 144 Hz.
    const Case cases[] = {{true, true, 1.3f, 1.0f / 60.0f},  {true, false, 1.3f, 1.0f / 144.0f},
                          {false, true, 0.7f, 1.0f / 60.0f}, {false, false, 0.7f, 1.0f / 144.0f}};
    for (const Case& c : cases)
    {
        std::vector<TSpriteStates> e = Pieces(kFour);
        TRingShift shift;
        ASSERT_TRUE(shift.Start(e, {0, 1, 2, 3}, kCentre, 4, {.slide = c.slide, .towardLarger = c.towardLarger, .speed = c.speed}));
        ASSERT_GT(RunToEnd(shift, e, c.dt), 1);
        EXPECT_FALSE(shift.Running());
        // Angles 0, 90, 180 and 270 degrees (screen y grows downward): the next larger is the next.
        for (size_t k = 0; k < 4; ++k)
            EXPECT_EQ(e[k].position, kFour[(k + (c.towardLarger ? 1 : 3)) % 4]) << c.slide << c.towardLarger << " piece " << k;
    }
}

TEST(RingShiftTest, ASlideTurnsOneNthAtItsSpeedAndEndsOnTheFrameAfter)
{
    std::vector<TSpriteStates> e = Pieces(kFour);
    TRingShift shift;
    // A quarter at pi/2 radians a second: 60 frames of 1/60 s, the 61st puts them on their places.
    ASSERT_TRUE(shift.Start(e, {0, 1, 2, 3}, kCentre, 4, {.slide = true, .towardLarger = true, .speed = kPi / 2.0f}));
    EXPECT_FLOAT_EQ(e[0].rotate, 0.0f);
    EXPECT_FLOAT_EQ(e[3].rotate, 1.5f * kPi);
    EXPECT_FLOAT_EQ(e[2].min_length, 50.0f);
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(shift.Advance(e, 1.0f / 60.0f));
    // Half way: the east piece stands at 45 degrees on its circle.
    EXPECT_NEAR(e[0].position.x, 100.0f + 50.0f * 0.70710678f, 0.01f);
    EXPECT_NEAR(e[0].position.y, 100.0f + 50.0f * 0.70710678f, 0.01f);
    const int rest = RunToEnd(shift, e, 1.0f / 60.0f);
    EXPECT_GE(rest, 31);
    EXPECT_LE(rest, 32) << "30 more frames and the one that ends it (rounding may add one)";
}

TEST(RingShiftTest, ACountThatIsNotTheRingsStartsNothingAndChangesNothing)
{
    for (int count : {3, 5, 0, -1})
    {
        std::vector<TSpriteStates> e = Pieces(kFour);
        TRingShift shift;
        EXPECT_FALSE(shift.Start(e, {0, 1, 2, 3}, kCentre, count, {})) << count;
        EXPECT_FALSE(shift.Running());
        EXPECT_FALSE(shift.Advance(e, 1.0f));
        EXPECT_EQ(e[1].rotate, 0.0f) << "no angle taken";
        EXPECT_EQ(e[1].position.y, 150.0f);
    }
    std::vector<TSpriteStates> e = Pieces(kFour);
    TRingShift shift;
    EXPECT_FALSE(shift.Start(e, {0, 1, 2, 9}, kCentre, 4, {})) << "an index outside the list";
}

TEST(RingShiftTest, OfTwoPiecesAtOneAngleTheLaterTurnsAndTheEarlierStays)
{
    // Piece 1 lies on the ray of piece 0, nearer the centre: the ring is 1, 2, 3.
    std::vector<TSpriteStates> e = Pieces({{150.0f, 100.0f}, {120.0f, 100.0f}, {50.0f, 100.0f}, {100.0f, 50.0f}});
    TRingShift shift;
    ASSERT_TRUE(shift.Start(e, {0, 1, 2, 3}, kCentre, 4, {.slide = false, .towardLarger = true, .speed = 2.0f}));
    EXPECT_EQ(shift.Pieces(), (std::vector<int>{1, 2, 3}));
    ASSERT_GT(RunToEnd(shift, e, 1.0f / 60.0f), 0);
    EXPECT_EQ(e[0].position, engVector(150.0f, 100.0f)) << "left out of the turn";
    EXPECT_EQ(e[1].position, engVector(50.0f, 100.0f));
    EXPECT_EQ(e[2].position, engVector(100.0f, 50.0f));
    EXPECT_EQ(e[3].position, engVector(120.0f, 100.0f));
}

TEST(RingShiftTest, PlanningEveryPieceOrdersPiecesOfOneAngleAsGivenAndMovesThemAll)
{
    // As above, every piece planned: 0 and 1 share angle 0 and follow each other as given.
    for (const bool slide : {false, true})
    {
        std::vector<TSpriteStates> e = Pieces({{150.0f, 100.0f}, {120.0f, 100.0f}, {50.0f, 100.0f}, {100.0f, 50.0f}});
        TRingShift shift;
        ASSERT_TRUE(shift.Start(e, {0, 1, 2, 3}, kCentre, 4, {.slide = slide, .towardLarger = true, .speed = 2.0f, .everyPiece = true}));
        EXPECT_EQ(shift.Pieces(), (std::vector<int>{0, 1, 2, 3}));
        ASSERT_GT(RunToEnd(shift, e, 1.0f / 60.0f), 0);
        EXPECT_EQ(e[0].position, engVector(120.0f, 100.0f)) << slide;
        EXPECT_EQ(e[1].position, engVector(50.0f, 100.0f)) << slide;
        EXPECT_EQ(e[2].position, engVector(100.0f, 50.0f)) << slide;
        EXPECT_EQ(e[3].position, engVector(150.0f, 100.0f)) << slide;
        // Given the other way round, 1 comes before 0.
        std::vector<TSpriteStates> f = Pieces({{150.0f, 100.0f}, {120.0f, 100.0f}, {50.0f, 100.0f}, {100.0f, 50.0f}});
        ASSERT_TRUE(shift.Start(f, {1, 0, 2, 3}, kCentre, 4, {.slide = slide, .towardLarger = false, .speed = 2.0f, .everyPiece = true}));
        EXPECT_EQ(shift.Pieces(), (std::vector<int>{1, 0, 2, 3}));
    }
}

TEST(RingShiftTest, APieceOffTheEvenSpacingStillEndsExactlyOnItsNeighboursPlace)
{
    // Three pieces at 0, 30 and 180 degrees at distances 50, 40 and 70, sliding a third of a turn.
    const std::vector<engVector> at = {{150.0f, 100.0f}, {134.641016f, 120.0f}, {30.0f, 100.0f}};
    std::vector<TSpriteStates> e = Pieces(at);
    TRingShift shift;
    ASSERT_TRUE(shift.Start(e, {2, 0, 1}, kCentre, 3, {.slide = true, .towardLarger = false, .speed = 3.0f}));
    ASSERT_GT(RunToEnd(shift, e, 1.0f / 60.0f), 0);
    EXPECT_EQ(e[0].position, at[2]) << "the smallest angle goes to the largest's place";
    EXPECT_EQ(e[1].position, at[0]);
    EXPECT_EQ(e[2].position, at[1]);
}

TEST(RingShiftTest, FinishPutsEveryPieceOnItsTargetAtOnce)
{
    for (bool slide : {true, false})
    {
        std::vector<TSpriteStates> e = Pieces(kFour);
        TRingShift shift;
        ASSERT_TRUE(shift.Start(e, {0, 1, 2, 3}, kCentre, 4, {.slide = slide, .towardLarger = true, .speed = 0.5f}));
        ASSERT_TRUE(shift.Advance(e, 1.0f / 60.0f));
        shift.Finish(e);
        EXPECT_FALSE(shift.Running());
        EXPECT_EQ(e[0].position, kFour[1]) << slide;
        EXPECT_EQ(e[3].position, kFour[0]) << slide;
        EXPECT_FALSE(shift.Advance(e, 1.0f / 60.0f));
        EXPECT_EQ(e[3].position, kFour[0]);
    }
}

TEST(RingShiftTest, ASpeedThatWouldNeverArriveEndsTheShiftAndAHugeOneArrivesInAFrame)
{
    struct Case
    {
        bool slide;
        float speed;
        int frames;
    };
    const Case cases[] = {{false, 0.0f, 1}, {true, -1.0f, 1}, {false, std::nanf(""), 1}, {false, 3.0e38f, 2}, {true, 3.0e38f, 2}};
    for (const Case& c : cases)
    {
        std::vector<TSpriteStates> e = Pieces(kFour);
        TRingShift shift;
        ASSERT_TRUE(shift.Start(e, {0, 1, 2, 3}, kCentre, 4, {.slide = c.slide, .towardLarger = true, .speed = c.speed}));
        const int frames = RunToEnd(shift, e, 1.0f / 60.0f, 5);
        EXPECT_TRUE(frames >= 1 && frames <= c.frames) << c.slide << " " << c.speed << ": " << frames << " frames";
        EXPECT_EQ(e[0].position, kFour[1]) << c.slide << " " << c.speed;
        EXPECT_EQ(e[2].position, kFour[3]) << c.slide << " " << c.speed;
    }
}

} // namespace ring_shift_test
