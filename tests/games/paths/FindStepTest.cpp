// The safe step crossing on a field at (100, 100), painted squares of 64 x 64. The walker stands
// at (50, 300); tiles along y 100: 10 right and taking effect at once, 11 wrong at once, 12
// right and 13 wrong waiting for a check; signs 201 (right) and 202 (wrong) aside, checks 30 and
// 31 below, the counter 777. "max_count" 1, won past counter look 2; a sign stands 1 s; the
// board starts over after 2 s, or at a press after 0.5 s.
// - the steps' effects by a table; the win;
// - what does nothing: a done tile, a check with no tile waiting, presses during the walk;
// - the sign's time; the start over after the last check; "first_angle" in radians;
// - the toolbar hidden until the win; a board without its walker; the empty saved text.
#include "../collect/CollectFixture.h"

#include "app/UpperControlClasses.h"
#include "games/mini/paths/CFindStep.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"

#include <algorithm>
#include <climits>

namespace find_step_test {

using namespace collect_fixture;

namespace
{
using Board = Painted<CFindStep>;

std::string Tile(int id, float x, int paint, bool accept)
{
    return Element(id, CFindStep::kTile, "square", x, 100,
                   Tag("paint", paint) + Point("need_position", x, 250) + (accept ? "<accept_good_state>1</accept_good_state>" : ""));
}

std::vector<std::string> Pieces(const std::string& extra = "")
{
    return {Element(1, 0, "square", 50, 300, "<speed>3</speed>"),
            Tile(10, 100, 1, true),
            Tile(11, 200, 2, true),
            Tile(12, 300, 1, false),
            Tile(13, 400, 2, false),
            Element(201, CFindStep::kSign, "square", 600, 600, ""),
            Element(202, CFindStep::kSign, "square", 700, 600, ""),
            Element(30, CFindStep::kCheck, "square", 100, 450, ""),
            Element(31, CFindStep::kCheck, "square", 200, 450, ""),
            Element(CFindStep::kCounterId, 0, "square", 500, 500, ""),
            extra};
}

const std::string kHead = "<max_count>1</max_count><gun_default_strings>2</gun_default_strings><pause_time>1</pause_time>"
                          "<min_time_limit>0.5</min_time_limit><max_time_limit>2</max_time_limit>\n";

class FindStepTest : public CollectTest
{
protected:
    void SetUp() override
    {
        CollectTest::SetUp();
        toolbar.name = "toolbar_panel";
        toolbar.SetVisible(true);
        Controls().push_back(&toolbar);
    }
    void TearDown() override
    {
        Controls().erase(std::remove(Controls().begin(), Controls().end(), &toolbar), Controls().end());
        CollectTest::TearDown();
    }
    static std::vector<CBaseGui*>& Controls() { return g_GuiManager.screens[GUI_SCREEN_PLAY]->controls; }

    std::unique_ptr<Board> Start(const std::vector<std::string>& elements = Pieces(), bool ready = true)
    {
        return Started<Board>(Description(elements, kHead), ready);
    }
    // A press on the element (its drawn place), then frames while the walker walks.
    void Press(Board& game, int id)
    {
        const engVector at = game.E(id).position + engVector(100, 100);
        ClickAndLeave(at.x, at.y);
        RunWhile([&] { return game.m_State == CFindStep::kWalking; });
    }

