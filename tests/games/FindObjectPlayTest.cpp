// The hidden-object scene's frame update on a field of box-shaped objects: the action of each
// action type on a fresh press, the press and release edges, false clicks, the find streak, the
// win time before the game may be left, item use on scene objects, the walk that completes a
// field, the scene played forward for the player, and the hint tests' walks over cyclic scene
// data.
#include "games/hidden/CFindObject.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfileManager.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TInventoryList.h"
#include "data/TStateHidingObjDesc.h"
#include "shell/CEventDispatcher.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace find_object_play_test {

namespace
{
// A 100 x 100 square at its position.
class BoxObject : public CWorldObject
{
public:
    void Render() override {}
    // The left and top edges count and the right and bottom do not, so a square at 0 takes x from
    // 0 up to, but not including, 100. Objects placed 200 apart therefore share no point, and a
    // press at (50, 50) lands in the middle of one at the origin.
    bool HitTest(float x, float y) override
    {
        return x >= position.x && x < position.x + 100.0f && y >= position.y && y < position.y + 100.0f;
    }
};

// The listener pointer is the counter itself: SetUp subscribes with the address of an int, and the
// cast back relies on that. A subscription that passes anything else with this callback would
// write into the wrong type.
void CountEvent(uintptr_t, void* listener)
{
    ++*static_cast<int*>(listener);
}

// The scene under test works on globals (registry, dispatcher, profiles, item in hand), so each
// test starts from what SetUp builds and must hand back empty globals in TearDown. Tests that run
// a table of cases repeat part of that work between rows, because SetUp runs once for the whole
// table.
class FindObjectPlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TRECT rect;
        rect.right = 1024;
        rect.bottom = 768;
        // The field belongs to the game member, which is how the game finds the objects that Place
        // adds. A CFindObject without a field has nothing to walk, as the last check of the
        // CompleteAllObjects test shows.
        field = g_WorldObjectRegistry.AddField(rect, &game);
        ASSERT_NE(field, nullptr);
        // The address of falseClicks serves twice: it is the counter that CountEvent raises and
        // the key by which TearDown removes the subscription.
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, 15, EVENT_ANY_SOURCE, &falseClicks, CountEvent, false);
        CFindObject::s_ItemInHand.clear();
    }

    void TearDown() override
    {
        // The dispatcher outlives the fixture. Without this removal it would keep a pointer to a
        // counter that is destroyed with the test.
        g_EventDispatcher.RemoveListener(&falseClicks);
        // The objects go before the fixture's members do, because their desc pointers lead into
        // descs. The update that follows passes zero seconds, so it lets the registry run without
        // moving any timer on.
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        g_WorldObjectRegistry.m_Descriptions.ClearDescriptions();
        g_ProfileManager.m_Profiles.clear();
        CFindObject::s_ItemInHand.clear();
    }

    // Makes one state for each mode, in order, so the index of a mode is the state's number:
    // {"Click", "Click"} starts in state 0 and can move on once, to state 1. Name and type are the
    // same text here, so a test that must tell them apart has to change one afterwards.
    THidingObjectDesc* MakeDesc(const std::string& name, const std::vector<std::string>& modes)
    {
        // Each description has its own heap block, so the returned pointer stays valid when later
        // calls make the vector grow.
        descs.push_back(std::make_unique<THidingObjectDesc>());
        THidingObjectDesc* desc = descs.back().get();
        desc->name = name;
        desc->type = name;
        for (const std::string& mode : modes)
        {
            desc->states.emplace_back();
            desc->states.back().mode = mode;
        }
        return desc;
    }

    // Brings an object into the scene in a fixed order: description, Init, position, field, and
    // last the entry into its current state, which thus finds the object complete and registered.
    // The caller must not delete the result; it leaves through the registry.
    BoxObject* Place(THidingObjectDesc* desc, float x, float y)
    {
        auto* object = new BoxObject();
        object->desc = desc;
        object->Init(desc);
        object->SetPos(x, y);
        EXPECT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, object));
        object->EnterCurrentState();
        return object;
    }

    // An inventory item's description in the registry's catalogue (the catalogue owns it).
    THidingObjectDesc* CatalogueItem(const std::string& name, int useCount, int maxParts = 0)
    {
        // One entry is filed under both the name and the type, so either lookup reaches the same
        // description and its use count.
        auto* entry = new TDescEntry();
        entry->m_Desc = new THidingObjectDesc();
        entry->m_Desc->name = name;
        entry->m_Desc->type = name;
        entry->m_Desc->inventory_use_cnt = useCount;
        entry->m_Desc->inventory_max_parts = maxParts;
        g_WorldObjectRegistry.m_Descriptions.m_ByName.emplace(name, entry);
        g_WorldObjectRegistry.m_Descriptions.m_ByType.emplace(name, entry);
        return entry->m_Desc;
    }

    // A current profile whose player 0 holds the items (name, count).
    TInventoryList& Inventory(const std::vector<std::pair<std::string, int>>& items)
    {
        // Indexing creates the profile when the map has none by that name. It has to come first,
        // because the next call selects the profile by name.
        g_ProfileManager.m_Profiles[L"Ivy"];
        g_ProfileManager.SetCurrentProfile(L"Ivy");
        TInventoryList* list = CFindObject::PlayerInventory();
        EXPECT_NE(list, nullptr);
        for (const auto& [name, count] : items)
            list->items.push_back(TInventoryItem{name, count});
        // The reference leads into the current profile's data, so it is good only until m_Profiles
        // is cleared. Tests that clear the profiles between rows fetch it again.
        return *list;
    }

    // One frame at the point with the left button held or up.
    void Frame(float x, float y, bool held, float dt = 0.016f) { game.UpdateFrame(dt, engVector(x, y), held); }
    // Press in one frame, release in the next.
    void Click(float x, float y)
    {
        // The press acts on the change from up to held, so the second frame matters as much as the
        // first: without the release, the next Click would look like a button still held and do
        // nothing.
        Frame(x, y, true);
        Frame(x, y, false);
    }

    // Declared before the game, so it is destroyed after it.
    std::vector<std::unique_ptr<THidingObjectDesc>> descs;
    CFindObject game;
    TObjectField* field = nullptr;
    int falseClicks = 0;
};

