// The road of the hidden-object scene's frame update: objects that open games by their sub-game
// entries (in the scene or in a mini window), links to other sub-locations, the cursor of the
// target's state, the press effects that the controller and the tutorial read, and inventory
// items that act by themselves. Bad entries (no such game, no such sub-location) leave the
// scene playing.
#include "games/hidden/CFindObject.h"
#include "games/IGameFlowLink.h"
#include "games/IGameServices.h"
#include "scenes/TTutorialEvents.h"
#include "scenes/CWorldObject.h"
#include "scenes/CSceneScroller.h"
#include "scenes/CWorldObjectRegistry.h"
#include "media/CParticleManager.h"
#include "scenes/IWorldObjectHost.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfileManager.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/THidingObjectDesc.h"
#include "data/TInventoryList.h"
#include "data/TLocation.h"
#include "data/TStateHidingObjDesc.h"
#include "data/TSubGameDesc.h"
#include "data/TSubLocation.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "shell/CSceneCamera.h"
#include "shell/ShellFlags.h"
#include "engine/CSprite.h"

#include "engine/EngineKeys.h"
#include "engine/Engine_Impl.h"
#include "support/GuiFrameDriver.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace find_object_road_test {

namespace
{
class BoxObject : public CWorldObject
{
public:
    void Render() override {}
    // The right and bottom edges are outside: a square at 200 takes x from 200 up to, but not
    // including, 300, so a pointer at 250 rests in its middle.
    bool HitTest(float x, float y) override
    {
        return x >= position.x && x < position.x + 100.0f && y >= position.y && y < position.y + 100.0f;
    }
};

// The controller as the games see it: records the windows it is asked to open.
class RecordingFlow : public IGameFlowLink
{
public:
    // Records the game's number and who asked, and always reports success, so a scene in these
    // tests never meets a window that was refused.
    bool PlayAddlyGame(int game, TSubGameDesc*, bool byItem) override
    {
        openedWindows.push_back(game);
        openedByItem = byItem;
        return true;
    }
    // One sub-location at a time counts as open. The default -1 is the number of none, so links
    // are closed until a test opens one.
    bool IsSubLocationEnabled(int subLocation) override { return subLocation == enabledSubLocation; }
    void StartNextLocation(bool) override { ++nextLocationStarts; }
    void SetPendingGame(int game) override { pendingGames.push_back(game); }
    // Keeps the first argument alone, the pan the zoom moves toward; the zoom test reads it back.
    void RequestZoom(const engVector& target, const engVector&, bool, const engVector&) override
    {
        zoomTargets.push_back(target);
    }

    bool IsMiniWindowGame(const CBaseGame*) override { return miniWindowGame; }

    std::vector<int> openedWindows;
    bool miniWindowGame = false;
    std::vector<int> pendingGames;
    std::vector<engVector> zoomTargets;
    bool openedByItem = false;
    int enabledSubLocation = -1;
    int nextLocationStarts = 0;
};

// Two named cursors, the developer switches and the score counter's score.
class CursorServices : public IGameServices
{
public:
    unsigned DeveloperSwitches() override { return switches; }
    int GetScore() override { return score; }
    unsigned switches = 0;
    int score = 0;

