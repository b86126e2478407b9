// The rings with tokens on a field at (100, 100), looks painted as opaque squares of 64 x 64
// (hot spot in the middle). Two rings of 8 slots turn about field (300, 200), design (400, 300):
// ring 1 of radius 100, ring 2 of radius 50; token 101 stands on ring 1 and token 102 on ring 2,
// both at slot 0 (design (500, 300) and (450, 300)), and a swap zone covers both.
// - the angle helpers: the sweep across the seam, the snap by the first decimal, the wrap to
//   two decimals, the snap's step;
// - a ring dragged across the seam and let go snaps to its slot, rings only;
// - two tokens swap only close enough and inside one zone, alike at 60 and 144 Hz;
// - the goals' tolerance; the saved state, a swap under way ended first; the load's checks.
#include "../collect/CollectFixture.h"

#include "games/mini/turning/CGatherObjectInCircle.h"

#include <cmath>

namespace gather_object_in_circle_test {

using namespace collect_fixture;

namespace
{
constexpr float kPi = 3.1415927f;
constexpr float kCentreX = 400.0f;
constexpr float kCentreY = 300.0f;

using Rings = Painted<CGatherObjectInCircle>;

std::string Ring(int id, int mutex, float radius, int firstSlot = 0)
{
    return Element(id, mutex, "square", 300, 200,
                   Tag("angles", 8) + Tag("first_angle", firstSlot) + "<min_height>" + Num(radius) + "</min_height>");
}

std::string Token(int id, int mutex, int ring, int slot, float reach = 60.0f)
{
    return Element(id, mutex, "square", 0, 0,
                   Tag("sequence", ring) + Tag("first_angle", slot) + "<min_length>" + Num(reach) + "</min_length>");
}

// A zone whose square covers field x 343 .. 407 about y 200, with "angles" 0.
std::string Zone(int id = 20)
{
    return Element(id, CGatherObjectInCircle::kZoneMutex, "square", 375, 200, Tag("angles", 0));
}

// Token 101 at `degrees` on radius 50, token 102 at `degrees` on radius 100.
std::string Goal(int degrees, float innerRadius = 50.0f)
{
    return Element(30, CGatherObjectInCircle::kGoalMutex, "square", 600, 500,
                   Tag("angles", degrees) + "<Points>" + Point("eng_vector", 101, innerRadius) + Point("eng_vector", 102, 100) +
                       "</Points>");
}

std::vector<std::string> Board(float reach = 60.0f, bool zone = true)
{
    std::vector<std::string> elements;
    if (zone)
        elements.push_back(Zone());
    elements.push_back(Goal(90));
    elements.push_back(Ring(1, 1, 100));
    elements.push_back(Ring(2, 2, 50));
    elements.push_back(Token(11, 101, 1, 0, reach));
    elements.push_back(Token(12, 102, 2, 0, reach));
    return elements;
}

std::string Head(float coeffSwap = 3000.0f)
{
    return "<step>4</step><coeff_swap>" + Num(coeffSwap) + "</coeff_swap>\n";
}

class GatherObjectInCircleTest : public CollectTest
{
protected:
    std::unique_ptr<Rings> Start(const std::vector<std::string>& elements, const std::string& head = Head())
    {
        auto game = Started<Rings>(Description(elements, head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void Press(float x, float y, float dt = 0.016f)
    {
        driver().MoveMouse(static_cast<int>(x), static_cast<int>(y));
        driver().Frame(dt);
        driver().ButtonDown();
        driver().Frame(dt);
        driver().ButtonUp();
        driver().Frame(dt);
    }
    // Both tokens picked: 101 on its right edge, 102 left of it (over the rings' squares, but
    // later in the list).
    void PickBoth(float dt = 0.016f)
    {
        Press(525, 300, dt);
        Press(428, 300, dt);
    }
};
} // namespace

TEST_F(GatherObjectInCircleTest, ARingDraggedAcrossTheSeamSnapsToItsSlotAndOnlyRingsSnap)
{
    auto game = Start(Board());
    // The press lands on ring 2's square right of the centre, short of the tokens' squares.
    driver().MoveMouse(static_cast<int>(kCentreX + 15), static_cast<int>(kCentreY));
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    ASSERT_EQ(game->m_State, CGatherObjectInCircle::kTurning);
    ASSERT_EQ(game->m_Grabbed, 3) << "ring 2, the later of the two rings";
    // Up past the seam in steps of 10 degrees to -60: the ring follows without a full turn.
    for (int degrees = -10; degrees >= -60; degrees -= 10)
    {
        const float a = static_cast<float>(degrees) * kPi / 180.0f;
        driver().MoveMouse(static_cast<int>(std::lround(kCentreX + 200 * std::cos(a))),
                           static_cast<int>(std::lround(kCentreY + 200 * std::sin(a))));
        driver().Frame();
        EXPECT_NEAR(game->E(2).angle, a, 0.01f) << degrees << " degrees";
    }
    EXPECT_NEAR(game->E(12).angle, 2.0f * kPi - 60.0f * kPi / 180.0f, 0.01f) << "the token goes round with its ring";
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(game->m_State, CGatherObjectInCircle::kSnapping);
    ASSERT_TRUE(RunWhile([&] { return game->m_State != CGatherObjectInCircle::kWaiting; }));
    // -60 degrees is 6.67 slots of 8: wrapped to 5.24 (two decimals), snapped to slot 7 and
    // cut to two decimals again.
    const float snapped = game->E(2).angle;
    EXPECT_FLOAT_EQ(snapped, 5.49f);
    EXPECT_NEAR(game->E(12).position.x, 300 + 50 * std::cos(snapped), 0.01f);
    EXPECT_NEAR(game->E(12).position.y, 200 + 50 * std::sin(snapped), 0.01f);
    EXPECT_EQ(game->m_Grabbed, -1);
    // The zone's 0 slots and the goal's 90 degrees are no slot counts: they stay unturned.
    EXPECT_FLOAT_EQ(game->E(20).angle, 0.0f);
    EXPECT_FLOAT_EQ(game->E(30).angle, 0.0f);
}

TEST_F(GatherObjectInCircleTest, TwoTokensSwapOnlyCloseEnoughAndInsideOneZone)
{
    struct Case
    {
        const char* what;
        float reach;
        bool zone;
        bool sameTwice;
        bool swaps;
    };
    const Case cases[] = {
        {"close, in the zone", 60.0f, true, false, true},
        {"fifty apart, reach forty", 40.0f, true, false, false},
        {"no zone", 60.0f, false, false, false},
        {"one token twice", 60.0f, true, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(Board(c.reach, c.zone));
        Press(525, 300);
        EXPECT_EQ(game->E(11).currentState, 3) << "the first token is chosen";
        Press(c.sameTwice ? 525.0f : 428.0f, 300);
        if (!c.swaps)
        {
            EXPECT_EQ(game->m_State, CGatherObjectInCircle::kWaiting);
            EXPECT_EQ(game->m_FirstToken, -1);
            EXPECT_NE(game->E(11).currentState, 3) << "no longer chosen";
            EXPECT_NE(game->E(12).currentState, 3) << "not chosen";
            EXPECT_EQ(game->E(11).sequence, 1);
            driver().afterGuiUpdate = nullptr;
            continue;
        }
        EXPECT_EQ(game->m_State, CGatherObjectInCircle::kSwapping);
        ASSERT_TRUE(RunWhile([&] { return game->m_State != CGatherObjectInCircle::kWaiting; }));
        EXPECT_EQ(game->E(11).sequence, 2);
        EXPECT_FLOAT_EQ(game->E(11).min_height, 50.0f);
        EXPECT_EQ(game->E(12).sequence, 1);
        EXPECT_FLOAT_EQ(game->E(12).min_height, 100.0f);
        EXPECT_NEAR(game->E(11).position.x, 350.0f, 0.01f);
        EXPECT_EQ(game->E(11).currentState, 1);
        EXPECT_FALSE(game->IsWon()) << "the goal asks for 90 degrees";
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(GatherObjectInCircleTest, ASwapAt144HzGoesAsFarAsAt60Hz)
{
    float radius[2] = {0, 0};
    const float rates[2] = {60.0f, 144.0f};
    for (int r = 0; r < 2; ++r)
    {
        auto game = Start(Board());
        PickBoth(1.0f / rates[r]);
        ASSERT_EQ(game->m_State, CGatherObjectInCircle::kSwapping);
        // Half a second of swapping (the swap took one frame of it already).
        driver().Frames(static_cast<int>(rates[r] / 2) - 1, 1.0f / rates[r]);
        radius[r] = game->E(11).min_height;
        ASSERT_EQ(game->m_State, CGatherObjectInCircle::kSwapping);
        driver().afterGuiUpdate = nullptr;
    }
    EXPECT_LT(radius[0], 90.0f) << "the swap moved";
    EXPECT_NEAR(radius[1], radius[0], 0.5f);
}

TEST_F(GatherObjectInCircleTest, AGoalWantsTheAngleWithinATenthAndTheRadiusExactly)
{
    struct Case
    {
        float offset; // radians off the goal's 90 degrees
        float radius; // of token 101; the goal asks 50
        bool met;
    };
    const Case cases[] = {{0.09f, 50, true}, {-0.09f, 50, true}, {0.11f, 50, false}, {0.0f, 50.5f, false}};
    auto game = Start(Board());
    for (const Case& c : cases)
    {
        game->E(11).angle = kPi / 2 + c.offset;
        game->E(11).min_height = c.radius;
        game->E(12).angle = kPi / 2;
        game->E(12).min_height = 100;
        EXPECT_EQ(game->CheckGoals(), c.met) << c.offset << " off, radius " << c.radius;
        EXPECT_EQ(game->E(30).currentState, c.met ? 3 : 1);
    }
}

TEST_F(GatherObjectInCircleTest, ASaveEndsTheSwapFirstAndComesBackAsItWasSaved)
{
    auto game = Start(Board());
    PickBoth();
    ASSERT_EQ(game->m_State, CGatherObjectInCircle::kSwapping);
    char* saved = game->Serialize();
    ASSERT_NE(saved, nullptr);
    const std::string text = saved;
    delete[] saved;
    EXPECT_EQ(game->m_State, CGatherObjectInCircle::kWaiting) << "the swap ended before the save";
    EXPECT_FLOAT_EQ(game->E(11).min_height, 50.0f);
    EXPECT_EQ(game->E(11).sequence, 2);
    EXPECT_NE(text.find("eng_vec_array size=\"12\""), std::string::npos) << text;

    auto restored = Start(Board());
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->E(11).sequence, 2);
    EXPECT_FLOAT_EQ(restored->E(11).min_height, 50.0f);
    EXPECT_NEAR(restored->E(11).position.x, 350.0f, 0.01f) << "placed on its new ring";
    char* again = restored->Serialize();
    EXPECT_EQ(std::string(again), text);
    delete[] again;

    // A token's saved ring that is no ring, and an angle that is no number, are refused.
    auto fresh = Start(Board());
    const std::string foreign = "<?xml version=\"1.0\" ?><Serialize><eng_vec_array size=\"10\">"
                                "<eng_vector x=\"0\" y=\"0\"/><eng_vector x=\"1\" y=\"0\"/>"
                                "<eng_vector x=\"0\" y=\"0\"/><eng_vector x=\"1\" y=\"0\"/>"
                                "<eng_vector x=\"nan\" y=\"1\"/><eng_vector x=\"8\" y=\"100\"/>"
                                "<eng_vector x=\"0\" y=\"2\"/><eng_vector x=\"8\" y=\"50\"/>"
                                "<eng_vector x=\"0\" y=\"30\"/><eng_vector x=\"0\" y=\"50\"/>"
                                "</eng_vec_array></Serialize>";
    NewLog();
    EXPECT_TRUE(fresh->Deserialize(foreign.c_str()));
    EXPECT_FLOAT_EQ(fresh->E(1).angle, 0.0f) << "a ring angle that is no number is refused";
    EXPECT_EQ(fresh->E(11).sequence, 1) << "the mutex 30 is no ring";
    EXPECT_NE(NewLog().find("the saved sequence 30 of the token 11 names no ring"), std::string::npos) << Log();
    EXPECT_FALSE(fresh->Deserialize("<serialize><eng_vec_array size=\"0\"/></serialize>"));
}

TEST_F(GatherObjectInCircleTest, WhatTheLoadLacksIsLoggedAndPlayedAround)
{
    // No ring of mutex 1, a step and a swap speed of 0: the tokens stand at their ring's angle,
    // the speeds fall back to 1.
    auto game = Start({Ring(2, 2, 50, 3), Token(12, 102, 2, 5), Token(13, 103, 7, 0)}, "<step>0</step>\n");
    const std::string log = Log();
    EXPECT_NE(log.find("CGatherObjectInCircle game_n=9: the description has no ring of mutex 1"), std::string::npos) << log;
    EXPECT_NE(log.find("step"), std::string::npos);
    EXPECT_NE(log.find("coeff_swap"), std::string::npos);
    EXPECT_NE(log.find("the token 13 names the ring 7"), std::string::npos) << log;
    EXPECT_FLOAT_EQ(game->m_SnapSpeed, 1.0f);
    EXPECT_FLOAT_EQ(game->m_SlotStep, 0.0f);
    EXPECT_FLOAT_EQ(game->E(12).angle, 0.0f);
    EXPECT_NEAR(game->E(12).position.x, 350.0f, 0.01f);
    EXPECT_FALSE(std::isnan(game->E(12).position.x));
}

} // namespace gather_object_in_circle_test
