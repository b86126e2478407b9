// Starting a replay or the bonus chapter from the extras: the replay request set from the
// element (numbers read by their leading digits), the parent game and the return dialogs
// reset on every start, and nothing outside the main menu.
#include "extras/ExtrasReplay.h"

#include "extras/CExtrasManager.h"
#include "extras/ExtrasFixture.h"
#include "extras/screen/CExtraGameplayButton.h"
#include "gui/CXDialog.h"
#include "shell/CEventDispatcher.h"
#include "profiles/CProfileManager.h"
#include "scenes/SceneGlobals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace extras_replay_test {

namespace
{
// Takes the place of the real start and only notes which one was asked for, in order. The tests
// can thus tell a refused start, which leaves the list as it was, from a carried out one.
class RecordingStarter final : public IExtrasPlayStarter
{
public:
    void PlayWithoutSaving() override { calls.push_back("replay"); }
    void PlayBonusChapter() override { calls.push_back("chapter"); }
    std::vector<std::string> calls;
};

class ExtrasReplayTest : public ExtrasFixture
{
protected:
    // The groups are loaded before the profile's state is read into them. The replay request lives
    // in globals, so it is reset here as well as in TearDown.
    void SetUp() override
    {
        ExtrasFixture::SetUp();
        ASSERT_TRUE(LoadStandardGroups());
        g_ExtrasManager.ReadStateFromProfile(sandbox.ann);
        SetExtrasPlayStarter(&starter);
        g_ReplayStage = 0;
        g_ReturnToDialogs.clear();
        g_ReplayParentGame = -1;
    }
    void TearDown() override
    {
        // The starter is a member of this fixture, so the global pointer to it has to be dropped
        // before the fixture is destroyed.
        SetExtrasPlayStarter(nullptr);
        g_ReplayStage = 0;
        g_ReturnToDialogs.clear();
        // SetUp does not clear the location, so it is done here; otherwise an earlier test's
        // "Harbour" would reach the check that a refused start leaves it empty.
        g_ReplayLocation.clear();
        g_ReplayParentGame = -1;
        ExtrasFixture::TearDown();
    }
    // Refers to the manager's own element and checks nothing on the way, so the kind and the id
    // must exist in the standard groups.
    const TExtraElement& Element(int kind, int id) { return *g_ExtrasManager.GetGroup(kind, false)->FindElement(id); }

    RecordingStarter starter;
};

TEST_F(ExtrasReplayTest, TheRequestIsReadFromTheElement)
{
    // Scene 1 counts as the main menu in these tests; scenes 0 and 3 are refused further down.
    EnterScene(1);
    const struct
    {
        int kind;
        int id;
        int mode;
        int subLocation;
        int game;
        int parent;
    } cases[] = {
        {ET_FREE_SEARCH, 0, kReplayHiddenObject, 2, 0, -1}, // "2a" reads 2
        {ET_FREE_SEARCH, 1, kReplayHiddenObject, 0, 3, -1}, // "x" reads 0
        {ET_PUZZLES, 0, kReplayMiniGame, 0, 5, 7},
        {ET_PUZZLES, 1, kReplayMiniGame, 0, 6, -1}, // no parent game of the earlier replay
    };
    // The order of the cases matters: the first puzzle sets the parent game to 7, and the second,
    // which has none, must bring it back to -1.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind * 10 + c.id);
        EXPECT_TRUE(StartExtraReplay(Element(c.kind, c.id), c.mode, c.kind == ET_PUZZLES));
        EXPECT_EQ(g_ReplayLocation, "Harbour");
        EXPECT_EQ(g_ReplaySubLocation, c.subLocation);
        EXPECT_EQ(g_ReplayGame, c.game);
        EXPECT_EQ(g_ReplayParentGame, c.parent);
        EXPECT_EQ(g_ReplayStage, c.mode);
    }
    EXPECT_EQ(starter.calls.size(), 4u);
    EXPECT_NE(Log().find("replay sublocation \"2a\" is not a whole number; read as 2"), std::string::npos);
    EXPECT_NE(Log().find("replay sublocation \"x\" is not a whole number; read as 0"), std::string::npos);
}

TEST_F(ExtrasReplayTest, TheReturnDialogsAreThoseOfTheLastStart)
{
    EnterScene(1);
    // The same two dialogs are named twice, first with blanks, a tab and an empty last entry. The
    // list must then hold two names and not four, since each start replaces it.
    StartExtraReplay(Element(ET_FREE_SEARCH, 0), kReplayHiddenObject, false, " extras_dialog |\tmain_list| ");
    StartExtraReplay(Element(ET_FREE_SEARCH, 0), kReplayHiddenObject, false, "extras_dialog|main_list");
    EXPECT_EQ(g_ReturnToDialogs, (std::vector<std::string>{"extras_dialog", "main_list"}));
    // Naming no dialogs empties the list as well, so the dialogs of an earlier replay are not
    // opened again.
    StartExtraReplay(Element(ET_FREE_SEARCH, 0), kReplayHiddenObject, false);
    EXPECT_TRUE(g_ReturnToDialogs.empty());
}