    // The two numbers differ from the 0, 5 and 6 that the tests expect for the plain cursor, a
    // game start and a link, so a cursor index tells where it came from. An unknown name gives -1,
    // which the scene must turn into a plain cursor.
    int FindCursor(const std::string& name) override
    {
        if (name == "hand")
            return 3;
        if (name == "lens")
            return 4;
        return -1;
    }
};

class FindObjectRoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TRECT rect;
        rect.right = 1024;
        rect.bottom = 768;
        field = g_WorldObjectRegistry.AddField(rect, &game);
        ASSERT_NE(field, nullptr);
        // The globals now point at members of this fixture, so TearDown must clear them before the
        // fixture is destroyed.
        SetGameFlowLink(&flow);
        SetGameServices(&services);
        // Sub-location 1 holds this game (10), a scene game (12) and a window game (13);
        // sub-location 2 exists beside it.
        g_CurrentLocation = TLocation();
        // Index and number differ by one: Location[0] is sub-location 1 and Location[1] is
        // sub-location 2. Code that looks up a link goes by n, not by the index.
        g_CurrentLocation.Location.resize(2);
        g_CurrentLocation.Location[0].n = 1;
        g_CurrentLocation.Location[1].n = 2;
        // The order gives the indexes that later tests use: Games[0] is 10, Games[1] is 12 and
        // Games[2] is 13.
        for (int n : {10, 12, 13})
        {
            g_CurrentLocation.Location[0].Games.emplace_back();
            g_CurrentLocation.Location[0].Games.back().n = n;
        }
        // This points into the vector, so the vector must not be resized while the pointer is in
        // use. The number on the next line has to name the same sub-location.
        g_CurrentSubLocation = &g_CurrentLocation.Location[0];
        g_CurrentSubLocationNumber = 1;
        desc.n = 10;
        game.m_Desc = &desc;
        g_LastClickedType.clear();
        g_TutorialEvents.Reset();
        driver = std::make_unique<GuiFrameDriver>(g_GuiManager);
        // Sends the engine's log into the scratch folder, where the test of bad entries reads it
        // back and counts lines.
        driver->Engine().System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        g_GuiManager.currentScreen = kPlayScreen;
    }

    void TearDown() override
    {
        // The controls shown are mostly locals of the test body and no longer exist when this
        // runs. The loop compares pointers and does not look into the controls, and it comes first
        // so that nothing later can walk the screen and reach one.
        for (CBaseGui* control : onScreen)
        {
            auto& controls = g_GuiManager.screens[kPlayScreen]->controls;
            controls.erase(std::remove(controls.begin(), controls.end(), control), controls.end());
        }
        g_GuiManager.currentScreen = -1;
        // The engine is reached through the driver, so the log is detached before the driver goes,
        // and the driver goes before the scratch folder that held the log.
        driver->Engine().System_SetText(ENGINE_LOG_FILE, nullptr);
        driver.reset();
        g_MovieManager.DestroyAll();
        SetCheatMode(false);
        SetGameFlowLink(nullptr);
        SetGameServices(nullptr);
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        g_WorldObjectRegistry.m_Descriptions.ClearDescriptions();
        g_ProfileManager.m_Profiles.clear();
        // The pointer leads into g_CurrentLocation, so it is dropped before the location is
        // replaced.
        g_CurrentSubLocation = nullptr;
        g_CurrentSubLocationNumber = -1;
        g_CurrentLocation = TLocation();
        g_LastClickedType.clear();
        g_TutorialEvents.Reset();
    }

    // State i gets modes[i]. An empty mode makes a state without an action of its own, which lets
    // a test see what a sub-game entry does by itself.
    THidingObjectDesc* MakeDesc(const std::string& name, const std::vector<std::string>& modes)
    {
        descs.push_back(std::make_unique<THidingObjectDesc>());
        THidingObjectDesc* made = descs.back().get();
        made->name = name;
        made->type = name;
        for (const std::string& mode : modes)
        {
            made->states.emplace_back();
            made->states.back().mode = mode;
        }
        return made;
    }

    // The object enters its current state last, when it has its description, position and field. A
    // state that a test assigns to currentState afterwards is set without being entered.
    BoxObject* Place(THidingObjectDesc* of, float x, float y)
    {
        auto* object = new BoxObject();
        object->desc = of;
        object->Init(of);
        object->SetPos(x, y);
        EXPECT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, object));
        object->EnterCurrentState();
        return object;
    }

    // An entry applies to objects of the type in clk_object while they are in the given state. A
    // game number makes it open a game, and -1 with a sub-location makes it a link; with neither,
    // it is a bad entry that the scene has to survive.
    TSubGameDesc Entry(const std::string& object, int state, int gameNumber, int subLocation = -1)
    {
        TSubGameDesc entry;
        entry.clk_object = object;
        entry.state = state;
        entry.game = gameNumber;
        entry.sublocation = subLocation;
        return entry;
    }

    void Frame(float x, float y, bool held) { game.UpdateFrame(0.016f, engVector(x, y), held); }

    // A control of the play screen, the test's own.
    void ShowOnScreen(CBaseGui* control)
    {
        // The screen gets a bare pointer and does not own the control here, so the control is also
        // noted in onScreen for removal.
        g_GuiManager.screens[kPlayScreen]->controls.push_back(control);
        onScreen.push_back(control);
    }

    // A live movie of the movie manager that has started; `flag` is its description's
    // element that keeps the scene from the mouse.
    CLayeredMovie* PlayMovie(const std::string& flag)
    {
        // A movie is created from a declaration that points to a scene file, so both files are
        // written first. Every call uses the same file names and the same movie name, "cover", so
        // the last call's flag is the one in force.
        const std::string scene = folder.Write("movie.xml", "<Scene><life_time>10</life_time><" + flag + ">1</" + flag +
                                                                ">" "<Layers><Layer/></Layers></Scene>");
        const std::string declared = folder.Write(
            "Declared.xml", "<Movies><Movies_array><Movie><Name>cover</Name><Dir>" + scene + "</Dir></Movie></Movies_array></Movies>");
        EXPECT_TRUE(g_MovieManager.LoadDeclarationsFrom(declared.c_str()));
        CLayeredMovie* movie = g_MovieManager.CreateMovie("cover");
        // One short update starts the movie. Of its life time of 10 it uses 0.01, so it is still
        // live when the test's frames run.
        CLayeredMovie::Update(movie, 0.01f);
        return movie;
    }

    static constexpr int kPlayScreen = 2;
    // Declared before the driver, so the folder is destroyed after it.
    ScratchFolder folder;
    std::unique_ptr<GuiFrameDriver> driver;
    std::vector<CBaseGui*> onScreen;
    std::vector<std::unique_ptr<THidingObjectDesc>> descs;
    TGame desc;
    CFindObject game;
    TObjectField* field = nullptr;
    RecordingFlow flow;
    CursorServices services;
};

// A scene of pages ("pan_page") rests only at whole pages: once the player stops pushing the
// pan, the step leads to the nearest one. A scene without pages asks for no step.
TEST_F(FindObjectRoadTest, AHallOfPagesRestsAtTheNearestWholePage)
{
    // The camera is global and the test moves it, so its pan is kept here and put back at the end.
    const float savedOffset = g_SceneCamera.offsetX;
    // Starts at values that no row expects, so a call that returns true without filling both
    // numbers would fail the checks below.
    float step[2] = {-1.0f, -1.0f};
    game.SetParams({});
    game.Init();
    EXPECT_FALSE(game.GetScrollSnap(step));
    // Init reads the parameters, so it must run again after SetParams before the page width
    // counts.
    game.SetParams({"pan_page:900"});
    game.Init();
    // With pages of 900 the step is the nearest multiple less the pan. At 449 that is 0 - 449 =
    // -449; at 451 it is 900 - 451 = 449; at 1300 it is 900 - 1300 = -400. A pan of 4050 lies
    // exactly between 3600 and 4500 and goes up, which gives 450.
    struct
    {
        float offset;
        float step;
    } const cases[] = {{0.0f, 0.0f},      {100.0f, -100.0f}, {449.0f, -449.0f}, {451.0f, 449.0f},
                       {900.0f, 0.0f},    {1300.0f, -400.0f}, {4050.0f, 450.0f}, {4500.0f, 0.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.offset);
        g_SceneCamera.offsetX = c.offset;
        ASSERT_TRUE(game.GetScrollSnap(step));
        EXPECT_FLOAT_EQ(step[0], c.step);
        EXPECT_FLOAT_EQ(step[1], 0.0f);
    }
    g_SceneCamera.offsetX = savedOffset;
}

