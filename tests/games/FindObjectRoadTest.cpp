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
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfileManager.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TInventoryList.h"
#include "data/TLocation.h"
#include "data/TStateHidingObjDesc.h"
#include "data/TSubGameDesc.h"
#include "data/TSubLocation.h"

#include <gtest/gtest.h>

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
    bool HitTest(float x, float y) override
    {
        return x >= position.x && x < position.x + 100.0f && y >= position.y && y < position.y + 100.0f;
    }
};

// The controller as the games see it: records the windows it is asked to open.
class RecordingFlow : public IGameFlowLink
{
public:
    bool PlayAddlyGame(int game, TSubGameDesc*, bool byItem) override
    {
        openedWindows.push_back(game);
        openedByItem = byItem;
        return true;
    }
    bool IsSubLocationEnabled(int subLocation) override { return subLocation == enabledSubLocation; }
    void StartNextLocation(bool) override { ++nextLocationStarts; }

    std::vector<int> openedWindows;
    bool openedByItem = false;
    int enabledSubLocation = -1;
    int nextLocationStarts = 0;
};

// Two named cursors.
class CursorServices : public IGameServices
{
public:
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
        SetGameFlowLink(&flow);
        SetGameServices(&services);
        // Sub-location 1 holds this game (10), a scene game (12) and a window game (13);
        // sub-location 2 exists beside it.
        g_CurrentLocation = TLocation();
        g_CurrentLocation.Location.resize(2);
        g_CurrentLocation.Location[0].n = 1;
        g_CurrentLocation.Location[1].n = 2;
        for (int n : {10, 12, 13})
        {
            g_CurrentLocation.Location[0].Games.emplace_back();
            g_CurrentLocation.Location[0].Games.back().n = n;
        }
        g_CurrentSubLocation = &g_CurrentLocation.Location[0];
        g_CurrentSubLocationNumber = 1;
        desc.n = 10;
        game.m_Desc = &desc;
        g_LastClickedType.clear();
        g_TutorialEvents.Reset();
    }

    void TearDown() override
    {
        SetGameFlowLink(nullptr);
        SetGameServices(nullptr);
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        g_WorldObjectRegistry.m_Descriptions.ClearDescriptions();
        g_ProfileManager.m_Profiles.clear();
        g_CurrentSubLocation = nullptr;
        g_CurrentSubLocationNumber = -1;
        g_CurrentLocation = TLocation();
        g_LastClickedType.clear();
        g_TutorialEvents.Reset();
    }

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

    std::vector<std::unique_ptr<THidingObjectDesc>> descs;
    TGame desc;
    CFindObject game;
    TObjectField* field = nullptr;
    RecordingFlow flow;
    CursorServices services;
};

TEST_F(FindObjectRoadTest, AnObjectOpensTheGameItsSubGameEntryNamesForItsState)
{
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
        object->currentState = c.objectState;
        TSubGameDesc entry = Entry(chest->type, 1, c.entryGame);
        entry.mini_window = c.window;
        game.m_SubGames = {entry};
        game.m_NextGame = -1;
        game.m_NextSubGame = nullptr;
        flow.openedWindows.clear();

        Frame(50.0f, 50.0f, false);
        EXPECT_EQ(game.m_CursorIndex, c.hoverCursor);
        EXPECT_EQ(game.m_ExitArrowShown, c.hoverCursor == -1);
        Frame(50.0f, 50.0f, true);
        EXPECT_EQ(game.m_CursorIndex, c.pressCursor);
        EXPECT_EQ(game.m_NextGame, c.nextGame);
        EXPECT_EQ(game.m_NextSubGame != nullptr, c.nextGame != -1);
        if (c.windowGame == -1)
            EXPECT_TRUE(flow.openedWindows.empty());
        else
            EXPECT_EQ(flow.openedWindows, std::vector<int>{c.windowGame});
        EXPECT_TRUE(g_WorldObjectRegistry.IsRegistered(object));
        Frame(50.0f, 50.0f, false);
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        TRECT rect;
        rect.right = 1024;
        rect.bottom = 768;
        field = g_WorldObjectRegistry.AddField(rect, &game);
    }
}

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
        g_TutorialEvents.Reset();
        THidingObjectDesc* thing = MakeDesc(std::string("thing_") + c.mode, {c.mode, "Click", "Click"});
        BoxObject* object = Place(thing, 0.0f, 0.0f);
        Frame(50.0f, 50.0f, false);
        Frame(50.0f, 50.0f, true);
        EXPECT_EQ(c.heard(), c.expected);
        game.SetPressDraggedObject(nullptr);
        Frame(50.0f, 50.0f, false);
        CWorldObject* placed = object;
        if (g_WorldObjectRegistry.IsRegistered(placed))
            g_WorldObjectRegistry.DeleteObject(placed);
    }
}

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

} // namespace
} // namespace find_object_road_test