// Every row gives the object its mode in state 0 and a plain "Click" in state 1, so an action that
// advances the object shows as state 1 and one that leaves it alone shows as state 0. Whether the
// object is still registered and whether it is carried are checked separately, since "ActiveAny"
// and "ActiveDrag" change those instead of the state.
TEST_F(FindObjectPlayTest, APressActsByTheActionTypeOfTheState)
{
    // stateAfter is compared only when stillInField is true; for a removed object its value has no
    // effect.
    struct Case
    {
        const char* mode;
        const char* param4;
        int stateAfter;
        bool stillInField;
        bool carried;
    };
    const Case cases[] = {
        {"Click", "", 1, true, false},
        {"ActiveAny", "", 0, false, false},          // released with its removal effect
        {"ActiveDrag", "", 0, true, true},           // carried from now on
        {"SwapSpriteStatesAuto", "3", 1, true, false},
        {"SwapSpriteStatesAuto", "", 0, true, false}, // never reacts without mode_param4
        {"SwapSpriteStatesAuto", "1", 0, true, false}, // only while the second sprite shows
        {"SetSpriteVisibility", "", 0, true, false},
        {"GroupObj", "", 0, true, false},
        {"AddToNotepad", "", 1, true, false},
        {"StartGame", "", 0, true, false},           // no such game in the sub-location
        {"NextLocationStart", "", 0, true, false},
        {"", "", 0, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.mode) + " " + c.param4);
        THidingObjectDesc* desc = MakeDesc(std::string("obj_") + c.mode + c.param4, {c.mode, "Click"});
        desc->states[0].mode_param4 = c.param4;
        BoxObject* object = Place(desc, 0.0f, 0.0f);
        // The same game plays all the rows, so an action still pending or an object still carried
        // from the row before would change what this press does.
        game.CancelPendingAction();
        game.SetPressDraggedObject(nullptr);
        Click(50.0f, 50.0f);
        // The press may have removed the object, so the pointer is first only looked up in the
        // registry. Its state is read just when the registry still knows it.
        EXPECT_EQ(g_WorldObjectRegistry.IsRegistered(object), c.stillInField);
        if (c.stillInField)
        {
            EXPECT_EQ(object->currentState, c.stateAfter);
        }
        EXPECT_EQ(game.GetDraggedObject() == object, c.carried);
        // The "ActiveDrag" row leaves its object in the player's hand. It is let go before the
        // field is released, so the game keeps no pointer to an object that has gone.
        game.SetPressDraggedObject(nullptr);
        // Every row places its object at the origin. Without a fresh field the objects would pile
        // up there and a press could reach one from an earlier row.
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        TRECT rect;
        rect.right = 1024;
        rect.bottom = 768;
        field = g_WorldObjectRegistry.AddField(rect, &game);
    }
}

