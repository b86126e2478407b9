// The limited dials on a field at (100, 100); looks are painted squares of 64 (hot spot in the
// middle). Dial A (mutex 1) at (50, 50), dial B (mutex 2) at (150, 50), dial C (mutex 3) at
// (250, 50); each turns 90 degrees a click at speed 4, within -720 to 720 unless a case says.
// - the ranges: a target on a limit is in range, one past it reverses the dial for good, a
//   range of 0 to 0 turns it back and forth, a linked dial past its range turns its own way;
// - the win without wrapping; Reset keeps the directions; the save mid-turn; bad speeds and
//   links.
#include "../collect/CollectFixture.h"

#include "games/mini/rotation/CRotationAround5.h"

#include <cmath>
#include <utility>

namespace wheel_limited_dials_test {

using namespace collect_fixture;

namespace
{
using Dials = Painted<CRotationAround5>;

constexpr float kDegree = 3.1415927f / 180.0f;

struct TDial
{
    int mutex = 1;
    int first = 0;
    float low = -720.0f;
    float high = 720.0f;
    // Out of reach but where a test says.
    int need = 5000;
    std::string links;
    std::string speed = "4";

    TDial& Mutex(int m) { mutex = m; return *this; }
    TDial& First(int degrees) { first = degrees; return *this; }
    TDial& Range(float from, float to) { low = from; high = to; return *this; }
    TDial& Need(int degrees) { need = degrees; return *this; }
    TDial& Links(std::string points) { links = std::move(points); return *this; }
    TDial& Speed(std::string value) { speed = std::move(value); return *this; }
};

std::string Dial(const TDial& d)
{
    return Element(d.mutex, d.mutex, "square", 50.0f + 100.0f * static_cast<float>(d.mutex - 1), 50.0f,
                   Tag("first_angle", d.first) + Tag("angles", 90) + "<min_height>" + Num(d.low) + "</min_height>" +
                       "<max_height>" + Num(d.high) + "</max_height>" + Tag("need_angle", d.need) + d.links +
                       "<speed>" + d.speed + "</speed>");
}

std::string Link(int mutex, int direction)
{
    return "<Points size=\"1\"><point x=\"" + std::to_string(mutex) + "\" y=\"" + std::to_string(direction) +
           "\"/></Points>";
}

class WheelLimitedDialsTest : public CollectTest
{
protected:
    std::unique_ptr<Dials> Start(const std::vector<TDial>& dials)
    {
        std::vector<std::string> elements;
        for (const TDial& d : dials)
            elements.push_back(Dial(d));
        auto game = Started<Dials>(Description(elements));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void ClickDial(Dials& game, int mutex)
    {
        ClickAndLeave(150.0f + 100.0f * static_cast<float>(mutex - 1), 150.0f);
        ASSERT_TRUE(RunWhile([&] { return game.m_Phase == CRotationAround5::kTurning; }));
    }
    static float Degrees(const TSpriteStates& e) { return e.angle / kDegree; }
    static std::string Saved(CRotationAround5& game)
    {
        char* text = game.Serialize();
        std::string out = text ? text : "";
        delete[] text;
        return out;
    }
};
} // namespace

TEST_F(WheelLimitedDialsTest, ATurnPastItsRangeGoesTheOtherWayAndTheDialKeepsThatWay)
{
    struct Case
    {
        const char* what;
        float low;
        float high;
        std::vector<float> after; // degrees after each click
    };
    const Case cases[] = {
        {"a target on a limit is in range", 0, 180, {90, 180, 90, 0, 90}},
        {"0 to 0 turns back and forth", 0, 0, {-90, 0, -90, 0}},
        {"a dial outside its range comes back into it", 0, 90, {90, 0, 90}},
    };
    for (const Case& c : cases)
    {
        auto game = Start({TDial().First(c.low == 0 && c.high == 90 ? 180 : 0).Range(c.low, c.high)});
        for (size_t k = 0; k < c.after.size(); ++k)
        {
            ClickDial(*game, 1);
            EXPECT_NEAR(Degrees(game->E(1)), c.after[k], 0.001f) << c.what << ", click " << k + 1;
        }
    }
}

TEST_F(WheelLimitedDialsTest, ALinkedDialTurnsTheLinksWayAndPastItsRangeTheWayItsReversedFlagSays)
{
    // A turns B back; B may stand from 0 to 90 only. The link's turn to -90 is out: B's flag is
    // reversed and B turns back, by its flag. The next link's turn (-180) is out again: the flag
    // flips forward and B comes back to 0; clicked, B turns on forward.
    auto game = Start({TDial().Links(Link(2, -1)), TDial().Mutex(2).Range(0, 90), TDial().Mutex(3)});
    const int b = game->IndexOf(&game->E(2));
    ClickDial(*game, 1);
    EXPECT_NEAR(Degrees(game->E(1)), 90.0f, 0.001f);
    EXPECT_NEAR(Degrees(game->E(2)), -90.0f, 0.001f);
    EXPECT_TRUE(game->IsReversed(b));
    ClickDial(*game, 1);
    EXPECT_NEAR(Degrees(game->E(2)), 0.0f, 0.001f);
    EXPECT_FALSE(game->IsReversed(b));
    ClickDial(*game, 2);
    EXPECT_NEAR(Degrees(game->E(2)), 90.0f, 0.001f);
    EXPECT_NEAR(Degrees(game->E(3)), 0.0f, 0.001f) << "not linked";
}

TEST_F(WheelLimitedDialsTest, TheGameIsWonWithEveryDialOnItsGoalUnwrappedAndResetKeepsTheDirections)
{
    {
        // 10 degrees is not 370.
        auto game = Start({TDial().First(280).Need(370)});
        ClickDial(*game, 1);
        EXPECT_NEAR(Degrees(game->E(1)), 370.0f, 0.001f);
        driver().Frame();
        EXPECT_TRUE(game->IsWon());
        auto wrapped = Start({TDial().First(-80).Need(370)});
        ClickDial(*wrapped, 1);
        driver().Frame();
        EXPECT_NEAR(Degrees(wrapped->E(1)), 10.0f, 0.001f);
        EXPECT_FALSE(wrapped->IsWon()) << "10 degrees against a goal of 370";
    }
    auto game = Start({TDial().Range(0, 0)});
    ClickDial(*game, 1);
    ASSERT_TRUE(game->IsReversed(game->IndexOf(&game->E(1))));
    game->Reset();
    EXPECT_NEAR(Degrees(game->E(1)), 0.0f, 0.001f);
    ClickDial(*game, 1);
    EXPECT_NEAR(Degrees(game->E(1)), 90.0f, 0.001f) << "still reversed: -90 is out, it turns forward";
}

TEST_F(WheelLimitedDialsTest, ASaveMidTurnEndsTheTurnAndARestoreOnTheGoalsIsWon)
{
    auto game = Start({TDial().Need(90).Links(Link(2, 1)).Speed("0.5"), TDial().Mutex(2).Need(90)});
    ClickAndLeave(150, 150);
    ASSERT_EQ(game->m_Phase, CRotationAround5::kTurning);
    EXPECT_LT(Degrees(game->E(1)), 89.0f) << "still turning at half a radian a second";
    const std::string text = Saved(*game);
    EXPECT_NEAR(Degrees(game->E(1)), 90.0f, 0.001f);
    EXPECT_NEAR(Degrees(game->E(2)), 90.0f, 0.001f);
    auto again = Start({TDial().Need(90).Links(Link(2, 1)), TDial().Mutex(2).Need(90)});
    ASSERT_TRUE(again->Deserialize(text.c_str()));
    EXPECT_EQ(again->E(2).angle, game->E(2).angle);
    driver().Frame();
    EXPECT_TRUE(again->IsWon()) << "both on their goals";
}

TEST_F(WheelLimitedDialsTest, ASpeedThatNeverEndsATurnAndALinkToNoDialAreLoggedAndCannotHangTheGame)
{
    for (const char* speed : {"0", "-2"})
    {
        auto game = Start({TDial().Links(Link(7, 1)).Speed(speed)});
        const std::string log = NewLog();
        EXPECT_NE(log.find("CRotationAround5 game_n=9: "), std::string::npos) << speed;
        EXPECT_NE(log.find("names no dial"), std::string::npos) << speed;
        ClickDial(*game, 1);
        EXPECT_NEAR(Degrees(game->E(1)), 90.0f, 0.001f) << speed;
    }
}

} // namespace wheel_limited_dials_test