    CBaseGui toolbar;
};
} // namespace

TEST_F(FindStepTest, StepsTakeEffectOnArrivalOrByACheck)
{
    struct Case
    {
        const char* what;
        std::vector<int> presses;
        int counter;
        bool wrong;
        int state;
        int checksLeft;
    };
    const Case cases[] = {
        {"a right tile at once", {10}, 2, false, CFindStep::kWaiting, 2},
        {"a wrong tile at once", {11}, 1, true, CFindStep::kWaiting, 2},
        {"a right tile waiting", {12}, 1, false, CFindStep::kWaiting, 2},
        {"a right tile by a check", {12, 30}, 2, false, CFindStep::kWaiting, 1},
        {"a wrong tile by a check", {13, 30}, 1, true, CFindStep::kWaiting, 1},
        {"two right steps win", {10, 12, 31}, 3, false, CFindStep::kWon, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start();
        ASSERT_EQ(game->E(CFindStep::kCounterId).currentState, 1);
        for (int id : c.presses)
            Press(*game, id);
        EXPECT_EQ(game->E(CFindStep::kCounterId).currentState, c.counter);
        EXPECT_EQ(game->m_WrongStep, c.wrong);
        EXPECT_EQ(game->m_State, c.state);
        EXPECT_EQ(game->E(30).visible + game->E(31).visible, c.checksLeft);
        EXPECT_EQ(game->E(1).position, game->ElementAt(game->m_Tile)->position) << "the walker on the tile";
        EXPECT_EQ(game->IsSolved(), c.state == CFindStep::kWon) << "no win effect: solved at once";
    }
}

TEST_F(FindStepTest, ATileWhosePaintNamesNoSignShowsNone)
{
    for (const int paint : {7, INT_MAX})
    {
        SCOPED_TRACE(paint);
        auto game = Start(Pieces(Tile(14, 500, paint, true)));
        Press(*game, 14);
        EXPECT_EQ(game->m_Sign, -1);
        EXPECT_EQ(game->E(1).position, game->E(14).position) << "the walker on the tile";
    }
}

TEST_F(FindStepTest, DoneTilesEarlyChecksAndPressesDuringTheWalkDoNothing)
{
    auto game = Start();
    Press(*game, 30);
    EXPECT_TRUE(game->E(30).visible) << "no tile waits for a check";

    Press(*game, 10);
    ASSERT_EQ(game->E(10).currentState, 3);
    Press(*game, 30);
    EXPECT_TRUE(game->E(30).visible) << "the tile took effect already";
    driver().MoveMouse(100 + 100, 100 + 100);
    driver().Frame();
    EXPECT_EQ(game->E(10).currentState, 3) << "a done tile does not light";
    const engVector at = game->E(1).position;
    Press(*game, 10);
    EXPECT_EQ(game->E(1).position, at);
    EXPECT_EQ(game->m_State, CFindStep::kWaiting);

    // Pressed on its way to 11, the walker goes on there.
    const engVector tile11 = game->E(11).position + engVector(100, 100);
    ClickAndLeave(tile11.x, tile11.y);
    ASSERT_EQ(game->m_State, CFindStep::kWalking);
    ClickAndLeave(100 + 400, 100 + 100);
    RunWhile([&] { return game->m_State == CFindStep::kWalking; });
    EXPECT_EQ(game->E(1).position, game->E(11).position);
    EXPECT_EQ(game->m_Tile, game->IndexOf(&game->E(11)));
}

TEST_F(FindStepTest, TheSignStandsForItsPauseAPressCutsItShortPastAFifthOfASecond)
{
    auto game = Start();
    Press(*game, 10);
    ASSERT_TRUE(game->m_SignShown);
    EXPECT_EQ(game->E(201).position, engVector(100, 250));
    // The press right after (within 0.2 s of its showing) leaves it; one later takes it home.
    driver().ButtonDown();
    driver().Frame(0.0f);
    driver().ButtonUp();
    driver().Frame(0.0f);
    EXPECT_TRUE(game->m_SignShown);
    driver().Frame(0.21f);
    driver().ButtonDown();
    driver().Frame(0.0f);
    driver().ButtonUp();
    driver().Frame(0.0f);
    EXPECT_FALSE(game->m_SignShown);
    EXPECT_EQ(game->E(201).position, engVector(600, 600));

    Press(*game, 11);
    ASSERT_EQ(game->E(202).position, engVector(200, 250));
    driver().Frame(1.01f);
    EXPECT_EQ(game->E(202).position, engVector(700, 600)) << "home after its pause";
}

TEST_F(FindStepTest, AfterTheLastCheckAndAWrongStepTheBoardStartsOverTurnedInRadians)
{
    auto game = Start(Pieces(Element(40, 0, "square", 600, 300, "<first_angle>90</first_angle>")));
    Press(*game, 13);
    Press(*game, 30);
    ASSERT_EQ(game->m_State, CFindStep::kWaiting) << "a check is left";
    ASSERT_TRUE(game->m_WrongStep);
    ASSERT_FALSE(game->E(30).visible);
    Press(*game, 12);
    ASSERT_EQ(game->m_Tile, game->IndexOf(&game->E(12)));
    ASSERT_TRUE(game->m_SteamShown);
    Press(*game, 31);
    ASSERT_FALSE(game->E(31).visible);
    ASSERT_EQ(game->m_State, CFindStep::kRestarting);
    game->E(40).angle = 0.0f;
    // The sign of the last step shows meanwhile; its time does not count toward the wait.
    ASSERT_TRUE(game->m_SignShown);
    driver().Frame(0.4f);
    Press(*game, 10); // pressed at 0.46 s of the wait
    EXPECT_EQ(game->m_State, CFindStep::kRestarting);
    driver().Frame(2.0f);
    EXPECT_EQ(game->m_State, CFindStep::kWaiting);
    EXPECT_EQ(game->E(1).position, engVector(50, 300));
    EXPECT_TRUE(game->E(30).visible && game->E(31).visible);
    EXPECT_FALSE(game->m_WrongStep);
    EXPECT_EQ(game->E(CFindStep::kCounterId).currentState, 1);
    EXPECT_EQ(game->E(13).currentState, 1);
    EXPECT_FLOAT_EQ(game->E(40).angle, 3.1415927f / 2.0f);
    Press(*game, 10);
    EXPECT_EQ(game->E(CFindStep::kCounterId).currentState, 2) << "the tiles count again";
}

TEST_F(FindStepTest, TheToolbarIsHiddenFromTheFirstFrameUntilTheWin)
{
    auto game = Start(Pieces(), false);
    driver().Frame();
    EXPECT_FALSE(toolbar.IsVisible()) << "hidden while input waits";
    driver().Frame(0.7f);
    toolbar.SetVisible(true);
    driver().Frame();
    EXPECT_FALSE(toolbar.IsVisible()) << "hidden again";
    Press(*game, 10);
    Press(*game, 12);
    Press(*game, 30);
    driver().Frames(2);
    ASSERT_TRUE(game->IsSolved());
    EXPECT_TRUE(toolbar.IsVisible()) << "shown by the win and left so";
    toolbar.SetVisible(false);
    game.reset();
    EXPECT_FALSE(toolbar.IsVisible()) << "the game that showed it does not touch it again";
}

TEST_F(FindStepTest, ABoardWithoutItsWalkerIsLoggedAndTakesNoStep)
{
    std::vector<std::string> elements = Pieces();
    elements.erase(elements.begin());
    auto game = Start(elements);
    const std::string log = Log();
    EXPECT_NE(log.find("CFindStep game_n=9"), std::string::npos) << log;
    EXPECT_NE(log.find("walker (id 1)"), std::string::npos) << log;
    ClickAndLeave(100 + 100, 100 + 100);
    driver().Frames(5);
    EXPECT_EQ(game->m_State, CFindStep::kWaiting);
    EXPECT_EQ(game->m_Tile, -1);

    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;
    EXPECT_NE(saved.find("<int_array size=\"0\""), std::string::npos) << saved;
    EXPECT_FALSE(game->Deserialize(saved.c_str()));
}

} // namespace find_step_test