// Three states leave room for two moves, so a repeat during the held frames would show. The first
// press moves the door from 0 to 1, five held frames leave it at 1, and a release followed by a
// press brings it to 2.
TEST_F(FindObjectPlayTest, OnlyTheFreshPressOfAHeldButtonActs)
{
    BoxObject* door = Place(MakeDesc("door", {"Click", "Click", "Click"}), 0.0f, 0.0f);
    Frame(50.0f, 50.0f, false);
    EXPECT_EQ(door->currentState, 0);
    Frame(50.0f, 50.0f, true);
    EXPECT_EQ(door->currentState, 1);
    for (int i = 0; i < 5; ++i)
        Frame(50.0f, 50.0f, true); // still held: no new press
    EXPECT_EQ(door->currentState, 1);
    Frame(50.0f, 50.0f, false);
    Frame(50.0f, 50.0f, true);
    EXPECT_EQ(door->currentState, 2);
    EXPECT_EQ(game.GetObjectUnderCursor(), door);
}

// A false click needs three things together: a fresh press, no object that takes it, and an entry
// of the find names that is not done. The test removes one condition at a time and watches the
// counter stay where it was.
TEST_F(FindObjectPlayTest, FalseClicksAreReportedOnlyWhileFindsArePending)
{
    TGame desc;
    desc.game_type = 0;
    game.m_Desc = &desc;
    Place(MakeDesc("coin", {"ToInventory"}), 0.0f, 0.0f);
    Place(MakeDesc("door", {"Click", "Click"}), 200.0f, 0.0f);
    // The coin is listed and not yet in m_NameSet, which makes it a pending find. It is never
    // clicked, so it stays pending until the test marks it done by hand.
    game.m_FindNames = {"coin"};

    Click(600.0f, 600.0f); // nothing there
    EXPECT_EQ(falseClicks, 1);
    Frame(650.0f, 600.0f, false); // hovering is no click
    EXPECT_EQ(falseClicks, 1);
    // The door covers x from 200 up to 300. It is not on the find list, yet its taking the press
    // is enough to make the click no false one.
    Click(250.0f, 50.0f); // the door takes the press
    EXPECT_EQ(falseClicks, 1);
    Click(600.0f, 600.0f);
    EXPECT_EQ(falseClicks, 2);

    game.m_NameSet.insert("coin"); // every entry done
    Click(600.0f, 600.0f);
    EXPECT_EQ(falseClicks, 2);
    // The description is a local of the test and the game lives longer, so the pointer is taken
    // back before the local goes.
    game.m_Desc = nullptr;
}

// Half a second less one frame of 0.25 leaves 0.25, and the streak holds at 3. The second frame
// brings the timer to exactly zero, which already counts as run out, and the streak falls to 1,
// not to 0. Both numbers are exact in binary, so the boundary is really hit.
TEST_F(FindObjectPlayTest, TheStreakEndsWhenItsTimeRunsOut)
{
    game.m_Streak = 3;
    game.m_StreakTimer = 0.5f;
    Frame(900.0f, 700.0f, false, 0.25f);
    EXPECT_EQ(game.m_Streak, 3);
    Frame(900.0f, 700.0f, false, 0.25f);
    EXPECT_EQ(game.m_Streak, 1);
}

