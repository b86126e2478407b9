// The match-3 board's controls on a play screen made in the test (the controls found by name
// through the GUI link): the rule-set boxes switch the rules only while the board rests and
// only among the offered ones, the rotate buttons follow the rule set, the clicks text shows the
// moves left, a replay of "restart_splash" rebuilds the board and each rule set explains itself
// once on its page.
#include "games/match3/CMatch3.h"
#include "games/match3/CMatch3WorldObject.h"
#include "games/hidden/tutorial/CTutorialDialog.h"

#include "gui/CBaseGui.h"
#include "gui/CCheckBox.h"
#include "gui/CXDialog.h"
#include "gui/IGuiGameLink.h"
#include "scenes/CWorldObjectRegistry.h"
#include "shell/CEventDispatcher.h"

#include "games/IGameServices.h"
#include "profiles/CProfile.h"

#include "data/TGame.h"
#include "scenes/SceneGlobals.h"
#include "data/TSaveLocation.h"

#include "support/ProfileSandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace match3_controls_test {
namespace
{
class ScreenLink : public IGuiGameLink
{
public:
    CBaseGui* FindGameGui(const std::string& name) override
    {
        const auto it = controls.find(name);
        return it == controls.end() ? nullptr : it->second.get();
    }
    std::map<std::string, std::unique_ptr<CBaseGui>> controls;
};

// Counts the score counter's resets.
class ScoreServices : public IGameServices
{
public:
    void ResetScore() override { ++resets; }
    int resets = 0;
};

class Match3ControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sandbox.Enter("match3_controls_test");
        for (const char* name : CMatch3::kRuleSetButtons)
            link.controls[name] = std::make_unique<CCheckBox>();
        for (const char* name : {"left_rotate_btn", "right_rotate_btn", "clicks_text", "clicks_text2", "score_text", "score_text2"})
            link.controls[name] = std::make_unique<CBaseGui>();
        SetGuiGameLink(&link);
        game.m_Words.width = 3;
        game.m_Words.height = 1;
        game.m_Words.width_segment = game.m_Words.height_segment = 40;
        game.m_Words.words = "111";
        ASSERT_TRUE(game.ReadMatrices());
    }
    void TearDown() override
    {
        game.m_Chips.clear();
        g_WorldObjectRegistry.ReleaseAllFields();
        SetGuiGameLink(nullptr);
        sandbox.Leave();
    }
    CBaseGui* Control(const char* name) { return link.FindGameGui(name); }
    CCheckBox* Box(int ruleSet) { return dynamic_cast<CCheckBox*>(Control(CMatch3::kRuleSetButtons[ruleSet])); }
    void Press(int ruleSet) { CMatch3::OnRuleSetButton(reinterpret_cast<uintptr_t>(Box(ruleSet)), &game); }

    ProfileSandbox sandbox;
    ScreenLink link;
    CMatch3 game;
};

TEST_F(Match3ControlsTest, RuleSetBoxesSwitchOnlyOfferedRulesWhileTheBoardRests)
{
    game.SetParams({"skip_types:spend"});
    game.m_Phase = CMatch3::kIdlePhase;
    game.BindControls();
    EXPECT_TRUE(Box(CMatch3::kClassic)->IsChecked());
    EXPECT_TRUE(Box(CMatch3::kGroup)->IsVisible() && Box(CMatch3::kGroup)->IsEnabled());
    EXPECT_FALSE(Box(CMatch3::kSpend)->IsEnabled()) << "a skipped rule set's box takes presses";

    // The switch starts the level anew: the player's choice is saved with the game, the
    // score counter starts again.
    const std::filesystem::path save(sandbox.ann->SaveFilePath());
    std::filesystem::remove(save);
    ScoreServices services;
    SetGameServices(&services);
    game.m_BoardScore = 700;
    Press(CMatch3::kGroup);
    SetGameServices(nullptr);
    EXPECT_EQ(game.m_RuleSet, CMatch3::kGroup);
    EXPECT_TRUE(Box(CMatch3::kGroup)->IsChecked());
    EXPECT_EQ(game.StoredRuleSet(), CMatch3::kGroup) << "the player's choice is not kept";
    EXPECT_TRUE(std::filesystem::is_regular_file(save)) << "the switch did not save the player's game";
    EXPECT_EQ(services.resets, 1);
    EXPECT_EQ(game.m_BoardScore, 0);

    // While the old board flies out, a press is refused and its box goes back.
    ASSERT_EQ(game.m_Phase, CMatch3::kFly);
    Press(CMatch3::kStretch);
    EXPECT_EQ(game.m_RuleSet, CMatch3::kGroup);
    EXPECT_TRUE(Box(CMatch3::kGroup)->IsChecked());
    // A skipped rule set is refused even at rest.
    game.m_Phase = CMatch3::kIdlePhase;
    Press(CMatch3::kSpend);
    EXPECT_EQ(game.m_RuleSet, CMatch3::kGroup);

    // Released with the game, the boxes are hidden and no longer reach it.
    game.ReleaseControls();
    EXPECT_FALSE(Box(CMatch3::kGroup)->IsVisible());
}

