// The click-turned rings on a field at (100, 100); rings are painted squares of 64 x 64 (hot
// spot in the middle) on a row at y 100 of the field (x 100 and 250), a step of "points" degrees.
// - a ring's readings click by click, from 0 round to 0 and from a start of 90; the win at the
//   release, lost again by a later click;
// - a ring of mutex 100 lights but never turns; of two overlapping rings the earlier takes it;
// - no step, a step of 0 or below: logged, the rings fixed, never solved;
// - the angles saved and restored.
#include "../collect/CollectFixture.h"

#include "games/mini/rotation/CSphere.h"

#include <string>
#include <vector>

namespace sphere_test {

using namespace collect_fixture;

namespace
{
using Sphere = Painted<CSphere>;

std::string Ring(int id, float x, int rotate, int target, int mutex = 1)
{
    return Element(id, mutex, "square", x, 100, Tag("rotate", rotate) + Tag("need_state", target));
}

std::string Step(float degrees)
{
    return "<points>" + Point("point", degrees, 0.0f) + "</points>";
}

class SphereTest : public CollectTest
{
protected:
    std::unique_ptr<Sphere> Start(const std::vector<std::string>& rings, const std::string& head = Step(45.0f))
    {
        auto game = Started<Sphere>(Description(rings, head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // The ring at field x (its middle on the design screen at x + 100, 200).
    void Press(float fieldX) { ClickAndLeave(fieldX + 100.0f, 200.0f); }
    std::string Saved(CSphere& game)
    {
        char* text = game.Serialize();
        std::string out = text ? text : "";
        delete[] text;
        return out;
    }
};
} // namespace

TEST_F(SphereTest, ARingReadsItsStepsClickByClickAndTheReleaseOnTargetWins)
{
    struct Case
    {
        int rotate;
        int target;
        std::vector<int> readings; // after 0 to 8 clicks
    };
    const Case cases[] = {
        {0, 135, {0, 45, 90, 135, 180, 225, 270, 315, 0}},
        {90, 0, {90, 135, 180, 225, 270, 315, 0, 45, 90}},
    };
    for (const Case& c : cases)
    {
        auto game = Start({Ring(1, 100, c.rotate, c.target), Ring(2, 250, 0, 0)});
        EXPECT_FLOAT_EQ(game->m_TurnStep, 0.785f);
        for (size_t clicks = 0; clicks < c.readings.size(); ++clicks)
        {
            EXPECT_EQ(game->Reading(game->E(1)), c.readings[clicks]) << c.rotate << ", " << clicks << " clicks";
            EXPECT_GE(game->E(1).angle, 0.0f);
            EXPECT_LT(game->E(1).angle, 6.2831855f);
            EXPECT_EQ(game->IsWon(), clicks > 0 && c.readings[clicks] == c.target) << c.rotate << ", " << clicks << " clicks";
            Press(100);
        }
        EXPECT_EQ(game->Reading(game->E(2)), 0);
    }
}

TEST_F(SphereTest, AFixedRingLightsButNeverTurnsAndTheEarlierOfTwoOverlappingRingsTakesTheClick)
{
    auto game = Start({Ring(1, 100, 0, 0, 100), Ring(2, 250, 0, 0)});
    driver().MoveMouse(200, 200);
    driver().Frame();
    EXPECT_EQ(game->E(1).currentState, 2) << "lit under the pointer";
    Press(100);
    EXPECT_EQ(game->E(1).angle, 0.0f);
    EXPECT_EQ(game->E(1).currentState, 1) << "idle once left";

    // Ring 2 lies over ring 1 (drawn later) where they overlap: ring 1 takes the click.
    auto overlap = Start({Ring(1, 100, 0, 0), Ring(2, 130, 0, 0)});
    Press(115);
    EXPECT_FLOAT_EQ(overlap->E(1).angle, 0.785f);
    EXPECT_EQ(overlap->E(2).angle, 0.0f);
    // Beside ring 1, ring 2 alone.
    Press(150);
    EXPECT_FLOAT_EQ(overlap->E(2).angle, 0.785f);
}

TEST_F(SphereTest, NoStepOrAStepNotAboveZeroIsLoggedAndTheRingsStayFixed)
{
    struct Case
    {
        const char* what;
        std::string head;
        const char* logged;
    };
    const Case cases[] = {
        {"no points", "", "no \"points\""},
        {"a step of 0", Step(0.0f), "\"points\" 0 degrees"},
        {"a negative step", Step(-45.0f), "\"points\" -45 degrees"},
        {"a step under a thousandth", Step(0.05f), "\"points\" 0.05 degrees"},
    };
    for (const Case& c : cases)
    {
        auto game = Start({Ring(1, 100, 0, 0)}, c.head);
        const std::string log = NewLog();
        EXPECT_NE(log.find("CSphere"), std::string::npos) << c.what << ": " << log;
        EXPECT_NE(log.find(c.logged), std::string::npos) << c.what << ": " << log;
        Press(100);
        EXPECT_EQ(game->E(1).angle, 0.0f) << c.what;
        EXPECT_EQ(game->Reading(game->E(1)), -1) << c.what;
        EXPECT_FALSE(game->IsWon()) << c.what << ": a ring reading 0 on target 0 is no win without a step";
    }
}

TEST_F(SphereTest, TheAnglesAreSavedAndRestored)
{
    auto game = Start({Ring(1, 100, 0, 90), Ring(2, 250, 45, 0)});
    Press(100);
    const std::string text = Saved(*game);
    auto restored = Start({Ring(1, 100, 0, 90), Ring(2, 250, 45, 0)});
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_FLOAT_EQ(restored->E(1).angle, 0.785f);
    EXPECT_FLOAT_EQ(restored->E(2).angle, game->E(2).angle);
    EXPECT_EQ(Saved(*restored), text);
    Press(100);
    EXPECT_EQ(restored->Reading(restored->E(1)), 90);
    EXPECT_FALSE(restored->IsWon()) << "ring 2 reads 45";
    restored->Reset();
    EXPECT_EQ(restored->E(1).angle, 0.0f);
    EXPECT_EQ(restored->Reading(restored->E(2)), 45);
}

} // namespace sphere_test
