// The spinning wheels on a field at (100, 100); looks are painted squares of 64 x 64 (hot spot in
// the middle). Wheels 1 and 2 (mutex 1, 2) at field (100, 100) and (300, 100), spinning at 1 and
// 2 rad/s of their own; chips 11 and 12 (mutex 101, 102) lie on them, adding 2 and 1 (or as a
// case says); the start button (id 30, mutex 1000) at (200, 300).
// - choosing chips: the same twice, the button over a choice; the swap and its exact places;
// - a chip's speed only on the exact place; the run won together, failed and its effects;
// - a run that never turns; the save in a swap and in a run, the restore; bad chip speeds.
#include "../collect/CollectFixture.h"

#include "games/mini/rotation/CRotationAround4.h"

#include <cmath>

namespace tables_spin_wheels_test {

using namespace collect_fixture;

namespace
{
using Spin = Painted<CRotationAround4>;

struct TBoard
{
    float addA = 2.0f;
    float addB = 1.0f;
    float chipX = 100.0f; // where chip 11 lies (wheel 1 is at 100)
    const char* chipSpeed = "1";
    float speedB = 2.0f;
};

std::vector<std::string> Board(const TBoard& b = {})
{
    return {Element(1, 1, "square", 100, 100, "<speed>1</speed>"),
            Element(2, 2, "square", 300, 100, "<speed>" + Num(b.speedB) + "</speed>"),
            Element(11, 101, "square", b.chipX, 100, "<min_length>" + Num(b.addA) + "</min_length><speed>" + b.chipSpeed + "</speed>"),
            Element(12, 102, "square", 300, 100, "<min_length>" + Num(b.addB) + "</min_length><speed>" + b.chipSpeed + "</speed>"),
            Element(30, 1000, "square", 200, 300, "")};
}

class SpinWheelsTest : public CollectTest
{
protected:
    std::unique_ptr<Spin> Start(const std::vector<std::string>& elements = Board())
    {
        auto game = Started<Spin>(Description(elements, "<particle_effect_time>0.5</particle_effect_time>\n"));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void ClickChipA() { ClickAndLeave(200, 200); }
    void ClickChipB() { ClickAndLeave(400, 200); }
    void ClickButton() { ClickAndLeave(300, 400); }
    bool Settles(Spin& game, int limit = 600)
    {
        return RunWhile([&] { return game.m_Phase != CRotationAround4::kIdle && game.m_Phase != CRotationAround4::kWon; }, limit);
    }
    std::string Saved(Spin& game)
    {
        char* text = game.Serialize();
        std::string out = text ? text : "";
        delete[] text;
        return out;
    }
};
} // namespace

TEST_F(SpinWheelsTest, TwoChipsChosenChangePlacesExactlyAndOneChosenTwiceOrBeforeTheButtonIsLetGo)
{
    auto game = Start(Board({.addA = 1.0f, .addB = 1.0f}));
    ClickChipA();
    EXPECT_EQ(game->E(11).currentState, CRotationAround4::kChosen);
    ClickChipA();
    EXPECT_EQ(game->E(11).currentState, CRotationAround4::kNormal) << "the same chip twice";
    EXPECT_EQ(game->m_First, -1);

    ClickChipA();
    ClickButton();
    EXPECT_EQ(game->E(11).currentState, CRotationAround4::kNormal) << "the button lets the choice go";
    EXPECT_EQ(game->m_Phase, CRotationAround4::kRun);
    ClickChipB();
    EXPECT_EQ(game->m_First, game->IndexOf(&game->E(30))) << "no choice during a run";
    ASSERT_TRUE(Settles(*game));

    ClickChipA();
    ClickChipB();
    ASSERT_EQ(game->m_Phase, CRotationAround4::kSwap);
    ClickChipA();
    ASSERT_TRUE(Settles(*game));
    EXPECT_EQ(game->E(11).position, (engVector{300.0f, 100.0f})) << "exactly on the other's place";
    EXPECT_EQ(game->E(12).position, (engVector{100.0f, 100.0f}));
    EXPECT_EQ(game->E(11).currentState, CRotationAround4::kNormal);
    EXPECT_EQ(game->m_First, -1);
}

TEST_F(SpinWheelsTest, ARunEndsWithTheFirstTurnWonOnlyWhenEveryWheelComesRoundTogether)
{
    struct Case
    {
        const char* what;
        TBoard board;
        bool wins;
        float spinA; // wheel 1's spin speed in the run
    };
    const Case cases[] = {
        {"equal totals (1 + 2, 2 + 1)", {}, true, 3.0f},
        {"unequal totals", {.addA = 1.0f, .addB = 1.0f}, false, 2.0f},
        // Wheel 1 keeps its spin speed of 0 and stands at its start: it never blocks.
        {"a chip a hair off its wheel adds nothing", {.chipX = 100.001f}, true, 0.0f},
    };
    for (const Case& c : cases)
    {
        auto game = Start(Board(c.board));
        ClickButton();
        EXPECT_FLOAT_EQ(game->m_Spin[0], c.spinA) << c.what;
        ASSERT_TRUE(Settles(*game)) << c.what;
        if (c.wins)
        {
            EXPECT_EQ(game->m_Phase, CRotationAround4::kWon) << c.what;
            driver().Frame();
            EXPECT_TRUE(game->IsWon()) << c.what;
            continue;
        }
        EXPECT_FALSE(game->IsWon()) << c.what;
        EXPECT_FLOAT_EQ(game->E(1).angle, 0.0f) << c.what << ": the wheels at 0 after the effects";
        EXPECT_FLOAT_EQ(game->E(2).angle, 0.0f) << c.what;
        EXPECT_EQ(game->E(30).currentState, CRotationAround4::kNormal) << c.what;
        ClickButton();
        EXPECT_EQ(game->m_Phase, CRotationAround4::kRun) << c.what << ": a new run at once";
    }
    // Failed, the effects hold the board for their time: no click is taken.
    auto game = Start(Board({.addA = 1.0f, .addB = 1.0f}));
    ClickButton();
    ASSERT_TRUE(RunWhile([&] { return game->m_Phase == CRotationAround4::kRun; }));
    ASSERT_EQ(game->m_Phase, CRotationAround4::kEffects);
    ClickChipA();
    EXPECT_EQ(game->m_First, -1);
}

TEST_F(SpinWheelsTest, ARunWhoseWheelsAllStandStillIsLoggedAndEndsAtOnce)
{
    auto game = Start(Board({.addA = -1.0f, .addB = -2.0f}));
    NewLog();
    ClickButton();
    EXPECT_NE(NewLog().find("spin speed is 0"), std::string::npos);
    EXPECT_EQ(game->m_Phase, CRotationAround4::kEffects) << "failed, not won by standing at 0";
    ASSERT_TRUE(Settles(*game));
    EXPECT_FALSE(game->IsWon());

    // A total below 0 spins by its size.
    auto back = Start(Board({.addA = -3.0f, .addB = 1.0f}));
    ClickButton();
    EXPECT_FLOAT_EQ(back->m_Spin[0], 2.0f);
}

TEST_F(SpinWheelsTest, ASaveEndsASwapAndCallsOffARunAndTheRestoreReadsPlacesAndAngles)
{
    auto game = Start();
    ClickChipA();
    ClickChipB();
    ASSERT_EQ(game->m_Phase, CRotationAround4::kSwap);
    const std::string swapped = Saved(*game);
    EXPECT_EQ(game->m_Phase, CRotationAround4::kIdle) << "the swap ended before the save";
    EXPECT_EQ(game->E(11).position, (engVector{300.0f, 100.0f}));

    ClickButton();
    ASSERT_EQ(game->m_Phase, CRotationAround4::kRun);
    driver().Frames(10);
    EXPECT_GT(game->E(1).angle, 0.0f);
    const std::string running = Saved(*game);
    EXPECT_EQ(game->m_Phase, CRotationAround4::kIdle) << "the run called off";
    EXPECT_FLOAT_EQ(game->E(1).angle, 0.0f);
    EXPECT_EQ(game->E(30).currentState, CRotationAround4::kNormal);
    EXPECT_EQ(running, swapped) << "the same places, the wheels at 0";

    auto restored = Start();
    ASSERT_TRUE(restored->Deserialize(swapped.c_str()));
    EXPECT_EQ(restored->E(11).position, (engVector{300.0f, 100.0f}));
    EXPECT_EQ(restored->E(12).position, (engVector{100.0f, 100.0f}));
    EXPECT_EQ(Saved(*restored), swapped);

    // Fewer saved numbers than elements: the later elements keep theirs.
    auto part = Start();
    ASSERT_TRUE(part->Deserialize("<?xml version=\"1.0\" ?><Serialize><eng_vec_array size=\"3\"><param x=\"5\" y=\"6\"/>"
                                  "<param x=\"0.5\" y=\"0\"/><param x=\"7\" y=\"8\"/></eng_vec_array></Serialize>"));
    EXPECT_EQ(part->E(1).position, (engVector{5.0f, 6.0f}));
    EXPECT_FLOAT_EQ(part->E(1).angle, 0.5f);
    EXPECT_EQ(part->E(2).position, (engVector{7.0f, 8.0f}));
    EXPECT_EQ(part->E(11).position, (engVector{100.0f, 100.0f}));
}

TEST_F(SpinWheelsTest, AChipSpeedOfZeroOrLessIsLoggedAndTheSwapStillEnds)
{
    for (const char* speed : {"0", "-1"})
    {
        NewLog();
        auto game = Start(Board({.chipSpeed = speed}));
        EXPECT_NE(NewLog().find("speed of a chip"), std::string::npos) << speed;
        ClickChipA();
        ClickChipB();
        ASSERT_TRUE(Settles(*game, 200)) << speed;
        EXPECT_EQ(game->E(11).position, (engVector{300.0f, 100.0f})) << speed;
    }
}

} // namespace tables_spin_wheels_test
