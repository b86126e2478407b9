// The game flow through scripted games: entering a game with the screens around it, the win and
// the way to the next game, leaving and resuming from the save, the order of the saves around a
// switch, and what the flow does with a game, a screen or a save file that is not there or broken.
#include "flow/CGameControlCenter.h"
#include "flow/CGameHud.h"
#include "games/CBaseGame.h"
#include "games/GameFactory.h"
#include "map/CLocationList.h"
#include "scenes/CSceneManager.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/LocationLoader.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfile.h"
#include "scenes/CSceneScroller.h"
#include "profiles/CProfileManager.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/GuiIds.h"
#include "gui/CXDialog.h"
#include "hud/dialogs/CTitleGame.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/TLocation.h"
#include "data/TSaveSubLocation.h"
#include "shell/CEventDispatcher.h"
#include "engine/Engine.h"
#include "engine/EngineKeys.h"
#include "platform/PlatformNullWindow.h"
#include "shell/ShellFlags.h"

#include "support/GuiFrameDriver.h"
#include "support/ProfileSandbox.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace game_flow_test {

namespace
{
constexpr int kScriptedType = 9001;

// What the scripted games did, in order: "start 1", "restore 1", "store 1".
std::vector<std::string> g_Script;

// A game that finishes when the test says so and keeps one line of state.
class ScriptedGame : public CBaseGame
{
public:
    void Start(TGame* desc) override
    {
        CBaseGame::Start(desc);
        g_Script.push_back("start " + std::to_string(GetGameNumber()));
    }
    bool RestoreFromSave(TSaveSubLocation& record, bool) override
    {
        if (record.m_SceneText1.empty())
            return false;
        m_Restored = record.m_SceneText1;
        g_Script.push_back("restore " + std::to_string(GetGameNumber()));
        return true;
    }
    void SaveState(TSaveSubLocation& record) override
    {
        record.m_SceneText1 = "state of " + std::to_string(GetGameNumber());
        g_Script.push_back("store " + std::to_string(GetGameNumber()));
    }
    bool IsHiddenObjectGame() const override { return true; }

    std::string m_Restored;
};

CBaseGame* MakeScriptedGame()
{
    return new ScriptedGame;
}

// Sub-location 0: game 0 with a conversation before and after it, game 1 that only plays,
// game 2 whose type no factory makes, game 3 that names game 4 as its default start and game 4
// that names game 3, and game 5 that asks for the missing game 7.
const char* const kLocation =
    "<LocationDesc><Resources>data/Maps/Flow/main.res</Resources>"
    "<Players_Desc_Blocks><block><Name>main</Name><start_game>0</start_game></block></Players_Desc_Blocks>"
    "<Location><SubLocation><n>0</n><Games>"
    "<Game><n>0</n><game_type>9001</game_type><dialog_before>before.xml</dialog_before>"
    "<dialog_after>after.xml</dialog_after>"
    "<game_behavior><item>dialog_before</item><item>game</item><item>dialog_after</item></game_behavior></Game>"
    "<Game><n>1</n><game_type>9001</game_type><game_behavior><item>game</item></game_behavior></Game>"
    "<Game><n>2</n><game_type>9999</game_type><game_behavior><item>game</item></game_behavior></Game>"
    "<Game><n>3</n><game_type>9001</game_type><starting_default_game_n>4</starting_default_game_n>"
    "<game_behavior><item>game</item></game_behavior></Game>"
    "<Game><n>4</n><game_type>9001</game_type><starting_default_game_n>3</starting_default_game_n>"
    "<game_behavior><item>game</item></game_behavior></Game>"
    "<Game><n>5</n><game_type>9001</game_type><game_behavior><item>comics</item><item>game</item></game_behavior></Game>"
    "<Game><n>8</n><game_type>0</game_type><path>data/Maps/Flow/cut.xml</path><game_behavior><item>game</item></game_behavior></Game>"
    "<Game><n>9</n><game_type>0</game_type><path>data/Maps/Flow/whole.xml</path><game_behavior><item>game</item></game_behavior></Game>"
    "</Games></SubLocation></Location></LocationDesc>";

class GameFlowTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(sandbox.Enter("FlowTest"));
        g_GameParams.wait_time_for_game_end = 0.0f;
        SetGameCreator(kScriptedType, &MakeScriptedGame);
        g_Script.clear();