// Winning and being finished are two moments. With time_win at 1.0 and frames of 0.25, the game is
// completed and won from the first frame after the find, waits in phase 1 at 0.25, 0.5 and 0.75,
// and is finished in phase 2 when the fourth frame makes the sum 1.0. A fifth frame must not undo
// that.
TEST_F(FindObjectPlayTest, TheGameIsFinishedExactlyTimeWinAfterTheLastFind)
{
    TGame desc;
    desc.time_win = 1.0f;
    game.m_Desc = &desc;
    BoxObject* coin = Place(MakeDesc("coin", {"ToInventory"}), 0.0f, 0.0f);
    // The qualified name picks the base class's list, which holds names with the number wanted,
    // unlike m_FindNames.
    game.CBaseGame::m_FindList = {TFindEntry{"coin", 1}};
    Frame(900.0f, 700.0f, false, 0.25f);
    EXPECT_FALSE(game.m_Completed);

    // The find is staged without a click: the count reaches the 1 the list asks for and the coin
    // leaves the field. No time passes in the update, so the win time starts with the frames
    // below.
    game.m_FoundCounts["coin"] = 1;
    g_WorldObjectRegistry.RemoveObject(coin);
    g_WorldObjectRegistry.Update(0.0f);
    for (int frame = 1; frame <= 3; ++frame)
    {
        SCOPED_TRACE(frame);
        Frame(900.0f, 700.0f, false, 0.25f);
        EXPECT_TRUE(game.m_Completed);
        EXPECT_TRUE(game.IsWon());
        EXPECT_FALSE(game.IsFinished());
        EXPECT_EQ(game.m_WinPhase, 1);
    }
    Frame(900.0f, 700.0f, false, 0.25f);
    EXPECT_TRUE(game.IsFinished());
    EXPECT_EQ(game.m_WinPhase, 2);
    EXPECT_FLOAT_EQ(game.m_WinTime, 1.0f);
    Frame(900.0f, 700.0f, false, 0.25f);
    EXPECT_TRUE(game.IsFinished());
    game.m_Desc = nullptr;
}

// The door takes the key; the item in hand is used on the release over it.
TEST_F(FindObjectPlayTest, AnItemReleasedOverAnObjectThatTakesItIsUsed)
{
    // useCount is how many uses one piece of the item lasts, count how many pieces the player
    // holds. itemLeft is true when the item has gone from the inventory, so countLeft is checked
    // only when it is false.
    struct Case
    {
        int useCount;
        int count;
        int releases;
        bool itemLeft;
        int countLeft;
    };
    // With two uses a piece, the first release costs none (count stays 1) and the second takes the
    // last one, so the entry disappears. With one use a piece and two pieces, one release leaves a
    // count of 1.
    const Case cases[] = {
        {0, 1, 1, true, 0},  // 0 counts as one use
        {1, 2, 1, false, 1},
        {2, 1, 1, false, 1}, // one more use to go
        {2, 1, 2, true, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.useCount << " " << c.count << " " << c.releases);
        CatalogueItem("key", c.useCount);
        TInventoryList& inventory = Inventory({{"key", c.count}});
        THidingObjectDesc* doorDesc = MakeDesc("door", {"Click", "Click", "Click"});
        for (auto& state : doorDesc->states)
        {
            // The use is given both as text and in parsed form, because the test builds its states
            // by hand and has to call the parser itself.
            state.inventory_cast_obj = "key:door;0";
            state.itemUses = ParseItemUseText(state.inventory_cast_obj);
        }
        doorDesc->states[0].active_obj = true; // enabled, stays
        BoxObject* door = Place(doorDesc, 0.0f, 0.0f);
        for (int release = 0; release < c.releases; ++release)
        {
            // The item is put in hand after a press over an empty spot, so the next frame is
            // purely a release over the door. Pressing on the door instead would click it, and its
            // state is expected to stay 0.
            Frame(900.0f, 700.0f, true); // the press that picked the item up
            CFindObject::s_ItemInHand = "key";
            Frame(50.0f, 50.0f, false);
            // The hand is emptied after every release, also when the piece has uses left and stays
            // in the inventory.
            EXPECT_TRUE(CFindObject::s_ItemInHand.empty());
        }
        EXPECT_EQ(inventory.FindItem("key") == nullptr, c.itemLeft);
        if (!c.itemLeft)
        {
            EXPECT_EQ(inventory.FindItem("key")->count, c.countLeft);
        }
        EXPECT_EQ(door->currentState, 0); // a click never reached it
        EXPECT_EQ(falseClicks, 0);
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        g_WorldObjectRegistry.m_Descriptions.ClearDescriptions();
        g_ProfileManager.m_Profiles.clear();
        TRECT rect;
        rect.right = 1024;
        rect.bottom = 768;
        field = g_WorldObjectRegistry.AddField(rect, &game);
    }
}

