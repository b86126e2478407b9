// World-object states: the name tables, the state each iteration reaches (natural next,
// "jump_to_state", an explicit index, past the end, earthquakes), what entering a state sets
// (position, layer, scaling, the automatic swap delay), the up-calls to the game flow, the
// rewards a left state hands to the current profile and the host, the collection-item scan,
// and the movie object's hold on its movie.
#include "scenes/CAnimWorldObject.h"
#include "scenes/CMovieWorldObject.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/IWorldObjectHost.h"
#include "scenes/WorldObjectNames.h"

#include "profiles/CProfileManager.h"

#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CMovieManager.h"
#include "media/CAnimationManager.h"

#include "data/TGameParams.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"

#include "shell/CEventDispatcher.h"
#include "engine/Engine.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace world_object_states_test {

namespace
{
// World object with the real state steps and stubbed surroundings: IterateState and
// EnterCurrentState are not overridden, as they are what these tests run.
class TestObject : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float, float) override { return false; }
    // Counted, not removed: the tests own their objects (the registry holds none of them).
    void OnRemove() override { ++removals; }
    // Only the scaling step, so that these tests do not depend on the rest of the frame.
    void Update(float dt) override
    {
        // Counted before the scaling step, since that step can end a state and lead to another
        // Update inside this one.
        ++updates;
        UpdateScaling(dt);
    }
    // As the concrete objects do: the description is kept before the base Init.
    bool Init(THidingObjectDesc* description) override
    {
        desc = description;
        return CWorldObject::Init(description);
    }
    int removals = 0;
    int updates = 0;
};

// Writes up-calls as text lines in calls, so one comparison checks which calls came, in what order
// and with what arguments. Queries such as HasFindList answer from fields set by the test and
// leave no line.
struct RecordingHost : IWorldObjectHost
{
    // The compiler checks the arguments against the format. The indices are 2 and 3 because the
    // hidden this pointer counts as the first.
    void Note(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        // Longer text is cut to 255 characters and the terminating zero.
        char text[256];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        calls.push_back(text);
    }
    void StartEarthquake(float strength) override { Note("quake %.1f", strength); }
    void StoreProgress() override { Note("store"); }
    void BeginNextLocation(bool now) override { Note("next location %d", now); }
    void SetBlackoutAlpha(int alpha) override { Note("blackout %d", alpha); }
    void AddGameTask(const std::string& task) override { Note("task+ %s", task.c_str()); }
    void DeleteGameTask(const std::string& task) override { Note("task- %s", task.c_str()); }
    void OpenExtraContent(const std::string& name, int count) override { Note("extra %s %d", name.c_str(), count); }
    void ReportResources(const std::string& text) override { Note("report %s", text.c_str()); }
    void PostResourceNotification(const std::string& name, int count) override
    {
        Note("resource %s %d", name.c_str(), count);
    }
    bool IsUniversalNotificationItem(const std::string& name) override { return name == "gem"; }
    void PostUniversalNotification(int kind, const std::string& name) override
    {
        Note("universal %d %s", kind, name.c_str());
    }
    void PostPetNotification(const std::string& name) override { Note("pet %s", name.c_str()); }
    bool DialogHoldsEntry(CBaseGui* dialog, const std::string& name) override
    {
        // Indexing an unknown dialog adds an empty set, so the answer is false without a special
        // case.
        return holdings[dialog->name].count(name) != 0;
    }
    void DialogShowEntry(CBaseGui* dialog, const std::string& name) override
    {
        Note("show %s %s", dialog->name.c_str(), name.c_str());
    }
    bool DialogPresentsFoundItems(CBaseGui*) override { return true; }
    int NotepadEntrySection(CBaseGui*, const std::string& name) override
    {
        // Section 0 stands for an entry the notepad does not have: "rune" is shown in section 3,
        // while "shell" gets 0 and goes on to the collections.
        return name == "note" ? 1 : name == "rune" ? 3 : 0;
    }
    void NotepadSelectEntry(CBaseGui*, int section, const std::string& name) override
    {
        Note("notepad %d %s", section, name.c_str());
    }
    // Two running games, told apart by address: the controller's and an open window's.
    IRunningGame* CurrentGame() override { return hall; }
    IRunningGame* MiniWindowGame() override { return window; }
    bool HasFindList(IRunningGame* game) override { return withList.count(game) != 0; }
    // Any pointer other than hall is logged as the window, so hall has to be set before a refresh
    // is expected.
    void RefreshFindList(IRunningGame* game) override { Note("refresh %s", game == hall ? "hall" : "window"); }
    IRunningGame* hall = nullptr;
    IRunningGame* window = nullptr;
    std::set<IRunningGame*> withList;
    std::vector<std::string> calls;
    // Entries by dialog name.
    std::map<std::string, std::set<std::string>> holdings;
};

