// The score counter: points of a running game count while a second of its time is left, forced
// points always; the reset keeps the global object's bonus. On a small location played by the
// game flow, found objects score and the game's end gives the score to the profile.
#include "AchievementTestHost.h"

#include "extras/CScoreCounter.h"

#include "app/CAchievementHost.h"
#include "app/CGameServices.h"
#include "flow/CGameControlCenter.h"
#include "games/hidden/CFindObject.h"
#include "gui/CGuiManager.h"
#include "map/CLocationList.h"
#include "map/levelmode/CLevelEndDialog.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CSceneManager.h"
#include "scenes/CSceneWorldLink.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/LocationLoader.h"
#include "scenes/SceneGlobals.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TLocation.h"
#include "data/TStateHidingObjDesc.h"
#include "games/CBaseGame.h"

#include "support/ProfileSandbox.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace score_counter_test {

namespace
{
TEST(ScoreCounterTest, PointsCountWhileAGameRunsWithTimeLeftAndForcedPointsAlways)
{
    struct Case
    {
        const char* what;
        int running;
        int secondsLeft;
        int points;
        bool forced;
        int score;
    };
    const Case cases[] = {
        {"no game", -1, 30, 10, false, 0},
        {"no game, forced", -1, 0, 10, true, 10},
        {"no second left", 4, 0, 10, false, 0},
        {"no second left, forced", 4, 0, 10, true, 10},
        {"one second left", 4, 1, 10, false, 10},
        {"negative points", 4, 5, -7, false, -7},
    };
    AchievementTestHost host;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CScoreCounter counter;
        host.running = c.running;
        host.secondsLeft = c.secondsLeft;
        counter.AddScore(c.points, c.forced);
        EXPECT_EQ(counter.GetScore(), c.score);
    }
}

TEST(ScoreCounterTest, ResetKeepsTheObjectBonusAndSumsStayWithinRange)
{
    CScoreCounter counter;
    counter.SetObjectBonus(50);
    counter.AddScore(INT_MAX, true);
    counter.AddScore(5, true);
    counter.AddTimeBonus(12);
    EXPECT_EQ(counter.GetScore(), INT_MAX);
    counter.Reset();
    EXPECT_EQ(counter.GetScore(), 0);
    EXPECT_EQ(counter.time_bonus, 0);
    EXPECT_EQ(counter.GetObjectBonus(), 50);
}
} // namespace

namespace
{
// Sub-location 0 with the hidden-object game 0, untimed.
const char* const kLocation = "<LocationDesc><Resources>data/Maps/Demo/main.res</Resources>"
                              "<Players_Desc_Blocks><block><Name>main</Name><start_game>0</start_game></block>"
                              "</Players_Desc_Blocks><Location><SubLocation><n>0</n><Games>"
                              "<Game><n>0</n><path>data/Maps/Demo/scene.xml</path></Game>"
                              "</Games></SubLocation></Location></LocationDesc>";

class Coin : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float, float) override { return false; }
};

class ScoreFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(sandbox.Enter("Demo", false));
        sandbox.folder.Write("data/Maps/Demo/main.xml", kLocation);
        sandbox.folder.Write("data/Maps/Demo/scene.xml",
                             "<Scene><fields size=\"1\"><field><index>0</index><rect><left>0</left><top>0</top>"
                             "<right>1023</right><bottom>767</bottom></rect><objects size=\"0\"></objects></field>"
                             "</fields></Scene>");
        g_LocationList.SetEntries({TLocationListEntry{"Demo", false}});
        CGameServices::Install();
        CAchievementHost::Install(); // the score counter asks it for the running game
        CSceneWorldLink::Install(); // scenes reach the registry
        g_ScoreCounter.Reset();
    }

    void TearDown() override
    {
        controller.Release();
        ReleaseEditResources();
        CSceneWorldLink::Uninstall();
        CAchievementHost::Uninstall();
        CGameServices::Uninstall();
        g_LocationList.Clear();
        g_CurrentLocation = TLocation();
        g_CurrentSubLocation = nullptr;
        g_ControlCenterState = 0;
        g_SavingDisabled = false;
        g_SceneManager.m_State = 0;
        g_SceneManager.m_PendingType = 0;
        g_ScoreCounter.Reset();
        sandbox.Leave();
    }

    // A coin of the running game's field, found by a click.
    bool FindCoin(CFindObject* game, const std::string& name)
    {
        descs.push_back(std::make_unique<THidingObjectDesc>());
        THidingObjectDesc* desc = descs.back().get();
        desc->name = name;
        desc->type = "coin";
        desc->states.resize(1);
        desc->states[0].mode = "Click";
        TObjectField* field = g_WorldObjectRegistry.GetGameField(game);
        if (!field)
            return false;
        auto coin = std::make_unique<Coin>();
        coin->desc = desc;
        coin->Init(desc);
        if (!g_WorldObjectRegistry.AddObjectToField(field, coin.get()))
            return false;
        Coin* placed = coin.release(); // the field owns it
        placed->EnterCurrentState();
        return game->OnObjectFound(placed, true, nullptr, false);
    }

    ProfileSandbox sandbox;
    ScopedWorkingFolder inFolder{sandbox.folder.Path()};
    CGameControlCenter controller;
    std::vector<std::unique_ptr<THidingObjectDesc>> descs;
};