// The entry is always written for state 1, so the row with the object in state 0 shows that the
// state must match. Game 77 is not among the sub-location's games and must be ignored. In those
// two rows the hand cursor stays and nothing is asked for.
TEST_F(FindObjectRoadTest, AnObjectOpensTheGameItsSubGameEntryNamesForItsState)
{
    // A row expects at most one of nextGame and windowGame: a game in the scene is left in
    // m_NextGame for the controller, while a mini window is opened through the flow at once.
    struct Case
    {
        const char* name;
        int objectState; // the object's state when pressed
        int entryGame;   // the entry's game, for state 1
        bool window;     // the entry opens a mini window
        int nextGame;    // what the scene asks the controller for
        int windowGame;  // the window opened, -1 none
        int hoverCursor; // resting on it: the state's "hand" (3), or -1 under the exit arrow
        int pressCursor; // the press frame: 5 starts a game in the scene
    };
    const Case cases[] = {
        {"scene game", 1, 12, false, 12, -1, 3, 5},
        {"window game", 1, 13, true, -1, 13, -1, 0}, // a game not played yet: the arrow leads on
        {"other state", 0, 12, false, -1, -1, 3, 3},
        {"no such game", 1, 77, false, -1, -1, 3, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        THidingObjectDesc* chest = MakeDesc(std::string("chest_") + c.name, {"", ""});
        for (TStateHidingObjDesc& state : chest->states)
            state.cursor = "hand";
        BoxObject* object = Place(chest, 0.0f, 0.0f);
        // Assigned directly, so the object takes the state without going through the one before
        // it.
        object->currentState = c.objectState;
        TSubGameDesc entry = Entry(chest->type, 1, c.entryGame);
        entry.mini_window = c.window;
        game.m_SubGames = {entry};
        // The game is shared by the rows, and a request left from the one before would look like
        // this row's answer.
        game.m_NextGame = -1;
        game.m_NextSubGame = nullptr;
        flow.openedWindows.clear();

        // Resting on the object first gives the hover cursor and also leaves the button up, so the
        // next frame is a fresh press.
        Frame(50.0f, 50.0f, false);
        EXPECT_EQ(game.m_CursorIndex, c.hoverCursor);
        EXPECT_EQ(game.m_ExitArrowShown, c.hoverCursor == -1);
        Frame(50.0f, 50.0f, true);
        EXPECT_EQ(game.m_CursorIndex, c.pressCursor);
        EXPECT_EQ(game.m_NextGame, c.nextGame);
        // The entry is kept together with the game's number: both are set or neither is.
        EXPECT_EQ(game.m_NextSubGame != nullptr, c.nextGame != -1);
        if (c.windowGame == -1)
            EXPECT_TRUE(flow.openedWindows.empty());
        else
            EXPECT_EQ(flow.openedWindows, std::vector<int>{c.windowGame});
        EXPECT_TRUE(g_WorldObjectRegistry.IsRegistered(object));
        // Releases the button, so the next row's press is an edge again.
        Frame(50.0f, 50.0f, false);
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        TRECT rect;
        rect.right = 1024;
        rect.bottom = 768;
        field = g_WorldObjectRegistry.AddField(rect, &game);
    }
}

// Two checks have to agree: the flow must say the sub-location is open, and the location must hold
// it. The row with 9 passes the first and fails the second, because only numbers 1 and 2 exist.
// Cursor 6 shows a link that can be followed, and a refused one looks like empty ground with
// cursor 0.
TEST_F(FindObjectRoadTest, ALinkToAnotherSubLocationIsFollowedOnlyWhenItExistsAndIsOpen)
{
    struct Case
    {
        const char* name;
        int link;
        int enabled;
        int cursor;
        int nextSubLocation;
    };
    const Case cases[] = {
        {"open", 2, 2, 6, 2},
        {"closed", 2, -1, 0, -1},
        {"missing", 9, 9, 0, -1}, // the map would open it, but the location has none
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        THidingObjectDesc* gate = MakeDesc(std::string("gate_") + c.name, {""});
        Place(gate, 200.0f, 0.0f);
        // The game number is -1, so the entry is purely a link.
        game.m_SubGames = {Entry(gate->type, 0, -1, c.link)};
        game.m_NextSubLocation = -1;
        flow.enabledSubLocation = c.enabled;
        Frame(250.0f, 50.0f, false);
        EXPECT_EQ(game.m_CursorIndex, c.cursor);
        Frame(250.0f, 50.0f, true);
        EXPECT_EQ(game.m_NextSubLocation, c.nextSubLocation);
        Frame(250.0f, 50.0f, false);
    }
}

// The controller gets the type and the tutorial gets the name. The lamp's type is changed so that
// a mix-up of the two would fail.
TEST_F(FindObjectRoadTest, APressTellsTheControllerAndTheTutorialWhatWasClicked)
{
    THidingObjectDesc* lamp = MakeDesc("lamp", {"", ""});
    lamp->type = "lamp_type";
    Place(lamp, 0.0f, 0.0f);
    Frame(50.0f, 50.0f, false);
    EXPECT_TRUE(g_LastClickedType.empty());
    Frame(50.0f, 50.0f, true);
    EXPECT_EQ(g_LastClickedType, "lamp_type");
    EXPECT_EQ(g_TutorialEvents.clickedObject, "lamp");
}

// The start is asked for once for each press: the hover raises nothing, the press makes it 1, and
// the next held frame leaves it at 1. The object itself stays in the scene.
TEST_F(FindObjectRoadTest, ANextLocationObjectLeadsOnWhenPressedAndNotBusy)
{
    BoxObject* gate = Place(MakeDesc("gate", {"NextLocationStart"}), 0.0f, 0.0f);
    Frame(50.0f, 50.0f, false);
    EXPECT_EQ(flow.nextLocationStarts, 0); // resting on it is no press
    Frame(50.0f, 50.0f, true);
    EXPECT_EQ(flow.nextLocationStarts, 1);
    EXPECT_TRUE(g_WorldObjectRegistry.IsRegistered(gate));
    Frame(50.0f, 50.0f, true); // still held
    EXPECT_EQ(flow.nextLocationStarts, 1);
}

// State 0 names a cursor the services know, which gives 4. An empty spot, a state with an unknown
// cursor name and a disabled object all come back to the plain cursor 0; the last case uses state
// 0 again, so that it is the disabling that counts.
TEST_F(FindObjectRoadTest, TheCursorFollowsTheStateOfTheObjectUnderIt)
{
    THidingObjectDesc* jar = MakeDesc("jar", {"Click", ""});
    jar->states[0].cursor = "lens";
    jar->states[1].cursor = "nothing_by_that_name";
    BoxObject* object = Place(jar, 0.0f, 0.0f);
    Frame(50.0f, 50.0f, false);
    EXPECT_EQ(game.m_CursorIndex, 4);
    Frame(500.0f, 500.0f, false); // nothing under the cursor
    EXPECT_EQ(game.m_CursorIndex, 0);
    object->currentState = 1;
    Frame(50.0f, 50.0f, false);
    EXPECT_EQ(game.m_CursorIndex, 0);
    object->enabled = false;
    object->currentState = 0;
    Frame(50.0f, 50.0f, false);
    EXPECT_EQ(game.m_CursorIndex, 0);
}

// A press on a "Click" object raises three records at once, and each has its own row so that a
// failure names the one that is missing.
TEST_F(FindObjectRoadTest, TheTutorialHearsWhatAPressOnAnObjectDid)
{
    struct Case
    {
        const char* mode;
        std::function<std::string()> heard; // the field of the event record the press raised
        const char* expected;
    };
    const Case cases[] = {
        {"Click", [] { return g_TutorialEvents.clickedActiveObject; }, "thing_Click"},
        {"Click", [] { return g_TutorialEvents.foundObject; }, "thing_Click"},
        {"Click", [] { return g_TutorialEvents.iteratedObject; }, "thing_Click"},
        {"CreatePalette", [] { return std::string(g_TutorialEvents.paletteCreated ? "yes" : "no"); }, "yes"},
        {"ActiveDrag", [] { return g_TutorialEvents.clickedDragObject; }, "thing_ActiveDrag"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.mode) + " " + c.expected);
        // The record keeps what earlier presses wrote, so without the reset a row could pass on
        // the text of the row before.
        g_TutorialEvents.Reset();
        THidingObjectDesc* thing = MakeDesc(std::string("thing_") + c.mode, {c.mode, "Click", "Click"});
        BoxObject* object = Place(thing, 0.0f, 0.0f);
        Frame(50.0f, 50.0f, false);
        Frame(50.0f, 50.0f, true);
        EXPECT_EQ(c.heard(), c.expected);
        // An object still carried is let go before it is deleted, so the game holds no pointer to
        // it.
        game.SetPressDraggedObject(nullptr);
        Frame(50.0f, 50.0f, false);
        CWorldObject* placed = object;
        // Some actions may take the object out of the field during the press. The registry is
        // asked by pointer first, so nothing is deleted twice.
        if (g_WorldObjectRegistry.IsRegistered(placed))
            g_WorldObjectRegistry.DeleteObject(placed);
    }
}

