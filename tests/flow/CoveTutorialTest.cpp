// The cove's tutorial played through the controller on the demo's play screen: its last note
// waits for the boat's search to start; the start closes it, or a search already played passes
// it, and the beach's script is saved past it, so that the note does not come back with the
// beach.
#include "app/CTutorialHostLink.h"
#include "app/UpperControlClasses.h"
#include "data/TGameParams.h"
#include "data/TLocation.h"
#include "data/TSaveSubLocation.h"
#include "engine/Engine_Impl.h"
#include "flow/CGameControlCenter.h"
#include "games/hidden/tutorial/CTutorialManager.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"
#include "map/CLocationList.h"
#include "platform/NullGfxDevice.h"
#include "profiles/CProfile.h"
#include "scenes/CSceneWorldLink.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "shell/CRenderTargetList.h"
#include "shell/CVfs.h"

#include "support/GuiFrameDriver.h"
#include "support/ProfileSandbox.h"

#include <gtest/gtest.h>

#include <string>

namespace cove_tutorial_test {

namespace
{
constexpr int kBeach = 0;
constexpr int kBoatSearch = 1;
// The beach's steps: the bag, the hook, the grapnel, the boat.
constexpr int kBoatStep = 3;

class CoveTutorialTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(sandbox.Enter("Demo"));
        g_Vfs = CreateVfs();
        CSceneWorldLink::Install();
        CTutorialHostLink::Install();
        driver.Engine().Gfx_SetDevice(&device);
        InstallUpperControlClasses();
        ASSERT_NE(g_RenderTargetList.Create("inventory_rt", 640, 128, false), nullptr);
        ASSERT_TRUE(g_GuiManager.LoadInterfaceFile(GUI_SCREEN_PLAY, "Data/Gui/Hiding/main.xml"));
        g_GuiManager.currentScreen = GUI_SCREEN_PLAY;
        ASSERT_TRUE(g_LocationList.LoadLocationList("Data/Scripts/Game/Maps.xml"));
        // Straight into the cove, without the map between games.
        g_GameParams.global_map = false;
        g_NextLocationName = "Cove";
    }

    void TearDown() override
    {
        controller.Release();
        g_TutorialManager.Clear();
        g_LocationList.Clear();
        g_CurrentLocation = TLocation();
        g_GuiManager.ReleaseCurrentScreen();
        g_GuiManager.currentScreen = -1;
        if (TRenderTargetInfo* target = g_RenderTargetList.Find("inventory_rt"))
            g_RenderTargetList.Remove(target);
        driver.Engine().Gfx_SetDevice(nullptr);
        CTutorialHostLink::Uninstall();
        CSceneWorldLink::Uninstall();
        delete g_Vfs;
        g_Vfs = nullptr;
        sandbox.Leave();
    }

    // Frames of play as the program runs them; a title card or another dialog that opens over
    // the scene is closed as a player would.
    void Play(int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
        {
            if (CXDialog* top = g_GuiManager.GetTopModalDialog())
                top->CloseNow(0);
            driver.Frame(0.05f);
            controller.Update(0.05f);
            g_TutorialManager.Update(0.05f);
        }
    }

    std::string ShownStep()
    {
        const TStepHint* step = g_TutorialManager.GetCurrentStep();
        return step && g_TutorialManager.IsStepActive() ? step->name_step : std::string();
    }

    int SavedBeachStep() { return sandbox.ann->m_SaveLocation.m_SubLocations[0].m_TutorialSteps[kBeach]; }

    ProfileSandbox sandbox;
    NullGfxDevice device{1024, 768};
    GuiFrameDriver driver{g_GuiManager};
    CGameControlCenter controller;
};

TEST_F(CoveTutorialTest, TheBoatsNoteIsPassedWhenItsSearchStartsAndStaysAwayFromTheBeach)
{
    sandbox.ann->m_SaveLocation.m_SubLocations[0].m_TutorialSteps[kBeach] = kBoatStep;
    controller.Create();
    controller.Play(0, kBeach);
    Play(40);
    ASSERT_EQ(ShownStep(), "tutorial_cove_boat");

    controller.Play(0, kBoatSearch);
    EXPECT_EQ(SavedBeachStep(), kBoatStep + 1) << "the note is not saved as passed";
    Play(10);
    controller.Play(0, kBeach);
    Play(40);
    EXPECT_EQ(ShownStep(), "") << "the beach shows a note again";
    EXPECT_EQ(g_TutorialManager.GetCurrentStep(), nullptr) << "the beach's tutorial did not end";
}

// A click on the boat can start its search before the note shows (the note waits a moment after
// the grapnel); the search played to its end, the beach passes the note instead of waiting, with
// every click held, for a start that can no longer come. The note comes up whatever the boat
// shows: the won search leaves the boat searched.
TEST_F(CoveTutorialTest, TheBoatsNoteIsPassedWhenItsSearchWasPlayedBeforeTheNoteShowed)
{
    sandbox.ann->m_SaveLocation.m_SubLocations[0].m_TutorialSteps[kBeach] = kBoatStep;
    controller.Create();
    controller.Play(0, kBeach);
    controller.Play(0, kBoatSearch);
    ASSERT_EQ(SavedBeachStep(), kBoatStep) << "the note was passed before it showed";
    Play(10);
    sandbox.ann->m_SaveLocation.m_SubLocations[0].m_NumberSet.insert(kBoatSearch);
    ASSERT_TRUE(sandbox.ann->SaveGame());
    controller.Play(0, kBeach);
    CWorldObject* boat = g_WorldObjectRegistry.FindObjectByName("cove_boat");
    ASSERT_NE(boat, nullptr);
    boat->SetCurrentState(1);
    Play(40);
    EXPECT_EQ(ShownStep(), "") << "the note waits for a search that is done";
    EXPECT_EQ(SavedBeachStep(), kBoatStep + 1) << "the note is not saved as passed";
}
} // namespace

} // namespace cove_tutorial_test
