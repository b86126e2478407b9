// The pair wheels on a field at (100, 100); looks are painted squares of 64 x 64 (hot spot in
// the middle). The pieces come first in the list, so that the wheels lie over them: pieces 1-4
// (mutex 100) on wheel B at 0, 90, 180 and 270 degrees, pieces 11-14 (mutex 150) on wheel A at
// 90, 180, 270 and 0; wheel A (id 1000) at field (100, 100), wheel B (id 2000) at (300, 100),
// both mutex 1000 and from 0; the meeting angle 0; sliders 21-24 (mutex 300) at (400, 300 + k),
// bound for (400, 0). At the start piece 1 meets piece 14: a wrong pair.
// - the meeting angle within 2 degrees; the clicks' turns; the turn per 1/60 s at 60 and 144 Hz;
// - a pair done and its slider, strangers marked until the next click, exactly four win;
// - the saved ids never read back; a board without a wheel; bad speeds and counts;
// - the kit's step of a half turn by its count of updates.
#include "../collect/CollectFixture.h"

#include "games/framework/MiniGameAngles.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/WheelTurnStep.h"
#include "games/mini/rotation/CRotationAround_14.h"

#include <cmath>
#include <limits>

namespace tables_pair_wheels_test {

using namespace collect_fixture;

namespace
{
using Wheels = Painted<CRotationAround_14>;

constexpr float kDegree = 3.1415927f / 180.0f;

std::string Piece(int id, int mutex, float x, int first)
{
    return Element(id, mutex, "square", x, 100, Tag("first_angle", first) + Tag("sequence", 1) + Tag("brush", 1));
}

struct TBoard
{
    int updatesA = 30;
    int updatesB = 30;
    bool withB = true;
    float sliderSpeed = 2.0f;
    int extraPieceOfB = 0; // a fifth piece of B at this angle, when not 0
};

std::vector<std::string> Board(const TBoard& board = {})
{
    std::vector<std::string> out;
    for (int k = 0; k < 4; ++k)
        out.push_back(Piece(k + 1, 100, 300, 90 * k));
    if (board.extraPieceOfB != 0)
        out.push_back(Piece(5, 100, 300, board.extraPieceOfB));
    for (int k = 0; k < 4; ++k)
        out.push_back(Piece(k + 11, 150, 100, (90 * (k + 1)) % 360));
    out.push_back(Element(1000, 1000, "square", 100, 100, Tag("need_delta_first_angle", board.updatesA)));
    if (board.withB)
        out.push_back(Element(2000, 1000, "square", 300, 100, Tag("need_delta_first_angle", board.updatesB)));
    for (int k = 0; k < 4; ++k)
        out.push_back(Element(k + 21, 300, "square", 400, static_cast<float>(300 + k),
                              Point("need_position", 400, 0) + "<speed>" + Num(board.sliderSpeed) + "</speed>"));
    return out;
}

class PairWheelsTest : public CollectTest
{
protected:
    std::unique_ptr<Wheels> Start(const std::vector<std::string>& elements = Board(), float meet = 0.0f)
    {
        auto game = Started<Wheels>(Description(elements, "<arroy_rotation>" + Num(meet) + "</arroy_rotation>\n"));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void ClickA() { ClickAndLeave(200, 200); }
    void ClickB() { ClickAndLeave(400, 200); }
    bool Settles(Wheels& game)
    {
        return RunWhile([&] { return game.m_State != CRotationAround_14::kIdle && game.m_State != CRotationAround_14::kWon; });
    }
    static float Degrees(const TSpriteStates& e) { return e.angle / kDegree; }
};
} // namespace

TEST_F(PairWheelsTest, APieceMeetsWithinTwoDegreesOfTheMeetingAngleEitherSideOfTheWrap)
{
    struct Case
    {
        float meet;
        float degrees;
        bool meets;
    };
    const Case cases[] = {{30.0f, 31.9f, true},  {30.0f, 32.1f, false}, {30.0f, 28.1f, true},  {30.0f, 27.9f, false},
                          {30.0f, 390.0f, true}, {0.0f, 358.1f, true},  {0.0f, 1.9f, true},    {0.0f, 2.1f, false},
                          {0.0f, -1.9f, true},   {0.0f, 357.9f, false}, {-90.0f, 270.0f, true}, {720.0f, 0.0f, true}};
    for (const Case& c : cases)
    {
        auto game = Start(Board(), c.meet);
        EXPECT_EQ(game->IsAtMeeting(c.degrees * kDegree), c.meets) << c.meet << " / " << c.degrees;
    }
}

TEST_F(PairWheelsTest, AClickOnATurnsItForwardAndBBackAQuarterAndAClickOnBTurnsAHalfAround)
{
    auto game = Start();
    ClickA();
    ASSERT_EQ(game->m_State, CRotationAround_14::kTurning);
    ClickB();
    EXPECT_FLOAT_EQ(game->E(2000).spareAngle, -90.0f * kDegree) << "no click is taken while the wheels turn";
    ASSERT_TRUE(Settles(*game));
    EXPECT_NEAR(Degrees(game->E(1000)), 90.0f, 0.001f);
    EXPECT_NEAR(Degrees(game->E(2000)), 270.0f, 0.001f) << "-90, wrapped";
    EXPECT_NEAR(Degrees(game->E(2)), 360.0f, 0.001f) << "the pieces of B ride on B";
    EXPECT_NEAR(Degrees(game->E(11)), 180.0f, 0.001f) << "the pieces of A ride on A";
    ClickB();
    ASSERT_TRUE(Settles(*game));
    EXPECT_NEAR(Degrees(game->E(1000)), 270.0f, 0.001f);
    EXPECT_NEAR(Degrees(game->E(2000)), 180.0f, 0.001f);
    // A piece is no wheel: a click on it turns nothing.
    auto over = Start([] {
        std::vector<std::string> board = Board();
        board.push_back(Piece(15, 150, 100, 0));
        return board;
    }());
    ClickA();
    EXPECT_EQ(over->m_State, CRotationAround_14::kIdle);
}

TEST_F(PairWheelsTest, AWheelTurnsByItsStepEachSixtiethOfASecondAtAnyFrameRate)
{
    // 240 updates a half turn: after 1 s B has gone back 45 degrees and A forward 45 (of its 180).
    for (const int hertz : {60, 144})
    {
        auto game = Start(Board({.updatesA = 240, .updatesB = 240}));
        ClickB();
        ASSERT_EQ(game->m_State, CRotationAround_14::kTurning);
        const float b0 = Degrees(game->E(2000));
        const float a0 = Degrees(game->E(1000));
        for (int i = 0; i < hertz; ++i)
            driver().Frame(1.0f / static_cast<float>(hertz));
        EXPECT_NEAR(b0 - Degrees(game->E(2000)), 45.0f, 0.76f) << hertz << " Hz";
        EXPECT_NEAR(Degrees(game->E(1000)) - a0, 45.0f, 0.76f) << hertz << " Hz";
        EXPECT_NEAR(Degrees(game->E(1)), Degrees(game->E(2000)), 0.001f);
    }
}

TEST_F(PairWheelsTest, PartnersMeetingAreDoneAndSendTheirSliderStrangersAreMarkedUntilTheNextClick)
{
    auto game = Start();
    EXPECT_EQ(game->E(1).brush, CRotationAround_14::kPairWrong) << "piece 1 meets piece 14 at the load";
    EXPECT_EQ(game->E(14).brush, CRotationAround_14::kPairWrong);
    EXPECT_EQ(game->E(1).currentState, 1);

    // B back a quarter, A half around: piece 2 meets its partner 12.
    ClickB();
    EXPECT_EQ(game->E(1).brush, CRotationAround_14::kPairNormal) << "the click clears the marks";
    EXPECT_EQ(game->E(14).brush, CRotationAround_14::kPairNormal);
    ASSERT_TRUE(RunWhile([&] { return game->m_State == CRotationAround_14::kTurning; }));
    EXPECT_EQ(game->m_State, CRotationAround_14::kSliding);
    EXPECT_EQ(game->E(2).brush, CRotationAround_14::kPairDone);
    EXPECT_EQ(game->E(12).brush, CRotationAround_14::kPairDone);
    ASSERT_TRUE(Settles(*game));
    EXPECT_EQ(game->E(22).position, (engVector{400.0f, 0.0f})) << "the pair's slider home";
    EXPECT_EQ(game->E(21).position, (engVector{400.0f, 300.0f})) << "another pair's stays";

    // A forward a quarter, B back: piece 3 meets 11, strangers; the done pair stays done.
    ClickA();
    ASSERT_TRUE(Settles(*game));
    EXPECT_EQ(game->E(3).brush, CRotationAround_14::kPairWrong);
    EXPECT_EQ(game->E(11).brush, CRotationAround_14::kPairWrong);
    EXPECT_EQ(game->E(2).brush, CRotationAround_14::kPairDone);
    EXPECT_FALSE(game->IsWon());

    // Reset: every pair normal, the sliders back, the wheels at their start.
    game->Reset();
    EXPECT_EQ(game->E(2).brush, CRotationAround_14::kPairNormal);
    EXPECT_EQ(game->E(22).position, (engVector{400.0f, 301.0f}));
    EXPECT_NEAR(Degrees(game->E(1000)), 0.0f, 0.001f);
    EXPECT_EQ(game->E(1).brush, CRotationAround_14::kPairWrong) << "the meeting is looked at again";
}

TEST_F(PairWheelsTest, ExactlyFourDonePairsWinAfterTheirSlide)
{
    auto game = Start();
    for (int id : {1, 3, 4})
        game->E(id).brush = CRotationAround_14::kPairDone;
    // Pair 2 by a click on B; the win follows the slide.
    ClickB();
    ASSERT_TRUE(Settles(*game));
    EXPECT_EQ(game->m_State, CRotationAround_14::kWon);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());