// An item's value in the inventory is the number of its state. The first two states act by
// themselves, one step a frame, so it goes 0, 1, 2 with the button up and the pointer over
// nothing. State 2 has an empty mode and ends the chain.
TEST_F(FindObjectRoadTest, AnInventoryItemInCombineOnCreateMovesOnByItself)
{
    auto* entry = new TDescEntry();
    entry->m_Desc = new THidingObjectDesc();
    entry->m_Desc->name = "rope";
    entry->m_Desc->type = "rope";
    entry->m_Desc->states.resize(3);
    entry->m_Desc->states[0].mode = "CombineObjOnCreate";
    entry->m_Desc->states[1].mode = "CombineObjOnCreate";
    g_WorldObjectRegistry.m_Descriptions.m_ByName.emplace("rope", entry);
    g_WorldObjectRegistry.m_Descriptions.m_ByType.emplace("rope", entry);
    g_ProfileManager.m_Profiles[L"Ivy"];
    g_ProfileManager.SetCurrentProfile(L"Ivy");
    TInventoryList* list = CFindObject::PlayerInventory();
    ASSERT_NE(list, nullptr);
    list->items.push_back(TInventoryItem{"rope", 1});
    Frame(500.0f, 500.0f, false);
    EXPECT_EQ(list->items[0].value, 1);
    Frame(500.0f, 500.0f, false);
    EXPECT_EQ(list->items[0].value, 2);
    Frame(500.0f, 500.0f, false); // its last state has no action: it stays
    EXPECT_EQ(list->items[0].value, 2);
}

// The scene asks several things before it lets a press through to an object, and each row sets up
// one of them with an object that would otherwise react. Rows expected to let the press pass stand
// beside the blocking ones: a stopped movie, a hidden splash, and a developer switch that opens no
// panel.
TEST_F(FindObjectRoadTest, EachStepBeforeTheClickCanHoldAPressOnAClickObject)
{
    // The splash of the tutorial and its OK button.
    CInterface splashChildren;
    CBaseGui ok;
    ok.name = "button_ok";
    splashChildren.controls.push_back(&ok);
    CBaseGui splash;
    splash.name = "hint_splash";
    splash.childInterface = &splashChildren;

    // arrange runs after the object is placed and before the first frame, so the obstacle is there
    // from the hover on.
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        bool clicked; // the press moved the object to its next state
    };
    const Case cases[] = {
        {"nothing in the way", [] {}, true},
        {"the item panel (F7) holds the frame", [this] { services.switches = kDevItemPanel; }, false},
        {"the game panel (F8) holds the frame", [this] { services.switches = kDevGamePanel; }, false},
        {"the state control alone does not", [this] { services.switches = kDevStateControl; }, true},
        {"a movie that blocks the scene", [this] { PlayMovie("block_scene"); }, false},
        {"a movie that switches off the object test", [this] { PlayMovie("disable_game_object_test"); }, false},
        {"a blocking movie that was stopped", [this] { PlayMovie("block_scene")->Stop(); }, true},
        {"the tutorial splash waits for its OK", [&] { ShowOnScreen(&splash); }, false},
        {"the splash hidden", [&] { splash.visible = false; ShowOnScreen(&splash); }, true},
        {"the scene takes no input while the flow zooms", [] { g_SceneInputEnabled = false; }, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The rows change these globals and the shared splash and do not change them back, so each
        // row begins by restoring all three.
        services.switches = 0;
        g_SceneInputEnabled = true;
        splash.visible = true;
        // The states after the first have no action, so a click that gets through moves the object
        // from 0 to 1 and no further.
        BoxObject* object = Place(MakeDesc(std::string("box_") + c.name, {"Click", "", ""}), 0.0f, 0.0f);
        c.arrange();
        Frame(50.0f, 50.0f, false);
        Frame(50.0f, 50.0f, true);
        Frame(50.0f, 50.0f, false);
        EXPECT_EQ(object->currentState, c.clicked ? 1 : 0);
        // Two rows show the same splash, and the rows after them need a screen without it.
        // Removing it here keeps it from being listed twice or from holding presses that belong to
        // another row.
        for (CBaseGui* control : onScreen)
        {
            auto& controls = g_GuiManager.screens[kPlayScreen]->controls;
            controls.erase(std::remove(controls.begin(), controls.end(), control), controls.end());
        }
        onScreen.clear();
        // A movie left running would block the scene for the rows that follow.
        g_MovieManager.DestroyAll();
        CWorldObject* placed = object;
        g_WorldObjectRegistry.DeleteObject(placed);
    }
    services.switches = 0;
    // The last row leaves the scene's input off, and this flag is global, so other tests would
    // find every press ignored.
    g_SceneInputEnabled = true;
    // The button is destroyed before the interface that lists it, as locals go in reverse order,
    // so the list is emptied first.
    splashChildren.controls.clear();
}

