// The scene game's state consequences, its pending object changes and after-game consequences,
// and the save and restore of its scene, on objects placed in a test field with a current
// profile.
#include "ScreenField.h"
#include "games/hidden/CFindObject.h"
#include "games/hidden/FindObjectScenes.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CSceneWorldLink.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "data/TGame.h"
#include "data/XmlDocuments.h"
#include "data/TLocation.h"
#include "data/THidingObjectDesc.h"
#include "data/TSaveSubLocation.h"
#include "data/TStateHidingObjDesc.h"
#include "shell/XmlInputLimits.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace find_object_scene_test {

namespace
{
// Stands in for a drawn object in the tests. Its hit box is 100 by 100 from its position, with the
// right and bottom edges outside: an object at x 0 covers 0 up to but not including 100, so a
// second one placed at x 200 never overlaps it.
class BoxObject : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float x, float y) override
    {
        return x >= position.x && x < position.x + 100.0f && y >= position.y && y < position.y + 100.0f;
    }
};

// Builds one entry of a state's object lists. For iterated objects the count decides the form of
// the profile record, a pair of steps and target: a count of 3 is recorded as {0, 3}, while the
// default of -1 is recorded as one step, {1, 0}.
TActivateObj Entry(const std::string& type, int game, int count = -1)
{
    TActivateObj entry;
    entry.type = type;
    entry.game_n = game;
    entry.special_iter = count;
    return entry;
}

// Holds one game, numbered 5, with one field in the global registry and one profile made current.
// The registry and the profile manager are global, so what SetUp puts there TearDown has to take
// out again, or the next test would start with it.
class FindObjectSceneTest : public ::testing::Test
{
protected:
    // The profile entry has to exist before it is made current, and the game needs its description
    // before a field is added for it. Tests below rely on the number 5: profile records under key
    // 5 are the ones meant for this game.
    void SetUp() override
    {
        CSceneWorldLink::Install();
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_Profiles[L"Ann"];
        g_ProfileManager.SetCurrentProfile(L"Ann");
        desc.n = 5;
        game = std::make_unique<CFindObject>();
        game->SetDescription(&desc);
        field = AddScreenField(game.get());
        // A fatal failure here makes the framework skip the test body, so no test runs with a null
        // field. TearDown still runs.
        ASSERT_NE(field, nullptr);
    }

    // The game goes first, while the registry and the scene link are still in place. The objects
    // placed by a test point into descs, which is a member and so is destroyed after this method
    // has returned; releasing the fields here keeps those pointers valid for as long as they are
    // needed.
    void TearDown() override
    {
        game.reset();
        g_WorldObjectRegistry.ReleaseAllFields();
        // No time passes in this call; it gives the registry a turn after the release.
        g_WorldObjectRegistry.Update(0.0f);
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
        CSceneWorldLink::Uninstall();
    }

    // Looks the current profile up at every call and returns a reference into it, so assigning to
    // Save() replaces the stored record itself. It needs the current profile that SetUp chose.
    TSaveLocation& Save() { return g_ProfileManager.GetCurrentProfile()->m_SaveLocation; }

    // Makes a description whose states are numbered from 0 and all answer a click. Objects are
    // looked up by name but counted as found by type, so several descriptions may share a type.
    // With n states the last index is n - 1, and a current state of n means the object has left
    // its last state.
    THidingObjectDesc* MakeDesc(const std::string& name, const std::string& type, size_t states)
    {
        // Each description has its own allocation, so the raw pointers handed out stay good when
        // the vector grows.
        descs.push_back(std::make_unique<THidingObjectDesc>());
        THidingObjectDesc* d = descs.back().get();
        d->name = name;
        d->type = type;
        d->states.resize(states);
        for (TStateHidingObjDesc& state : d->states)
            state.mode = "Click";
        return d;
    }

    // Creates an object and hands it to the registry; no test deletes it. The description and
    // position are set before the object is registered, and its first state is entered last, when
    // it already belongs to a field. The returned pointer is for use while the registry still
    // holds the object.
    BoxObject* Place(THidingObjectDesc* d, float x = 0.0f, float y = 0.0f)
    {
        auto* object = new BoxObject();
        object->desc = d;
        object->Init(d);
        object->SetPos(x, y);
        // An ASSERT cannot be used here, because it returns without a value and this method
        // returns a pointer.
        EXPECT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, object));
        object->EnterCurrentState();
        return object;
    }

    // The game keeps working from this very object: tests change return_to_game_n or Location
    // after SetUp and expect the game to follow. It is declared before the game, so it is also
    // destroyed after it.
    TGame desc;
    std::vector<std::unique_ptr<THidingObjectDesc>> descs;
    std::unique_ptr<CFindObject> game;
    TObjectField* field = nullptr;
};