// A jump of -1 means none, so the state goes on to its natural next one.
TStateHidingObjDesc State(const char* mode, int jump = -1)
{
    TStateHidingObjDesc state;
    state.mode = mode;
    state.jump_to_state = jump;
    return state;
}

// The returned description must outlive the objects built on it, as Init keeps a pointer and no
// copy; declare it before the object.
THidingObjectDesc Desc(std::vector<TStateHidingObjDesc> states)
{
    THidingObjectDesc desc;
    desc.name = "door";
    desc.type = "door_type";
    desc.states = std::move(states);
    return desc;
}

class WorldObjectStatesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A reference to the shared engine is taken here and given back in TearDown. The log is
        // led into the scratch folder, where a test can read it.
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        // Tests write to the global game parameters, so the whole struct is kept and put back in
        // TearDown.
        savedParams = g_GameParams;
        SetWorldObjectHost(&host);
    }
    void TearDown() override
    {
        // The host is detached before the profiles are cleared and the engine is dropped, so none
        // of that is recorded.
        SetWorldObjectHost(nullptr);
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
        g_GameParams = savedParams;
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        engine->System_DropReference();
    }
    // A profile is current when m_CurrentName equals its key, so both get one name. Without this
    // call there is no current profile and rewards are not handed out.
    CProfile& MakeProfile()
    {
        CProfile& profile = g_ProfileManager.m_Profiles[L"Ann"];
        profile.m_Name = L"Ann";
        g_ProfileManager.m_CurrentName = L"Ann";
        return profile;
    }
    std::string EngineLogText() const { return ScratchFolder::Read(folder.File("engine.log")); }

    Engine* engine = nullptr;
    ScratchFolder folder;
    RecordingHost host;
    TGameParams savedParams;
};
} // namespace

TEST(WorldObjectNamesTest, ModesAndEventKindsMatchWholeNamesExactly)
{
    // Matching is exact in case, length and spaces: "click", "Click " and the beginning "Scal" all
    // give -1.
    struct Case
    {
        const char* name;
        int mode;
    } modes[] = {
        {"ToInventory", 0}, {"Click", 1}, {"Earthquake", 23}, {"ExtraContentOpenCutscene", 32},
        {"ActionGUI", 34}, {"SetMainAlpha", 37}, {"RateGame", 39}, {"Scaling", 47},
        {"click", -1}, {"Click ", -1}, {"", -1}, {"Scal", -1},
    };
    for (const Case& c : modes)
        EXPECT_EQ(GetActionObjectMode(c.name), c.mode) << '"' << c.name << '"';
    // The unused numbers have empty names that no text reaches.
    EXPECT_STREQ(ActionTypeName(33), "");
    EXPECT_STREQ(ActionTypeName(38), "");
    EXPECT_STREQ(ActionTypeName(48), "");
    // Names and numbers must lead back to each other, which also shows that no two modes share a
    // name. Empty names are skipped, as an empty text gives -1.
    for (int mode = 0; mode < kActionTypeCount; ++mode) {
        if (*ActionTypeName(mode)) {
            EXPECT_EQ(GetActionObjectMode(ActionTypeName(mode)), mode);
        }
    }

    EXPECT_EQ(FindObjectEventKind("BEGIN_MOVIE"), 0);
    EXPECT_EQ(FindObjectEventKind("ITERATE_OBJECT"), 2);
    EXPECT_EQ(FindObjectEventKind("DRAG_OBJECT"), 13);
    EXPECT_EQ(FindObjectEventKind("drag_object"), -1);
    EXPECT_STREQ(ObjectEventName(12), "KILL_OBJECT");
    EXPECT_STREQ(ObjectEventName(14), "");
}