TEST_F(ExtrasReplayTest, NothingStartsOutsideTheMainMenuOrWithoutTheParameters)
{
    // A copy, so removing the parameter leaves the manager's element whole for the other calls.
    TExtraElement partial = Element(ET_FREE_SEARCH, 0);
    partial.params.erase("game_n");
    EnterScene(3);
    EXPECT_FALSE(StartExtraReplay(Element(ET_FREE_SEARCH, 0), kReplayHiddenObject, false));
    EnterScene(0);
    EXPECT_FALSE(StartExtraReplay(Element(ET_FREE_SEARCH, 0), kReplayHiddenObject, false));
    // Back in the main menu, so that the missing parameter is the only reason left for the
    // refusal.
    EnterScene(1);
    EXPECT_FALSE(StartExtraReplay(partial, kReplayHiddenObject, false));
    EXPECT_TRUE(starter.calls.empty());
    // A refused start must leave the request untouched, not half filled.
    EXPECT_EQ(g_ReplayStage, 0);
    EXPECT_TRUE(g_ReplayLocation.empty());
}

TEST_F(ExtrasReplayTest, TheBonusChapterNeedsTheCompanion)
{
    EnterScene(1);
    const TExtraElement& chapter = Element(ET_EXTRA_GAMEPLAY, 0);
    EXPECT_FALSE(StartExtraBonusChapter(chapter));
    EXPECT_FALSE(IsBonusChapterFinished());
    g_ExtrasManager.OpenElement(ET_EXTRA_GAMEPLAY, 0);
    g_ExtrasManager.PrepareBonusChapterProfile();
    ASSERT_NE(g_ProfileManager.FindExtraProfile(L"Ann"), nullptr);
    EXPECT_TRUE(StartExtraBonusChapter(chapter));
    EXPECT_EQ(starter.calls, (std::vector<std::string>{"chapter"}));
    g_ProfileManager.FindExtraProfile(L"Ann")->m_SaveLocation.m_GameFinished = true;
    EXPECT_TRUE(IsBonusChapterFinished());
    RestartBonusChapterProfile(); // from its snapshot: not finished
    // Looked up again instead of keeping a pointer, because the restart makes the companion anew.
    ASSERT_NE(g_ProfileManager.FindExtraProfile(L"Ann"), nullptr);
    EXPECT_FALSE(IsBonusChapterFinished());
}
TEST_F(ExtrasReplayTest, TheChapterButtonOpensItsClosedDialogThenStartsThenAsksToRestart)
{
    EnterScene(1);
    CXDialog* closed = AddNoticeDialog(1);
    closed->name = "chapter_closed";
    CXDialog* restart = AddNoticeDialog(1);
    restart->name = "chapter_restart";
    // The names of the dialogs must be set and the parameters given before Init, which turns them
    // into the pointers checked below.
    CExtraGameplayButton button;
    button.SetParam("extraGameplay_closed_dialog", "chapter_closed");
    button.SetParam("extraGameplay_restart_dialog", "chapter_restart");
    button.Init();
    ASSERT_EQ(button.m_ClosedDialog, closed);
    ASSERT_EQ(button.m_RestartDialog, restart);

    button.Click(); // no companion yet
    EXPECT_EQ(closed->state, CXDialog::kOpening);
    EXPECT_TRUE(starter.calls.empty());

    g_ExtrasManager.OpenElement(ET_EXTRA_GAMEPLAY, 0);
    g_ExtrasManager.PrepareBonusChapterProfile();
    // With a companion that is not finished, the click starts the chapter at once and asks
    // nothing.
    button.Click();
    EXPECT_EQ(starter.calls, (std::vector<std::string>{"chapter"}));

    g_ProfileManager.FindExtraProfile(L"Ann")->m_SaveLocation.m_GameFinished = true;
    button.Click();
    EXPECT_EQ(restart->state, CXDialog::kOpening);
    // Still one call: a click on a finished chapter only opens the question, and the start waits
    // for the answer.
    EXPECT_EQ(starter.calls.size(), 1u);
    // Plays the player's consent, with the restart dialog as the sender. The cast to CBaseGui
    // comes first because the integer carries no type, and a base's address can differ from that
    // of the derived object.
    g_EventDispatcher.Send(EVENT_KIND_CONTROL, 8, reinterpret_cast<uintptr_t>(static_cast<CBaseGui*>(restart)));
    EXPECT_EQ(starter.calls.size(), 2u);
    EXPECT_FALSE(IsBonusChapterFinished()); // made anew from its snapshot
}
} // namespace

} // namespace extras_replay_test