// Two ways to be refused: released over a door whose state lists no item use, and released over
// nothing. Either way the hand is emptied, while the inventory keeps its one key and the door does
// not move on.
TEST_F(FindObjectPlayTest, AnItemNoObjectTakesIsRefusedAndKept)
{
    CatalogueItem("key", 1);
    TInventoryList& inventory = Inventory({{"key", 1}});
    BoxObject* door = Place(MakeDesc("door", {"Click", "Click"}), 0.0f, 0.0f);
    for (const engVector at : {engVector(50.0f, 50.0f), engVector(600.0f, 600.0f)})
    {
        Frame(900.0f, 700.0f, true);
        CFindObject::s_ItemInHand = "key";
        Frame(at.x, at.y, false);
        EXPECT_TRUE(CFindObject::s_ItemInHand.empty());
    }
    ASSERT_NE(inventory.FindItem("key"), nullptr);
    EXPECT_EQ(inventory.FindItem("key")->count, 1);
    EXPECT_EQ(door->currentState, 0);
}

// Calls the item use directly, without frames. With iterate_obj set, the lock goes from state 0 to
// 1, where the door of the release test stayed in 0; the single key with its single use is spent.
TEST_F(FindObjectPlayTest, AnItemUseIteratesTheObjectWhenItsStateSaysSo)
{
    CatalogueItem("key", 1);
    TInventoryList& inventory = Inventory({{"key", 1}});
    THidingObjectDesc* lockDesc = MakeDesc("lock", {"Click", "Click"});
    lockDesc->states[0].inventory_cast_obj = "key:lock;0";
    lockDesc->states[0].itemUses = ParseItemUseText(lockDesc->states[0].inventory_cast_obj);
    lockDesc->states[0].iterate_obj = true;
    BoxObject* lock = Place(lockDesc, 0.0f, 0.0f);
    bool force = false;
    game.UseItemOnObject(lock, "key", &force);
    EXPECT_FALSE(force);
    EXPECT_EQ(lock->currentState, 1);
    EXPECT_EQ(inventory.FindItem("key"), nullptr);
}

// The walk has to end both when the objects reach their last state (the chest at 2, the swap
// object at 1) and when one makes no progress. The result tells the two apart: true for a field
// that is complete, false for one that is stuck or for a game that has no field.
TEST_F(FindObjectPlayTest, CompletingAllObjectsEndsAlsoWhenAnActionLeavesItsObjectInPlace)
{
    BoxObject* chest = Place(MakeDesc("chest", {"Click", "Click", "Click"}), 0.0f, 0.0f);
    BoxObject* swap = Place(MakeDesc("swap", {"SwapSpriteStates", "Click"}), 200.0f, 0.0f);
    EXPECT_TRUE(game.CompleteAllObjects());
    EXPECT_EQ(chest->currentState, 2);
    EXPECT_EQ(swap->currentState, 1);
    EXPECT_TRUE(game.CompleteAllObjects()); // all in their last state: at once

    // A next-location object neither moves on nor leaves: the walk stops.
    BoxObject* gate = Place(MakeDesc("gate", {"NextLocationStart", "Click"}), 400.0f, 0.0f);
    EXPECT_FALSE(game.CompleteAllObjects());
    EXPECT_EQ(gate->currentState, 0);

    CFindObject alone;
    EXPECT_FALSE(alone.CompleteAllObjects()); // no field
}

// The search goes back along the lists until it meets a visible object. The gem is listed by the
// box, the box is itself hidden, and the box is listed by the lamp, so the lamp is the answer for
// both.
TEST_F(FindObjectPlayTest, RevealerSearchFollowsAChainAndStopsOnACycle)
{
    // lamp (visible) reveals box (hidden), box reveals gem (hidden).
    THidingObjectDesc* lampDesc = MakeDesc("lamp", {"SwapSpriteStates"});
    lampDesc->states[0].swap_state_object.first = {"box"};
    THidingObjectDesc* boxDesc = MakeDesc("box", {"SwapSpriteStates"});
    boxDesc->states[0].swap_state_object.first = {"gem"};
    Place(lampDesc, 0.0f, 0.0f);
    BoxObject* box = Place(boxDesc, 200.0f, 0.0f);
    BoxObject* gem = Place(MakeDesc("gem", {"ToInventory"}), 400.0f, 0.0f);
    // Hidden after placing, so that the lamp is the one visible link of the chain.
    box->SetVisible(false);
    gem->SetVisible(false);
    CWorldObject* revealer = game.FindRevealerBySwapList(gem);
    ASSERT_NE(revealer, nullptr);
    EXPECT_EQ(revealer->GetName(), "lamp");
    EXPECT_EQ(game.FindRevealerBySwapList(box)->GetName(), "lamp");

    // Two hidden objects that list each other: no revealer, and the walk ends.
    THidingObjectDesc* aDesc = MakeDesc("a", {"SetSpriteVisibility"});
    aDesc->states[0].set_visibility_object.first = {"b"};
    THidingObjectDesc* bDesc = MakeDesc("b", {"SetSpriteVisibility"});
    bDesc->states[0].set_visibility_object.first = {"a"};
    BoxObject* a = Place(aDesc, 0.0f, 300.0f);
    BoxObject* b = Place(bDesc, 200.0f, 300.0f);
    a->SetVisible(false);
    b->SetVisible(false);
    EXPECT_EQ(game.FindRevealerByVisibilityList(a), nullptr);
}

