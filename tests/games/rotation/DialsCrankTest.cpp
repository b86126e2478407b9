// The crank and wheels on a field at (100, 100), looks painted squares of 64: wheel A (id 201)
// at field (100, 100), "speed" 4, goal 90; wheel B (id 202) at (300, 100), "speed" 3, goal 270;
// both from 0 ("mutex" 200); the crank (id 101) at (200, 300), the check button (id 100) at
// (400, 300), the plate (id 102) at (200, 100); a tolerance of 10 half degrees.
// - the crank's turn of both wheels at 60 and 144 Hz, unwrapped, and only on the crank;
// - the check's tolerance, no wrap of the difference;
// - a right and a wrong check with their movies, and without them;
// - nothing restored; a board without a wheel.
#include "../collect/CollectFixture.h"

#include "games/mini/rotation/CRotationAround_12.h"
#include "support/MovieDeclarations.h"

#include <cmath>

namespace dials_crank_test {

using namespace collect_fixture;

namespace
{
using CrankGame = Painted<CRotationAround_12>;

constexpr float kDegree = 3.1415927f / 180.0f;

std::vector<std::string> Board(bool withB = true)
{
    std::vector<std::string> out;
    out.push_back(Element(201, 200, "square", 100, 100, Tag("need_angle", 90) + "<speed>4</speed>"));
    if (withB)
        out.push_back(Element(202, 200, "square", 300, 100, Tag("need_angle", 270) + "<speed>3</speed>"));
    out.push_back(Element(102, 0, "square", 200, 100, ""));
    out.push_back(Element(101, 1, "square", 200, 300, ""));
    out.push_back(Element(100, 2, "square", 400, 300, ""));
    return out;
}

const std::string kHead = "<divide_min_lim>10</divide_min_lim><steam_position x=\"300\" y=\"200\"/>";
const std::string kMovies = "<steam_right_anim>crank_right</steam_right_anim><steam_wrong_anim>crank_wrong</steam_wrong_anim>";

class DialsCrankTest : public CollectTest
{
protected:
    std::unique_ptr<CrankGame> Start(const std::string& head = kHead, bool withB = true)
    {
        auto game = Started<CrankGame>(Description(Board(withB), head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // The button held on the crank for that many frames of dt.
    void Crank(int frames, float dt)
    {
        driver().MoveMouse(300, 400);
        driver().Frame(dt);
        driver().ButtonDown();
        for (int i = 0; i < frames; ++i)
            driver().Frame(dt);
        driver().ButtonUp();
        driver().Frame(dt);
    }
    static float Degrees(const TSpriteStates& e) { return e.angle / kDegree; }
};
} // namespace

TEST_F(DialsCrankTest, HeldOnTheCrankWheelATurnsForwardAndWheelBBackAtFiveDegreesASecondPerSpeed)
{
    struct Case
    {
        int frames;
        float dt;
    };
    // One second at 60 and at 144 frames a second, and 100 seconds (past whole turns, unwrapped).
    for (const Case c : {Case{60, 1.0f / 60.0f}, Case{144, 1.0f / 144.0f}, Case{6000, 1.0f / 60.0f}})
    {
        auto game = Start();
        Crank(c.frames, c.dt);
        const float seconds = static_cast<float>(c.frames) * c.dt;
        EXPECT_NEAR(Degrees(game->E(201)), 20.0f * seconds, 0.02f * seconds) << c.frames;
        EXPECT_NEAR(Degrees(game->E(202)), -15.0f * seconds, 0.02f * seconds) << c.frames;
        EXPECT_EQ(game->E(101).currentState, 1);
        EXPECT_FALSE(game->LoopSound().IsHeld());
    }
}

TEST_F(DialsCrankTest, TheWheelsTurnOnlyWhileThePointerIsOnTheCrank)
{
    auto game = Start();
    driver().MoveMouse(300, 400);
    driver().Frame();
    driver().ButtonDown();
    driver().Frames(10);
    EXPECT_EQ(game->E(101).currentState, 3);
    const float a = game->E(201).angle;
    EXPECT_GT(a, 0.0f);
    // Off the crank with the button still down: the wheels stand.
    driver().MoveMouse(5, 5);
    driver().Frames(10);
    EXPECT_EQ(game->E(201).angle, a);
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(game->E(101).currentState, 1);
}

TEST_F(DialsCrankTest, ACheckTakesEachAngleWrappedWithinTheToleranceOfItsGoalWithoutWrappingTheDifference)
{
    struct Case
    {
        float a;
        float b;
        int goalA;
        bool right;
    };
    // Tolerance 10 half degrees: 5 degrees.
    const Case cases[] = {
        {90.0f, 270.0f, 90, true},   {94.9f, 265.1f, 90, true},  {95.2f, 270.0f, 90, false},
        {450.0f, -90.0f, 90, true},  {1.0f, 270.0f, 0, true},    {359.0f, 270.0f, 0, false},
        {-719.0f, 270.0f, 0, true},
    };
    for (const Case& c : cases)
    {
        auto game = Start();
        game->E(201).need_angle = c.goalA;
        game->E(201).angle = c.a * kDegree;
        game->E(202).angle = c.b * kDegree;
        EXPECT_EQ(game->CheckAngles(), c.right) << c.a << ", " << c.b << " for " << c.goalA;
    }
}

TEST_F(DialsCrankTest, ARightCheckPlaysItsMovieToTheWinAndAWrongOneItsOwnLeavingTheWheelsWhereTheyAre)
{
    ASSERT_TRUE(DeclareHalfSecondMovies(folder, {"crank_right", "crank_wrong"}));
    auto game = Start(kHead + kMovies);
    // Wrong: the plate hides while the movie plays and shows again, the wheels stay.
    Crank(30, 1.0f / 60.0f);
    const float a = game->E(201).angle;
    ClickAndLeave(500, 400);
    EXPECT_EQ(game->m_State, CRotationAround_12::kFailure);
    EXPECT_EQ(game->E(100).currentState, 3);
    EXPECT_FALSE(game->E(102).visible);
    ASSERT_TRUE(RunWhile([&] { return game->m_State == CRotationAround_12::kFailure; }));
    EXPECT_TRUE(game->E(102).visible);
    EXPECT_EQ(game->E(100).currentState, 1);
    EXPECT_EQ(game->E(201).angle, a);
    EXPECT_FALSE(game->IsWon());

    // Right: the tested pieces and the plate hide, the movie plays to its end, then the win.
    game->E(201).angle = 90.0f * kDegree;
    game->E(202).angle = -90.0f * kDegree;
    ClickAndLeave(500, 400);
    EXPECT_EQ(game->m_State, CRotationAround_12::kSuccess);
    EXPECT_FALSE(game->E(201).visible);
    EXPECT_FALSE(game->E(202).visible);
    EXPECT_FALSE(game->E(102).visible);
    EXPECT_FALSE(game->IsWon());
    ASSERT_TRUE(RunWhile([&] { return !game->IsWon(); }));
    EXPECT_TRUE(game->m_SuccessShown);
}

TEST_F(DialsCrankTest, WithoutItsMovieACheckDoesNothingRightOrWrong)
{
    auto game = Start();
    ClickAndLeave(500, 400);
    EXPECT_EQ(game->m_State, CRotationAround_12::kPlay);
    game->E(201).angle = 90.0f * kDegree;
    game->E(202).angle = 270.0f * kDegree;
    ClickAndLeave(500, 400);
    EXPECT_EQ(game->m_State, CRotationAround_12::kPlay);
    EXPECT_TRUE(game->E(201).visible);
    driver().Frames(3);
    EXPECT_FALSE(game->IsWon());
}

TEST_F(DialsCrankTest, ARestoreStartsFromTheFirstAnglesAndABoardWithoutAWheelTakesNoCrank)
{
    auto game = Start();
    Crank(30, 1.0f / 60.0f);
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;
    auto restored = Start();
    EXPECT_FALSE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->E(201).angle, 0.0f);

    NewLog();
    auto lone = Start(kHead, false);
    const std::string log = NewLog();
    EXPECT_NE(log.find("CRotationAround_12"), std::string::npos);
    EXPECT_NE(log.find("id 202"), std::string::npos) << log;
    EXPECT_EQ(lone->m_State, CRotationAround_12::kInactive);
    Crank(30, 1.0f / 60.0f);
    EXPECT_EQ(lone->E(201).angle, 0.0f);
    EXPECT_FALSE(lone->LoopSound().IsHeld());
}

} // namespace dials_crank_test
