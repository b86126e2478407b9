// The two wheels and the transfer button on a field at (100, 100); looks are painted squares of
// 64 x 64 (hot spot in the middle). The riders come first in the list, so that the wheels lie
// over them: items 1-4 (mutex 100) on wheel B at 180, 90, 0 and 270 degrees, places 11-14
// (mutex 150) on wheel A at 180, 90, 0 and 270; wheel A (id 1000) at field (100, 100), wheel B
// (id 2000) at (300, 100), both from 0; the button (id 200) at (200, 300), resting 0.5 s.
// - the meeting point; the clicks' turns; the turn per 1/60 s at 60 and 144 Hz;
// - the transfer, a mismatch, the win by exactly four;
// - the save during a turn and during the last pause, the restore, bad saved ids;
// - a board without a wheel, and the counts of updates that are 0 or negative.
#include "../collect/CollectFixture.h"

#include "games/mini/rotation/CRotationAroud_10.h"
#include "support/SolvedMark.h"

#include <cmath>

namespace two_wheels_test {

using namespace collect_fixture;

namespace
{
using Wheels = Painted<CRotationAroud_10>;

constexpr float kDegree = 3.1415927f / 180.0f;

std::string Rider(int id, int mutex, float x, int first)
{
    return Element(id, mutex, "square", x, 100, Tag("first_angle", first));
}

std::vector<std::string> Board(int updatesA = 30, int updatesB = 30, bool withB = true)
{
    std::vector<std::string> out;
    const int angles[4] = {180, 90, 0, 270};
    for (int k = 0; k < 4; ++k)
        out.push_back(Rider(k + 1, 100, 300, angles[k]));
    for (int k = 0; k < 4; ++k)
        out.push_back(Rider(k + 11, 150, 100, angles[k]));
    out.push_back(Element(1000, 1, "square", 100, 100, Tag("need_delta_first_angle", updatesA)));
    if (withB)
        out.push_back(Element(2000, 2, "square", 300, 100, Tag("need_delta_first_angle", updatesB)));
    out.push_back(Element(200, 3, "square", 200, 300, "<speed>0.5</speed>"));
    return out;
}

class TwoWheelsTest : public CollectTest
{
protected:
    std::unique_ptr<Wheels> Start(const std::vector<std::string>& elements = Board())
    {
        auto game = Started<Wheels>(Description(elements));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void ClickA() { ClickAndLeave(200, 200); }
    void ClickB() { ClickAndLeave(400, 200); }
    void ClickButton() { ClickAndLeave(300, 400); }
    bool Settles(Wheels& game)
    {
        return RunWhile([&] { return game.m_State != CRotationAroud_10::kIdle && game.m_State != CRotationAroud_10::kWon; });
    }
    static float Degrees(const TSpriteStates& e) { return e.angle / kDegree; }
    std::string Saved(CRotationAroud_10& game)
    {
        char* text = game.Serialize();
        std::string out = text ? text : "";
        delete[] text;
        return out;
    }
};
} // namespace

TEST_F(TwoWheelsTest, ARiderMeetsWithinAHundredthOfPiOfHalfATurnWhateverItsWrap)
{
    struct Case
    {
        float degrees;
        bool meets;
    };
    const Case cases[] = {{180.0f, true}, {178.3f, true}, {177.0f, false}, {181.7f, true}, {182.0f, false},
                          {-180.0f, true}, {540.0f, true}, {0.0f, false}, {359.0f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CRotationAroud_10::IsAtMeetingPoint(c.degrees * kDegree), c.meets) << c.degrees;
}

TEST_F(TwoWheelsTest, AClickOnBTurnsItForwardAndABackAQuarterAndAClickOnATurnsBHalfAround)
{
    auto game = Start();
    ClickB();
    ASSERT_EQ(game->m_State, CRotationAroud_10::kTurning);
    ClickA();
    EXPECT_FLOAT_EQ(game->E(1000).spareAngle, -90.0f * kDegree) << "no click is taken while the wheels turn";
    ASSERT_TRUE(Settles(*game));
    EXPECT_NEAR(Degrees(game->E(2000)), 90.0f, 0.001f);
    EXPECT_NEAR(Degrees(game->E(1000)), 270.0f, 0.001f) << "-90, wrapped";
    EXPECT_NEAR(Degrees(game->E(2)), 180.0f, 0.001f) << "the items ride on B";
    EXPECT_NEAR(Degrees(game->E(11)), 450.0f, 0.001f) << "the places ride on A";
    ClickA();
    ASSERT_TRUE(Settles(*game));
    EXPECT_NEAR(Degrees(game->E(1000)), 180.0f, 0.001f);
    EXPECT_NEAR(Degrees(game->E(2000)), 270.0f, 0.001f);
}

TEST_F(TwoWheelsTest, AWheelTurnsByItsStepEachSixtiethOfASecondAtAnyFrameRate)
{
    // 240 updates a half turn: a quarter takes 2 s, so after 1 s B has gone 45 degrees and A back 45.
    for (const int hertz : {60, 144})
    {
        auto game = Start(Board(240, 240));
        ClickB();
        ASSERT_EQ(game->m_State, CRotationAroud_10::kTurning);
        // The click's frames turned it already: start the second from where they left it.
        const float b0 = Degrees(game->E(2000));
        const float a0 = Degrees(game->E(1000));
        for (int i = 0; i < hertz; ++i)
            driver().Frame(1.0f / static_cast<float>(hertz));
        EXPECT_NEAR(Degrees(game->E(2000)) - b0, 45.0f, 0.76f) << hertz << " Hz";
        EXPECT_NEAR(a0 - Degrees(game->E(1000)), 45.0f, 0.76f) << hertz << " Hz";
        EXPECT_NEAR(Degrees(game->E(1)), 180.0f + Degrees(game->E(2000)), 0.001f);
    }
}

TEST_F(TwoWheelsTest, TheButtonMovesTheItemAtTheMeetingPointToItsPlaceAndExactlyFourWin)
{
    auto game = Start();
    // Item 1 and place 11 meet at the start.
    ClickButton();
    EXPECT_FALSE(game->E(1).visible);
    EXPECT_TRUE(game->E(11).visible);
    EXPECT_EQ(game->E(200).currentState, 3);
    EXPECT_EQ(game->m_State, CRotationAroud_10::kPause);
    ASSERT_TRUE(Settles(*game));
    EXPECT_EQ(game->E(200).currentState, 1);

    // B forward a quarter: item 2 meets; A back a quarter: place 14 meets, not item 2's.
    ClickB();
    ASSERT_TRUE(Settles(*game));
    ClickButton();
    EXPECT_EQ(game->m_State, CRotationAroud_10::kIdle) << "only the press sound";
    EXPECT_TRUE(game->E(2).visible);
    EXPECT_FALSE(game->E(14).visible);
    EXPECT_FALSE(game->E(12).visible);

    // Exactly four: five places shown never win.
    for (int id : {12, 13, 14})
        game->E(id).visible = true;
    EXPECT_TRUE(game->CheckWin());
    auto five = Start([] {
        std::vector<std::string> board = Board();
        board.push_back(Rider(15, 150, 100, 45));
        return board;
    }());
    for (int id : {11, 12, 13, 14, 15})
        five->E(id).visible = true;
    EXPECT_FALSE(five->CheckWin());
}

TEST_F(TwoWheelsTest, ASaveEndsTheTurnAndThePauseAndARestoreShowsThePlacesWithTheWheelsAtTheStart)
{
    auto game = Start();
    ClickButton();
    ASSERT_TRUE(Settles(*game));
    ClickB();
    ASSERT_EQ(game->m_State, CRotationAroud_10::kTurning);
    const std::string text = Saved(*game);
    EXPECT_EQ(game->m_State, CRotationAroud_10::kIdle) << "the turn ended before the save";
    EXPECT_NEAR(Degrees(game->E(2000)), 90.0f, 0.001f);
    EXPECT_NE(text.find("<param>11</param>"), std::string::npos) << text;

    auto restored = Start();
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_TRUE(restored->E(11).visible);
    EXPECT_FALSE(restored->E(1).visible);
    EXPECT_NEAR(Degrees(restored->E(2000)), 0.0f, 0.001f) << "the wheels are not saved";
    EXPECT_EQ(Saved(*restored), text);

    // Saved in the pause after the fourth transfer: the pause ends with the win.
    auto last = Start();
    for (int id : {12, 13, 14})
        last->E(id).visible = true;
    ClickButton();
    ASSERT_EQ(last->m_State, CRotationAroud_10::kPause);
    const std::string won = Saved(*last);
    EXPECT_EQ(last->m_State, CRotationAroud_10::kWon);
    auto again = Start();
    ASSERT_TRUE(again->Deserialize(won.c_str()));
    driver().Frame();
    EXPECT_TRUE(again->IsWon()) << "four places restored";

    // An item's id and an id of no element are logged and passed over.
    auto bad = Start();
    NewLog();
    ASSERT_TRUE(bad->Deserialize("<?xml version=\"1.0\" ?><Serialize><int_array size=\"3\"><param>2</param>"
                                 "<param>99</param><param>12</param></int_array></Serialize>"));
    const std::string log = NewLog();
    EXPECT_NE(log.find("no place"), std::string::npos) << log;
    EXPECT_NE(log.find("99"), std::string::npos) << log;
    EXPECT_TRUE(bad->E(12).visible);
    EXPECT_FALSE(bad->E(2).visible) << "hidden as place 12's item";
}

TEST_F(TwoWheelsTest, WithoutAWheelTheBoardIsLoggedOnceTakesNoInputAndIsNeverWon)
{
    auto game = Start(Board(30, 30, false));
    const std::string log = NewLog();
    EXPECT_NE(log.find("wheel B (id 2000)"), std::string::npos) << log;
    EXPECT_EQ(log.find("wheel B (id 2000)"), log.rfind("wheel B (id 2000)")) << "once";
    EXPECT_FALSE(game->m_Playable);
    ClickA();
    ClickButton();
    EXPECT_EQ(game->m_State, CRotationAroud_10::kIdle);
    EXPECT_TRUE(game->E(1).visible);
    ASSERT_TRUE(game->Deserialize("<?xml version=\"1.0\" ?><Serialize><int_array size=\"4\"><param>11</param><param>12</param>"
                                  "<param>13</param><param>14</param></int_array></Serialize>"));
    driver().Frame();
    EXPECT_FALSE(game->IsWon());
}

TEST_F(TwoWheelsTest, ANegativeCountOfUpdatesIsLoggedAndTakenByItsSizeAndZeroTurnsAtOnce)
{
    auto game = Start(Board(-30, 0));
    const std::string log = NewLog();
    EXPECT_NE(log.find("need_delta_first_angle of wheel A"), std::string::npos) << log;
    EXPECT_EQ(log.find("wheel B"), std::string::npos) << "0 is no fault";
    driver().MoveMouse(400, 200);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    ASSERT_EQ(game->m_State, CRotationAroud_10::kTurning);
    driver().ButtonUp();
    driver().Frame(1.0f / 60.0f);
    EXPECT_NEAR(Degrees(game->E(2000)), 90.0f, 0.001f) << "B arrives on its first update";
    EXPECT_NEAR(Degrees(game->E(1000)), -6.0f, 0.001f) << "A goes back a thirtieth of a half turn";
    ASSERT_TRUE(Settles(*game));
    EXPECT_NEAR(Degrees(game->E(1000)), 270.0f, 0.001f);
}

} // namespace two_wheels_test
