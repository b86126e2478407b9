// The pieces a disc holds: strictly within its radius, of the game's "mutex" range, never
// scenery or the disc itself, in list order; and the values they add up to.
#include "data/TSpriteStates.h"
#include "games/framework/DiscCapture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace disc_capture_test {

namespace
{
TSpriteStates At(int mutex, float x, float y, int value = 0)
{
    // The value goes into need_state, the field that SumOfHeldValues adds up; what is not set here
    // keeps its default.
    TSpriteStates element;
    element.mutex = mutex;
    element.position = {x, y};
    element.need_state = value;
    return element;
}

// A disc (index 0, "mutex" 1001) at (100, 100), radius 50, with elements about it.
std::vector<TSpriteStates> Field()
{
    // The expected lists below name elements by their index here, so a new element belongs at the
    // end. Element 7 is exactly on the rim, as 30 * 30 + 40 * 40 = 50 * 50; element 8 is about
    // 48.6 away.
    return {
        At(1001, 100, 100),    // 0 the disc
        At(1, 149.9f, 100, 3), // 1 just inside
        At(2, 150, 100, 5),    // 2 on the rim: out
        At(0, 100, 110),       // 3 scenery at the centre: out
        At(999, 100, 60, 7),   // 4 inside, top of the piece range
        At(1000, 90, 100),     // 5 inside, outside the piece range
        At(3, 300, 300, 11),   // 6 far away
        At(4, 130, 140, 13),   // 7 on the rim at a slant (30, 40 off): out
        At(5, 129, 139, 17),   // 8 inside
    };
}
} // namespace

TEST(DiscCaptureTest, HoldsWhatLiesStrictlyWithinTheRadiusOfItsRangeInListOrder)
{
    const std::vector<TSpriteStates> elements = Field();
    struct Case
    {
        const char* what;
        // Both ends count: "mutex" 999 is held with high at 999. Scenery of "mutex" 0 stays out
        // even when the range covers every int.
        int low, high;
        float radius;
        // Index of the element to leave out as the disc itself. With -1 nothing is left out, and
        // the disc, at distance 0 from its own centre, is held too.
        int disc;
        std::vector<int> held;
    };
    // The radius of -60 guards against comparing squares alone: 60 * 60 = 3600 would take in
    // element 1, whose squared distance is about 2490. A NaN radius makes each comparison false,
    // so nothing is held.
    const Case cases[] = {
        {"pieces only", 1, 999, 50.0f, 0, {1, 4, 8}},
        {"every numbered element but the disc", INT_MIN, INT_MAX, 50.0f, 0, {1, 4, 5, 8}},
        {"the disc itself when it is not named", INT_MIN, INT_MAX, 50.0f, -1, {0, 1, 4, 5, 8}},
        {"a range from 10 up", 10, INT_MAX, 50.0f, 0, {4, 5}},
        {"a wider radius takes the rim", 1, 999, 50.5f, 0, {1, 2, 4, 7, 8}},
        {"no radius holds none", INT_MIN, INT_MAX, 0.0f, 0, {}},
        {"a negative radius holds none", INT_MIN, INT_MAX, -60.0f, 0, {}},
        {"a NaN radius holds none", INT_MIN, INT_MAX, std::nanf(""), 0, {}},
    };
    for (const Case& c : cases)
    {
        TDiscCapture disc;
        disc.centre = {100, 100};
        disc.radius = c.radius;
        disc.lowMutex = c.low;
        disc.highMutex = c.high;
        disc.disc = c.disc;
        EXPECT_EQ(CapturePiecesAroundDisc(elements, disc), c.held) << c.what;
    }
}

TEST(DiscCaptureTest, APieceWithinTwoDiscsIsHeldByBoth)
{
    // The piece at x = 30 is 30 from both centres, inside both radii of 40. The one at x = -20 is
    // 20 from the left centre and 80 from the right one.
    std::vector<TSpriteStates> elements = {At(1001, 0, 0), At(1002, 60, 0), At(1, 30, 0, 4), At(2, -20, 0, 6)};
    TDiscCapture left{.centre = {0, 0}, .radius = 40.0f, .lowMutex = 1, .highMutex = 999, .disc = 0};
    TDiscCapture right{.centre = {60, 0}, .radius = 40.0f, .lowMutex = 1, .highMutex = 999, .disc = 1};
    EXPECT_EQ(CapturePiecesAroundDisc(elements, left), (std::vector<int>{2, 3}));
    EXPECT_EQ(CapturePiecesAroundDisc(elements, right), (std::vector<int>{2}));
    EXPECT_TRUE(IsHeldByDisc(elements[2], 2, left));
    EXPECT_TRUE(IsHeldByDisc(elements[2], 2, right));
    EXPECT_FALSE(IsHeldByDisc(elements[3], 3, right));
}

