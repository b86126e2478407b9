// The laser across turning mirrors, a field at (100, 100) with painted squares of 64 x 64 (hot
// spot in the middle). A mirror reflects along its picture's middle column, from (32, 0) to
// (32, 64): unturned, a vertical surface through its position with the normal (-1, 0). The
// source stands at design (200, 300) and, turned by 180 degrees, sends its beam along +x:
// - the nearest mirror reflects, the first in the list of two at one distance; ten reflections
//   end on an eleventh piece of 1000 pixels that passes through mirrors;
// - a target lights while the beam passes strictly closer than its radius, and goes out again;
// - all targets lit wait two seconds of play for the solved flag, by a stepped clock;
// - a dragged mirror follows the pointer's turn within its limits; a Reset keeps no beam of the
//   turned mirror; the start delay and a dialog;
// - the saved angles restored and saved again; a game without its source.
#include "../collect/CollectFixture.h"

#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameGeometry.h"
#include "games/mini/turning/CLaser_2.h"
#include "gui/CXDialog.h"

#include <cmath>

namespace laser_test {

using namespace collect_fixture;

namespace
{
constexpr float kPi = 3.1415927f;
constexpr float kDegree = kPi / 180.0f;
// The beam runs along y = 300 from x = 200.
constexpr float kBeamY = 300.0f;

using Laser = Painted<CLaser_2>;

std::string Source(const std::string& extra = "")
{
    return Element(1, CLaser_2::kSourceMutex, "square", 200, kBeamY, Tag("first_angle", 180) + extra);
}

// A mirror at field position (x, y), turned by `degrees`.
std::string Mirror(int id, float x, float y, int degrees, const std::string& extra = "")
{
    return Element(id, CLaser_2::kMirrorMutex, "square", x, y,
                   Tag("first_angle", degrees) + Point("need_position", 32, 0) + Point("need_position2", 32, 64) +
                       "<min_height>0</min_height><max_height>360</max_height>" + Tag("angles", 0) + extra);
}

// A target whose hit centre stands at field position (x, y), radius `paint`.
std::string Target(int id, float x, float y, int paint)
{
    return Element(id, CLaser_2::kTargetMutex, "square", x, y, Tag("paint", paint) + Point("need_position2", 0, 0));
}

// A target off every beam of these tests, so that a game with one is not won.
std::string Unlit()
{
    return Target(9, -95, 600, 1);
}

std::string Head(const std::string& extra = "")
{
    return "<step>1</step>\n" + extra;
}

float Length(const TLaserSegment& s)
{
    return (s.end - s.start).Length();
}

class LaserTest : public CollectTest
{
protected:
    std::unique_ptr<Laser> Start(const std::vector<std::string>& elements, const std::string& head = Head())
    {
        auto game = Started<Laser>(Description(elements, head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
};
} // namespace

TEST_F(LaserTest, SegmentTouchesCircleOnlyCloserThanTheRadius)
{
    struct Case
    {
        const char* what;
        engVector centre;
        float radius;
        bool touches;
    };
    // The segment from (0, 0) to (100, 0).
    const Case cases[] = {
        {"before the start, within", {-3, 4}, 5.5f, true},
        {"before the start, exactly the radius away", {-3, 4}, 5.0f, false},
        {"beside the middle, within", {50, 9}, 10.0f, true},
        {"beside the middle, exactly the radius away", {50, 10}, 10.0f, false},
        {"beyond the end, within", {104, 3}, 5.5f, true},
        {"beyond the end, exactly the radius away", {104, 3}, 5.0f, false},
        {"beyond the end, far", {200, 0}, 50.0f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SegmentTouchesCircle({0, 0}, {100, 0}, c.centre, c.radius), c.touches) << c.what;
}

TEST_F(LaserTest, TheFirstOfTwoMirrorsAtOneDistanceReflects)
{
    // Both mirrors meet the beam at design (400, 300): the one turned 45 degrees sends it up
    // (angle pi / 2), the one turned 315 degrees down (3 pi / 2); the first in the list wins.
    struct Case
    {
        int first;
        int second;
        float angle; // of the reflected piece
    };
    const Case cases[] = {{45, 315, kPi / 2.0f}, {315, 45, 1.5f * kPi}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("first mirror turned " + std::to_string(c.first));
        auto game = Start({Source(), Mirror(2, 300, 200, c.first), Mirror(3, 300, 200, c.second)});
        const std::vector<TLaserSegment>& beam = game->Beam();
        ASSERT_GE(beam.size(), 2u);
        EXPECT_NEAR(beam[0].end.x, 400.0f, 0.01f);
        EXPECT_NEAR(beam[0].end.y, kBeamY, 0.01f);
        EXPECT_EQ(beam[1].origin, 1) << "the first mirror of the list sent the beam on";
        EXPECT_NEAR(beam[1].angle, c.angle, 0.001f);
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(LaserTest, TenReflectionsEndOnAnEleventhPieceThatPassesThroughMirrors)
{
    // Two mirrors facing each other at design x 350 and 150 throw the beam back and forth.
    auto game = Start({Source(), Mirror(2, 250, 200, 0), Mirror(3, 50, 200, 0)});
    const std::vector<TLaserSegment>& beam = game->Beam();
    ASSERT_EQ(beam.size(), 11u);
    EXPECT_NEAR(Length(beam[0]), 150.0f, 0.01f);
    for (size_t i = 1; i < 10; ++i)
        EXPECT_NEAR(Length(beam[i]), 200.0f, 0.01f) << "piece " << i;
    EXPECT_NEAR(Length(beam[10]), TBeamTracer::kReach, 0.01f) << "the eleventh piece is not tested against mirrors";
    EXPECT_EQ(beam[10].origin, 2);
}

TEST_F(LaserTest, ATargetLightsOnlyWhileTheBeamPassesCloserThanItsRadius)
{
    struct Case
    {
        float offset; // of the target's centre from the beam
        bool lit;
    };
    const Case cases[] = {{20.0f, false}, {19.5f, true}, {0.0f, true}, {-19.5f, true}, {-20.0f, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("target " + Num(c.offset) + " from the beam, radius 20");
        auto game = Start({Source(), Target(2, 400, kBeamY - 100 + c.offset, 20)});
        EXPECT_EQ(game->E(2).currentState, c.lit ? 2 : 0);
        EXPECT_EQ(game->m_Phase, c.lit ? CLaser_2::kWinDelay : CLaser_2::kIdle);
        driver().afterGuiUpdate = nullptr;
    }
    // A lit target goes out once a mirror turns the beam away from it.
    auto game = Start({Source(), Target(2, 400, kBeamY - 100, 20), Target(3, 50, 0, 5)});
    EXPECT_EQ(game->E(2).currentState, 2);
    game->E(1).angle = 170.0f * kDegree;
    driver().Frame();
    EXPECT_EQ(game->E(2).currentState, 1) << "a target the beam left goes out";
}

TEST_F(LaserTest, AllTargetsLitWaitTwoSecondsThenTheSolvedFlagFollowsInTheNextUpdate)
{
    auto game = Start({Source(), Target(2, 400, kBeamY - 100, 20)});
    ASSERT_EQ(game->m_Phase, CLaser_2::kWinDelay);
    // The beam turned away: the target goes out, the delay runs on.
    game->E(1).angle = 170.0f * kDegree;
    driver().Frame(1.0f);
    EXPECT_EQ(game->E(2).currentState, 1);
    driver().Frame(0.98f);
    EXPECT_EQ(game->m_Phase, CLaser_2::kWinDelay) << "two seconds have not passed";
    driver().Frame(0.05f);
    EXPECT_EQ(game->m_Phase, CLaser_2::kWon);
    EXPECT_FALSE(game->IsWon()) << "solved in the update after the delay ends";
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
}

TEST_F(LaserTest, ADraggedMirrorFollowsThePointersTurnWithinItsLimits)
{
    // Limits 10 .. 90 degrees; the press lands on the mirror's hot spot, so the mirror takes the
    // angle of the pointer about it.
    struct Case
    {
        float pointer; // degrees, screen y down
        float angle;
    };
    const Case cases[] = {{45, 45}, {5, 10}, {100, 90}, {350, 90}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("pointer at " + Num(c.pointer) + " degrees");
        auto game = Start({Source(), Mirror(2, 300, 200, 0, "<min_height>10</min_height><max_height>90</max_height>"), Unlit()});
        driver().MoveMouse(400, 300);
        driver().ButtonDown();
        driver().Frame();
        ASSERT_EQ(game->m_Phase, CLaser_2::kTurning);
        const float a = c.pointer * kDegree;
        driver().MoveMouse(static_cast<int>(std::lround(400 + 200 * std::cos(a))), static_cast<int>(std::lround(300 + 200 * std::sin(a))));
        driver().Frame();
        EXPECT_NEAR(game->E(2).angle / kDegree, c.angle, 0.5f);
        driver().ButtonUp();
        driver().Frame();
        EXPECT_EQ(game->m_Phase, CLaser_2::kIdle);
        EXPECT_EQ(game->m_Grabbed, -1);
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(LaserTest, AResetKeepsNoBeamOfTheTurnedMirrorsAndTracesTheStartLayoutsAgain)
{
    // The mirror dragged off its 45 degrees sends the beam elsewhere; after the Reset nothing is
    // told or drawn of that beam, and the next frame traces the start layout's, up again.
    auto game = Start({Source(), Mirror(2, 300, 200, 45), Unlit()});
    ASSERT_GE(game->Beam().size(), 2u);
    ASSERT_NEAR(game->Beam()[1].angle, kPi / 2.0f, 0.001f);
    driver().MoveMouse(400, 300);
    driver().ButtonDown();
    driver().Frame();
    const float a = 315.0f * kDegree;
    driver().MoveMouse(static_cast<int>(std::lround(400 + 200 * std::cos(a))), static_cast<int>(std::lround(300 + 200 * std::sin(a))));
    driver().Frame();
    driver().ButtonUp();
    driver().MoveMouse(5, 5);
    driver().Frame();
    ASSERT_GE(game->Beam().size(), 2u);
    ASSERT_GT(std::fabs(game->Beam()[1].angle - kPi / 2.0f), 0.1f) << "the turned mirror sends the beam elsewhere";
    game->Reset();
    EXPECT_NEAR(game->E(2).angle, 45.0f * kDegree, 1e-4f);
    EXPECT_TRUE(game->Beam().empty()) << "no beam of the turned mirror, as at the load";
    driver().Frame();
    ASSERT_GE(game->Beam().size(), 2u);
    EXPECT_NEAR(game->Beam()[1].angle, kPi / 2.0f, 0.001f);
}

TEST_F(LaserTest, TheStartDelayHoldsEverythingButADialogStillLetsTheBeamFollow)
{
    auto game = Started<Laser>(Description({Source(), Mirror(2, 300, 200, 45), Unlit()}, Head()), false);
    driver().MoveMouse(400, 300);
    driver().ButtonDown();
    driver().Frame(0.3f);
    EXPECT_TRUE(game->Beam().empty()) << "no beam before the delay";
    EXPECT_EQ(game->m_Phase, CLaser_2::kIdle);
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    driver().Frame(0.5f);
    EXPECT_EQ(game->Beam().size(), 2u) << "a dialog holds the input, not the beam";
    EXPECT_EQ(game->m_Phase, CLaser_2::kIdle);
    g_ModalDialogs.clear();
    driver().Frames(2, 0.5f);
    EXPECT_EQ(game->m_Phase, CLaser_2::kTurning) << "past the delay the held button grabs the mirror";
    driver().ButtonUp();
    driver().Frame();
}

TEST_F(LaserTest, TheSavedAnglesComeBackAndSaveTheSameText)
{
    auto game = Start({Source(), Mirror(2, 300, 200, 45), Target(3, 400, 0, 20)});
    game->E(2).angle = 1.25f;
    char* saved = game->Serialize();
    ASSERT_NE(saved, nullptr);
    const std::string text = saved;
    delete[] saved;
    EXPECT_NE(text.find("float_array"), std::string::npos) << text;

    auto restored = Start({Source(), Mirror(2, 300, 200, 45), Target(3, 400, 0, 20)});
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_FLOAT_EQ(restored->E(2).angle, 1.25f);
    EXPECT_NEAR(restored->E(1).angle, kPi, 1e-5f);
    char* again = restored->Serialize();
    EXPECT_EQ(std::string(again), text);
    delete[] again;
    EXPECT_FALSE(restored->Deserialize("<serialize><float_array size=\"0\"/></serialize>"));
    EXPECT_FLOAT_EQ(restored->E(2).angle, 1.25f) << "a foreign text changes nothing";
}

TEST_F(LaserTest, WithoutASourceThereIsNoBeamAndTheTargetsStayOut)
{
    auto game = Start({Mirror(2, 300, 200, 45), Target(3, 400, 0, 20)});
    driver().Frames(3);
    EXPECT_TRUE(game->Beam().empty());
    EXPECT_EQ(game->m_Phase, CLaser_2::kIdle);
    EXPECT_FALSE(game->IsWon());
    EXPECT_NE(Log().find("CLaser_2 game_n=9: the description has no laser source (mutex 30)"), std::string::npos) << Log();
}

} // namespace laser_test
