// The demo location played through the controller: the location list's first location opens,
// its hidden-object game finds its objects in the registry, taking every listed object finishes
// the game, and the release leaves no field behind.
#include "flow/CGameControlCenter.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/ScreenBlack.h"
#include "games/hidden/CFindObject.h"
#include "map/CLocationList.h"
#include "scenes/CSceneWorldLink.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "data/TStateHidingObjDesc.h"
#include "scenes/LocationLoader.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfileManager.h"
#include "data/TLocation.h"
#include "shell/CVfs.h"
#include "engine/Engine.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace demo_play_test {

namespace
{
// The engine with its log in a scratch folder, the file system, the scene link and the demo's
// location list; the play screen and its control cache are emptied again after each test.
class DemoPlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        g_Vfs = CreateVfs();
        CSceneWorldLink::Install();
        g_ProfileManager.m_Profiles.clear();
        ASSERT_TRUE(g_LocationList.LoadLocationList("Data/Scripts/Game/Maps.xml"));
    }
    void TearDown() override
    {
        g_HintCharge = 0.0f;
        g_CurrentPlayer = 0;
        g_PlayerChangePending = false;
        CGameHud::ClearGameGuiCache();
        g_GuiManager.ReleaseCurrentScreen();
        g_GuiManager.currentScreen = -1;
        ReleaseEditResources();
        g_LocationList.Clear();
        g_CurrentLocation = TLocation();
        CSceneWorldLink::Uninstall();
        delete g_Vfs;
        g_Vfs = nullptr;
        if (engine) {
            engine->System_SetText(ENGINE_LOG_FILE, nullptr);
            engine->System_DropReference();
        }
    }
    // The opening of a test layout, with an empty resource script.
    std::string LayoutHead()
    {
        return "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" + folder.Write("screen.res", "; nothing\n") +
               "</Resources>\n<pos x=\"0\" y=\"0\"/>\n";
    }
    Engine* engine = nullptr;
    ScratchFolder folder;
};