// Scene data may link in circles, so both walks must remember where they have been. What matters
// here is that they return.
TEST_F(FindObjectPlayTest, HintListsAndTheGameGraphEndOnCycles)
{
    THidingObjectDesc* xDesc = MakeDesc("x", {"Click", "Click"});
    xDesc->states[0].linked_objects = "y";
    THidingObjectDesc* yDesc = MakeDesc("y", {"Click", "Click"});
    yDesc->states[0].linked_objects = "x";
    Place(xDesc, 0.0f, 0.0f);
    Place(yDesc, 200.0f, 0.0f);
    CWorldObject* first = nullptr;
    CWorldObject* second = nullptr;
    std::string missing;
    EXPECT_TRUE(game.ChooseHintTargetFromList("x", &first, &second, &missing));
    ASSERT_NE(first, nullptr);
    // Either object is a right answer; the test does not fix which of the two the cycle yields.
    EXPECT_TRUE(first->GetName() == "x" || first->GetName() == "y");
    // No object is called "ghost". An unknown name does not spoil a list that also holds a usable
    // one, while an empty list yields nothing.
    EXPECT_TRUE(game.ChooseHintTargetFromList("x;ghost", &first, &second, &missing));
    EXPECT_FALSE(game.ChooseHintTargetFromList("", &first, &second, &missing));

    // Games 1, 2 and 3 lead round to each other and nothing leads to 4. From 1 the search passes 2
    // and 3, meets 1 again and gives up.
    const std::map<int, std::vector<int>> graph = {{1, {2}}, {2, {3, 1}}, {3, {1}}, {4, {}}};
    std::vector<int> visited;
    EXPECT_FALSE(CFindObject::IsGameGraphReachable(1, 4, visited, graph));
    // The list of visited games is the caller's and is filled by the search. Left as it was, it
    // would make the second search take its start for a game already seen.
    visited.clear();
    EXPECT_TRUE(CFindObject::IsGameGraphReachable(1, 3, visited, graph));
}

