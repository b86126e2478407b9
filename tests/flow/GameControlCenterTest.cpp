// The game-flow controller playing one location: which location Create opens (and whether in
// the scene editor that the menu asked for), the game Play makes and records in the profile,
// the way back to the menu through the blender's black with the running game stored, and what
// Release leaves behind.
#include "flow/CGameControlCenter.h"
#include "games/CBaseGame.h"
#include "games/GameFactory.h"
#include "games/hidden/CFindObject.h"
#include "map/CLocationList.h"
#include "scenes/CSceneManager.h"
#include "scenes/CSceneWorldLink.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/IWorldObjectHost.h"
#include "scenes/CWorldObject.h"
#include "data/THidingObjectDesc.h"
#include "scenes/LocationLoader.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/TLocation.h"
#include "shell/CEventDispatcher.h"
#include "engine/Engine.h"

#include "support/ProfileSandbox.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace game_control_center_test {

namespace
{
// Sub-location 3 with a hidden-object game 0, a game 1 of a type no factory entry makes and a
// hidden-object game 2, the start game of player block 0.
const char* const kMain = "<LocationDesc><Resources>data/Maps/Demo/main.res</Resources>"
                          "<Players_Desc_Blocks><block><Name>main</Name><start_game>2</start_game></block>"
                          "</Players_Desc_Blocks><Location><SubLocation><n>3</n><Games>"
                          "<Game><n>0</n><path>data/Maps/Demo/scene.xml</path></Game>"
                          "<Game><n>1</n><game_type>9999</game_type></Game>"
                          "<Game><n>2</n><path>data/Maps/Demo/scene.xml</path><back_width>1500</back_width></Game>"
                          "</Games></SubLocation></Location></LocationDesc>";

class GameControlCenterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(sandbox.Enter("Demo", false));

        folder.Write("data/Maps/Demo/main.xml", kMain);
        folder.Write("data/Maps/Demo/scene.xml", "<Scene/>");
        g_LocationList.SetEntries({TLocationListEntry{"Demo", false}});
    }

    void TearDown() override
    {
        controller.Release();
        ReleaseEditResources();
        g_LocationList.Clear();
        g_CurrentLocation = TLocation();
        g_CurrentSubLocation = nullptr;
        g_ControlCenterState = 0;
        g_SceneManager.m_State = 0;
        g_SceneManager.m_PendingType = 0;
        sandbox.Leave();
    }

    bool MenuPending() const { return g_SceneManager.m_State != 0 && g_SceneManager.m_PendingType == 1; }

    ProfileSandbox sandbox;
    ScratchFolder& folder = sandbox.folder;
    Engine*& engine = sandbox.engine;
    CProfile*& ann = sandbox.ann;
    ScopedWorkingFolder inFolder{folder.Path()};
    CGameControlCenter controller;
};

TEST_F(GameControlCenterTest, CreatePlaysTheStartGameAndEscapeLeavesForTheMenuStoringIt)
{
    controller.Create();
    EXPECT_TRUE(g_ControllerActive);
    EXPECT_EQ(g_CurrentLocation.TechName, "Demo");
    auto* game = dynamic_cast<CFindObject*>(g_MainGame);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GetGameNumber(), 2);
    EXPECT_EQ(g_CurrentGameDesc, game->m_Desc);
    EXPECT_EQ(game->m_Desc->runtimeGame, game);
    EXPECT_EQ(controller.FlowState(), 2);
    EXPECT_EQ(WorldObjectHost().CurrentGame(), game);
    // A new game records the location, and Play records the game it made.
    EXPECT_EQ(ann->m_SaveLocation.m_LocationName, "Demo");
    ASSERT_NE(ann->m_SaveLocation.FindSubLocation(3), nullptr);
    EXPECT_EQ(ann->m_SaveLocation.FindSubLocation(3)->m_CurrentLevel[0], 2);

    game->m_ElapsedTime = 42.5f;
    controller.LeaveToMenu();
    EXPECT_EQ(g_ControlCenterState, 1);
    EXPECT_FALSE(MenuPending());
    g_EventDispatcher.Send(EVENT_KIND_GAME, 0, reinterpret_cast<uintptr_t>(static_cast<CBlackBlender*>(&controller)));
    EXPECT_TRUE(MenuPending());
    EXPECT_EQ(controller.alpha, 255.0f);

    // The scene's Release stores the game that was left.
    controller.Release();
    EXPECT_EQ(ann->m_SaveLocation.FindSubLocation(3)->m_GameTime, 42);
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(ann->SaveFilePath())));
    EXPECT_EQ(g_MainGame, nullptr);
    EXPECT_EQ(g_CurrentGameDesc, nullptr);
    EXPECT_FALSE(g_ControllerActive);
    EXPECT_EQ(WorldObjectHost().CurrentGame(), nullptr);
    EXPECT_EQ(controller.LocationResources(), nullptr);
}

TEST_F(GameControlCenterTest, PlayReplacesTheGameOrLeavesNoneForWhatDoesNotExist)
{
    controller.Create();
    ASSERT_NE(g_MainGame, nullptr);
    struct Case
    {
        int subLocation;
        int game;
        int made; // game number of the new game, -1 none
    };
    const Case cases[] = {
        {3, 0, 0},
        {3, -1, 0}, // the game the save names for the sub-location
        {3, 1, -1}, // a type the factory does not know
        {3, 7, -1},
        {9, 0, -1},
        {3, 2, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.subLocation) + "/" + std::to_string(c.game));
        controller.Play(c.subLocation, c.game);
        EXPECT_EQ(g_MainGame ? g_MainGame->GetGameNumber() : -1, c.made);
    }

    // An inactive controller does not play.
    g_ControllerActive = false;
    controller.Play(3, 0);
    EXPECT_EQ(g_MainGame->GetGameNumber(), 2);
    g_ControllerActive = true;
}