// A found object's points reach the score counter, and the game's end hands the counter's
// score to the profile, whose save keeps it.
TEST_F(ScoreFlowTest, FoundObjectsScoreAndTheGamesEndGivesTheScoreToTheProfile)
{
    CProfile* ann = sandbox.ann;
    controller.Create(); // a new game: the profile's score starts from its save
    ann->m_Score = 100;
    auto* game = dynamic_cast<CFindObject*>(g_MainGame);
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->m_TimeLimit, 0); // untimed: every find scores
    game->m_ClickScore = 10;
    game->m_Streak = 1;
    ASSERT_TRUE(FindCoin(game, "c1"));
    ASSERT_TRUE(FindCoin(game, "c2"));
    EXPECT_EQ(g_ScoreCounter.GetScore(), 10 + 20);
    EXPECT_EQ(ann->m_Score, 100) << "the profile takes the score only when the game ends";

    controller.ShowExitSplash(); // no board layout: left as after its OK
    EXPECT_EQ(ann->m_Score, 130);
    ASSERT_TRUE(ann->SaveGame());
    ASSERT_TRUE(ann->LoadGame());
    EXPECT_EQ(ann->m_Score, 130) << "the save lost the score";
}

// A game on the board layout ends with its summary: the whole seconds left are the time bonus
// and count as points while a second is left; the summary shows them with the score.
class BoardGame : public CBaseGame
{
public:
    bool UsesBoardLayout() override { return true; }
};

TEST_F(ScoreFlowTest, TheSecondsLeftAreTheBonusThatTheGamesSummaryShows)
{
    controller.Create();
    CBaseGame* played = g_MainGame;
    CLevelEndDialog summary;
    summary.name = "exit_splash";
    g_GuiManager.RegisterControl(&summary);
    struct Case
    {
        const char* what;
        float elapsed;
        int bonus;
    };
    const Case cases[] = {{"49.4 seconds left", 250.6f, 49}, {"played past the limit", 301.0f, 0}, {"half a second left", 299.5f, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TGame desc;
        desc.n = 1;
        BoardGame board;
        board.SetDescription(&desc);
        board.m_TimeLimit = 300;
        board.m_ElapsedTime = c.elapsed;
        g_MainGame = &board;
        g_ScoreCounter.Reset();
        g_ScoreCounter.AddScore(10, true);
        controller.ShowExitSplash();
        g_MainGame = played;
        summary.CloseNow(1);
        EXPECT_EQ(g_ScoreCounter.time_bonus, c.bonus);
        EXPECT_EQ(g_ScoreCounter.GetScore(), 10 + c.bonus);
        EXPECT_EQ(summary.m_Bonus, c.bonus);
        EXPECT_EQ(summary.m_LevelScore, 10 + c.bonus);
        EXPECT_FLOAT_EQ(summary.m_Time, c.elapsed);
    }
    g_GuiManager.RemoveModal(&summary);
    g_GuiManager.UnregisterControl(summary.uniqueId);
}

TEST_F(ScoreFlowTest, AReplayWithoutSavingLeavesTheProfilesScore)
{
    CProfile* ann = sandbox.ann;
    controller.Create(); // a new game: the profile's score starts from its save
    ann->m_Score = 100;
    auto* game = dynamic_cast<CFindObject*>(g_MainGame);
    ASSERT_NE(game, nullptr);
    game->m_ClickScore = 10;
    game->m_Streak = 1;
    g_SavingDisabled = true;
    ASSERT_TRUE(FindCoin(game, "c1"));
    EXPECT_EQ(g_ScoreCounter.GetScore(), 10);
    controller.ShowExitSplash();
    EXPECT_EQ(ann->m_Score, 100);
}
} // namespace

} // namespace score_counter_test