// What carrying out a state leaves in the profile, one state field at a time.
TEST_F(FindObjectSceneTest, StateConsequencesRecordTheirChangesForTheNamedGames)
{
    // One row of the table: fill edits state 0 of a fresh description, and check looks at the
    // profile after that state has been carried out. Both are plain function pointers, so the
    // lambdas in the table cannot capture anything.
    struct Case
    {
        const char* what;
        void (*fill)(TStateHidingObjDesc&);
        void (*check)(TSaveLocation&);
    };
    const Case cases[] = {
        {"activated", [](TStateHidingObjDesc& s) { s.activated_objects = {Entry("lamp", 3), Entry("rope", 4)}; },
         [](TSaveLocation& save) {
             // Indexing the map creates an empty set when the game has no record, so a missing
             // record shows as a count of 0 and not as a crash.
             EXPECT_EQ(save.m_ActivatedObjects[3].count("lamp"), 1u);
             EXPECT_EQ(save.m_ActivatedObjects[4].count("rope"), 1u);
         }},
        {"iterated by count", [](TStateHidingObjDesc& s) { s.iterated_objects = {Entry("gate", 2, 3)}; },
         [](TSaveLocation& save) { EXPECT_EQ(save.m_IteratedObjects[2]["gate"], std::make_pair(0, 3)); }},
        {"iterated one step", [](TStateHidingObjDesc& s) { s.iterated_objects = {Entry("gate", 2)}; },
         [](TSaveLocation& save) { EXPECT_EQ(save.m_IteratedObjects[2]["gate"], std::make_pair(1, 0)); }},
        {"accepted", [](TStateHidingObjDesc& s) { s.accepted_objects = {Entry("box", 7)}; },
         [](TSaveLocation& save) { EXPECT_EQ(save.m_AcceptedObjects[7].count("box"), 1u); }},
        {"notebook page", [](TStateHidingObjDesc& s) { s.iterate_notebook = 4; },
         [](TSaveLocation& save) {
             // The state asks for 4 and the page expected in the profile is 3, one lower. Pages
             // are kept per player, hence the lookup by the current player.
             const auto& pages = save.m_NotebookEntries[save.m_CurrentPlayer];
             EXPECT_NE(std::find(pages.begin(), pages.end(), 3), pages.end());
         }},
        {"kill inventory", [](TStateHidingObjDesc& s) { s.kill_inventory = {Entry("key", -1)}; },
         [](TSaveLocation& save) { EXPECT_EQ(save.GetInventory(save.m_CurrentPlayer).m_Items.FindItem("key"), nullptr); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Starts each case from an empty record, so a change left by the case before cannot
        // satisfy this one's check.
        Save() = TSaveLocation();
        // Gives the player a key in every case. The kill inventory case needs it: without an item
        // to remove, its check for a missing key would pass with nothing done.
        Save().GetInventory(Save().m_CurrentPlayer).m_Items.AddItem("key", -1, 1, 0, -1);
        THidingObjectDesc* d = MakeDesc("thing", "thing", 2);
        c.fill(d->states[0]);
        BoxObject* object = Place(d);
        game->ActionForObjects(object);
        c.check(Save());
        // Every case uses the name "thing" at the same position, so the object is taken out, and
        // the registry updated, before the next one is placed.
        g_WorldObjectRegistry.RemoveObject(object);
        g_WorldObjectRegistry.Update(0.0f);
    }
}

TEST_F(FindObjectSceneTest, StateConsequencesSkipMissingDescriptionsAndStatesOutOfRange)
{
    THidingObjectDesc* d = MakeDesc("thing", "thing", 1);
    // The one valid state carries a visible consequence. The indexes tried are -1, 1 (one past the
    // only state) and 1000; if one of them were clamped to 0, lamp would turn up in the profile
    // and the last check would fail.
    d->states[0].activated_objects = {Entry("lamp", 3)};
    for (const int index : {-1, 1, 1000})
        game->ApplyStateConsequences(d, index);
    game->ApplyStateConsequences(nullptr, 0);
    EXPECT_TRUE(Save().m_ActivatedObjects.empty());
}

// A get_object state names another object of the game; with no dialog to wait for, that object
// runs its action and moves on at once.
TEST_F(FindObjectSceneTest, GetObjectWithoutTheDialogAdvancesItsTargetAtOnce)
{
    THidingObjectDesc* lever = MakeDesc("lever", "lever", 2);
    lever->states[0].get_object = "gate";
    THidingObjectDesc* gateDesc = MakeDesc("gate", "gate", 3);
    // The entry is for game 9 while this game is 5, so its presence in the profile shows that the
    // gate's state 0 was carried out and not just stepped over.
    gateDesc->states[0].activated_objects = {Entry("lamp", 9)};
    BoxObject* leverObject = Place(lever);
    BoxObject* gate = Place(gateDesc, 200.0f, 0.0f);
    game->ActionForObjects(leverObject);
    EXPECT_EQ(gate->currentState, 1);
    EXPECT_EQ(Save().m_ActivatedObjects[9].count("lamp"), 1u) << "the gate's own state ran";
    // No target is left waiting for a later moment, since the gate has already moved on.
    EXPECT_EQ(game->m_GetObjectTarget, nullptr);
}

TEST_F(FindObjectSceneTest, PendingIterationsAdvanceObjectsOfTheGameByTheirSteps)
{
    BoxObject* gate = Place(MakeDesc("gate", "gate", 5));
    BoxObject* door = Place(MakeDesc("door", "door", 2), 200.0f, 0.0f);
    // Puts the door on the last of its two states. One step from 1 leads to 2, which equals the
    // number of states and so lies beyond them.
    door->SetCurrentState(1);
    // The first number is steps to take, the second a target state. The gate starts on 0 and takes
    // two steps to 2. The record under key 8 names the gate as well but must not move it, or it
    // would end on 3.
    Save().m_IteratedObjects[5]["gate"] = {2, 0};
    Save().m_IteratedObjects[5]["door"] = {1, 0};
    Save().m_IteratedObjects[8]["gate"] = {1, 0};
    game->TestIterateObjects();
    EXPECT_EQ(gate->currentState, 2);
    EXPECT_EQ(door->currentState, 2) << "on its last state it still runs once and leaves it";
    EXPECT_FALSE(Save().m_IteratedObjects.count(5));
    EXPECT_TRUE(Save().m_IteratedObjects.count(8)) << "another game's records wait for that game";

    // A record with a target takes the object to the state steps + target.
    BoxObject* hatch = Place(MakeDesc("hatch", "hatch", 6), 400.0f, 0.0f);
    // No steps and a target of 3 give 0 + 3, so the hatch ends on state 3 of its states 0 to 5.
    Save().m_IteratedObjects[5]["hatch"] = {0, 3};
    game->TestIterateObjects();
    EXPECT_EQ(hatch->currentState, 3);
}

TEST_F(FindObjectSceneTest, PendingIterationsOfTheReturnGameApplyWhenTheGameHasNone)
{
    // The game's own number 5 has no records in this test, which is the condition for the records
    // of game 2 to be applied here.
    desc.return_to_game_n = 2;
    BoxObject* gate = Place(MakeDesc("gate", "gate", 3));
    Save().m_IteratedObjects[2]["gate"] = {1, 0};
    game->TestIterateObjects();
    EXPECT_EQ(gate->currentState, 1);

    // A sub-game on a scene of its own: the change for the boat of the game it returns to waits
    // for that game, every frame, instead of being used up on nothing.
    Save().m_IteratedObjects[2]["boat"] = {1, 0};
    // Repeated calls stand for frames: a record that no object here can use must survive all of
    // them unchanged.
    for (int frame = 0; frame < 3; ++frame)
        game->TestIterateObjects();
    // The key is checked first because the indexing in the next check would create a missing
    // entry.
    ASSERT_TRUE(Save().m_IteratedObjects.count(2));
    EXPECT_EQ(Save().m_IteratedObjects[2]["boat"], std::make_pair(1, 0));
}

TEST_F(FindObjectSceneTest, RecordsAddedWhileIteratingApplyInTheSameCall)
{
    THidingObjectDesc* leverDesc = MakeDesc("lever", "lever", 3);
    // The lever's state 0 records one step for the gate under game 5, the very list being worked
    // through when the lever moves. The gate's move in the same call shows that the list is looked
    // at again after new records arrive.
    leverDesc->states[0].iterated_objects = {Entry("gate", 5)};
    BoxObject* lever = Place(leverDesc);
    BoxObject* gate = Place(MakeDesc("gate", "gate", 3), 200.0f, 0.0f);
    Save().m_IteratedObjects[5]["lever"] = {1, 0};
    game->TestIterateObjects();
    EXPECT_EQ(lever->currentState, 1);
    EXPECT_EQ(gate->currentState, 1);
}

// Two states that jump back to each other and record their own iteration again each time they
// run: the object never reaches its goal, and the call must still end.
TEST_F(FindObjectSceneTest, AnIterationThatRecordsItselfAgainEnds)
{
    THidingObjectDesc* loopDesc = MakeDesc("loop", "loop", 3);
    for (TStateHidingObjDesc& state : loopDesc->states)
        state.iterated_objects = {Entry("loop", 5)};
    // State 0 leads to 1 and state 1 jumps back to 0, and both record another step for the loop
    // under game 5, this game's own number. The call therefore needs a bound of its own, and the
    // check wants no record left over for the next frame.
    loopDesc->states[1].jump_to_state = 0;
    Place(loopDesc);
    Save().m_IteratedObjects[5]["loop"] = {1, 0};
    game->TestIterateObjects();
    EXPECT_FALSE(Save().m_IteratedObjects.count(5));
}

TEST_F(FindObjectSceneTest, InventoryIterationsOfGameMinusOneApplyOnce)
{
    // Key -1 stands for the player's inventory and not for a game. The two steps are added to the
    // item's value.
    TInventoryList& items = Save().GetInventory(Save().m_CurrentPlayer).m_Items;
    items.AddItem("map", -1, 1, 0, -1);
    Save().m_IteratedObjects[-1]["map"] = {2, 0};
    game->TestIterateObjects();
    // The second call would raise the value beyond 2 if the record were still there after the
    // first.
    game->TestIterateObjects();
    // Stops the test before the next line would read through a null pointer.
    ASSERT_NE(items.FindItem("map"), nullptr);
    EXPECT_EQ(items.FindItem("map")->value, 2);
}

TEST_F(FindObjectSceneTest, ActivatedAndAcceptedSetsApplyToTheGameAndEmpty)
{
    BoxObject* lamp = Place(MakeDesc("lamp", "lamp", 1));
    // Switched off by hand so that the activated set has something to change; the lamp would
    // otherwise pass the check untouched.
    lamp->enabled = false;
    Place(MakeDesc("box", "box", 1), 200.0f, 0.0f);
    Save().m_ActivatedObjects[5] = {"lamp"};
    Save().m_AcceptedObjects[5] = {"box"};
    game->ApplyActivatedObjects();
    game->ApplyAcceptedObjects();
    EXPECT_TRUE(lamp->enabled);
    // count looks for the game's key and does not create it, so this shows that the whole entry is
    // gone and not merely emptied.
    EXPECT_FALSE(Save().m_ActivatedObjects.count(5));
    EXPECT_FALSE(Save().m_AcceptedObjects.count(5));
    // An accepted object leaves the scene: the lookup by name already fails, with no registry
    // update in between.
    EXPECT_EQ(g_WorldObjectRegistry.FindObjectByName("box", game.get()), nullptr);
}

// Linked objects that name each other complete each other once and the walk ends.
TEST_F(FindObjectSceneTest, LinkedObjectsInACycleCompleteOnce)
{
    THidingObjectDesc* a = MakeDesc("a", "a", 3);
    THidingObjectDesc* b = MakeDesc("b", "b", 3);
    // The link runs from a to b and back to a. Both objects have three states, so a second
    // completion would show as state 2 instead of stopping unseen at the end.
    a->states[0].linked_objects = "b";
    b->states[0].linked_objects = "a";
    BoxObject* first = Place(a);
    BoxObject* second = Place(b, 200.0f, 0.0f);
    CompleteLinkedObjects(first, game.get());
    EXPECT_EQ(first->currentState, 1);
    EXPECT_EQ(second->currentState, 1);
}

// The parent, game 1, lists game 4 as a sub-game. After game 4 the parent's record gets one step
// for the click object, {1, 0} for "hatch", and the entries of the sub-game's list go under the
// games they name, here 1 as well.
TEST_F(FindObjectSceneTest, AfterAGameItsClickObjectAndEntriesAreRecordedForTheParent)
{
    TLocation location;
    location.Location.resize(1);
    location.Location[0].n = 0;
    TGame parent;
    parent.n = 1;
    TSubGameDesc entry;
    entry.game = 4;
    entry.clk_object = "hatch";
    entry.activated_objects = {Entry("lamp", 1)};
    parent.subgames = {entry};
    TGame played;
    played.n = 4;
    // The braces copy both games, as the assignment to the global copies the location, so
    // everything has to be filled in before these lines.
    location.Location[0].Games = {parent, played};
    g_CurrentLocation = location;
    g_CurrentSubLocationNumber = 0;
    // The argument says which game was played. The game the call is made on has number 5 and does
    // not appear in this location.
    game->ApplyInventoryAfterGame(4);
    EXPECT_EQ(Save().m_IteratedObjects[1]["hatch"], std::make_pair(1, 0));
    EXPECT_EQ(Save().m_ActivatedObjects[1].count("lamp"), 1u);
    // TearDown does not reset the current location, so the test puts both globals back itself.
    g_CurrentLocation = TLocation();
    g_CurrentSubLocationNumber = -1;
}

// A scene of two described objects, one advanced and one disabled.
std::string TwoObjectScene(const ScratchFolder& folder)
{
    const char* const gate = "<Object><name>gate</name><type>gate</type><states size=\"3\">"
                             "<states><mode>Click</mode></states><states><mode>Click</mode></states><states/></states></Object>";
    const char* const lamp = "<Object><name>lamp</name><type>lamp</type><states size=\"1\"><states/></states></Object>";
    // The descriptions are registered by relative file name, so callers enter the scratch folder
    // as their working folder before this runs.
    folder.Write("gate.xml", gate);
    folder.Write("lamp.xml", lamp);
    // These registrations stay in the global registry after the test's objects are gone; callers
    // end with ClearDescriptions.
    g_WorldObjectRegistry.AddObjectDesc("gate", "gate", "gate.xml");
    g_WorldObjectRegistry.AddObjectDesc("lamp", "lamp", "lamp.xml");
    // The gate is on 2, the last of its states 0 to 2, and the lamp is disabled, so the text holds
    // values that differ from a newly made object's. Another test cuts this text at the lamp's
    // opening tags, so their spelling matters there.
    return "<Scene><fields size=\"1\"><field><index>3</index><rect><left>0</left><top>0</top><right>1023</right>"
           "<bottom>767</bottom></rect><objects size=\"2\">"
           "<object><name>gate</name><position x=\"10\" y=\"20\"/><current_state>2</current_state></object>"
           "<object><name>lamp</name><position x=\"300\" y=\"40\"/><disable>1</disable></object>"
           "</objects></field></fields></Scene>";
}

TEST_F(FindObjectSceneTest, SavedSceneRestoresAndSavesTheSameText)
{
    ScratchFolder folder;
    // Declared after the folder, so it is destroyed first and the working folder is left before
    // the folder object goes.
    ScopedWorkingFolder inFolder(folder.Path());
    TSaveSubLocation start;
    start.m_SceneText1 = TwoObjectScene(folder);
    CFindObject first;
    first.SetDescription(&desc);
    ASSERT_TRUE(first.RestoreFromSave(start, false));
    CWorldObject* gate = g_WorldObjectRegistry.FindObjectByName("gate", &first);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->currentState, 2);
    TSaveSubLocation saved;
    first.SaveState(saved);
    ASSERT_FALSE(saved.m_SceneText1.empty());
    EXPECT_EQ(saved.m_SceneText3, saved.m_SceneText1);
    // A field refers to its owner game by pointer, and this game is a local variable. Its objects
    // are released before the second game loads the same names.
    g_WorldObjectRegistry.ReleaseGameObjects(&first);

    CFindObject second;
    second.SetDescription(&desc);
    ASSERT_TRUE(second.RestoreFromSave(saved, false));
    TSaveSubLocation again;
    second.SaveState(again);
    // The field's <index> is the registry's running field number, new at every load.
    const auto withoutIndex = [](std::string text) {
        // Erases the number between the tags and leaves the closing tag, in both texts alike. A
        // text without the tags comes back unchanged. It handles the first index it finds, which
        // is enough for a scene of one field.
        const size_t open = text.find("<index>");
        const size_t close = text.find("</index>");
        if (open != std::string::npos && close != std::string::npos)
            text.erase(open, close - open);
        return text;
    };
    EXPECT_EQ(withoutIndex(again.m_SceneText1), withoutIndex(saved.m_SceneText1));
    g_WorldObjectRegistry.ReleaseGameObjects(&second);
    g_WorldObjectRegistry.ClearDescriptions();
}

// A hall of `exhibits` exhibits of three states, each with its frame, as a scene file; the
// hall's game reads it.
void WriteHall(const ScratchFolder& folder, int exhibits)
{
    // Objects are written in pairs, frame then exhibit, so exhibit i has index 2 * i + 1 in the
    // field and a hall has twice as many objects as exhibits. Tests rely on this order when they
    // pick objects by index.
    folder.Write("exhibit.xml", "<Object><name>exhibit</name><type>exhibit</type><states size=\"3\">"
                                "<states><mode>Click</mode></states><states><mode>Click</mode></states><states/></states></Object>");
    folder.Write("frame.xml", "<Object><name>frame</name><type>frame</type><states size=\"1\"><states/></states></Object>");
    g_WorldObjectRegistry.AddObjectDesc("exhibit", "exhibit", "exhibit.xml");
    g_WorldObjectRegistry.AddObjectDesc("frame", "frame", "frame.xml");
    std::string objects;
    for (int i = 0; i < exhibits; ++i)
    {
        // Exhibits stand 140 apart: x is 100, 240, 380 and so on. In a large hall they run past
        // the field's right edge of 1023, from i = 7 at 1080.
        const std::string at = "<position x=\"" + std::to_string(100 + i * 140) + "\" y=\"164\"/>";
        objects += "<object><name>frame</name>" + at + "</object><object><name>exhibit</name>" + at + "</object>";
    }
    folder.Write("hall.xml", "<Scene><fields size=\"1\"><field><index>0</index><rect><left>0</left><top>0</top>"
                             "<right>1023</right><bottom>767</bottom></rect><objects size=\"" +
                                 std::to_string(2 * exhibits) + "\">" + objects + "</objects></field></fields></Scene>");
}

// Lists the states of a game's objects in field order, with -1 for whatever is not an exhibit. The
// frames keep their places, so a fresh hall of two gives -1, 0, -1, 0, and a lost or reordered
// object shows up in the comparison.
std::vector<int> ExhibitStates(CFindObject* game)
{
    std::vector<int> states;
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
        if (field.m_OwnerGame == game)
            for (const CWorldObject* object : field.m_Objects)
                states.push_back(object->desc && object->desc->name == "exhibit" ? object->currentState : -1);
    return states;
}

// The hall saves what changed since its scene was loaded: an exhibit never opened costs nothing,
// so a bigger hall played the same saves the same bytes, and the saved text restores the hall
// as it was and saves the same again.
TEST_F(FindObjectSceneTest, TheSavedSceneHoldsOnlyWhatChangedSinceItsFileWasLoaded)
{
    ScratchFolder folder;
    ScopedWorkingFolder inFolder(folder.Path());
    // Names the file that the saved changes are measured against, so it has to be set before the
    // hall starts.
    desc.path = "hall.xml";
    std::vector<std::string> texts;
    for (const int exhibits : {4, 40})
    {
        SCOPED_TRACE(exhibits);
        WriteHall(folder, exhibits);
        CFindObject hall;
        hall.Start(&desc);
        ASSERT_EQ(ExhibitStates(&hall).size(), static_cast<size_t>(2 * exhibits));
        // The second exhibit played: its ribbon on.
        std::vector<CWorldObject*> objects = g_WorldObjectRegistry.GetGameField(&hall)->m_Objects;
        // Index 3 is the exhibit with i = 1, from 2 * 1 + 1. One step takes it from state 0 to 1.
        objects[3]->IterateState(-1);
        ASSERT_EQ(objects[3]->currentState, 1);
        TSaveSubLocation saved;
        hall.SaveState(saved);
        ASSERT_FALSE(saved.m_SceneText1.empty());
        EXPECT_EQ(saved.m_SceneText3, saved.m_SceneText1);
        texts.push_back(saved.m_SceneText1);
        const std::vector<int> played = ExhibitStates(&hall);
        // The form of earlier saves: the whole scene.
        char* whole = nullptr;
        // The function allocates the text as an array and leaves it to the caller, who copies it
        // and frees it with delete[].
        ASSERT_TRUE(SaveSceneToText(&whole, &hall));
        TSaveSubLocation old;
        old.m_SceneText1 = whole;
        delete[] whole;
        EXPECT_GT(old.m_SceneText1.size(), saved.m_SceneText1.size());
        g_WorldObjectRegistry.ReleaseGameObjects(&hall);

        CFindObject fromOld;
        // The game is given its description but not started, so the scene it ends up with comes
        // from the restore.
        fromOld.SetDescription(&desc);
        ASSERT_TRUE(fromOld.RestoreFromSave(old, false));
        EXPECT_EQ(ExhibitStates(&fromOld), played) << "a whole saved scene restores as before";
        g_WorldObjectRegistry.ReleaseGameObjects(&fromOld);

        CFindObject restored;
        restored.SetDescription(&desc);
        ASSERT_TRUE(restored.RestoreFromSave(saved, false));
        EXPECT_EQ(ExhibitStates(&restored), played);
        TSaveSubLocation again;
        restored.SaveState(again);
        // Compared in full, without removing the index first as the test of a whole scene has to
        // do.
        EXPECT_EQ(again.m_SceneText1, texts.back());
        g_WorldObjectRegistry.ReleaseGameObjects(&restored);
        // The next round writes the same file names and registers the same descriptions again, so
        // these are cleared first.
        g_WorldObjectRegistry.ClearDescriptions();
    }
    // Equal texts for 4 and 40 exhibits mean that the total number of objects cannot appear in the
    // save either, not even as the length of the untouched run at the end.
    EXPECT_EQ(texts[0], texts[1]) << "the exhibits never opened are in the save";
    EXPECT_LT(texts[0].size(), 1500u);
}

// A changes text that does not describe a scene of its file builds nothing.
TEST_F(FindObjectSceneTest, BrokenSceneChangesRestoreNothing)
{
    ScratchFolder folder;
    ScopedWorkingFolder inFolder(folder.Path());
    // Two exhibits make four objects, numbered 0 to 3. A run from 2 with a count of 3 would need
    // object 4, and a run from 4 starts just past the last object.
    WriteHall(folder, 2);
    desc.path = "hall.xml";
    // Wraps the runs in a single field, matching the one field of the hall file, so a case differs
    // from a usable text just in the part it names.
    const auto changes = [](const std::string& scene, const std::string& runs) {
        return "<?xml version=\"1.0\" ?>\n<SceneChanges scene=\"" + scene + "\"><field>" + runs + "</field></SceneChanges>";
    };
    const struct
    {
        const char* name;
        std::string text;
    } cases[] = {
        {"a run past the field's end", changes("hall.xml", "<kept first=\"2\" count=\"3\"/>")},
        {"a run from past the field", changes("hall.xml", "<kept first=\"4\"/>")},
        {"a run of no objects", changes("hall.xml", "<kept first=\"0\" count=\"0\"/>")},
        {"a negative start", changes("hall.xml", "<kept first=\"-1\"/>")},
        {"an element it does not know", changes("hall.xml", "<kept first=\"0\"/><other/>")},
        {"a file that is not there", changes("other.xml", "<kept first=\"0\"/>")},
        {"a file outside the game's folder", changes("../hall.xml", "<kept first=\"0\"/>")},
        {"an absolute path", changes(folder.Path().string() + "/hall.xml", "<kept first=\"0\"/>")},
        {"a field the file lacks, without its rectangle",
         "<SceneChanges scene=\"hall.xml\"><field/><field><kept first=\"0\"/></field></SceneChanges>"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TSaveSubLocation record;
        record.m_SceneText1 = c.text;
        CFindObject restored;
        restored.SetDescription(&desc);
        EXPECT_FALSE(restored.RestoreFromSave(record, false));
        // The game starts anew from its file.
        EXPECT_EQ(ExhibitStates(&restored), (std::vector<int>{-1, 0, -1, 0}));
        // Needed although the restore reported failure, because the game has built its scene from
        // the file named in desc.path and those objects are registered.
        g_WorldObjectRegistry.ReleaseGameObjects(&restored);
    }
    g_WorldObjectRegistry.ClearDescriptions();
}

TEST_F(FindObjectSceneTest, BrokenSavedSceneTextsRestoreNothing)
{
    ScratchFolder folder;
    ScopedWorkingFolder inFolder(folder.Path());
    // The objects of a good scene text, in texts that must not be read.
    const std::string scene = TwoObjectScene(folder);
    // Both replacements have the length of the tag they replace, 7 and 8 characters. The objects
    // inside stay valid, so the root's name is what makes the text unusable.
    std::string otherRoot = scene;
    otherRoot.replace(otherRoot.find("<Scene>"), 7, "<Other>");
    otherRoot.replace(otherRoot.rfind("</Scene>"), 8, "</Other>");
    std::string tooDeep = scene;
    for (int i = 0; i <= XML_MAX_DEPTH; ++i)
        tooDeep.insert(tooDeep.rfind("</Scene>"), "<a>");
    const struct
    {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"cut after its first object", scene.substr(0, scene.find("<object><name>lamp"))},
        {"another root", otherRoot},
        {"not XML", "\x01\x02"},
        {"nested deeper than the guard allows", tooDeep},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TSaveSubLocation record;
        record.m_SceneText1 = c.text;
        CFindObject restored;
        restored.SetDescription(&desc);
        EXPECT_FALSE(restored.RestoreFromSave(record, false));
        // The text cut after its first object still holds a complete gate, so this check catches a
        // scene built halfway. No scene path is set in this test, so there is no file to start
        // anew from, unlike in the test of broken changes.
        EXPECT_EQ(g_WorldObjectRegistry.FindObjectByName("gate", &restored), nullptr);
        EXPECT_EQ(g_WorldObjectRegistry.FindObjectByName("lamp", &restored), nullptr);
        EXPECT_EQ(record.m_SceneText1, c.text) << "the saved text is kept";
        g_WorldObjectRegistry.ReleaseGameObjects(&restored);
    }
    g_WorldObjectRegistry.ClearDescriptions();
}

TEST_F(FindObjectSceneTest, ReturnTextIsReadOnlyForAGameThatIsNoSubGame)
{
    ScratchFolder folder;
    ScopedWorkingFolder inFolder(folder.Path());
    TSaveSubLocation record;
    record.m_SceneText1 = TwoObjectScene(folder);
    // A root that is no scene: reading this text makes the restore fail, while the main text would
    // succeed. The result of the call therefore tells which of the two was read.
    record.m_SceneText2 = "<Other/>";
    // Both calls pass true, which asks for the return text; this flag alone makes the difference
    // between them. The games share desc, so the flag is changed after the first game is done
    // with.
    desc.sub_game = true;
    CFindObject subGame;
    subGame.SetDescription(&desc);
    EXPECT_TRUE(subGame.RestoreFromSave(record, true)) << "a sub_game reads the main text";
    g_WorldObjectRegistry.ReleaseGameObjects(&subGame);
    desc.sub_game = false;
    CFindObject plain;
    plain.SetDescription(&desc);
    EXPECT_FALSE(plain.RestoreFromSave(record, true));
    g_WorldObjectRegistry.ReleaseGameObjects(&plain);
    g_WorldObjectRegistry.ClearDescriptions();
}
} // namespace