    auto five = Start(Board({.extraPieceOfB = 45}));
    for (int id : {1, 3, 4, 5})
        five->E(id).brush = CRotationAround_14::kPairDone;
    ClickB();
    ASSERT_TRUE(Settles(*five));
    EXPECT_EQ(five->m_State, CRotationAround_14::kIdle) << "five done pairs are not four";
    EXPECT_FALSE(five->IsWon());
}

TEST_F(PairWheelsTest, TheSavedIdsAreNeverReadBack)
{
    auto game = Start();
    ClickB();
    ASSERT_TRUE(Settles(*game));
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;
    for (const char* id : {"<param>1</param>", "<param>2</param>", "<param>3</param>", "<param>4</param>"})
        EXPECT_NE(saved.find(id), std::string::npos) << saved;
    EXPECT_EQ(saved.find("<param>12</param>"), std::string::npos) << "only the pieces of B";

    auto restored = Start();
    EXPECT_FALSE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->E(2).brush, CRotationAround_14::kPairNormal) << "a restored game starts afresh";
}

TEST_F(PairWheelsTest, BadDescriptionsAreLoggedOnceAndNeitherHangNorCrash)
{
    {
        auto game = Start(Board({.withB = false}));
        const std::string log = NewLog();
        EXPECT_NE(log.find("wheel B (id 2000)"), std::string::npos) << log;
        EXPECT_EQ(log.find("wheel B (id 2000)"), log.rfind("wheel B (id 2000)")) << "once";
        EXPECT_FALSE(game->m_Playable);
        ClickA();
        EXPECT_EQ(game->m_State, CRotationAround_14::kIdle);
        EXPECT_EQ(game->E(1).brush, CRotationAround_14::kPairNormal) << "no meeting without the wheels";
    }
    // A negative count is taken by its size, 0 turns at once; sliders of speed 0 or less get home.
    for (const float speed : {0.0f, -2.0f})
    {
        auto game = Start(Board({.updatesA = -30, .updatesB = 0, .sliderSpeed = speed}));
        const std::string log = NewLog();
        EXPECT_NE(log.find("need_delta_first_angle of wheel A"), std::string::npos) << log;
        EXPECT_EQ(log.find("wheel B"), std::string::npos) << "0 is no fault";
        EXPECT_NE(log.find("speed of a slider"), std::string::npos) << log;
        ClickB();
        ASSERT_TRUE(Settles(*game)) << speed;
        EXPECT_EQ(game->E(22).position, (engVector{400.0f, 0.0f})) << speed;
        EXPECT_NEAR(Degrees(game->E(1000)), 180.0f, 0.001f);
    }
}

TEST_F(PairWheelsTest, TheKitsHalfTurnStepIsPiOverTheUpdatesBoundedAndLogged)
{
    auto game = Start();
    struct Case
    {
        int updates;
        float step;
        bool logged;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {{30, kPi / 30.0f, false}, {0, inf, false}, {-60, kPi / 60.0f, true},
                          {2000000000, kPi / kMostHalfTurnUpdates, true}};
    for (const Case& c : cases)
    {
        NewLog();
        TSpriteStates wheel;
        wheel.need_delta_first_angle = c.updates;
        TLoadCheck check(*game);
        EXPECT_FLOAT_EQ(HalfTurnStep(*game, check, true, &wheel, "the count"), c.step) << c.updates;
        EXPECT_EQ(NewLog().find("the count") != std::string::npos, c.logged) << c.updates;
    }
    TLoadCheck check(*game);
    EXPECT_EQ(HalfTurnStep(*game, check, true, nullptr, "the count"), inf) << "no wheel: at once";
}

} // namespace tables_pair_wheels_test