TEST(WorldObjectNamesTest, SplitTrimmedRemovesWhiteSpaceOnlyWhenAsked)
{
    std::vector<std::string> parts;
    // With the flag set, white space goes from inside the pieces as well, so " coin : 3 " becomes
    // "coin:3".
    SplitTrimmed(" coin : 3 |\tkey ", "|", parts, true);
    EXPECT_EQ(parts, (std::vector<std::string>{"coin:3", "key"}));
    parts.clear();
    SplitTrimmed(" a | b", "|", parts, false);
    EXPECT_EQ(parts, (std::vector<std::string>{" a ", " b"}));
    parts.clear();
    SplitTrimmed(nullptr, "|", parts, true);
    EXPECT_TRUE(parts.empty());
}

TEST_F(WorldObjectStatesTest, IterationReachesTheChosenState)
{
    // start is the state before the call and next its argument, where -1 leaves the choice to the
    // state. With two earthquakes in a row, one call goes from 0 through 1 and 2 to 3, with a
    // quake for each state passed.
    struct Case
    {
        const char* what;
        std::vector<TStateHidingObjDesc> states;
        int start;
        int next;
        int expected;
        int quakes;
    } cases[] = {
        {"natural next", {State("Click"), State("Click"), State("Click")}, 0, -1, 1, 0},
        {"jump back to the first", {State("Click"), State("Click", 0)}, 1, -1, 0, 0},
        {"explicit index ignores the jump", {State("Click", 0), State("Click")}, 0, 5, 5, 0},
        {"last state runs past the end", {State("Click"), State("Click")}, 1, -1, 2, 0},
        {"earthquake left at once", {State("Click"), State("Earthquake"), State("Click")}, 0, -1, 2, 1},
        {"two earthquakes in a row", {State("Click"), State("Earthquake"), State("Earthquake"), State("Click")}, 0, -1, 3, 2},
        {"an earthquake as the last state", {State("Click"), State("Earthquake")}, 0, -1, 2, 1},
    };
    for (Case& c : cases) {
        host.calls.clear();
        THidingObjectDesc desc = Desc(c.states);
        // Set on all states alike; the rows of click states still expect no quake, so the value
        // does nothing there.
        for (TStateHidingObjDesc& state : desc.states)
            state.mode_param = "2.5";
        TestObject object;
        ASSERT_TRUE(object.Init(&desc)) << c.what;
        // Written directly, with no state entered, so that what the host records comes from the
        // IterateState call.
        object.currentState = c.start;
        object.IterateState(c.next);
        // The index may run past the end and is not cut back: with two states, 2 and even 5 are
        // valid results.
        EXPECT_EQ(object.currentState, c.expected) << c.what;
        EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "quake 2.5"), c.quakes) << c.what;
        EXPECT_TRUE(object.firstSpriteShown) << c.what;
        EXPECT_EQ(g_LastIteratedObjectType, "door_type") << c.what;
    }
}

TEST_F(WorldObjectStatesTest, IteratingPastTheEndLogsTheMissingStateAndStillAdvances)
{
    // With two states, index 2 is the first one past the end. Reaching it from the last state is
    // silent; the message comes when the object is moved on from there, 2 to 3.
    THidingObjectDesc desc = Desc({State("Click"), State("Click")});
    TestObject object;
    ASSERT_TRUE(object.Init(&desc));
    object.currentState = 1;
    object.IterateState(-1);
    EXPECT_EQ(object.currentState, 2);
    EXPECT_EQ(EngineLogText().find("don't has next state"), std::string::npos);
    object.IterateState(-1);
    EXPECT_EQ(object.currentState, 3);
    EXPECT_NE(EngineLogText().find("Object 'door' don't has next state. 2->3"), std::string::npos);
    // The last state still answers for the object.
    ASSERT_NE(object.GetCurrentStateDesc(), nullptr);
    EXPECT_EQ(object.GetCurrentStateDesc(), &desc.states[1]);
}