namespace
{
// Scene files of other games read without creating objects: their fields, the cache that parses a
// file once, the top scene of word games, and files that give nothing.
TEST(GameSceneFilesTest, SceneFilesAreReadOnceAndBadFilesGiveNothing)
{
    ScratchFolder folder;
    ScopedWorkingFolder inFolder(folder.Path());
    // The cache is shared by the whole program and would otherwise carry entries from one test to
    // another, so it is emptied here and again at the end.
    ClearGameSceneCache();
    // No description of a gate is registered in this test. Reading the scene works all the same,
    // since it fills in field data and creates no object.
    const std::string scene = "<Scene><fields size=\"1\"><field><index>0</index><objects size=\"1\">"
                              "<object><name>gate</name><current_state>1</current_state></object>"
                              "</objects></field></fields></Scene>";
    folder.Write("a.xml", scene);
    folder.Write("top.xml", scene);
    folder.Write("words.xml", "<TWordsDesc/>");
    folder.Write("other.xml", "<Level/>");
    folder.Write("broken.xml", "<Scene><fields");

    TGame game;
    game.path = "a.xml";
    std::vector<TWorldField> fields;
    ASSERT_TRUE(LoadGameScene(&game, &fields));
    ASSERT_EQ(fields.size(), 1u);
    ASSERT_EQ(fields[0].objects.size(), 1u);
    EXPECT_EQ(fields[0].objects[0].current_state, 1);
    // Changed on disk, the file is still described as first read.
    folder.Write("a.xml", "<Scene/>");
    // Emptied so that the count below comes from the second load. Read anew, the file would now
    // have no fields at all.
    fields.clear();
    ASSERT_TRUE(LoadGameScene(&game, &fields));
    EXPECT_EQ(fields.size(), 1u);

    game.path = "words.xml";
    game.path_top = "top.xml";
    fields.clear();
    EXPECT_TRUE(LoadGameScene(&game, &fields)) << "a word game is described by its top scene";
    EXPECT_EQ(fields.size(), 1u);

    for (const char* path : {"other.xml", "broken.xml", "missing.xml", ""})
    {
        SCOPED_TRACE(path);
        game.path = path;
        // Without this the top scene from the step before could still describe the game and hide
        // the bad path.
        game.path_top.clear();
        // Two empty fields serve as a marker: a failed load must leave the caller's list as it
        // was, neither cleared nor partly filled.
        std::vector<TWorldField> untouched(2);
        EXPECT_FALSE(LoadGameScene(&game, &untouched));
        EXPECT_EQ(untouched.size(), 2u);
    }
    EXPECT_FALSE(LoadGameScene(nullptr, &fields));
    ClearGameSceneCache();
}
} // namespace