        folder.Write("data/Maps/Flow/main.xml", kLocation);
        g_LocationList.SetEntries({TLocationListEntry{"Flow", false}});
    }

    void TearDown() override
    {
        controller.reset();
        for (CXDialog* dialog : dialogs)
        {
            g_GuiManager.UnregisterControl(dialog->uniqueId);
            delete dialog;
        }
        g_ModalDialogs.clear();
        SetGameCreator(kScriptedType, nullptr);
        ReleaseEditResources();
        g_LocationList.Clear();
        g_CurrentLocation = TLocation();
        g_CurrentSubLocation = nullptr;
        g_ControlCenterState = 0;
        g_SavingDisabled = false;
        g_SceneManager.m_State = 0;
        g_SceneManager.m_PendingType = 0;
        sandbox.Leave();
    }

    // A dialog of that name that the flow finds by name.
    CXDialog* AddDialog(const char* name)
    {
        auto* dialog = new CXDialog;
        dialog->name = name;
        dialog->SetVisible(false);
        dialog->SetEnabled(false);
        g_GuiManager.RegisterControl(dialog);
        dialogs.push_back(dialog);
        return dialog;
    }

    bool IsOpen(const CXDialog* dialog) const
    {
        for (const CXDialog* open : g_ModalDialogs)
            if (open == dialog)
                return true;
        return false;
    }

    ScriptedGame* Game() const { return dynamic_cast<ScriptedGame*>(g_MainGame); }
    int GameNumber() const { return g_MainGame ? g_MainGame->GetGameNumber() : -1; }
    bool MenuPending() const { return g_SceneManager.m_State != 0 && g_SceneManager.m_PendingType == 1; }
    std::string Log() const { return ScratchFolder::Read(folder.File("engine.log")); }

    // The controller's blender reports black.
    void Black() { g_EventDispatcher.Send(EVENT_KIND_GAME, 0, reinterpret_cast<uintptr_t>(static_cast<CBlackBlender*>(controller.get()))); }

    // The save as it stands on disk.
    TSaveLocation SavedState() const
    {
        CProfile copy;
        copy.m_Name = L"Ann";
        EXPECT_TRUE(copy.LoadGame());
        return copy.m_SaveLocation;
    }

    ProfileSandbox sandbox;
    ScratchFolder& folder = sandbox.folder;
    Engine*& engine = sandbox.engine;
    CProfile*& ann = sandbox.ann;
    ScopedWorkingFolder inFolder{folder.Path()};
    std::vector<CXDialog*> dialogs;
    std::unique_ptr<CGameControlCenter> controller = std::make_unique<CGameControlCenter>();
};

TEST_F(GameFlowTest, AGameRunsBetweenItsConversationsAndTheNextGameFollowsItsWin)
{
    CXDialog* conversation = AddDialog("dialog_dialogs");
    controller->Create();
    ASSERT_EQ(GameNumber(), 0);
    // The conversation before the game holds it back.
    EXPECT_TRUE(IsOpen(conversation));
    EXPECT_EQ(controller->Screens().CurrentScreen(), 0);
    EXPECT_EQ(controller->FlowState(), 0);
    conversation->CloseNow(1);
    EXPECT_FALSE(IsOpen(conversation));
    EXPECT_EQ(controller->FlowState(), 2);
    EXPECT_EQ(ann->m_SaveLocation.m_LocationGameSets["Flow"][0].count(0), 1u) << "the conversation ran to its end";

    controller->Update(0.016f);
    EXPECT_EQ(controller->FlowState(), 2);
    Game()->SetFinished(true);
    controller->Update(0.016f);
    EXPECT_EQ(controller->FlowState(), 4) << "the winning pause";
    controller->Update(0.016f);
    // The conversation after the game.
    EXPECT_TRUE(IsOpen(conversation));
    EXPECT_EQ(controller->Screens().CurrentScreen(), 5);
    conversation->CloseNow(1);
    EXPECT_EQ(controller->FlowState(), 6);
    controller->Update(0.016f);
    EXPECT_EQ(g_ControlCenterState, 6) << "the fade toward the exit splash";
    // No exit splash: the game is left as after its OK, for the next game.
    Black();
    EXPECT_EQ(GameNumber(), 1);
    EXPECT_EQ(controller->FlowState(), 2);
    EXPECT_EQ(SavedState().GetCurrentGame(0), 1);
    EXPECT_EQ(SavedState().FindSubLocation(0)->m_NumberSet.count(0), 1u) << "game 0 is recorded as finished";
}