TEST_F(WorldObjectStatesTest, EnteringAStateAppliesItsPositionLayerAndScaling)
{
    THidingObjectDesc desc = Desc({State("Click"), State("Scaling"), State("Scaling"), State("Click")});
    // The value 999999 leaves the position alone only if both coordinates carry it. Here y does
    // not, so the pair is applied as it stands: x becomes 999999 and y becomes 10.
    desc.states[1].position = engVector(999999.0f, 10.0f);
    desc.states[1].layer = 7;
    // In a scaling state mode_param is the target and mode_param2 the speed; an empty speed counts
    // as 1.
    desc.states[1].mode_param = "2.0";
    desc.states[2].mode_param = "0.5";
    desc.states[2].mode_param2 = "3";
    desc.states[3].position = engVector(999999.0f, 999999.0f);
    TestObject object;
    ASSERT_TRUE(object.Init(&desc));
    object.SetPos(40.0f, 50.0f);

    object.IterateState(-1);
    EXPECT_EQ(object.position.x, 999999.0f);
    EXPECT_EQ(object.position.y, 10.0f);
    EXPECT_EQ(object.layer, 7);
    EXPECT_EQ(object.baseLayer, 7);
    EXPECT_FLOAT_EQ(object.scaleTarget, 2.0f);
    EXPECT_FLOAT_EQ(object.scaleSpeed, 1.0f); // empty "mode_param2"

    object.IterateState(-1);
    EXPECT_FLOAT_EQ(object.scaleTarget, 0.5f);
    EXPECT_FLOAT_EQ(object.scaleSpeed, 3.0f);
    EXPECT_EQ(object.layer, 7); // a zero layer leaves it

    object.IterateState(-1);
    EXPECT_EQ(object.position.y, 10.0f); // (999999, 999999) leaves the position

    // Entering at a restored index sets the same.
    TestObject restored;
    ASSERT_TRUE(restored.Init(&desc));
    // The index is written first and the state entered after it. previousState stays -1 because no
    // state was left.
    restored.currentState = 2;
    EXPECT_TRUE(restored.EnterCurrentState());
    EXPECT_EQ(restored.previousState, -1);
    EXPECT_FLOAT_EQ(restored.scaleSpeed, 3.0f);
}

TEST_F(WorldObjectStatesTest, ScalingStateThatJumpsToItselfEndsTheFrame)
{
    // Arrives at once (the target is the scale it has) and jumps back to itself.
    THidingObjectDesc desc = Desc({State("Scaling", 0)});
    desc.states[0].mode_param = "1";
    TestObject object;
    ASSERT_TRUE(object.Init(&desc));
    ASSERT_TRUE(object.EnterCurrentState());
    // The scale is already at its target, so the object moves to state 0 again and runs Update
    // once more. There it has to stop: arriving again and again in one frame would go on without
    // end.
    object.Update(0.02f);
    EXPECT_EQ(object.currentState, 0);
    EXPECT_EQ(object.updates, 2); // the frame's update and the one after the arrival
}

TEST_F(WorldObjectStatesTest, AutomaticSwapDelayComesFromTheShownSpritesRange)
{
    THidingObjectDesc desc = Desc({State("SwapSpriteStatesAuto"), State("SwapSpriteStatesAuto")});
    // mode_param3 is the range for the first sprite and mode_param2 the one for the second. Equal
    // ends leave one possible delay, so the result does not depend on chance.
    desc.states[0].mode_param3 = " 2 | 2 ";
    desc.states[0].mode_param2 = "5|5";
    desc.states[1].mode_param3 = "3";
    TestObject object;
    ASSERT_TRUE(object.Init(&desc));
    ASSERT_TRUE(object.EnterCurrentState());
    EXPECT_FLOAT_EQ(object.autoSwapTimer, 2.0f);
    object.firstSpriteShown = false;
    object.PickAutoSwapDelay();
    EXPECT_FLOAT_EQ(object.autoSwapTimer, 5.0f);
    // Iterating shows the first sprite again, so mode_param3 of the next state applies. Its "3"
    // has no second part and makes no range, hence the 5 remains.
    object.IterateState(-1); // one part only: the timer stays
    EXPECT_FLOAT_EQ(object.autoSwapTimer, 5.0f);
}