// For most rows the mode alone decides. "ActionGUI" also needs "CLICK" in mode_param4, and
// "FlyToGUI" depends on the target in mode_param.
TEST_F(FindObjectPlayTest, HintableStatesByTheirMode)
{
    struct Case
    {
        const char* mode;
        const char* param;
        const char* param4;
        bool hintable;
    };
    const Case cases[] = {
        {"Click", "", "", true},          {"ToInventory", "", "", true},
        {"WaitTimeWithHint", "", "", true}, {"WaitTime", "", "", false},
        {"StartGame", "", "", false},     {"ActionGUI", "", "CLICK", true},
        {"ActionGUI", "", "", false},     {"FlyToGUI", "ParallelGameSphere", "", true},
        {"FlyToGUI", "NotepadBtn", "", false}, {"", "", "", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        TStateHidingObjDesc state;
        state.mode = c.mode;
        state.mode_param = c.param;
        state.mode_param4 = c.param4;
        EXPECT_EQ(game.IsHintableState(&state), c.hintable);
    }
    EXPECT_FALSE(game.IsHintableState(nullptr));
}
// The gate links back to the lever, and its three states would let a second advance show as state
// 2. The empty entry between the two semicolons and the unknown "ghost" are passed over, so the
// bridge after the gap still moves.
TEST_F(FindObjectPlayTest, AnObjectAdvancesAfterItsLinkedObjectsEachOnceWhenTheyLinkInACycle)
{
    THidingObjectDesc* leverDesc = MakeDesc("lever", {"Click", "Click"});
    leverDesc->states[0].linked_objects = "gate;;bridge;ghost";
    THidingObjectDesc* gateDesc = MakeDesc("gate", {"Click", "Click", "Click"});
    gateDesc->states[0].linked_objects = "lever"; // back to the first: a cycle
    BoxObject* lever = Place(leverDesc, 0.0f, 0.0f);
    BoxObject* gate = Place(gateDesc, 200.0f, 0.0f);
    BoxObject* bridge = Place(MakeDesc("bridge", {"Click", "Click"}), 400.0f, 0.0f);
    game.AdvanceObjectWithLinked(lever);
    EXPECT_EQ(lever->currentState, 1);
    EXPECT_EQ(gate->currentState, 1) << "advanced once though it links back";
    EXPECT_EQ(bridge->currentState, 1);
    // A null object is accepted and changes nothing; the test passes by returning from the call.
    game.AdvanceObjectWithLinked(nullptr);
}

// The result says whether the call changed anything. The first call takes the door through its two
// automatic states to 2, where the player's turn comes, and lets the clock's 30 seconds run out;
// the second finds nothing to do and returns false.
TEST_F(FindObjectPlayTest, TheSceneRunsItsAutomaticObjectsUntilItRestsAndStopsAtThePassLimit)
{
    // Two automatic clicks, then one the player makes; a waiting object; a plain click.
    THidingObjectDesc* doorDesc = MakeDesc("door", {"Click", "Click", "Click"});
    doorDesc->states[0].auto_play = doorDesc->states[1].auto_play = true;
    THidingObjectDesc* clockDesc = MakeDesc("clock", {"WaitTime", "Click"});
    clockDesc->states[0].mode_param = "30";
    BoxObject* door = Place(doorDesc, 0.0f, 0.0f);
    BoxObject* clock = Place(clockDesc, 200.0f, 0.0f);
    BoxObject* chest = Place(MakeDesc("chest", {"Click", "Click"}), 400.0f, 0.0f);
    EXPECT_TRUE(game.AutoAdvanceSceneObjects(false));
    EXPECT_EQ(door->currentState, 2);
    EXPECT_LT(clock->waitTimer, 0.0f) << "its time ran out";
    EXPECT_EQ(clock->currentState, 0) << "it moves on at the scene's next update";
    EXPECT_EQ(chest->currentState, 0);
    EXPECT_FALSE(game.AutoAdvanceSceneObjects(false)) << "a resting scene changes nothing";

    // An automatic click in the last state stays automatic: the passes end at their limit.
    THidingObjectDesc* wheelDesc = MakeDesc("wheel", {"Click"});
    // This object has one state, so acting on it never takes it out of the automatic mode. Without
    // a limit on the passes the call would not return.
    wheelDesc->states[0].auto_play = true;
    Place(wheelDesc, 600.0f, 0.0f);
    EXPECT_TRUE(game.AutoAdvanceSceneObjects(true));
}

// The list wants two coins and one key, and the key is counted as found already. Both coins leave
// the field, the key and the unlisted rock stay, and both forms of the list end empty, the
// finished key entry included.
TEST_F(FindObjectPlayTest, TheObjectsStillToFindLeaveTheSceneAndTheListEmpties)
{
    BoxObject* coinA = Place(MakeDesc("coin", {"ToInventory"}), 0.0f, 0.0f);
    BoxObject* coinB = Place(MakeDesc("coin", {"ToInventory"}), 200.0f, 0.0f);
    BoxObject* key = Place(MakeDesc("key", {"ToInventory"}), 400.0f, 0.0f);
    BoxObject* rock = Place(MakeDesc("rock", {"Click"}), 600.0f, 0.0f);
    game.CBaseGame::m_FindList = {TFindEntry{"coin", 2}, TFindEntry{"key", 1}};
    game.m_FindNames = {"coin", "key"};
    game.m_FoundCounts["key"] = 1;
    game.RemoveFindListObjects();
    EXPECT_FALSE(g_WorldObjectRegistry.IsRegistered(coinA));
    EXPECT_FALSE(g_WorldObjectRegistry.IsRegistered(coinB));
    EXPECT_TRUE(g_WorldObjectRegistry.IsRegistered(key)) << "its entry is found already";
    EXPECT_TRUE(g_WorldObjectRegistry.IsRegistered(rock)) << "not on the list";
    EXPECT_TRUE(game.CBaseGame::m_FindList.empty());
    EXPECT_TRUE(game.m_FindNames.empty());
}
} // namespace

} // namespace find_object_play_test