// Each board keeps its own choice, with the game, and leaves the player's other records alone
// (the inventory record's first value is the player's sub-location).
TEST_F(Match3ControlsTest, EachBoardKeepsItsOwnRuleSet)
{
    TInventoryRecord& record = sandbox.ann->m_SaveLocation.GetInventory(g_CurrentPlayer);
    record.m_ValueA = 7;
    TGame first, second;
    first.n = 3;
    second.n = 4;
    game.SetDescription(&first);
    game.m_Phase = CMatch3::kIdlePhase;
    game.BindControls();
    Press(CMatch3::kStretch);
    EXPECT_EQ(game.StoredRuleSet(), CMatch3::kStretch);
    CMatch3 other;
    other.SetDescription(&second);
    EXPECT_EQ(other.StoredRuleSet(), -1) << "a board took another board's choice";
    other.StoreRuleSet(CMatch3::kGroup);
    EXPECT_EQ(game.StoredRuleSet(), CMatch3::kStretch);
    EXPECT_EQ(record.m_ValueA, 7) << "the rule set went into the player's sub-location";
    // Kept with the saved game.
    ASSERT_TRUE(sandbox.ann->SaveGame());
    sandbox.ann->m_SaveLocation = TSaveLocation();
    ASSERT_TRUE(sandbox.ann->LoadGame());
    EXPECT_EQ(game.StoredRuleSet(), CMatch3::kStretch);
    EXPECT_EQ(other.StoredRuleSet(), CMatch3::kGroup);
    game.SetDescription(nullptr);
}

TEST_F(Match3ControlsTest, RotateButtonsAndTheMovesLeftFollowTheBoard)
{
    struct Case
    {
        const char* what;
        int ruleSet;
        bool noSpawn;
        bool disableRotate;
        int moveState;
        bool shown, enabled;
    };
    const Case cases[] = {
        {"at rest", CMatch3::kClassic, false, false, 0, true, true},
        {"during a swap", CMatch3::kClassic, false, false, 1, true, false},
        {"rotation off", CMatch3::kGroup, false, true, 0, true, false},
        {"the gun", CMatch3::kGun, false, false, 0, false, false},
        {"no refill", CMatch3::kClassic, true, false, 0, false, false},
    };
    for (const Case& c : cases) {
        game.m_RuleSet = c.ruleSet;
        game.m_NoSpawn = c.noSpawn;
        game.m_DisableRotate = c.disableRotate;
        game.m_MoveState = c.moveState;
        game.UpdateControls();
        for (const char* name : {"left_rotate_btn", "right_rotate_btn"}) {
            EXPECT_EQ(Control(name)->IsVisible(), c.shown) << c.what << ": " << name;
            EXPECT_EQ(Control(name)->IsEnabled(), c.enabled) << c.what << ": " << name;
        }
    }
    game.m_ClickLimit = 0;
    game.UpdateControls();
    EXPECT_FALSE(Control("clicks_text")->IsVisible()) << "moves left shown without a limit";
    game.m_ClickLimit = 20;
    game.m_Serialize.current_clicks = 7;
    game.UpdateControls();
    EXPECT_TRUE(Control("clicks_text")->IsVisible() && Control("clicks_text2")->IsVisible());
    EXPECT_EQ(Control("clicks_text")->GetText(), L"13");
    game.m_Serialize.current_clicks = 25;
    game.UpdateControls();
    EXPECT_EQ(Control("clicks_text")->GetText(), L"0");
}