TEST_F(WorldObjectStatesTest, LeavingAndEnteringStatesCallsTheGameFlow)
{
    THidingObjectDesc desc = Desc({State("Click"), State("Click"), State("NextLocationStart")});
    // The fields of state 0 take effect when it is left, those of state 1 when it is entered.
    // Together they make up the four lines expected from the first call.
    desc.states[0].mode_param3 = "find_panel";
    desc.states[0].save_game = true;
    desc.states[0].set_game_blackout = 100;
    desc.states[1].delete_game_task = "open door";
    desc.states[1].add_game_task = "find key";
    desc.states[2].auto_play = true;
    TestObject object;
    ASSERT_TRUE(object.Init(&desc));

    std::vector<std::string> busArguments;
    // The callback captures nothing; the vector comes in as the listener pointer. A null argument
    // is turned into an empty text, since a string cannot be built from null.
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, 27, EVENT_ANY_SOURCE, &busArguments,
                                [](uintptr_t, void* listener) {
                                    const char* name = g_EventDispatcher.GetArgument(0);
                                    static_cast<std::vector<std::string>*>(listener)->push_back(name ? name : "");
                                },
                                false);
    object.IterateState(-1);
    EXPECT_EQ(object.removals, 1); // a "Click" state with "mode_param3" is released with delay
    // The save comes last although save_game belongs to the state being left, so the stored
    // progress already holds the changed tasks.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"blackout 100", "task- open door", "task+ find key", "store"}));

    host.calls.clear();
    // State 1 has no mode_param3, so leaving it releases nothing and removals stays at 1. State 2
    // has auto_play set and starts the next location on entering.
    object.IterateState(-1);
    EXPECT_EQ(object.removals, 1);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"next location 1"}));
    EXPECT_EQ(busArguments, (std::vector<std::string>{"door", "door"}));
    // The dispatcher is a global and holds the address of a local vector, so the listener has to
    // go before the test ends.
    g_EventDispatcher.RemoveListener(&busArguments);

    // Without a description only the indices move.
    TestObject bare;
    bare.currentState = 3;
    bare.IterateState(-1);
    EXPECT_EQ(bare.currentState, 4);
    EXPECT_EQ(bare.previousState, 3);
}

TEST_F(WorldObjectStatesTest, ObjectWaitingForAnIterationIsAdvancedByIt)
{
    THidingObjectDesc doorDesc = Desc({State("Click"), State("Click")});
    THidingObjectDesc lampDesc = Desc({State("Click"), State("Click")});
    lampDesc.name = "lamp";
    lampDesc.states[0].event = "ITERATE_OBJECT";
    // Names the object and the state it reaches: the lamp waits for the door to arrive at 1.
    lampDesc.states[0].event_parameters = "door|1";
    TestObject door, lamp;
    ASSERT_TRUE(door.Init(&doorDesc));
    ASSERT_TRUE(lamp.Init(&lampDesc));
    // The lamp enters its state before the door moves, so that it is already waiting when the
    // event goes out.
    ASSERT_TRUE(lamp.EnterCurrentState());
    door.IterateState(-1);
    EXPECT_EQ(door.currentState, 1);
    EXPECT_EQ(lamp.currentState, 1);
}

TEST_F(WorldObjectStatesTest, LeftStateHandsItsRewardsToTheProfile)
{
    g_GameParams.old_resource_obtain = true;
    g_GameParams.resource_count.clear();
    // coin and key are declared as resources; gem is left out and is known to the host alone.
    for (const char* name : {"coin", "key"}) {
        CBuyResource resource;
        resource.name = name;
        g_GameParams.resource_count.push_back(resource);
    }
    THidingObjectDesc desc = Desc({State("Click"), State("Click"), State("Click")});
    // Read as coin 3, key 1 and gem 2: a piece without a number counts one, and the empty piece
    // between the bars is skipped.
    desc.states[0].add_resource = " coin : 3 | key || gem:2 ";
    desc.states[0].extra_content_open = "wallpaper:2|concept";
    desc.states[0].set_player1_scene = 4;
    desc.states[1].add_resource = "coin";

    // Without a profile nothing is handed out.
    {
        TestObject object;
        ASSERT_TRUE(object.Init(&desc));
        // The state still advances; what is left out is the handing over. A fresh object is built
        // below, as this one has already left state 0.
        object.IterateState(-1);
        EXPECT_EQ(object.currentState, 1);
        EXPECT_TRUE(host.calls.empty());
    }

    CProfile& profile = MakeProfile();
    TestObject object;
    ASSERT_TRUE(object.Init(&desc));
    object.IterateState(-1);
    // The report carries the raw text with its spaces, the other lines the parsed names and
    // numbers. gem gives a universal line in place of a resource line, yet its 2 is stored in the
    // profile like the others.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"report  coin : 3 | key || gem:2 ", "resource coin 3", "resource key 1",
                                                     "universal 9 gem", "extra wallpaper 2", "extra concept 1"}));
    EXPECT_EQ(profile.m_SaveLocation.GetResourceCount("coin"), 3);
    EXPECT_EQ(profile.m_SaveLocation.GetResourceCount("key"), 1);
    EXPECT_EQ(profile.m_SaveLocation.GetResourceCount("gem"), 2);
    // The scene of the first player goes to value 0; value 1 keeps -1 because the state sets
    // nothing for it.
    EXPECT_EQ(profile.m_SaveLocation.m_PlayerValue0, 4);
    EXPECT_EQ(profile.m_SaveLocation.m_PlayerValue1, -1);

    object.IterateState(-1);
    EXPECT_EQ(profile.m_SaveLocation.GetResourceCount("coin"), 4);
    // Counts stop at the largest int32.
    desc.states[2].add_resource = "coin:2147483647|coin:2147483647";
    // The description was changed after Init and still takes effect, because the object points to
    // it. The count stands at 4, so the first of the two additions already passes the limit.
    object.IterateState(-1);
    EXPECT_EQ(profile.m_SaveLocation.GetResourceCount("coin"), 2147483647);

    const std::string& log = profile.m_SaveLocation.m_PendingActionLog;
    EXPECT_NE(log.find("CWorldObject::IterateState object=door"), std::string::npos);
    EXPECT_NE(log.find("CWorldObject::SetCurrentState object=door, state=2"), std::string::npos);
}