TEST_F(GameControlCenterTest, CreateOpensTheSavedLocationOrGoesBackToTheMenu)
{
    folder.Write("data/Maps/Other/main.xml", kMain);
    ann->m_SaveLocation.m_LocationName = "Other";
    ASSERT_TRUE(ann->SaveGame());
    ann->m_SaveLocation.m_LocationName.clear();
    controller.Create();
    EXPECT_EQ(g_CurrentLocation.TechName, "Other");
    EXPECT_NE(g_MainGame, nullptr);
    EXPECT_FALSE(MenuPending());
    controller.Release();

    // A saved name that is not one folder name opens nothing and leads back to the menu.
    ann->m_SaveLocation.m_LocationName = "../Other";
    ASSERT_TRUE(ann->SaveGame());
    CGameControlCenter second;
    second.Create();
    EXPECT_EQ(g_MainGame, nullptr);
    EXPECT_TRUE(MenuPending());
    second.Release();

    // No location at all: nothing to play, and no way back either.
    g_SceneManager.m_State = 0;
    g_ProfileManager.m_Profiles.clear();
    g_LocationList.Clear();
    CGameControlCenter third;
    third.Create();
    EXPECT_EQ(g_MainGame, nullptr);
    EXPECT_FALSE(MenuPending());
}

// A game stored before goes on from its stored scene, not from its scene file.
TEST_F(GameControlCenterTest, EnteringAStoredGameAgainRestoresItsStoredScene)
{
    const char* const stored = "<Scene><fields size=\"1\"><field><index>0</index>"
                               "<rect><left>0</left><top>0</top><right>1499</right><bottom>767</bottom></rect>"
                               "<objects size=\"0\"></objects></field></fields></Scene>";
    ann->m_SaveLocation.m_SubLocations[3].m_GameStates[2] = stored;
    CSceneWorldLink::Install(); // scenes reach the registry
    controller.Create();
    ASSERT_NE(g_MainGame, nullptr);
    const TObjectField* field = g_WorldObjectRegistry.GetGameField(g_MainGame);
    ASSERT_NE(field, nullptr) << "the stored scene's field";
    EXPECT_EQ(field->m_Rect.right, 1499);
    controller.Release();
    EXPECT_EQ(g_WorldObjectRegistry.GetGameField(nullptr), nullptr) << "no field outlives the game";
    CSceneWorldLink::Uninstall();
}

TEST_F(GameControlCenterTest, TheRegistryLearnsWhichObjectOpensAGameOfTheCurrentGame)
{
    // Game 2 opens game 0 by the chest in its state 1.
    std::string main = kMain;
    const std::string game2 = "<back_width>1500</back_width>";
    main.replace(main.find(game2), game2.size(),
                 game2 + "<subgames size=\"1\"><subgame><clk_object>chest</clk_object><state>1</state><game>0</game>"
                         "</subgame></subgames>");
    folder.Write("data/Maps/Demo/main.xml", main);
    controller.Create();
    ASSERT_NE(g_MainGame, nullptr);
    class Plain : public CWorldObject
    {
    public:
        void Render() override {}
        bool HitTest(float, float) override { return false; }
    };
    struct Case
    {
        const char* type;
        int state;
        bool opens;
    };
    for (const Case& c : {Case{"chest", 1, true}, Case{"chest", 0, false}, Case{"crate", 1, false}})
    {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.state));
        THidingObjectDesc desc;
        desc.name = std::string("the ") + c.type; // the entry names the description type
        desc.type = c.type;
        desc.states.resize(2);
        Plain object;
        object.desc = &desc;
        object.currentState = c.state;
        EXPECT_EQ(WorldObjectHost().IsSubGameClickObject(&object), c.opens);
    }
}

// The menu's request for the scene editor: Create plays the location's game of type 555 in
// place of the start game; a location without one starts as usual. Each Create takes the request.
TEST_F(GameControlCenterTest, CreateOpensTheSceneEditorThatTheMenuAskedFor)
{
    CGameControlCenter::RequestSceneEditor();
    controller.Create();
    ASSERT_NE(g_MainGame, nullptr);
    EXPECT_EQ(g_MainGame->GetGameNumber(), 2);
    EXPECT_FALSE(CGameControlCenter::TakeSceneEditorRequest());
    controller.Release();

    std::string main = kMain;
    const std::string end = "</Location>";
    main.insert(main.find(end), "<SubLocation><n>5</n><Games><Game><n>0</n><game_type>555</game_type>"
                                "<path>data/Maps/Demo/scene.xml</path></Game></Games></SubLocation>");
    folder.Write("data/Maps/Demo/main.xml", main);
    SetGameCreator(555, [] { return static_cast<CBaseGame*>(new CFindObject()); });
    CGameControlCenter::RequestSceneEditor();
    CGameControlCenter editing;
    editing.Create();
    ASSERT_NE(g_MainGame, nullptr);
    ASSERT_NE(g_MainGame->m_Desc, nullptr);
    EXPECT_EQ(g_MainGame->m_Desc->game_type, 555);
    EXPECT_EQ(g_CurrentSubLocationNumber, 5);
    EXPECT_FALSE(CGameControlCenter::TakeSceneEditorRequest());
    editing.Release();
    SetGameCreator(555, nullptr);
}

} // namespace

} // namespace game_control_center_test