namespace
{
// Each find of a streak scores click_score more than the one before; a bonus object (its
// hide_object_mutex -1) scores its bonus_score; completion is reported once.
TEST_F(FindObjectSceneTest, FindsOfAStreakScoreMoreAndCompletionIsReportedOnce)
{
    // With a click score of 10 and a streak that starts at 1, the three coins bring 10, 20 and 30,
    // together 60.
    game->m_ClickScore = 10;
    game->m_Streak = 1;
    // Four names to find, so the game is complete at the fourth find, the gem, and not after the
    // three coins.
    game->m_FindNames = {"c1", "c2", "c3", "gem"};
    int expected = 0;
    for (const char* name : {"c1", "c2", "c3"})
    {
        SCOPED_TRACE(name);
        BoxObject* coin = Place(MakeDesc(name, "coin", 1));
        // Read before the find is reported, because the call itself raises the streak for the next
        // one.
        expected += game->m_Streak * 10;
        EXPECT_TRUE(game->OnObjectFound(coin, true, nullptr, false));
        EXPECT_EQ(game->m_Score, expected);
    }
    EXPECT_EQ(expected, 60);
    // Finds are counted by type: c1, c2 and c3 are three names of the one type "coin".
    EXPECT_EQ(game->m_FoundCounts["coin"], 3);
    BoxObject* gem = Place(MakeDesc("gem", "gem", 1));
    gem->hideObjectMutex = -1;
    gem->bonusScore = 500;
    gem->GetDesc()->decor = false;
    EXPECT_TRUE(game->OnObjectFound(gem, false, nullptr, false));
    // The bonus is added as it stands, 60 + 500, without being multiplied by the streak.
    EXPECT_EQ(game->m_Score, 560);
    EXPECT_EQ(game->m_FoundCount, 4);
    EXPECT_TRUE(game->IsWon());
    EXPECT_FALSE(game->OnObjectFound(nullptr, true, nullptr, false));

    // A Location container is never won while saving is on.
    desc.Location = true;
    EXPECT_FALSE(game->IsWon());
    // This switch is global and TearDown does not touch it, so it is set back right after the
    // check.
    g_SavingDisabled = true;
    EXPECT_TRUE(game->IsWon());
    g_SavingDisabled = false;
    desc.Location = false;
}
} // namespace