TEST_F(WorldObjectStatesTest, CollectionItemsAreFoundFromTheGivenStateOn)
{
    THidingObjectDesc desc = Desc({State("Click"), State("ExtraContentOpenObjectsElement"), State("Click"), State("Click"),
                                   State("Click")});
    // A key is no collection item, so index 0 gives true by what comes later: the coin in state 2
    // or the wallpaper in state 3.
    desc.states[0].add_resource = "key";
    desc.states[2].add_resource = " key | coin : 2 ";
    desc.states[3].extra_content_open = "wallpaper";
    struct Case
    {
        unsigned from;
        bool gives;
    } cases[] = {{0, true}, {1, true}, {2, true}, {3, true}, {4, false}, {9, false}};
    // From 3 the wallpaper is enough; from 4 nothing is left. 9 lies past the five states and
    // gives false like an empty rest.
    for (const Case& c : cases)
        EXPECT_EQ(StatesGiveCollectionItems(&desc, c.from), c.gives) << c.from;
    THidingObjectDesc keysOnly = Desc({State("Click")});
    // The number changes nothing: five keys are still no collection item.
    keysOnly.states[0].add_resource = "key:5";
    EXPECT_FALSE(StatesGiveCollectionItems(&keysOnly, 0));
    EXPECT_FALSE(StatesGiveCollectionItems(nullptr, 0));
}

TEST_F(WorldObjectStatesTest, MovieObjectHandsItsMovieBackToTheManager)
{
    const std::string scene = folder.Write("clip.xml", "<Scene><life_time>5</life_time><Layers><Layer/></Layers></Scene>");
    const std::string declared = folder.Write(
        "Declared.xml", "<Movies><Movies_array><Movie><Name>clip</Name><Dir>" + scene + "</Dir></Movie></Movies_array></Movies>");
    ASSERT_TRUE(g_MovieManager.LoadDeclarationsFrom(declared.c_str()));

    CMovieWorldObject missing;
    // An unknown name and a null one are both refused, so this object is later destroyed without
    // having a movie to hand back.
    EXPECT_FALSE(missing.InitFromName("no_such_movie"));
    EXPECT_FALSE(missing.InitFromName(nullptr));

    // Another holder keeps the shared movie alive after the object lets it go.
    CLayeredMovie* held = g_MovieManager.CreateMovie("clip");
    ASSERT_NE(held, nullptr);
    {
        CMovieWorldObject object;
        object.SetLoop(true);
        ASSERT_TRUE(object.InitFromName("clip"));
        // The object gets the movie already held, not a second one.
        EXPECT_EQ(object.GetMovie(), held);
        EXPECT_EQ(object.GetName(), ""); // no name of its own
        std::string name;
        object.GetMovieName(&name);
        EXPECT_EQ(name, "clip");
        object.Update(0.1f);
        // Finishing lets the movie go ahead of the destructor, which must then not release it
        // again, or the movie that held still points to would be lost.
        object.FinishPendingActions();
        EXPECT_EQ(object.GetMovie(), nullptr);
    }
    EXPECT_EQ(g_MovieManager.FindMovie("clip"), held);
    // The last holder gives the movie back and the count falls to 0; a release missed by the
    // object would leave it live.
    g_MovieManager.ReleaseMovie(held);
    EXPECT_EQ(g_MovieManager.LiveCount(), 0u);

    // An object destroyed without finishing still gives its movie back.
    {
        CMovieWorldObject object;
        ASSERT_TRUE(object.InitFromName("clip"));
        EXPECT_EQ(g_MovieManager.LiveCount(), 1u);
    }
    EXPECT_EQ(g_MovieManager.LiveCount(), 0u);
    g_MovieManager.DestroyAll();
}