// A goal of points (or of stones taken) shows how far the level has come toward it; a goal of
// goal counters has its own displays.
TEST_F(Match3ControlsTest, AGoalOfANumberShowsTheLevelsProgressTowardIt)
{
    struct Case
    {
        const char* what;
        int goal;
        bool shown;
        const wchar_t* text;
    };
    const Case cases[] = {
        {"points", CMatch3::kScores, true, L"350 / 2000"},
        {"stones taken", CMatch3::kAcceptedCount, true, L"12 / 2000"},
        {"goal counters", CMatch3::kFindObjects, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.m_Goal = c.goal;
        game.m_GoalTarget = 2000;
        game.m_BoardScore = 350;
        game.m_Serialize.accepted_counters = 12;
        game.UpdateControls();
        EXPECT_EQ(Control("score_text")->IsVisible(), c.shown);
        EXPECT_EQ(Control("score_text2")->IsVisible(), c.shown);
        if (c.text) {
            EXPECT_EQ(Control("score_text")->GetText(), c.text);
        }
    }
    game.m_Goal = CMatch3::kScores;
    game.m_BoardScore = 400;
    game.UpdateControls();
    EXPECT_EQ(Control("score_text")->GetText(), L"400 / 2000") << "the shown score follows the level's";
}

// The controller's Restart keeps the board of the rule set in force; the replay button of
// "restart_splash" lays out a new one.
TEST_F(Match3ControlsTest, TheReplayOfTheRestartOfferRebuildsTheBoard)
{
    game.m_Phase = CMatch3::kIdlePhase;
    game.m_Serialize.current_clicks = 4;
    game.Restart();
    EXPECT_EQ(game.m_Phase, CMatch3::kIdlePhase);
    EXPECT_EQ(game.m_Serialize.current_clicks, 4);
    CMatch3::OnReplayButton(0, &game);
    EXPECT_EQ(game.m_Phase, CMatch3::kFly) << "the replay did not rebuild the board";
    EXPECT_EQ(game.m_Serialize.current_clicks, 0);
    EXPECT_EQ(game.m_RuleSet, CMatch3::kClassic);
}
// The page of each rule set (named in the tutorial pages file) comes up once per player, the
// first time the board rests under that rule set.
TEST_F(Match3ControlsTest, EachRuleSetsPageComesUpOnceWhenTheBoardRests)
{
    auto* page = new CTutorialDialog;
    link.controls["tutorial_splash"].reset(page);
    ASSERT_TRUE(page->Load(CTutorialDialog::kPagesFile));
    for (const int ruleSet : {CMatch3::kClassic, CMatch3::kGroup, CMatch3::kSpend, CMatch3::kStretch}) {
        const std::string word = CMatch3::kRuleSetWords[ruleSet];
        game.m_RuleSet = ruleSet;
        page->selected = -1;
        game.RunIdleAction();
        ASSERT_GE(page->selected, 0) << "no page for the rules " << word;
        EXPECT_EQ(page->pages.Array[static_cast<size_t>(page->selected)].inventory_obj, "match3_" + word);
        EXPECT_TRUE(page->IsVisible()) << word;
        page->CloseNow(1);
        page->selected = -1;
        game.RunIdleAction();
        EXPECT_EQ(page->selected, -1) << "the page of the rules " << word << " came up twice";
        page->CloseNow(1);
    }
    // The inventory holds the gallery's bomb by its type, by which its page is found.
    EXPECT_TRUE(page->SelectByInventoryObject("bomb"));
    page->CloseNow(1);
}
} // namespace
} // namespace match3_controls_test