// A prompt that the last find brought is still open when the winning pause ends: it closes, so the
// closing conversation is not drawn over it and the end of the game is not held by it after.
TEST_F(GameFlowTest, APromptOpenAtTheWinClosesBeforeTheClosingScreens)
{
    CXDialog* conversation = AddDialog("dialog_dialogs");
    CXDialog* prompt = AddDialog("promt_dialog");
    controller->Create();
    conversation->CloseNow(1);
    ASSERT_EQ(controller->FlowState(), 2);
    prompt->OpenDialog();
    ASSERT_TRUE(IsOpen(prompt));
    Game()->SetFinished(true);
    controller->Update(0.016f);
    ASSERT_EQ(controller->FlowState(), 4);
    EXPECT_TRUE(IsOpen(prompt)) << "the prompt shows through the winning pause";
    controller->Update(0.016f);
    EXPECT_FALSE(IsOpen(prompt));
    EXPECT_TRUE(IsOpen(conversation));
    conversation->CloseNow(1);
    EXPECT_EQ(controller->FlowState(), 6);
    controller->Update(0.016f);
    EXPECT_EQ(g_ControlCenterState, 6) << "the end of the game goes on toward the exit splash";
    Black();
    EXPECT_EQ(GameNumber(), 1);
}

// The developer's solve key (F5 held, cheat mode on) ends the running game as won: the flow
// goes through the winning pause and the closing screens to the next game, and the game is
// recorded as finished. Without the cheat mode, or without the key, the game plays on.
TEST_F(GameFlowTest, TheSolveKeyOfTheCheatModeEndsTheRunningGameAsWon)
{
    struct TCase
    {
        bool cheats;
        bool held;
        int state;
    };
    CXDialog* conversation = AddDialog("dialog_dialogs");
    for (const TCase& c : {TCase{false, true, 2}, TCase{true, false, 2}, TCase{true, true, 4}})
    {
        SCOPED_TRACE(std::string("cheats ") + (c.cheats ? "on" : "off") + ", F5 " + (c.held ? "held" : "not held"));
        controller = std::make_unique<CGameControlCenter>();
        controller->Create();
        if (IsOpen(conversation))
            conversation->CloseNow(1);
        ASSERT_EQ(controller->FlowState(), 2);
        ASSERT_EQ(GameNumber(), 0);
        GuiFrameDriver driver(g_GuiManager);
        SetCheatMode(c.cheats);
        if (c.held)
            driver.Window().PushKey(VK_F5, true);
        driver.Frame();
        controller->Update(0.016f);
        EXPECT_EQ(controller->FlowState(), c.state);
        if (c.state == 4)
        {
            driver.Window().PushKey(VK_F5, false);
            driver.Frame();
            controller->Update(0.016f);
            ASSERT_TRUE(IsOpen(conversation)) << "the closing conversation follows the solved game";
            conversation->CloseNow(1);
            controller->Update(0.016f);
            Black();
            EXPECT_EQ(GameNumber(), 1);
            EXPECT_EQ(SavedState().FindSubLocation(0)->m_NumberSet.count(0), 1u) << "game 0 is recorded as finished";
        }
        else if (c.held)
            driver.Window().PushKey(VK_F5, false);
        SetCheatMode(false);
        controller.reset();
        g_ModalDialogs.clear();
        g_ControlCenterState = 0;
    }
}