TEST_F(WorldObjectStatesTest, AnimatedObjectSharesInstancesByNameAndNeedsADrawnBind)
{
    // Three files build on each other: the list names the description, the description names the
    // script, and the script defines door_closed with two frames.
    const std::string script = folder.Write("door.res", "Texture \"tex\" { filename = \"Data/Textures/sparkle.png\" }\n"
                                                        "Animation \"door_closed\" {\n    texture = \"tex\"\n"
                                                        "    rect = 0, 0, 8, 8\n    frames = 2\n    fps = 10\n}\n");
    const std::string description = folder.Write(
        "door.xml", "<Animation><Resource path=\"" + script + "\"><part><name>door_closed</name></part></Resource></Animation>");
    const std::string list = folder.Write(
        "Animations.xml", "<Animations><Animation><name>door</name><path>" + description + "</path></Animation></Animations>");
    ASSERT_TRUE(g_AnimationManager.LoadDeclarationsFrom(list.c_str()));
    auto bind = [](const char* name, std::vector<std::string> states, std::vector<std::string> second = {}) {
        TWorldAnimBind b;
        b.name = name;
        b.states = std::move(states);
        b.states_second = std::move(second);
        return b;
    };

    THidingObjectDesc walking = Desc({State("Click")});
    // A "walk" bind alone is not enough to draw the object, so Init fails although "door" is
    // declared.
    walking.animation_descs = {bind("walk", {"door"})};
    {
        CAnimWorldObject object;
        EXPECT_FALSE(object.Init(&walking));
        EXPECT_FALSE(object.Init(nullptr));
    }
    // The failed Init must leave nothing in use; an instance it had kept would still count here.
    EXPECT_EQ(g_AnimationManager.FindDeclaration("door")->useCount, 0);

    THidingObjectDesc shared = Desc({State("Click")});
    // "door" is named three times and "ghost" is declared nowhere. Init succeeds all the same, and
    // the slot of "ghost" keeps its place in the list with -1.
    shared.animation_descs = {bind("idle", {"door", "ghost"}), bind("over", {"door"}, {"door"})};
    {
        CAnimWorldObject object;
        ASSERT_TRUE(object.Init(&shared));
        const int id = object.m_AnimSets["idle"].first[0];
        EXPECT_NE(id, -1);
        EXPECT_EQ(object.m_AnimSets["idle"].first[1], -1); // undeclared
        EXPECT_EQ(object.m_AnimSets["over"].first[0], id);
        EXPECT_EQ(object.m_AnimSets["over"].second[0], id);
        EXPECT_EQ(object.m_CurrentAnim, id);
        EXPECT_EQ(object.m_CurrentAnim2, id);
        // Three slots hold the same id, but the declaration counts one use: the object takes one
        // instance for a name and shares it between its binds.
        EXPECT_EQ(g_AnimationManager.FindDeclaration("door")->useCount, 1);

        // A short start delay ends on the first update, a long one runs on.
        object.SetStartDelay(0.5f);
        // An Update of 0 seconds already ends the wait of 0.5, so the length of the delay decides
        // here and not the time passed.
        object.Update(0.0f);
        EXPECT_EQ(object.m_AnimPhase, 1);
        EXPECT_EQ(object.GetStartDelay(), 0.0f);

        // The id sits in three slots, so the release has to destroy the instance once and not once
        // for each slot.
        object.ReleaseAnimations();
        EXPECT_TRUE(object.m_AnimSets.empty());
        EXPECT_EQ(g_AnimationManager.GetInstance(id), nullptr);
        EXPECT_EQ(g_AnimationManager.FindDeclaration("door")->useCount, 0); // destroyed once
    }
    {
        CAnimWorldObject object;
        ASSERT_TRUE(object.Init(&shared));
        object.SetStartDelay(3.0f);
        // A delay of 3 survives the same Update of 0 seconds: the phase is still 0 and the delay
        // is ticking.
        object.Update(0.0f);
        EXPECT_EQ(object.m_AnimPhase, 0);
        EXPECT_TRUE(object.m_DelayTicking);
    }
    g_AnimationManager.UnloadAll();
}