TEST_F(DemoPlayTest, TakingEveryListedObjectOfTheDemoFinishesItsGame)
{
    ASSERT_FALSE(g_LocationList.GetEntries().empty());

    {
        g_ThumbnailRequested = false;
        CGameControlCenter controller;
        controller.Create();
        EXPECT_EQ(g_CurrentLocation.TechName, g_LocationList.GetEntries().front().name);
        // A game that starts asks for the save thumbnail (the Continue dialog shows it).
        EXPECT_TRUE(g_ThumbnailRequested);
        g_ThumbnailRequested = false;
        auto* game = dynamic_cast<CFindObject*>(g_MainGame);
        ASSERT_NE(game, nullptr);
        ASSERT_FALSE(game->m_FindNames.empty());
        EXPECT_NE(g_WorldObjectRegistry.GetGameField(game), nullptr);

        // The fresh pier has work for a hint: its objects are not match-3 items, whose states
        // take no hints.
        CWorldObject* hinted = game->FindHintObject(nullptr, -1);
        ASSERT_NE(hinted, nullptr) << "the hint search finds nothing on the fresh pier";
        ASSERT_NE(hinted->GetCurrentStateDesc(), nullptr);
        EXPECT_FALSE(hinted->GetCurrentStateDesc()->no_hint) << hinted->GetName();

        // Every listed object is in the game's field and waits to be taken.
        for (const std::string& name : game->m_FindNames)
        {
            SCOPED_TRACE(name);
            CWorldObject* object = g_WorldObjectRegistry.FindObjectByName(name, game);
            ASSERT_NE(object, nullptr);
            EXPECT_FALSE(game->IsFinished());
            game->ClickObject(object);
            EXPECT_TRUE(game->IsFound(name));
            controller.Update(0.016f);
        }
        EXPECT_TRUE(game->IsFinished());
        controller.Update(0.016f);
        // Won: the winning pause (state 4), which without a wait ends at once toward the exit splash (6).
        EXPECT_TRUE(controller.FlowState() == 4 || controller.FlowState() == 6) << controller.FlowState();
        for (int frame = 0; frame < 600 && !game->FlightsEmpty(); ++frame)
            controller.Update(0.016f);
        controller.Release();
        EXPECT_TRUE(g_WorldObjectRegistry.m_Fields.empty());
        EXPECT_EQ(g_MainGame, nullptr);
    }

}
// A location opened while a game of another record ran (the locations map's choice) leaves
// nothing pointing into the replaced record: the next game starts without reading it.
TEST_F(DemoPlayTest, AGamePlaysAfterItsLocationIsOpenedAgain)
{
    {
        CGameControlCenter controller;
        controller.Create();
        ASSERT_NE(g_MainGame, nullptr);
        const std::string name = g_LocationList.GetEntries().front().name;
        ASSERT_TRUE(controller.OpenLocation(name));
        controller.Play(0, 0);
        EXPECT_NE(dynamic_cast<CFindObject*>(g_MainGame), nullptr);
        controller.Release();
    }
}
// Opening the location destroys the games before the HUD is bound; "right_menu" belongs to the
// screen and stays, so the HUD's buttons answer: a click on the hint button spends the charge.
TEST_F(DemoPlayTest, TheHudIsBoundAfterTheLocationOpens)
{
    const std::string head = LayoutHead();
    const std::string menu = folder.Write("menu.xml", head + "<ctrls></ctrls></gui>\n");
    const std::string layout = folder.Write(
        "layout.xml", head + "<ctrls><ctrl><type>BackGround</type><name>right_menu</name><pos x=\"0\" y=\"0\"/>"
                             "<size x=\"40\" y=\"40\"/><ext_path>" + menu + "</ext_path></ctrl>"
                             "<ctrl><type>Button</type><name>ButtonHint</name><pos x=\"10\" y=\"600\"/>"
                             "<size x=\"40\" y=\"40\"/></ctrl></ctrls></gui>\n");
    ASSERT_TRUE(g_GuiManager.LoadInterfaceFile(2, layout.c_str()));
    g_GuiManager.currentScreen = 2;
    CGameHud::ClearGameGuiCache();

    {
        CGameControlCenter controller;
        controller.Create();
        EXPECT_EQ(g_RightMenu, g_GuiManager.FindControl(2, "right_menu"));
        CBaseGui* hint = g_GuiManager.FindControl(2, "ButtonHint");
        ASSERT_NE(hint, nullptr);
        g_HintCharge = 5.0f;
        g_EventDispatcher.Send(EVENT_KIND_CONTROL, 1, reinterpret_cast<uintptr_t>(hint));
        EXPECT_EQ(g_HintCharge, 0.0f) << "the hint button is not bound";
        controller.Release();
    }
}
// A player switch takes effect at the next game: the play screen shows the new player's state
// (its menu's second state moves the hint button), the change is done once, and a new
// controller starts in the first player's look.
TEST_F(DemoPlayTest, TheNextGameAfterAPlayerSwitchShowsThatPlayersLook)
{
    const std::string head = LayoutHead();
    const std::string menu = folder.Write(
        "menu.xml", head + "<states><state id=\"0\"><ctrls><ctrl><type>Button</type><name>ButtonHint</name>"
                           "<pos x=\"10\" y=\"600\"/><size x=\"40\" y=\"40\"/></ctrl></ctrls></state>"
                           "<state id=\"1\" inherit_from_id=\"0\"><ctrls><ctrl><name>ButtonHint</name><pos x=\"900\" y=\"500\"/>"
                           "</ctrl></ctrls></state></states></gui>\n");
    const std::string layout = folder.Write(
        "layout.xml", head + "<ctrls><ctrl><type>BackGround</type><name>right_menu</name><pos x=\"0\" y=\"0\"/>"
                             "<size x=\"40\" y=\"40\"/><ext_path>" + menu + "</ext_path></ctrl></ctrls></gui>\n");
    ASSERT_TRUE(g_GuiManager.LoadInterfaceFile(2, layout.c_str()));
    g_GuiManager.currentScreen = 2;
    CGameHud::ClearGameGuiCache();
    CBaseGui* menuControl = g_GuiManager.FindControl(2, "right_menu");
    ASSERT_NE(menuControl, nullptr);
    CBaseGui* hint = menuControl->FindChild("ButtonHint");
    ASSERT_NE(hint, nullptr);

    {
        CGameControlCenter controller;
        controller.Create();
        EXPECT_EQ(hint->pos.x, 10.0f);
        g_CurrentPlayer = 1;
        g_PlayerChangePending = true;
        controller.Play(0, 0);
        EXPECT_FALSE(g_PlayerChangePending) << "the switch is carried out once";
        EXPECT_EQ(hint->pos.x, 900.0f);
        controller.Play(0, 0);
        EXPECT_EQ(hint->pos.x, 900.0f) << "the same player keeps the look";
        controller.Release();
    }
    {
        CGameControlCenter controller;
        controller.Create();
        EXPECT_EQ(hint->pos.x, 10.0f) << "a new controller starts with the first player's look";
        controller.Release();
    }
}
} // namespace

} // namespace demo_play_test