// In a two-player scene the other player's button calls with its particle, checked every three
// seconds, only while the current player has nothing to do and nothing moves the scene on.
TEST_F(FindObjectRoadTest, TheOtherPlayerIsCalledOnlyWhenTheCurrentOneHasNothingToDo)
{
    // The sparkle named below must be a known particle kind before an emitter can be made from it.
    ASSERT_TRUE(g_ParticleManager.LoadDeclarations()); // the demo's kinds
    CBaseGui first;
    CBaseGui second;
    second.pos = engVector(100.0f, 200.0f);
    second.width = 40;
    second.height = 20;
    // The particle belongs to the second button, since the current player is the first and the
    // call goes out to the other one.
    second.SetParam("particle_switch_player", "dialog_sparkle");
    game.m_Player1Button = &first;
    game.m_Player2Button = &second;
    // A scene of the location (no find list) that leads to a mini-game (12) behind a door.
    desc.Location = true;
    // Games[1] is game 12, the one the door in the last row leads to.
    g_CurrentLocation.Location[0].Games[1].Location = true;
    g_CurrentLocation.Location[0].Games[1].game_type = 20;
    // checked and called are two answers. A scene about to move on puts the check off (false,
    // false); a check that finds something for the current player to do runs but does not call
    // (true, false).
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        bool checked; // the test ran (else it waits for the scene to move on)
        bool called;  // the other player's button shows the particle
    };
    const Case cases[] = {
        {"nothing to do", [] {}, true, true},
        {"an object waits for a movie that plays", [this] {
             THidingObjectDesc* waiting = MakeDesc("waiting", {"Click"});
             // With no_hint the object does not itself count as something to do. The row with the
             // ended movie proves it: the same object is there and the other player is called.
             waiting->states[0].no_hint = true;
             waiting->states[0].event = "END_MOVIE";
             waiting->states[0].event_parameters = "cover|";
             Place(waiting, 600.0f, 600.0f);
             PlayMovie("block_scene");
         }, false, false},
        {"an object waits for a movie that has ended", [this] {
             THidingObjectDesc* waiting = MakeDesc("waiting", {"Click"});
             waiting->states[0].no_hint = true;
             waiting->states[0].event = "END_MOVIE";
             waiting->states[0].event_parameters = "cover";
             Place(waiting, 600.0f, 600.0f);
             PlayMovie("block_scene")->Stop();
         }, true, true},
        {"this game plays in the controller's mini window", [this] { flow.miniWindowGame = true; }, true, false},
        {"a door of this scene leads to a game with work", [this] {
             THidingObjectDesc* door = MakeDesc("door", {"Click"});
             door->states[0].no_hint = true;
             Place(door, 600.0f, 600.0f);
             game.m_SubGames = {Entry("door", 0, 12)};
         }, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        flow.miniWindowGame = false;
        game.m_SubGames.clear();
        c.arrange();
        // At zero the check is due now, so one call is enough and the three seconds need not be
        // played through.
        game.m_SwitchCountdown = 0.0f;
        game.UpdatePlayerSwitchHint(0.016f);
        // A check that ran starts the countdown again. When the scene is waiting, the countdown
        // stays at or below zero, so the check comes up again at the next call.
        EXPECT_EQ(game.m_SwitchCountdown > 0.0f, c.checked);
        EXPECT_EQ(game.m_TopEmitter2 >= 0, c.called);
        // A handle of zero or more means that an emitter exists. It is destroyed between rows,
        // because a leftover one would read as a call in the next row.
        if (game.m_TopEmitter2 >= 0)
            g_ParticleManager.DestroyEmitter(&game.m_TopEmitter2);
        g_MovieManager.DestroyAll();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        TRECT rect;
        rect.right = 1024;
        rect.bottom = 768;
        field = g_WorldObjectRegistry.AddField(rect, &game);
    }
    // The buttons are locals and the game outlives them.
    game.m_Player1Button = nullptr;
    game.m_Player2Button = nullptr;
}