namespace
{
// The palette's state actions: a brush and a paint are owned once each, the palette is switched
// on, and the palette and a paint leave the scene while a brush's object moves on.
TEST_F(FindObjectSceneTest, PaletteActionsRecordThePaletteInTheProfile)
{
    // One click on an object whose state 0 has the given mode and parameter; leaves tells whether
    // the object should be gone from the registry afterwards.
    struct Case
    {
        const char* mode;
        const char* param;
        bool leaves;
    };
    // The same brush comes twice on purpose: the profile must still list 1 a single time. Unlike
    // in the test of state consequences, the profile is not reset between cases, and the checks
    // after the loop read the sum of all four.
    const Case cases[] = {{"ToBrush", "1", false}, {"ToBrush", "1", false}, {"ToPaint", "2", true}, {"CreatePalette", "", true}};
    int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        THidingObjectDesc* d = MakeDesc("palette_" + std::to_string(index++), "thing", 2);
        d->states[0].mode = c.mode;
        d->states[0].mode_param = c.param;
        BoxObject* object = Place(d);
        game->ClickObject(object);
        // Gives the registry its update after the click, before the test asks whether the object
        // is still registered.
        g_WorldObjectRegistry.Update(0.0f);
        EXPECT_EQ(g_WorldObjectRegistry.IsRegistered(object), !c.leaves);
        // The object is read further just in the cases where it stays; one that has left the
        // registry may no longer exist.
        if (!c.leaves)
        {
            EXPECT_EQ(object->currentState, 1);
        }
    }
    // Brushes and paints go to separate lists, the brush's 1 to m_PaletteItems and the paint's 2
    // to m_PaletteItemsB.
    EXPECT_EQ(Save().m_PaletteItems, std::vector<int32_t>{1});
    EXPECT_EQ(Save().m_PaletteItemsB, std::vector<int32_t>{2});
    EXPECT_TRUE(Save().m_PaletteOn);
}
} // namespace

} // namespace find_object_scene_test