TEST_F(WorldObjectStatesTest, ObtainedItemGoesToTheFirstDialogThatTakesIt)
{
    // Without a current profile the item would not be handed out at all.
    MakeProfile();
    // The rows show who comes first. "cat" goes to the pets although the dossier holds it too,
    // "letter" to the dossier before the notepad, and "gear" to the mechanism dialog before
    // CollectionInfo_dialog, which in turn comes before CollectionInfo_dialog2.
    struct Case
    {
        std::vector<const char*> dialogs; // on GUI layer 2, each holding every item but "map"
        const char* item;
        std::vector<std::string> calls;
    } cases[] = {
        {{"PetsDialog", "DossierDialog"}, "cat", {"pet cat"}},
        {{"DossierDialog", "notepad_dialog"}, "letter", {"show DossierDialog letter"}},
        // A dossier without the entry passes the item to the collections, never to the notepad.
        {{"DossierDialog", "notepad_dialog", "CollectionDialog", "MechanismDialog"}, "map", {}},
        {{"notepad_dialog", "CollectionDialog"}, "rune", {"notepad 3 rune"}},
        {{"notepad_dialog", "CollectionDialog"}, "shell", {"show CollectionDialog shell"}},
        {{"MechanismDialog", "CollectionInfo_dialog"}, "gear", {"show MechanismDialog gear"}},
        {{"CollectionInfo_dialog2"}, "gear", {"universal 7 gear"}},
        {{"CollectionInfo_dialog", "CollectionInfo_dialog2"}, "gear", {"universal 6 gear"}},
        {{}, "gear", {}},
    };
    CInterface* layer = g_GuiManager.screens[2];
    for (const Case& c : cases) {
        host.holdings.clear();
        for (const char* name : c.dialogs) {
            // A plain control is enough, since its name tells the code under test what the dialog
            // is for. It is both registered with the manager and put on the layer.
            CBaseGui* dialog = new CBaseGui();
            dialog->name = name;
            g_GuiManager.RegisterControl(dialog);
            layer->controls.push_back(dialog);
            host.holdings[name] = {"cat", "letter", "rune", "shell", "gear"};
        }
        THidingObjectDesc desc = Desc({State("Click"), State("Click")});
        desc.states[0].add_resource = c.item;
        TestObject object;
        ASSERT_TRUE(object.Init(&desc));
        host.calls.clear();
        object.IterateState(-1);
        // The report comes before any dialog is tried, so it leads the list even in rows where
        // nobody takes the item.
        std::vector<std::string> expected = {std::string("report ") + c.item};
        expected.insert(expected.end(), c.calls.begin(), c.calls.end());
        EXPECT_EQ(host.calls, expected) << c.item;
        // Empties the layer, so that the next row finds its own dialogs and none of these.
        layer->Release(true);
    }
}

// An object reaching its last state refreshes the list of the game whose list the box shows: an
// open window's, when it has one (the lamps' key stayed takeable), else the controller's game.
TEST_F(WorldObjectStatesTest, TheLastStateRefreshesTheListTheBoxShows)
{
    int hallToken = 0;
    int windowToken = 0;
    IRunningGame* hall = reinterpret_cast<IRunningGame*>(&hallToken);
    IRunningGame* window = reinterpret_cast<IRunningGame*>(&windowToken);
    struct Case
    {
        const char* label;
        bool windowOpen;
        bool windowHasList;
        bool hallHasList;
        std::vector<std::string> calls;
    };
    // An open window without a list must not hide the one of the hall: the second row expects the
    // hall's list to be refreshed.
    const Case cases[] = {
        {"a window with a list", true, true, true, {"refresh window"}},
        {"a window without one", true, false, true, {"refresh hall"}},
        {"no window", false, false, true, {"refresh hall"}},
        {"no list anywhere", true, false, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        host.hall = hall;
        host.window = c.windowOpen ? window : nullptr;
        host.withList.clear();
        if (c.windowHasList)
            host.withList.insert(window);
        if (c.hallHasList)
            host.withList.insert(hall);
        // Two states without a mode: one step from 0 reaches the last state, and no mode adds a
        // line of its own.
        THidingObjectDesc desc = Desc({State(""), State("")});
        TestObject lamp;
        ASSERT_TRUE(lamp.Init(&desc));
        host.calls.clear();
        lamp.IterateState(-1);
        EXPECT_EQ(host.calls, c.calls);
    }
    // Both tokens are locals of this test while the host lives on into TearDown, so the games it
    // would name are taken back.
    host.hall = host.window = nullptr;
}

} // namespace world_object_states_test