// Shows three levels of the same frame: cheat mode off (the labels stay untouched while the score
// is written), cheat mode on with both switches set, and cheat mode on with the switches off,
// where the state label says so and the object label is emptied.
TEST_F(FindObjectRoadTest, TheDeveloperLabelsAndTheScoreLabelShowTheFrame)
{
    CBaseGui stateLabel;
    stateLabel.name = "game_state_control";
    CBaseGui objectLabel;
    objectLabel.name = "game_obj_state";
    ShowOnScreen(&stateLabel);
    ShowOnScreen(&objectLabel);
    CInterface hudChildren;
    CBaseGui score;
    score.name = "score";
    hudChildren.controls.push_back(&score);
    CBaseGui hud;
    hud.name = "right_menu";
    hud.childInterface = &hudChildren;
    // The score label is found as a child of this menu by its name, not on the screen.
    game.m_RightMenu = &hud;
    THidingObjectDesc* lamp = MakeDesc("lamp", {"Click", ""});
    lamp->type = "lamp_type";
    Place(lamp, 0.0f, 0.0f);

    // Outside the cheat mode the labels are left alone; the score shows.
    services.score = 1250;
    Frame(50.0f, 50.0f, false);
    EXPECT_EQ(stateLabel.GetText(), L"");
    EXPECT_EQ(score.GetText(), L"1250");

    // Switched off again in TearDown, so it does not stay on when an assertion ends the test
    // early.
    SetCheatMode(true);
    services.switches = kDevStateControl | kDevObjectInfo;
    Frame(50.0f, 50.0f, false);
    EXPECT_EQ(stateLabel.GetText(), L"State Control Enable: On");
    EXPECT_EQ(objectLabel.GetText(), L"Object : lamp_type Current State: 0 Is Enabled: 1 desc: lamp Game Num: 10");
    // Page Up moves the object under the cursor on, Page Down back (and enables it).
    BoxObject* object = static_cast<BoxObject*>(g_WorldObjectRegistry.FindObjectByType("lamp_type", &game));
    ASSERT_NE(object, nullptr);
    // The scene's frame runs inside the driver's frame, after the interface's update, which is
    // when the pressed key can be read.
    driver->afterGuiUpdate = [this](float) { Frame(50.0f, 50.0f, false); };
    // Page Up takes the object under the pointer from state 0 to 1, though nothing was clicked.
    driver->PressKey(VK_PRIOR);
    driver->Frame();
    EXPECT_EQ(object->currentState, 1);
    // Disabled by hand, so that Page Down has two things to show: the step back from 1 to 0 and
    // the enabling.
    object->enabled = false;
    driver->PressKey(VK_NEXT);
    driver->Frame();
    EXPECT_EQ(object->currentState, 0);
    EXPECT_TRUE(object->enabled);
    // The hook would otherwise run the scene in any later frame of the driver.
    driver->afterGuiUpdate = nullptr;

    services.switches = 0;
    services.score = 1300;
    Frame(50.0f, 50.0f, false);
    EXPECT_EQ(stateLabel.GetText(), L"State Control Enable: Off");
    EXPECT_EQ(objectLabel.GetText(), L"");
    EXPECT_EQ(score.GetText(), L"1300");
    game.m_RightMenu = nullptr;
    // Emptied because the score label is destroyed before the interface that lists it.
    hudChildren.controls.clear();
}

// The two panels are called directly, with the pointer, the button and the draw flag as arguments;
// the item panel takes the wheel as well. The item panel answers with the description it gave out
// and the game panel with a game's number, and null or -1 means that nothing was chosen.
TEST_F(FindObjectRoadTest, TheDeveloperPanelsGiveAnItemAndJumpToAGame)
{
    g_ProfileManager.m_Profiles[L"Ivy"];
    g_ProfileManager.SetCurrentProfile(L"Ivy");
    for (const char* name : {"anchor", "bell", "rope"})
    {
        auto* entry = new TDescEntry();
        entry->m_Desc = new THidingObjectDesc();
        entry->m_Desc->name = name;
        entry->m_Desc->type = name;
        // The rope has no icon: it is no item of the panel.
        entry->m_Desc->sprite_icon = std::string(name) == "rope" ? "" : "spt_icon";
        g_WorldObjectRegistry.m_Descriptions.m_ByName.emplace(name, entry);
    }
    TInventoryList* list = CFindObject::PlayerInventory();
    ASSERT_NE(list, nullptr);

    // Cells of 150 x 100 from the top left: the anchor, then the bell.
    EXPECT_EQ(game.RunItemPanel(engVector(160.0f, 40.0f), false, 0, false), nullptr);
    // The first call has filled the panel's list. Three descriptions are in the catalogue and the
    // rope without an icon is left out, which makes two.
    ASSERT_EQ(game.m_ItemPanelObjects.size(), 2u);
    // With cells 150 wide and 100 high, the point (160, 40) lies in the second column of the first
    // row, so the bell is taken. The call before it had the button up, which makes this a fresh
    // press.
    const THidingObjectDesc* taken = game.RunItemPanel(engVector(160.0f, 40.0f), true, 0, false);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->name, "bell");
    EXPECT_NE(list->FindItem("bell"), nullptr);
    EXPECT_EQ(game.RunItemPanel(engVector(160.0f, 40.0f), true, 0, false), nullptr) << "held is no new press";
    game.RunItemPanel(engVector(160.0f, 40.0f), false, -1, false); // the wheel scrolls one row up
    EXPECT_EQ(game.m_ItemPanelScroll, -100);
    // From -100 the wheel's three rows would lead to 200, and the scroll stops at 0.
    game.RunItemPanel(engVector(160.0f, 40.0f), false, 3, false);
    EXPECT_EQ(game.m_ItemPanelScroll, 0) << "never below the first row";

    // Games 12 (a scene flagged sub_game) and 13 (opened in a mini window from game 10).
    g_CurrentSubLocation->Games[1].sub_game = true;
    TSubGameDesc window = Entry("chest", 0, 13);
    window.mini_window = true;
    g_CurrentSubLocation->Games[0].subgames = {window};
    EXPECT_EQ(game.RunGamePanel(engVector(250.0f, 70.0f), false, false), -1);
    EXPECT_EQ(game.RunGamePanel(engVector(250.0f, 70.0f), true, false), 12);
    // The button was not released after the pick of 12, and 13 is chosen all the same: unlike the
    // item panel, this one goes by the button being held, not by a fresh press.
    EXPECT_EQ(game.RunGamePanel(engVector(760.0f, 60.0f), true, false), 13);
    EXPECT_EQ(game.RunGamePanel(engVector(250.0f, 130.0f), true, false), -1) << "below the last line";
    // Each pick also hands the number to the controller. The two calls that returned -1 added
    // nothing.
    EXPECT_EQ(flow.pendingGames, (std::vector<int>{12, 13}));

    // Drawn, without the panels' font and icons: the same answers.
    EXPECT_EQ(game.RunItemPanel(engVector(10.0f, 10.0f), false, 0, true), nullptr);
    EXPECT_EQ(game.RunItemPanel(engVector(10.0f, 10.0f), true, 0, true)->name, "anchor");
    EXPECT_EQ(game.RunGamePanel(engVector(250.0f, 70.0f), true, true), 12);
}

