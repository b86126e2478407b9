// The chained gauges on a field at (100, 100); looks are painted squares of 64 x 64 (hot spot in
// the middle). A lever (id 51, three positions, two looks each) at field (100, 300), the start
// button at (400, 300), the lamp of mutex 999 at (400, 100), gauges in a row at y 0.
// - a lever's press steps it through its positions, wrapping, its look in its position's block;
// - runs by a table: free, chained, waiting for the final gauge, on a lever elsewhere, slow
//   beside fast: won, failed or never judged; the failure's wait for its effects, the stop;
// - no lever under the pointer during a run; nothing in the first 700 ms; a press in the frame
//   the final gauge fills keeps the win;
// - the save (every "brush"), restored to the same bytes also mid-run, refusals; Reset; the lamp
//   missing: logged, nothing taken.
#include "../collect/CollectFixture.h"

#include "games/mini/mechanism/CSpeedControl_1.h"
#include "support/SolvedMark.h"

#include <string>
#include <vector>

namespace speed_control_test {

using namespace collect_fixture;

namespace
{
using Gauges = Painted<CSpeedControl_1>;

constexpr float kLeverX = 200.0f;
constexpr float kButtonX = 500.0f;
constexpr float kRowY = 400.0f;

// Looks: 0 the loaded one, then per position normal and hovered.
std::string Lever(int brush = 1)
{
    return Element(51, 50, "square", 100, 300,
                   Tag("brush", brush) + "<max_height>3</max_height>" + Tag("sequence", 2) +
                       "<press_sound>snd_click</press_sound>",
                   {"square", "square", "look_a", "look_b", "square", "look_a", "look_b"});
}

std::string Button()
{
    return Element(100, 100, "square", 400, 300, "", {"square", "square", "look_a", "look_b"});
}

std::string Lamp()
{
    return Element(999, 999, "square", 400, 100, "");
}

// A gauge in the row at y 0: its fill speed is speed + 20 a second.
std::string Gauge(int id, float speed, const std::string& needs = "", bool final = false, int leverAt = 0)
{
    return Element(id, 10, "square", static_cast<float>(id % 10) * 70.0f, 0,
                   Point("need_position", leverAt ? 51.0f : 0.0f, static_cast<float>(leverAt)) + "<neighbors>" + needs +
                       "</neighbors><speed>" + Num(speed) + "</speed>" +
                       (final ? "<accept_good_state>1</accept_good_state>" : ""));
}

class SpeedControlTest : public CollectTest
{
protected:
    std::unique_ptr<Gauges> Start(const std::vector<std::string>& elements, bool ready = true)
    {
        auto game = Enter(std::make_unique<Gauges>(), "gauges.xml", Description(elements), {.draws = true, .pastDelay = ready});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // Frames until the run is judged or `limit` frames have passed.
    void RunUntilJudged(Gauges& game, int limit = 600)
    {
        RunWhile([&] { return game.m_Phase == CSpeedControl_1::kRunning; }, limit);
    }
};
} // namespace

TEST_F(SpeedControlTest, APressStepsTheLeverThroughItsPositionsWrappingAfterTheLast)
{
    auto game = Start({Lever(1), Button(), Lamp(), Gauge(11, 80, "", true)});
    TSpriteStates& lever = game->E(51);
    EXPECT_EQ(lever.statesSprites[0], game->GetSprite("square")) << "position 1's normal look at load";
    const int positions[] = {2, 3, 1, 2};
    // Position k: look 1 + (k - 1) x 2 normal, the next one hovered.
    for (const int expected : positions)
    {
        ClickAndLeave(kLeverX, kRowY);
        EXPECT_EQ(lever.brush, expected);
        EXPECT_EQ(lever.currentState, 1);
        EXPECT_EQ(lever.statesSprites[0], lever.statesSprites[static_cast<size_t>(1 + (expected - 1) * 2)]);
    }
    // Under the pointer it shows its position's hovered look.
    driver().MoveMouse(static_cast<int>(kLeverX), static_cast<int>(kRowY));
    driver().Frame();
    EXPECT_EQ(lever.currentState, 2);
    EXPECT_EQ(lever.statesSprites[0], lever.statesSprites[static_cast<size_t>(2 + (lever.brush - 1) * 2)]);
}

TEST_F(SpeedControlTest, ARunIsWonOnlyWhenNoGaugeInPlayIsHalfFilledAsTheFinalOneFills)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> gauges;
        int phase;              // after the run
        std::vector<int> half;  // ids half-filled when judged
    };
    const Case cases[] = {
        {"one free final gauge", {Gauge(11, 80, "", true)}, CSpeedControl_1::kWon, {}},
        {"a slow gauge beside a fast final one", {Gauge(11, 0), Gauge(12, 80, "", true)}, CSpeedControl_1::kFailed, {11}},
        {"the slow gauge on the lever's other position", {Gauge(11, 0, "", false, 2), Gauge(12, 80, "", true)},
         CSpeedControl_1::kWon, {}},
        {"the slow gauge on the lever's position", {Gauge(11, 0, "", false, 1), Gauge(12, 80, "", true)},
         CSpeedControl_1::kFailed, {11}},
        {"the final gauge after a chain", {Gauge(11, 80), Gauge(12, 80, "11"), Gauge(13, 30, "12", true)}, CSpeedControl_1::kWon, {}},
        {"a gauge waiting for the final one starts as it fills", {Gauge(11, 80, "", true), Gauge(12, 30, "11")},
         CSpeedControl_1::kFailed, {12}},
        {"a gauge waiting for one not in play stays empty", {Gauge(11, 80, "", false, 2), Gauge(12, 0, "11"), Gauge(13, 80, "", true)},
         CSpeedControl_1::kWon, {}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> elements{Lever(1), Button(), Lamp()};
        elements.insert(elements.end(), c.gauges.begin(), c.gauges.end());
        auto game = Start(elements);
        ClickAndLeave(kButtonX, kRowY);
        ASSERT_EQ(game->m_Phase, CSpeedControl_1::kRunning) << c.what;
        EXPECT_FALSE(game->E(999).visible) << c.what;
        RunUntilJudged(*game);
        EXPECT_EQ(game->m_Phase, c.phase) << c.what;
        for (const int id : c.half)
        {
            const float fill = game->E(id).min_height;
            EXPECT_TRUE(fill > 0.0f && fill < 100.0f) << c.what << ": gauge " << id << " at " << fill;
        }
        driver().Frame();
        EXPECT_EQ(game->IsWon(), c.phase == CSpeedControl_1::kWon) << c.what;
    }
}

TEST_F(SpeedControlTest, AFailedRunWaitsForItsEffectsThenStandsReadyWithTheLampStillHidden)
{
    auto game = Start({Lever(1), Button(), Lamp(), Gauge(11, 0), Gauge(12, 80, "", true)});
    ClickAndLeave(kButtonX, kRowY);
    RunUntilJudged(*game);
    ASSERT_EQ(game->m_Phase, CSpeedControl_1::kFailed);
    EXPECT_EQ(game->E(100).currentState, 1) << "the button back to normal at the judgement";
    ASSERT_TRUE(RunWhile([&] { return game->m_Phase == CSpeedControl_1::kFailed; }, 2000));
    EXPECT_EQ(game->m_Phase, CSpeedControl_1::kSetUp);
    EXPECT_EQ(game->E(11).min_height, 0.0f);
    EXPECT_EQ(game->E(12).min_height, 0.0f);
    EXPECT_FALSE(game->E(999).visible) << "only the start button's stop shows it again";
    EXPECT_EQ(game->E(51).brush, 1) << "the levers as they were";
    EXPECT_FALSE(game->IsWon());
}

TEST_F(SpeedControlTest, ARunNoFinalGaugeEndsRunsUntilTheStartButtonStopsIt)
{
    NewLog();
    auto game = Start({Lever(1), Button(), Lamp(), Gauge(11, 80), Gauge(12, 80, "77", true)});
    EXPECT_NE(NewLog().find("gauge 12: neighbors \"77\" names no element"), std::string::npos);
    ClickAndLeave(kButtonX, kRowY);
    driver().Frames(300);
    ASSERT_EQ(game->m_Phase, CSpeedControl_1::kRunning) << "a neighbour naming no element never fills its gauge";
    EXPECT_EQ(game->E(11).min_height, 100.0f);
    EXPECT_EQ(game->E(12).min_height, 0.0f);
    // No lever under the pointer during the run: it neither steps nor lights.
    ClickAndLeave(kLeverX, kRowY);
    EXPECT_EQ(game->E(51).brush, 1);
    EXPECT_EQ(game->PickByGame(engVector(kLeverX, kRowY)), -1);
    ClickAndLeave(kButtonX, kRowY);
    EXPECT_EQ(game->m_Phase, CSpeedControl_1::kSetUp);
    EXPECT_EQ(game->E(11).min_height, 0.0f);
    EXPECT_TRUE(game->E(999).visible);
    EXPECT_EQ(game->E(100).currentState, 1);
}

TEST_F(SpeedControlTest, APressInTheFrameTheFinalGaugeFillsKeepsTheWin)
{
    auto game = Start({Lever(1), Button(), Lamp(), Gauge(11, 80, "", true)});
    ClickAndLeave(kButtonX, kRowY);
    ASSERT_EQ(game->m_Phase, CSpeedControl_1::kRunning);
    // Within 1 of full: the next move arrives.
    game->E(11).min_height = 99.5f;
    driver().MoveMouse(static_cast<int>(kButtonX), static_cast<int>(kRowY));
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(game->m_Phase, CSpeedControl_1::kWon);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(SpeedControlTest, NothingIsTakenInTheFirst700Ms)
{
    auto game = Start({Lever(1), Button(), Lamp(), Gauge(11, 80, "", true)}, false);
    ClickAndLeave(kLeverX, kRowY);
    EXPECT_EQ(game->E(51).brush, 1);
    driver().Frames(40);
    ClickAndLeave(kLeverX, kRowY);
    EXPECT_EQ(game->E(51).brush, 2);
}

TEST_F(SpeedControlTest, TheSaveKeepsEveryBrushRestoresToTheSameBytesAndRefusesAPositionTheLeverHasNot)
{
    const std::vector<std::string> board{Lever(1), Button(), Lamp(), Gauge(11, 0), Gauge(12, 0, "", true)};
    auto game = Start(board);
    ClickAndLeave(kLeverX, kRowY);
    ClickAndLeave(kButtonX, kRowY);
    driver().Frames(10);
    ASSERT_EQ(game->m_Phase, CSpeedControl_1::kRunning);
    char* saved = game->Serialize();
    ASSERT_NE(saved, nullptr);
    const std::string text = saved;
    delete[] saved;
    EXPECT_NE(text.find("<int_array size=\"5\">"), std::string::npos) << text;

    auto restored = Start(board);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->E(51).brush, 2);
    EXPECT_EQ(restored->E(51).statesSprites[0], restored->E(51).statesSprites[3]);
    EXPECT_EQ(restored->m_Phase, CSpeedControl_1::kSetUp);
    char* again = restored->Serialize();
    EXPECT_EQ(WithoutSolvedMark(again), WithoutSolvedMark(text));
    delete[] again;

    auto refused = Start(board);
    NewLog();
    EXPECT_TRUE(refused->Deserialize("<?xml version=\"1.0\" ?><Serialize><int_array size=\"2\"><param>0</param>"
                                     "<param>7</param></int_array></Serialize>"));
    EXPECT_EQ(refused->E(51).brush, 1) << "position 0 is none of the lever's";
    EXPECT_EQ(refused->E(100).brush, 7) << "other elements carry any brush";
    EXPECT_NE(NewLog().find("CSpeedControl_1 game_n=9"), std::string::npos);
    EXPECT_FALSE(refused->Deserialize("<Other/>"));
    EXPECT_FALSE(refused->Deserialize(nullptr));
    EXPECT_EQ(refused->E(51).brush, 1);
}

TEST_F(SpeedControlTest, ResetPutsTheLeversBackEmptiesTheGaugesAndFreesTheirEffects)
{
    auto game = Start({Lever(2), Button(), Lamp(), Gauge(11, 0), Gauge(12, 80, "", true)});
    ClickAndLeave(kLeverX, kRowY);
    ClickAndLeave(kLeverX, kRowY);
    ASSERT_EQ(game->E(51).brush, 1);
    ClickAndLeave(kButtonX, kRowY);
    RunUntilJudged(*game);
    ASSERT_EQ(game->m_Phase, CSpeedControl_1::kFailed);
    game->Reset();
    EXPECT_EQ(game->m_Phase, CSpeedControl_1::kSetUp);
    EXPECT_EQ(game->E(51).brush, 2);
    EXPECT_EQ(game->E(11).min_height, 0.0f);
    EXPECT_TRUE(game->E(999).visible);
    for (const TSpriteStates& e : game->Elements())
    {
        EXPECT_LT(e.particleFx, 0) << e.id;
        EXPECT_LT(e.particleFxHighlight, 0) << e.id;
    }
}

TEST_F(SpeedControlTest, WithoutTheLampItIsLoggedOnceAndNothingIsTaken)
{
    NewLog();
    auto game = Start({Lever(1), Button(), Gauge(11, 80, "", true)});
    const std::string log = NewLog();
    EXPECT_NE(log.find("CSpeedControl_1 game_n=9"), std::string::npos) << log;
    EXPECT_NE(log.find("999"), std::string::npos) << log;
    ClickAndLeave(kLeverX, kRowY);
    ClickAndLeave(kButtonX, kRowY);
    driver().Frames(200);
    EXPECT_EQ(game->E(51).brush, 1);
    EXPECT_EQ(game->m_Phase, CSpeedControl_1::kSetUp);
    EXPECT_FALSE(game->IsWon());
}

} // namespace speed_control_test