TEST_F(GameFlowTest, ALeftGameIsResumedFromTheSave)
{
    controller->Create();
    ASSERT_EQ(GameNumber(), 0);
    controller->Play(0, 1);
    ASSERT_EQ(GameNumber(), 1);
    EXPECT_EQ(g_Script.back(), "store 1");
    controller->LeaveToMenu();
    Black();
    EXPECT_TRUE(MenuPending());
    controller.reset();

    g_Script.clear();
    g_SceneManager.m_State = 0;
    controller = std::make_unique<CGameControlCenter>();
    controller->Create();
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(GameNumber(), 1);
    EXPECT_EQ(Game()->m_Restored, "state of 1");
    EXPECT_EQ(g_Script.front(), "restore 1");
    EXPECT_EQ(controller->FlowState(), 2);
}

// A finished location leads on: the next location of the list opens fresh and is saved at once,
// so that a continued game opens it again where it was left; a next location that cannot be
// opened leads back to the menu with the saved game as it was.
TEST_F(GameFlowTest, TheNextLocationOpensFreshAndAContinuedGameStartsThere)
{
    folder.Write("data/Maps/Next/main.xml",
                 "<LocationDesc><Resources>data/Maps/Flow/main.res</Resources>"
                 "<Players_Desc_Blocks><block><Name>next</Name><start_game>3</start_game></block></Players_Desc_Blocks>"
                 "<Location><SubLocation><n>0</n><Games>"
                 "<Game><n>3</n><game_type>9001</game_type><game_behavior><item>game</item></game_behavior></Game>"
                 "<Game><n>4</n><game_type>9001</game_type><game_behavior><item>game</item></game_behavior></Game>"
                 "</Games></SubLocation></Location></LocationDesc>");
    g_LocationList.SetEntries({TLocationListEntry{"Flow", false}, TLocationListEntry{"Next", false},
                               TLocationListEntry{"Missing", false}});
    controller->Create();
    ASSERT_EQ(GameNumber(), 0);
    controller.reset();

    struct Case
    {
        const char* name;
        const char* next;       // the location the finished one hands on
        std::string opened;     // the location the profile stands in afterwards
        int game;               // the game that runs; -1 none
        bool log;               // the failure is logged
    };
    // In order: the second location is left at game 4 before the third is tried.
    const Case cases[] = {
        {"a next location", "Next", "Next", 3, false},
        {"a next location whose file is missing", "Missing", "Next", -1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const TSaveLocation before = SavedState();
        // The splash between locations clears the game state for the next one.
        ann->m_SaveLocation.ResetForNextLocation();
        g_NextLocationName = c.next;
        g_SceneManager.m_State = 0;
        controller = std::make_unique<CGameControlCenter>();
        controller->Create();
        EXPECT_EQ(GameNumber(), c.game);
        EXPECT_EQ(ann->m_SaveLocation.m_LocationName, c.opened);
        EXPECT_EQ(SavedState().m_LocationName, c.opened);
        EXPECT_EQ(Log().find("cannot open the location Missing") != std::string::npos, c.log);
        if (c.game == -1)
        {
            EXPECT_TRUE(MenuPending());
            EXPECT_EQ(ann->m_SaveLocation.m_SubLocations.size(), before.m_SubLocations.size())
                << "the saved game of the finished location is back in the profile";
        }
        if (c.game != -1)
            controller->Play(0, 4);
        controller.reset();

        // Continued: the location the profile was left in opens with the game it was left at.
        g_SceneManager.m_State = 0;
        controller = std::make_unique<CGameControlCenter>();
        controller->Create();
        EXPECT_EQ(ann->m_SaveLocation.m_LocationName, c.opened);
        EXPECT_EQ(GameNumber(), 4);
        controller.reset();
    }
}

// A game with a title shows its title card once, as it starts afresh: a continued game and a
// game entered again from another one pick up where they were and show none.
TEST_F(GameFlowTest, TheTitleCardShowsAsTheGameStartsAndNotWhenItIsContinued)
{
    folder.Write("data/Maps/Flow/main.xml",
                 "<LocationDesc><Resources>data/Maps/Flow/main.res</Resources>"
                 "<Players_Desc_Blocks><block><Name>main</Name><start_game>0</start_game></block></Players_Desc_Blocks>"
                 "<Location><SubLocation><n>0</n><Games>"
                 "<Game><n>0</n><game_type>9001</game_type><title_game>The hall</title_game>"
                 "<game_behavior><item>game</item></game_behavior></Game>"
                 "<Game><n>1</n><game_type>9001</game_type><game_behavior><item>game</item></game_behavior></Game>"
                 "</Games></SubLocation></Location></LocationDesc>");
    auto* card = new CTitleGame;
    card->name = "title_game_dialog";
    card->SetVisible(false);
    card->SetEnabled(false);
    g_GuiManager.RegisterControl(card);
    dialogs.push_back(card);
    // The flow finds the card on the play screen.
    CInterface playScreen;
    playScreen.controls.push_back(card);
    CInterface* savedScreen = g_GuiManager.screens[GUI_SCREEN_PLAY];
    g_GuiManager.screens[GUI_SCREEN_PLAY] = &playScreen;
    CGameHud::ClearGameGuiCache();
    struct Case
    {
        const char* what;
        void (*step)(GameFlowTest&);
        bool shown;
    };
    const Case cases[] = {
        {"the first start", [](GameFlowTest& t) { t.controller->Create(); }, true},
        {"continued from the menu",
         [](GameFlowTest& t) {
             t.controller.reset();
             g_SceneManager.m_State = 0;
             t.controller = std::make_unique<CGameControlCenter>();
             t.controller->Create();
         },
         false},
        {"entered again from another game",
         [](GameFlowTest& t) {
             t.controller->Play(0, 1);
             t.controller->Play(0, 0);
         },
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.step(*this);
        ASSERT_EQ(GameNumber(), 0);
        EXPECT_EQ(IsOpen(card), c.shown);
        if (IsOpen(card))
            card->CloseNow(1);
        g_ModalDialogs.remove(card);
    }
    controller.reset();
    playScreen.controls.clear();
    g_GuiManager.screens[GUI_SCREEN_PLAY] = savedScreen;
    CGameHud::ClearGameGuiCache();
}

TEST_F(GameFlowTest, TheRunningGameIsStoredBeforeEachSwitchAndTheNewOneRightAfter)
{
    controller->Create();
    ASSERT_EQ(GameNumber(), 0);
    struct Case
    {
        const char* what;
        void (*step)(GameFlowTest&);
        std::vector<std::string> script;
        int game;
    };
    const Case cases[] = {
        {"advance", [](GameFlowTest& t) { t.controller->Advance(); },
         {"store 0", "store 0", "start 1", "store 1", "store 1"}, 1},
        {"replay", [](GameFlowTest& t) { t.controller->ReplayGame(); }, {"store 1", "restore 1", "store 1"}, 1},
        {"play another game", [](GameFlowTest& t) { t.controller->Play(0, 5); },
         {"store 1", "start 5", "store 5"}, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        g_Script.clear();
        c.step(*this);
        EXPECT_EQ(g_Script, c.script);
        EXPECT_EQ(GameNumber(), c.game);
    }
}

TEST_F(GameFlowTest, AGameThatCannotBeMadeIsLoggedAndLeadsBackToTheMenu)
{
    controller->Create();
    ASSERT_EQ(GameNumber(), 0);
    for (int game : {2, 7})
    {
        SCOPED_TRACE(game);
        g_SceneManager.m_State = 0;
        controller->Play(0, game);
        EXPECT_EQ(g_MainGame, nullptr);
        EXPECT_NE(Log().find("Can't find game with n=" + std::to_string(game)), std::string::npos);
        EXPECT_EQ(g_ControlCenterState, 1);
        Black();
        EXPECT_TRUE(MenuPending());
    }
    // Game 0 was stored before it went; the save names it still.
    EXPECT_EQ(SavedState().FindSubLocation(0)->m_CurrentLevel[0], 0);
}

// A scene game whose scene file is cut short is refused before anything of it runs: nothing of
// it is played, won or stored, the player is back where the game was chosen (here, without a
// map screen, the sub-location's game 0, where the prompt box says it), and the reader's parse
// error is logged once beside the one line that says the game is not entered. A whole scene
// file plays; without the map between games the menu is told.
TEST_F(GameFlowTest, AGameWhoseSceneDoesNotLoadIsNotEntered)
{
    const std::string scene = "<Scene><fields size=\"1\"><field><index>0</index><rect><left>0</left><top>0</top>"
                              "<right>1023</right><bottom>767</bottom></rect><objects size=\"0\"></objects></field>"
                              "</fields></Scene>";
    folder.Write("data/Maps/Flow/whole.xml", scene);
    folder.Write("data/Maps/Flow/cut.xml", scene.substr(0, scene.size() / 2));
    CXDialog* prompt = AddDialog("promt_dialog");
    controller->Create();
    ASSERT_EQ(GameNumber(), 0);
    g_SceneManager.m_State = 0;
    testing::internal::CaptureStderr();
    controller->Play(0, 8);
    const std::string said = testing::internal::GetCapturedStderr() + Log();
    EXPECT_EQ(GameNumber(), 0) << "the broken game was entered";
    EXPECT_NE(Log().find("Game n=8 is not entered: its scene data/Maps/Flow/cut.xml cannot be read"), std::string::npos)
        << Log();
    size_t parseErrors = 0;
    for (size_t at = said.find("cut.xml: "); at != std::string::npos; at = said.find("cut.xml: ", at + 1))
        ++parseErrors;
    EXPECT_EQ(parseErrors, 1u) << said;
    EXPECT_NE(SavedState().FindSubLocation(0)->m_CurrentLevel[0], 8) << "the refused game was stored";
    controller->Update(0.016f);
    EXPECT_TRUE(IsOpen(prompt)) << "without a map screen the box is to say it over the game";
    prompt->CloseNow(0);

    g_SceneManager.m_State = 0;
    controller->Play(0, 9);
    EXPECT_EQ(GameNumber(), 9) << "a whole scene is refused";

    // Without the map between games the player goes back to the menu, which says it.
    const bool globalMap = g_GameParams.global_map;
    g_GameParams.global_map = false;
    g_SceneManager.m_State = 0;
    controller->Play(0, 8);
    EXPECT_TRUE(g_MenuSaysGameRefused) << "the menu is not told";
    EXPECT_EQ(g_CurrentGameNumber, 9) << "the refused game is the current one";
    EXPECT_EQ(ann->m_SaveLocation.m_PlayerGame0, 9) << "the player's remembered game is the refused one";
    g_MenuSaysGameRefused = false;
    g_GameParams.global_map = globalMap;
}

// With the map between games the refused game is said in the prompt box, once, only when the map
// has opened (a word opened under the map's fade-in goes unread) and over the map.
TEST_F(GameFlowTest, ARefusedGameIsSaidInThePromptBoxOnceTheMapHasOpened)
{
    folder.Write("data/Maps/Flow/cut.xml", "<Scene><fields size=\"1\"><field><index>0</index>");
    const bool globalMap = g_GameParams.global_map;
    g_GameParams.global_map = true;
    CXDialog* prompt = AddDialog("promt_dialog");
    controller->Create();
    ASSERT_EQ(GameNumber(), 0);
    CXDialog* map = AddDialog("global_map_dialog");
    g_SceneManager.m_State = 0;
    controller->Play(0, 8);
    EXPECT_EQ(GameNumber(), -1) << "the broken game was entered";
    ASSERT_TRUE(IsOpen(map)) << "the player is not back on the map";
    controller->Update(0.016f);
    EXPECT_FALSE(IsOpen(prompt)) << "said while the map is still opening";
    for (int frame = 0; frame < 100 && map->state != CXDialog::kOpen; ++frame)
        map->Update(0.05f);
    ASSERT_EQ(map->state, CXDialog::kOpen);
    controller->Update(0.016f);
    EXPECT_TRUE(IsOpen(prompt)) << "the refused game is not said";
    EXPECT_TRUE(prompt->IsRenderOverScene()) << "the box is drawn under the map, which draws over the scene";
    prompt->CloseNow(0);
    controller->Update(0.016f);
    EXPECT_FALSE(IsOpen(prompt)) << "said again";
    EXPECT_NE(SavedState().FindSubLocation(0)->m_CurrentLevel[0], 8) << "the refused game was stored";
    // The player's remembered game is put back: the map's choice of the saved game enters the
    // game played before, not the broken one.
    EXPECT_EQ(ann->m_SaveLocation.m_PlayerGame0, 0) << "the player's remembered game is the refused one";
    map->CloseNow(0);
    controller->OnGlobalMapClosed(-1);
    EXPECT_EQ(GameNumber(), 0);
    g_GameParams.global_map = globalMap;
}

// The zoom into a sub-game holds the scene's input (the panning and the scene's clicks) while it
// runs; the frames after it take input again.
TEST_F(GameFlowTest, TheSceneTakesInputAgainAfterTheZoomIntoASubGame)
{
    controller->Create();
    controller->Play(0, 5);
    ASSERT_EQ(controller->FlowState(), 2);
    g_GameParams.scene_scale_effect_enabled = true;
    controller->RequestZoom(engVector(300.0f, 200.0f), engVector(), false, engVector());
    Game()->m_NextGame = 1;
    controller->Update(0.016f);
    ASSERT_EQ(controller->FlowState(), 15);
    for (int frame = 0; frame < 1000 && controller->FlowState() == 15; ++frame)
    {
        controller->Update(0.016f);
        EXPECT_FALSE(g_SceneInputEnabled);
    }
    controller->Update(0.016f);
    EXPECT_TRUE(g_SceneInputEnabled) << "the scene takes no input after the zoom";
    Black();
    EXPECT_EQ(GameNumber(), 1) << "the zoom did not lead into the game";
    g_SceneInputEnabled = true;
}

TEST_F(GameFlowTest, AMissingScreenIsSkippedAndAMissingNextGameKeepsTheGame)
{
    controller->Create();
    controller->Play(0, 5);
    ASSERT_EQ(GameNumber(), 5);
    EXPECT_NE(Log().find("no comics_dialog"), std::string::npos);
    EXPECT_EQ(controller->FlowState(), 2);

    Game()->m_NextGame = 7;
    controller->Update(0.016f);
    EXPECT_EQ(controller->FlowState(), 10);
    controller->Update(0.016f);
    EXPECT_EQ(g_ControlCenterState, 5) << "the fade toward the switch";
    Black();
    EXPECT_EQ(GameNumber(), 5);
    EXPECT_NE(Log().find("Can't find game with n=7"), std::string::npos);
    controller->Update(0.016f);
    EXPECT_EQ(controller->FlowState(), 2) << "the game is not asked for again";
    EXPECT_EQ(Game()->m_NextGame, -1);
}

TEST_F(GameFlowTest, DefaultStartingGamesThatNameEachOtherAreFollowedOneStep)
{
    controller->Create();
    // Without a profile no game ever has a stored state, so each entry would redirect again.
    g_ProfileManager.m_Profiles.clear();
    ASSERT_EQ(g_ProfileManager.GetCurrentProfile(), nullptr);
    controller->Play(0, 3);
    EXPECT_EQ(GameNumber(), 4);
    controller->Play(0, 4);
    EXPECT_EQ(GameNumber(), 3);
}

TEST_F(GameFlowTest, ABrokenSaveFileIsReplacedByAWholeOne)
{
    std::filesystem::path save(ann->SaveFilePath());
    std::filesystem::create_directories(save.parent_path());
    std::ofstream(save) << "11.5 not a save at all";
    controller->Create();
    EXPECT_EQ(GameNumber(), 0);
    const TSaveLocation saved = SavedState();
    EXPECT_EQ(saved.m_LocationName, "Flow");
    ASSERT_NE(saved.m_SubLocations.count(0), 0u);
    EXPECT_EQ(saved.m_SubLocations.at(0).m_GameStates.count(0), 1u);
}
} // namespace

} // namespace game_flow_test