TEST(DiscCaptureTest, TheHeldValuesAddUpSaturatingAndSkipIndicesOutsideTheList)
{
    std::vector<TSpriteStates> elements = {At(1, 0, 0, 3), At(2, 0, 0, 5), At(3, 0, 0, INT_MAX), At(4, 0, 0, -2)};
    EXPECT_EQ(SumOfHeldValues(elements, {}), 0);
    EXPECT_EQ(SumOfHeldValues(elements, {0, 1}), 8);
    // Index 4 is one past the last element; it is skipped like -1 and 99, leaving 3 + 5.
    EXPECT_EQ(SumOfHeldValues(elements, {0, 1, -1, 4, 99}), 8);
    // INT_MAX + 5 would overflow a signed int, so the sum stops at INT_MAX. Negative values still
    // count: 5 and -2 give 3.
    EXPECT_EQ(SumOfHeldValues(elements, {2, 1}), INT_MAX);
    EXPECT_EQ(SumOfHeldValues(elements, {1, 3}), 3);
}

TEST(DiscCaptureTest, APointAroundADiscLiesAtItsAngleAndDistanceClockwiseOnTheScreen)
{
    struct Case
    {
        float angle;
        float x, y;
    };
    // Screen y grows downward, so a quarter turn from (140, 100) leads to (100, 140), below the
    // centre. Minus a quarter turn and three quarters meet at the same point.
    const Case cases[] = {{0.0f, 140, 100}, {1.5707964f, 100, 140}, {3.1415927f, 60, 100}, {4.712389f, 100, 60}, {-1.5707964f, 100, 60}};
    for (const Case& c : cases)
    {
        const engVector at = PointAroundDisc({100, 100}, c.angle, 40.0f);
        EXPECT_NEAR(at.x, c.x, 1e-4f) << c.angle;
        EXPECT_NEAR(at.y, c.y, 1e-4f) << c.angle;
    }
    EXPECT_EQ(PointAroundDisc({7, 9}, 2.0f, 0.0f), (engVector{7, 9})) << "no distance: the centre";
}

TEST(DiscCaptureTest, ADiscTurnsTowardItsTargetTheShorterWayAndEndsExactlyOnIt)
{
    struct Case
    {
        float from, target;
        // Whether the first step of 0.1 s at 1 radian a second moves it up.
        bool up;
    };
    // The last two rows cross the zero angle. From 0.1 to 6.0 is 5.9 up but about 0.38 down; from
    // 6.0 to 0.5 is 5.5 down but about 0.78 up.
    const Case cases[] = {{0.0f, 1.0f, true}, {1.0f, 0.0f, false}, {0.1f, 6.0f, false}, {6.0f, 0.5f, true}};
    for (const Case& c : cases)
    {
        float angle = c.from;
        ASSERT_TRUE(TurnDiscAngleToward(angle, c.target, 1.0f, 0.1f)) << c.from;
        EXPECT_EQ(angle > c.from, c.up) << c.from << " to " << c.target;
        int steps = 0;
        // The call returns true while the disc still turns, by 0.1 radian a step here, and false
        // once it has arrived. The step limit keeps a turn that never settles from hanging the
        // test.
        while (TurnDiscAngleToward(angle, c.target, 1.0f, 0.1f) && steps < 1000)
            ++steps;
        // Exact equality is meant: the last step lands on the target itself, in the target's own
        // turn, so 6.0 and not about -0.28.
        EXPECT_EQ(angle, c.target) << c.from << " to " << c.target;
        EXPECT_LT(steps, 100);
    }
    // A NaN angle could never come to equal its target, so it is set to the target at once and the
    // turn is reported as over.
    float nowhere = std::nanf("");
    EXPECT_FALSE(TurnDiscAngleToward(nowhere, 1.0f, 1.0f, 0.1f)) << "no number ends at once";
    EXPECT_EQ(nowhere, 1.0f);
}

} // namespace disc_capture_test