// Each kind of bad entry must leave one line in the log however often it is met, ask for no game,
// window or sub-location, and not stop the next object from working.
TEST_F(FindObjectRoadTest, BadEntriesAreLoggedOnceAndTheSceneGoesOn)
{
    struct Case
    {
        const char* name;
        TSubGameDesc entry;
        const char* line; // the log line
    };
    const Case cases[] = {
        {"an entry naming no game", Entry("post", 0, -1), "the sub-game entry of post names no game"},
        {"an entry naming a game the sub-location lacks", Entry("post", 0, 77), "names game 77, which the sub-location does not hold"},
        {"a link to a sub-location the location lacks", Entry("post", 0, -1, 9), "links to sub-location 9, which the location does not hold"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The scene remembers which bad entries it has logged. The rows share one game, so the
        // memory is cleared for each row to get its own line.
        game.m_LoggedBadLinks.clear();
        BoxObject* post = Place(MakeDesc("post", {""}), 0.0f, 0.0f);
        BoxObject* box = Place(MakeDesc("box", {"Click", ""}), 200.0f, 0.0f);
        game.m_SubGames = {c.entry};
        game.m_NextGame = -1;
        game.m_NextSubLocation = -1;
        // Counts how often the row's text occurs in the log, moving one character on after each
        // hit. The log grows through the whole test, so the rows compare the count before and
        // after, not the total.
        const auto lines = [this, &c] {
            const std::string log = ScratchFolder::Read(folder.File("engine.log"));
            size_t count = 0;
            for (size_t at = log.find(c.line); at != std::string::npos; at = log.find(c.line, at + 1))
                ++count;
            return count;
        };
        const size_t before = lines();
        // Two hovers, two presses and the last release make five frames over the post, and the log
        // still gains a single line.
        for (int press = 0; press < 2; ++press)
        {
            Frame(50.0f, 50.0f, false);
            Frame(50.0f, 50.0f, true);
        }
        Frame(50.0f, 50.0f, false);
        EXPECT_EQ(lines() - before, 1u) << ScratchFolder::Read(folder.File("engine.log"));
        EXPECT_EQ(game.m_NextGame, -1);
        EXPECT_EQ(game.m_NextSubLocation, -1);
        EXPECT_TRUE(flow.openedWindows.empty());
        // The scene goes on: the next object still takes its click.
        Frame(250.0f, 50.0f, true);
        Frame(250.0f, 50.0f, false);
        // The click on the second object advances it from 0 to 1 with the bad entry still in
        // m_SubGames.
        EXPECT_EQ(box->currentState, 1);
        for (CWorldObject* placed : {static_cast<CWorldObject*>(post), static_cast<CWorldObject*>(box)})
            g_WorldObjectRegistry.DeleteObject(placed);
    }
}

// An automatic start names its game in mode_param and holds back while that game is running, be it
// the scene itself or the one in the mini window. Holding back shows as the object staying in
// state 0, from which it can try again.
TEST_F(FindObjectRoadTest, AnAutomaticStartWaitsWhileItsGameIsAlreadyRunning)
{
    // Game 13 stands open in a mini window in one case; the scene game is 10.
    TGame windowDesc;
    windowDesc.n = 13;
    // A second game plays the part of the open mini window. Only its description's number, 13,
    // matters to the test.
    CFindObject window;
    window.m_Desc = &windowDesc;
    struct Case
    {
        const char* name;
        const char* names; // the game the automatic start names
        bool windowOpen;
        bool started;      // the object moved on to its next state
    };
    const Case cases[] = {
        {"a game not running starts", "13", false, true},
        {"the game of the open mini window waits", "13", true, false},
        {"this game itself waits", "10", false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        THidingObjectDesc* starter = MakeDesc(std::string("starter_") + c.name, {"StartGame", ""});
        starter->states[0].auto_play = true;
        starter->states[0].mode_param = c.names;
        BoxObject* object = Place(starter, 600.0f, 600.0f);
        g_AddlyGame = c.windowOpen ? &window : nullptr;
        // The pointer is away from the object and the button is up, so any change comes from the
        // automatic start.
        Frame(50.0f, 50.0f, false);
        Frame(50.0f, 50.0f, false);
        // Cleared within the row, because the global would otherwise go on pointing at a local of
        // this test.
        g_AddlyGame = nullptr;
        EXPECT_EQ(object->currentState, c.started ? 1 : 0);
        CWorldObject* placed = object;
        if (g_WorldObjectRegistry.IsRegistered(placed))
            g_WorldObjectRegistry.DeleteObject(placed);
    }
    window.m_Desc = nullptr;
}

// The target is the pan that brings the middle of the sprite to the middle of the screen at (512,
// 384). An object at (662, 434) with a 100 x 100 sprite has its middle at (712, 484), which gives
// (200, 100). The answer is a pan in the scene and not a distance from the current one, so a
// camera already at 150 changes nothing.
TEST_F(FindObjectRoadTest, TheZoomIntoASubGameAimsTheMiddleOfTheScreenAtTheObject)
{
    // A 1024 x 768 screen; the object's sprite is 100 x 100 from its position.
    const int width = g_SceneCamera.viewWidth;
    const int height = g_SceneCamera.viewHeight;
    const float offsetX = g_SceneCamera.offsetX;
    const float offsetY = g_SceneCamera.offsetY;
    g_SceneCamera.viewWidth = 1024;
    g_SceneCamera.viewHeight = 768;
    CSprite sprite(nullptr, 0.0f, 0.0f, 100.0f, 100.0f);
    struct Case
    {
        const char* name;
        engVector at;     // the object's position in the scene
        float panX;       // the camera's pan
        engVector target; // the pan the zoom moves toward
    };
    const Case cases[] = {
        {"an object in the middle of the screen", engVector(462.0f, 334.0f), 0.0f, engVector(0.0f, 0.0f)},
        {"an object to the lower right", engVector(662.0f, 434.0f), 0.0f, engVector(200.0f, 100.0f)},
        {"the same object with the scene panned", engVector(662.0f, 434.0f), 150.0f, engVector(200.0f, 100.0f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        g_SceneCamera.offsetX = c.panX;
        g_SceneCamera.offsetY = 0.0f;
        THidingObjectDesc* chest = MakeDesc(std::string("zoom_") + c.name, {""});
        BoxObject* object = Place(chest, c.at.x, c.at.y);
        // The state only borrows the sprite, a local of the test, and the pointer is taken back at
        // the end of the row.
        chest->states[0].loadedSprite = &sprite;
        game.m_SubGames = {Entry(chest->type, 0, 12)};
        game.m_NextGame = -1;
        flow.zoomTargets.clear();
        // Frames take the pointer in screen coordinates, while the object's position is in the
        // scene. Without the conversion the panned row would point beside the object. Adding 50 to
        // both moves to the middle of the square.
        engVector screen;
        g_SceneCamera.SceneToScreen(screen, c.at);
        screen += engVector(50.0f, 50.0f);
        Frame(screen.x, screen.y, false);
        Frame(screen.x, screen.y, true);
        // Hover and press together ask for one zoom. The list must hold one before its first
        // element is read.
        ASSERT_EQ(flow.zoomTargets.size(), 1u);
        EXPECT_FLOAT_EQ(flow.zoomTargets[0].x, c.target.x);
        EXPECT_FLOAT_EQ(flow.zoomTargets[0].y, c.target.y);
        chest->states[0].loadedSprite = nullptr;
        CWorldObject* placed = object;
        g_WorldObjectRegistry.DeleteObject(placed);
    }
    g_SceneCamera.viewWidth = width;
    g_SceneCamera.viewHeight = height;
    g_SceneCamera.offsetX = offsetX;
    g_SceneCamera.offsetY = offsetY;
}

// One frame with the button up is enough to start the game. The request takes the same two ways as
// after a press, m_NextGame or a window, and iterate_obj decides whether the object also moves on
// to state 1 in that frame.
TEST_F(FindObjectRoadTest, AnObjectInAutoPlayGameStartsItsGameWithoutAClick)
{
    struct Case
    {
        const char* name;
        int entryGame;
        bool window;        // the entry opens a mini window
        bool inventoryLink; // the entry waits for an inventory item
        bool iterate;       // the state moves the object on when its game starts
        int nextGame;       // what the scene asks the controller for
        int windowGame;     // the window opened, -1 none
        int stateAfter;
    };
    const Case cases[] = {
        {"a scene game", 12, false, false, false, 12, -1, 0},
        {"a window game", 13, true, false, false, -1, 13, 0},
        {"an entry linked to the inventory waits", 12, false, true, false, -1, -1, 0},
        {"a state that moves on with its start", 12, false, false, true, 12, -1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        THidingObjectDesc* drum = MakeDesc(std::string("drum_") + c.name, {"AutoPlayGame", ""});
        drum->states[0].iterate_obj = c.iterate;
        BoxObject* object = Place(drum, 600.0f, 600.0f);
        TSubGameDesc entry = Entry(drum->type, 0, c.entryGame);
        entry.mini_window = c.window;
        // An entry tied to the inventory is left for the item that opens it, so the scene asks for
        // nothing by itself.
        entry.inventory_link = c.inventoryLink;
        game.m_SubGames = {entry};
        game.m_NextGame = -1;
        flow.openedWindows.clear();
        Frame(50.0f, 50.0f, false); // the mouse is elsewhere and never pressed
        EXPECT_EQ(game.m_NextGame, c.nextGame);
        if (c.windowGame == -1)
            EXPECT_TRUE(flow.openedWindows.empty());
        else
            EXPECT_EQ(flow.openedWindows, std::vector<int>{c.windowGame});
        EXPECT_EQ(object->currentState, c.stateAfter);
        CWorldObject* placed = object;
        g_WorldObjectRegistry.DeleteObject(placed);
    }
}

// The lid lies over the chest at the same place and takes the press as a rule. The press goes
// through to the chest only when both conditions hold, a sub-game scene and the setting; the first
// two rows each lack one of them.
TEST_F(FindObjectRoadTest, ASubGameSceneLetsAnObjectThatOpensAGameThroughTheOneAboveIt)
{
    // The registry asks its host which object opens a game; here the scene game answers.
    class SceneHost : public IWorldObjectHost
    {
    public:
        explicit SceneHost(CFindObject& scene) : m_Scene(scene) {}
        // Passes the question on to the scene, which knows its own sub-game entries.
        bool IsSubGameClickObject(CWorldObject* object) override { return m_Scene.IsSubGameClickObject(object); }

    private:
        CFindObject& m_Scene;
    };
    SceneHost host(game);
    SetWorldObjectHost(&host);
    // The parameters are global, so the setting is kept and restored after the rows.
    const int ignoreBefore = g_GameParams.trans_area_ignore_inventory;
    struct Case
    {
        const char* name;
        bool subGameScene;
        int ignoreInventory; // trans_area_ignore_inventory
        bool opened;         // the chest under the lid opened its game
    };
    const Case cases[] = {
        {"a scene game: the lid on top takes the press", false, 1, false},
        {"a sub-game scene without the setting: the lid", true, 0, false},
        {"a sub-game scene with the setting: the chest below", true, 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        game.m_IsSubGame = c.subGameScene;
        g_GameParams.trans_area_ignore_inventory = c.ignoreInventory;
        // Its states have no mode, so the chest answers a press through its sub-game entry and in
        // no other way.
        BoxObject* chest = Place(MakeDesc(std::string("chest_") + c.name, {"", ""}), 0.0f, 0.0f);
        BoxObject* lid = Place(MakeDesc(std::string("lid_") + c.name, {"Click", ""}), 0.0f, 0.0f);
        // The higher layer puts the lid on top of the chest.
        lid->layer = 5;
        game.m_SubGames = {Entry(chest->GetType(), 0, 12)};
        game.m_NextGame = -1;
        Frame(50.0f, 50.0f, false);
        Frame(50.0f, 50.0f, true);
        EXPECT_EQ(game.m_NextGame, c.opened ? 12 : -1);
        // The lid shows who got the press: it moves to state 1 when it took the click, and stays
        // at 0 when the chest opened game 12.
        EXPECT_EQ(lid->currentState, c.opened ? 0 : 1);
        for (CWorldObject* placed : {static_cast<CWorldObject*>(chest), static_cast<CWorldObject*>(lid)})
            g_WorldObjectRegistry.DeleteObject(placed);
        Frame(50.0f, 50.0f, false);
    }
    game.m_IsSubGame = false;
    g_GameParams.trans_area_ignore_inventory = ignoreBefore;
    // The host is a local of this test, so the registry must forget it before the test returns.
    SetWorldObjectHost(nullptr);
}

} // namespace
} // namespace find_object_road_test
