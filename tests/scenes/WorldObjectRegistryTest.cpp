// The world-object registry on small objects of the test's own: fields and their lookups, the
// layer drawing order and what it skips, the hit test, the per-frame walk while objects remove
// or destroy themselves and each other, the kill and delete-later queues, object events and the
// listeners destroyed objects leave behind; and on files written in a scratch working folder:
// the description catalogue (first registration wins, entries without type parsed at once, a
// location's catalogue kept when it is opened again), item uses, global objects and CreateObject.
#include "scenes/CWorldObject.h"
#include "scenes/CSceneWorldLink.h"
#include "scenes/CSpriteWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/IWorldObjectHost.h"
#include "scenes/LoadingProgress.h"
#include "scenes/WorldObjectNames.h"

#include "data/ISceneWorld.h"
#include "data/SpecificDialog.h"
#include "data/THidingObjectDesc.h"
#include "engine/Engine_Impl.h"
#include "platform/NullGfxDevice.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace world_object_registry_test {

namespace
{
// Trace shared by the objects and the host of these tests. Checks compare sequences, so order
// matters. SetUp empties it, since destructors run by TearDown still write here.
std::vector<std::string> g_Log;

// A square object of `size` at its position; it logs its updates, drawings, state steps and
// destruction, and runs an optional step from its Update.
class TestObject : public CWorldObject
{
public:
    // Stores the description directly and skips Init, so no state is entered; lookups by name and
    // type use the description set here.
    TestObject(THidingObjectDesc* description, std::string tagText, float size = 10.0f)
        : tag(std::move(tagText)), side(size)
    {
        desc = description;
    }
    ~TestObject() override { g_Log.push_back("destroy " + tag); }

    // The cast cuts the fraction off, so an alpha of 127.5 is logged as 127.
    void Render() override { g_Log.push_back("render " + tag + " " + std::to_string(static_cast<int>(alpha))); }
    // The right and lower edges are outside: with side 10 at 0, a point at 9.9 hits and one at 10
    // does not. Fields differ, as their edges count as inside.
    bool HitTest(float x, float y) override
    {
        return x >= position.x && x < position.x + side && y >= position.y && y < position.y + side;
    }
    void Update(float) override
    {
        g_Log.push_back("update " + tag);
        // Runs after the log line, so whatever the step destroys is logged behind this update. The
        // step must not destroy its own object, as the function being run is a member of it.
        if (onUpdate)
            onUpdate(this);
    }
    // Replaces the real state step: the index is ignored and the state goes up by one, so a
    // listener's advance shows without any state descriptions.
    void IterateState(int) override
    {
        g_Log.push_back("iterate " + tag);
        ++currentState;
        if (onIterate)
            onIterate(this);
    }

    std::string tag;
    float side;
    std::function<void(TestObject*)> onUpdate;
    std::function<void(TestObject*)> onIterate;
};

// Makes a distinct game identity out of an int's address. No game is behind the pointer, so it may
// be compared and handed on but not called through.
IRunningGame* FakeGame(int& tag)
{
    return reinterpret_cast<IRunningGame*>(&tag);
}

TRECT Rect(int left, int top, int right, int bottom)
{
    TRECT rect;
    rect.left = left;
    rect.top = top;
    rect.right = right;
    rect.bottom = bottom;
    return rect;
}

struct ActingHost : IWorldObjectHost
{
    IRunningGame* CurrentGame() override { return current; }
    void ActionForObjects(IRunningGame*, CWorldObject* object) override
    {
        // The cast holds because the tests using this host put nothing but TestObject into the
        // registry.
        g_Log.push_back("action " + static_cast<TestObject*>(object)->tag);
        if (onAction)
            onAction(object);
    }
    bool IsSubGameClickObject(CWorldObject* object) override { return object == subGameObject; }

    IRunningGame* current = nullptr;
    CWorldObject* subGameObject = nullptr;
    std::function<void(CWorldObject*)> onAction;
};

class WorldObjectRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(g_EngineImpl, nullptr) << "another engine is alive";
        // The engine is the fixture's own member, put in place by hand instead of being acquired,
        // so the reference count is set by hand too.
        g_EngineImpl = &engine;
        g_EngineRefCount = 1;
        engine.System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        engine.Gfx_SetDevice(&device);
        g_Log.clear();
        // Types alternate: descs[3] is "obj3" of "type1" and descs[4] is "obj4" of "type0".
        for (int i = 0; i < 8; ++i)
        {
            descs[i].name = "obj" + std::to_string(i);
            descs[i].type = "type" + std::to_string(i % 2);
        }
    }

    void TearDown() override
    {
        // The host goes first: it is a local of the test body and already gone when this runs, so
        // destroying the objects below must not reach it.
        SetWorldObjectHost(nullptr);
        // The registry is a global and outlives the test. Its objects are destroyed while descs is
        // alive, because they point into it; the Update then works off what still waits in the
        // queues.
        reg().ReleaseAllFields();
        reg().Update(0.0f);
        reg().ReleaseObjectData();
        reg().m_EventListeners.clear();
        reg().m_GlobalObjects.clear();
        reg().m_GlobalObjectOfPart.clear();
        engine.System_SetText(ENGINE_LOG_FILE, nullptr);
        // Taken away last, so that the clean-up above still finds an engine.
        g_EngineImpl = nullptr;
        g_EngineRefCount = 0;
    }

    static CWorldObjectRegistry& reg() { return g_WorldObjectRegistry; }

    // Creates an object and hands it to the field, after which the registry destroys it. The
    // returned pointer dangles once the object is released or deleted.
    TestObject* Add(TObjectField* field, int descIndex, const std::string& tag, int layer = 0, float x = 0, float y = 0)
    {
        auto* object = new TestObject(&descs[descIndex], tag);
        object->layer = layer;
        object->SetPos(x, y);
        EXPECT_TRUE(reg().AddObjectToField(field, object));
        return object;
    }

    // Searching backwards from position 0 can match at the start of a line and nowhere else, so a
    // tag containing the prefix is not picked up.
    std::vector<std::string> Entries(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const std::string& line : g_Log)
        {
            if (line.rfind(prefix, 0) == 0)
                out.push_back(line);
        }
        return out;
    }

    // Members are destroyed in reverse order, so the engine goes before the device it was given
    // and the folder that holds its log.
    ScratchFolder folder;
    NullGfxDevice device;
    Engine_Impl engine;
    THidingObjectDesc descs[8];
    int gameA = 0, gameB = 0;
};

TEST_F(WorldObjectRegistryTest, FieldsAreNumberedAndFoundByPointGameAndObject)
{
    TObjectField* first = reg().AddField(Rect(0, 0, 100, 100), FakeGame(gameA));
    TObjectField* second = reg().AddField(Rect(50, 50, 200, 200), FakeGame(gameB));
    EXPECT_EQ(first->m_Id, 1);
    EXPECT_EQ(second->m_Id, 2);
    EXPECT_EQ(reg().GetNewestField(), second);

    // Edges are inside; the first field by number wins where they overlap, unless a game is named.
    EXPECT_EQ(reg().FindFieldAt(100, 0), first);
    // The point (75, 75) lies in both rectangles, 0 to 100 and 50 to 200. Without a game the lower
    // number wins; naming the second game skips the first field.
    EXPECT_EQ(reg().FindFieldAt(75, 75), first);
    EXPECT_EQ(reg().FindFieldAt(75, 75, FakeGame(gameB)), second);
    EXPECT_EQ(reg().FindFieldAt(200.5f, 60), nullptr);
    EXPECT_EQ(reg().GetGameField(FakeGame(gameB)), second);

    TestObject* a = Add(first, 0, "a");
    TestObject* b = Add(second, 1, "b");
    EXPECT_EQ(reg().FindFieldOfObject(b), second);
    EXPECT_TRUE(reg().IsInNewestField(b));
    EXPECT_FALSE(reg().IsInNewestField(a));
    EXPECT_FALSE(reg().AddObjectToField(second, a)) << "an object lies in one field only";
    EXPECT_FALSE(reg().IsObjectAlive(a)) << "alive only after an Update";
    reg().Update(0.0f);
    EXPECT_TRUE(reg().IsObjectAlive(a));

    EXPECT_FALSE(reg().ReassignFieldOwner(nullptr, FakeGame(gameA)));
    // The field changes hands and is not copied: its old game finds no field any more, while the
    // pointer held here shows the new owner.
    EXPECT_TRUE(reg().ReassignFieldOwner(FakeGame(gameB), FakeGame(gameA)));
    EXPECT_EQ(reg().GetGameField(FakeGame(gameB)), nullptr);
    EXPECT_EQ(second->m_OwnerGame, FakeGame(gameA));
}

TEST_F(WorldObjectRegistryTest, LookupsByNameTypeDescAndMutex)
{
    TObjectField* first = reg().AddField(Rect(0, 0, 100, 100), FakeGame(gameA));
    TObjectField* second = reg().AddField(Rect(0, 0, 100, 100), FakeGame(gameA));
    TestObject* a = Add(first, 0, "a");
    TestObject* b = Add(second, 1, "b");
    TestObject* c = Add(second, 1, "c");
    b->receiverMutex = 7;
    c->hideObjectMutex = -1;

    // b and c share descs[1], so both match; the one that entered first is returned.
    EXPECT_EQ(reg().FindObjectByName("obj1"), b);
    EXPECT_EQ(reg().FindObjectByName("obj1", FakeGame(gameB)), nullptr);
    // By type only the game's first field is searched.
    EXPECT_EQ(reg().FindObjectByType("type0", FakeGame(gameA)), a);
    // b and c are of "type1" but lie in the game's second field, which this lookup does not reach.
    EXPECT_EQ(reg().FindObjectByType("type1", FakeGame(gameA)), nullptr);
    EXPECT_EQ(reg().FindObjectByType("type0", nullptr), nullptr);
    EXPECT_EQ(reg().FindObjectByReceiverMutex(7), b);

    // The list starts with a in it to tell two outcomes apart: a refused empty name leaves a
    // there, a real search replaces it with b and c.
    std::vector<CWorldObject*> out{a};
    EXPECT_FALSE(reg().CollectObjectsByName("", out));
    EXPECT_EQ(out.size(), 1u) << "an empty name leaves the list";
    EXPECT_TRUE(reg().CollectObjectsByName("obj1", out));
    EXPECT_EQ(out, (std::vector<CWorldObject*>{b, c}));
    EXPECT_TRUE(reg().CollectObjectsByType("type1", out));
    EXPECT_EQ(out, (std::vector<CWorldObject*>{b, c}));
    EXPECT_TRUE(reg().CollectObjectsByDesc(&descs[0], out));
    EXPECT_EQ(out, (std::vector<CWorldObject*>{a}));
    reg().CollectFadingObjects(out);
    EXPECT_EQ(out, (std::vector<CWorldObject*>{c}));
}

TEST_F(WorldObjectRegistryTest, LayersDrawInOrderAndEachLayerInEnteringOrder)
{
    // Two fields of one game and one of another, filled out of layer order. In layer 1, a1late
    // comes before b1 although b1 was added earlier: fields go by number, and objects by entering
    // order inside their field.
    TObjectField* first = reg().AddField(Rect(0, 0, 100, 100), FakeGame(gameA));
    TObjectField* second = reg().AddField(Rect(0, 0, 100, 100), FakeGame(gameA));
    TObjectField* other = reg().AddField(Rect(0, 0, 100, 100), FakeGame(gameB));
    Add(first, 0, "a2", 2);
    Add(first, 0, "a1", 1);
    Add(second, 0, "b2", 2);
    Add(second, 0, "b1", 1);
    Add(first, 0, "a1late", 1);
    Add(other, 0, "other", 0);
    // This object and the next two must not be drawn: hideType, a receiver mutex and a positive
    // hide mutex each keep one out. The -1 on "secret" differs: it is drawn, and its 1.7 in
    // timeSecretLast gives an alpha of 127.5.
    TestObject* hiddenType = Add(first, 0, "hiddenType", 0);
    hiddenType->hideType = 1;
    Add(first, 0, "receiver", 0)->receiverMutex = 3;
    Add(first, 0, "hiding", 0)->hideObjectMutex = 2;
    TestObject* secret = Add(first, 0, "secret", 3);
    secret->hideObjectMutex = -1;
    secret->timeSecretLast = 1.7f;
    Add(first, 0, "removing", 9)->removePhase = 1;

    const std::vector<std::string> expected = {"render a1 255", "render a1late 255", "render b1 255", "render a2 255",
                                               "render b2 255", "render secret 127", "render removing 255"};
    // The second pass must give the same list, so drawing may leave nothing behind that changes
    // the next frame's order or selection.
    for (int pass = 0; pass < 2; ++pass)
    {
        g_Log.clear();
        reg().RenderGameObjects(FakeGame(gameA), nullptr);
        EXPECT_EQ(Entries("render"), expected) << "pass " << pass;
    }
    EXPECT_NEAR(secret->alpha, 127.5f, 0.01f);

    // With the switch on, hiddenType on layer 0 is drawn and comes first. The log line shows its
    // alpha lowered to the cap of 100, and after the call the field reads 255 again.
    reg().m_ShowHideType1 = true;
    const int cap = 100;
    g_Log.clear();
    reg().RenderGameObjects(FakeGame(gameA), &cap);
    EXPECT_EQ(Entries("render")[0], "render hiddenType 100");
    EXPECT_EQ(hiddenType->alpha, 255.0f) << "the cap holds for the drawing only";
}

TEST_F(WorldObjectRegistryTest, HitTestTakesTheTopmostDrawnObject)
{
    ActingHost host;
    SetWorldObjectHost(&host);
    TObjectField* field = reg().AddField(Rect(0, 0, 100, 100), FakeGame(gameA));
    TestObject* low = Add(field, 0, "low", 5, 0, 0);
    TestObject* earlier = Add(field, 0, "earlier", 1, 0, 0);
    TestObject* later = Add(field, 0, "later", 1, 0, 0);
    TestObject* anim = Add(field, 0, "anim", 9, 0, 0);
    // On the highest layer and under the point, yet no expected answer names it: an object of kind
    // 1 takes no hits.
    anim->kind = 1;
    low->removePhase = 1; // drawn late, still hit by its layer

    EXPECT_EQ(reg().GetObjectAt(5, 5, FakeGame(gameA)), low);
    low->visible = false;
    // With low invisible, layer 1 decides, and there the object that entered later is drawn on top
    // and hit first.
    EXPECT_EQ(reg().GetObjectAt(5, 5, FakeGame(gameA)), later);
    later->receiverMutex = 4; // not drawn, still hit
    EXPECT_EQ(reg().GetObjectAt(5, 5, FakeGame(gameA)), later);
    host.subGameObject = earlier;
    // The last argument lets the host choose: later is still on top, but the host accepts just
    // earlier, so the search goes on below it.
    EXPECT_EQ(reg().GetObjectAt(5, 5, FakeGame(gameA), true), earlier);
    EXPECT_EQ(reg().GetObjectAt(5, 5, FakeGame(gameB)), nullptr);

    reg().ReleaseObject(later, false); // the base OnRemove removes it at once
    EXPECT_EQ(reg().GetObjectAt(5, 5, FakeGame(gameA)), earlier);
}

TEST_F(WorldObjectRegistryTest, UpdateSurvivesObjectsRemovingAndDestroyingEachOther)
{
    // In one walk an object removes itself, another deletes a neighbour still to come, and a third
    // releases a whole other game. Killer stands before victim, so victim's update must be missing
    // from the log.
    TObjectField* field = reg().AddField(Rect(0, 0, 100, 100), FakeGame(gameA));
    TObjectField* second = reg().AddField(Rect(0, 0, 100, 100), FakeGame(gameB));
    TestObject* self = Add(field, 0, "self");
    TestObject* killer = Add(field, 0, "killer");
    TestObject* victim = Add(field, 0, "victim");
    TestObject* after = Add(field, 0, "after");
    Add(second, 0, "second");
    self->onUpdate = [](TestObject* object) { object->RemoveFromRegistry(); };
    killer->onUpdate = [victim](TestObject*) {
        // DeleteObject sets the pointer it is given to null, and the captured one is const inside
        // the lambda, so a local copy is handed over.
        CWorldObject* doomed = victim;
        g_WorldObjectRegistry.DeleteObject(doomed);
    };
    // The game of the second field goes away while the first field is walked.
    after->onUpdate = [this](TestObject*) { reg().ReleaseGameObjects(FakeGame(gameB)); };

    reg().Update(0.016f);
    EXPECT_EQ(Entries("update"), (std::vector<std::string>{"update self", "update killer", "update after"}));
    // victim and second are destroyed on the spot, inside the updates of killer and after. self
    // left its field first but is destroyed last, when no update of the walk is left to run.
    EXPECT_EQ(Entries("destroy"), (std::vector<std::string>{"destroy victim", "destroy second", "destroy self"}));
    EXPECT_FALSE(reg().IsObjectAlive(self));
    EXPECT_TRUE(reg().IsObjectAlive(after));
    EXPECT_EQ(reg().m_Fields.size(), 1u);
}

TEST_F(WorldObjectRegistryTest, KilledObjectsHearTheirOwnKillEventOnceBeforeTheyGo)
{
    TObjectField* field = reg().AddField(Rect(0, 0, 100, 100), nullptr);
    TestObject* doomed = Add(field, 0, "doomed");
    TestObject* quiet = Add(field, 1, "quiet");
    TestObject* flying = Add(field, 2, "flying");
    // doomed waits for the kill of its own name, "obj0", so it must still exist when the event
    // goes out and be destroyed afterwards.
    reg().ListenForObjectEvent("KILL_OBJECT", "obj0", doomed);
    doomed->onIterate = [](TestObject* object) {
        g_Log.push_back(g_WorldObjectRegistry.FindFieldOfObject(object) ? "in field" : "out of field");
    };
    // One object is queued twice for killing and once for later deletion. The log below has a
    // single iterate and a single destroy for it, so an object named in several queues is handled
    // once.
    reg().RemoveObject(doomed);
    reg().DeleteObjectLater(doomed);
    reg().RemoveObject(doomed);
    reg().DeleteObjectLater(quiet);
    reg().m_ReleasedObjects.push_back(flying); // as an exit effect would
    // flying leaves the field but stays on the released list, where it is still updated; the
    // delete-later request on top must not destroy it a second time.
    field->Take(flying);
    reg().DeleteObjectLater(flying);

    reg().Update(0.0f);
    // quiet and flying get a last update before the queues are worked off, while doomed gets none
    // after RemoveObject. It hears its event outside the field and is destroyed ahead of the two
    // deleted later.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"update quiet", "update flying", "iterate doomed", "out of field",
                                               "destroy doomed", "destroy quiet", "destroy flying"}));
    EXPECT_TRUE(reg().m_ReleasedObjects.empty());
    EXPECT_TRUE(field->m_Objects.empty());
    g_Log.clear();
    reg().Update(0.0f);
    EXPECT_TRUE(g_Log.empty());
}

TEST_F(WorldObjectRegistryTest, EventsAdvanceTheirListenersOnceInRegistrationOrder)
{
    ActingHost host;
    host.current = FakeGame(gameA);
    SetWorldObjectHost(&host);
    TObjectField* field = reg().AddField(Rect(0, 0, 100, 100), FakeGame(gameA));
    TestObject* first = Add(field, 0, "first");
    TestObject* second = Add(field, 1, "second");
    TestObject* strict = Add(field, 2, "strict");
    TestObject* unknown = Add(field, 3, "unknown");
    // second registers before first although first entered the field earlier, so the expected log
    // tells registration order from field order.
    reg().ListenForObjectEvent("CLICK_BUTTON", "ok", second);
    reg().ListenForObjectEvent("CLICK_BUTTON", "ok", first);
    // Asks for two parameters. The events sent below carry "ok" without "extra", so this listener
    // is still waiting at the end and is the one entry counted there.
    reg().ListenForObjectEvent("CLICK_BUTTON", "ok|extra", strict);
    reg().ListenForObjectEvent("click_button", "ok", unknown);
    reg().ListenForObjectEvent("CLICK_BUTTON", "", unknown);
    // An object re-registering for the same event while it is delivered waits for nothing more.
    second->onIterate = [](TestObject* object) { g_WorldObjectRegistry.ListenForObjectEvent("CLICK_BUTTON", "ok", object); };

    reg().SendObjectEvent(OBJECT_EVENT_CLICK_BUTTON, "ok");
    EXPECT_EQ(g_Log, (std::vector<std::string>{"action second", "iterate second", "action first", "iterate first"}));
    // Both entries are used up by the delivery, and the one that second adds during it is gone
    // too; otherwise the next send would advance it again.
    EXPECT_EQ(reg().CountListeners(OBJECT_EVENT_CLICK_BUTTON, "ok", ""), 0u);
    EXPECT_EQ(reg().CountListeners(OBJECT_EVENT_CLICK_BUTTON, "ok", "extra"), 1u);
    g_Log.clear();
    reg().SendObjectEvent(OBJECT_EVENT_CLICK_BUTTON, "ok");
    EXPECT_TRUE(g_Log.empty());
    reg().SendObjectEventNumbered(OBJECT_EVENT_CLICK_BUTTON, "ok", 5);
    EXPECT_TRUE(g_Log.empty());
    EXPECT_EQ(reg().m_EventListeners.size(), 1u) << "the unknown name registered nothing";
}

TEST_F(WorldObjectRegistryTest, DestroyedListenersAreForgottenAlsoDuringDelivery)
{
    ActingHost host;
    host.current = FakeGame(gameA);
    SetWorldObjectHost(&host);
    TObjectField* field = reg().AddField(Rect(0, 0, 100, 100), FakeGame(gameA));
    TestObject* first = Add(field, 0, "first");
    TestObject* second = Add(field, 1, "second");
    TestObject* gone = Add(field, 2, "gone");
    reg().ListenForObjectEvent("END_MOVIE", "intro", first);
    reg().ListenForObjectEvent("END_MOVIE", "intro", second);
    reg().ListenForObjectEvent("OPEN_DIALOG", "d", gone);
    // The first listener's action destroys the second one before its turn.
    host.onAction = [second](CWorldObject* object) {
        // The action also runs for other listeners, so the tag is checked to keep second from
        // being deleted twice.
        if (static_cast<TestObject*>(object)->tag != "first")
            return;
        CWorldObject* doomed = second;
        g_WorldObjectRegistry.DeleteObject(doomed);
    };

    CWorldObject* doomed = gone;
    reg().DeleteObject(doomed);
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(reg().CountListeners(OBJECT_EVENT_OPEN_DIALOG, "d", ""), 0u);
    g_Log.clear();
    reg().SendObjectEvent(OBJECT_EVENT_OPEN_DIALOG, "d");
    reg().SendObjectEvent(OBJECT_EVENT_END_MOVIE, "intro");
    // second dies between first's action and first's state step, and nothing for it follows: its
    // entry drops out of a delivery already under way.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"action first", "destroy second", "iterate first"}));
    EXPECT_TRUE(reg().m_EventListeners.empty());
}

TEST_F(WorldObjectRegistryTest, ReleasingGamesAndFieldsDestroysTheirObjects)
{
    TObjectField* a = reg().AddField(Rect(0, 0, 10, 10), FakeGame(gameA));
    TObjectField* b = reg().AddField(Rect(0, 0, 10, 10), FakeGame(gameB));
    TObjectField* a2 = reg().AddField(Rect(0, 0, 10, 10), FakeGame(gameA));
    TestObject* linked = Add(b, 1, "linked");
    // A link across games: a1 is destroyed with game A while linked lives on, so the link has to
    // be cleared or it would dangle.
    linked->linkedObject = Add(a, 0, "a1");
    Add(a2, 0, "a2");
    reg().ReleaseGameObjects(FakeGame(gameA));
    EXPECT_EQ(Entries("destroy"), (std::vector<std::string>{"destroy a1", "destroy a2"}));
    EXPECT_EQ(linked->linkedObject, nullptr);
    EXPECT_EQ(reg().m_Fields.size(), 1u);

    reg().ReleaseAllFields();
    EXPECT_TRUE(reg().m_Fields.empty());
    EXPECT_EQ(reg().AddField(Rect(0, 0, 1, 1), nullptr)->m_Id, 1) << "numbering starts again";
}

// Description files, object lists and global objects in a scratch working folder.
class WorldObjectFilesTest : public WorldObjectRegistryTest
{
protected:
    void SetUp() override
    {
        WorldObjectRegistryTest::SetUp();
        cwd = std::make_unique<ScopedWorkingFolder>(folder.Path());
    }
    void TearDown() override
    {
        WorldObjectRegistryTest::TearDown();
        // The old working folder comes back after the registry is emptied and before the scratch
        // folder is removed with the fixture.
        cwd.reset();
    }

    // Builds a description with one state. The inner states element is that state and the outer
    // one the list, so its item uses are read back from states.at(0).
    static std::string Desc(const std::string& name, const std::string& type, int layer, const std::string& itemUses = "")
    {
        return "<desc><name>" + name + "</name><type>" + type + "</type><layer>" + std::to_string(layer) +
               "</layer><states><states><inventory_cast_obj>" + itemUses +
               "</inventory_cast_obj></states></states></desc>";
    }

    std::unique_ptr<ScopedWorkingFolder> cwd;
};

TEST_F(WorldObjectFilesTest, FirstRegistrationWinsAndEntriesWithoutTypeParseAtOnce)
{
    folder.Write("first.xml", Desc("twin", "t", 3));
    // Not parseable on purpose. It is registered under "twin" as well, and lookups must be
    // satisfied by the first file without needing this one.
    folder.Write("second.xml", "<broken");
    folder.Write("self.xml", Desc("inner", "innerType", 4));
    folder.Write("Objects.xml", "<Objects><Object name=\"twin\" type=\"t\">first.xml</Object>"
                                "<Object name=\"twin\" type=\"t\">second.xml</Object>"
                                "<Object name=\"outer\">self.xml</Object>"
                                "<Object name=\"gone\">missing.xml</Object>"
                                "<Object name=\"up\" type=\"t\">../up.xml</Object>"
                                "<Object name=\"empty\" type=\"t\"></Object></Objects>");
    g_LoadProgressObjects = 0.0f;
    ASSERT_TRUE(reg().LoadObjectList("Objects.xml"));
    EXPECT_EQ(g_LoadProgressObjects, 75.0f);

    // "outer" had no type: the file was read at once and registered under what it says.
    TDescEntry* inner = reg().m_Descriptions.FirstByName("inner");
    ASSERT_NE(inner, nullptr);
    // Nothing has called FindDescByName yet, so a description present here shows that the file was
    // read while the list loaded.
    EXPECT_NE(inner->m_Desc, nullptr);
    EXPECT_EQ(reg().m_Descriptions.FirstByName("outer"), nullptr);
    EXPECT_EQ(reg().FindDescByType("innerType"), inner->m_Desc);
    EXPECT_EQ(reg().m_Descriptions.FirstByName("gone"), nullptr);

    EXPECT_EQ(reg().m_Descriptions.m_ByName.count("twin"), 2u);
    THidingObjectDesc* twin = reg().FindDescByName("twin");
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->layer, 3);
    EXPECT_EQ(reg().FindDescByType("t"), twin);
    auto range = reg().m_Descriptions.m_ByName.equal_range("twin");
    EXPECT_EQ(std::next(range.first)->second->m_Desc, nullptr) << "the second never parses";
    EXPECT_EQ(reg().FindDescByName("up"), nullptr) << "a path out of the game folder is refused";
    EXPECT_EQ(reg().FindDescByName("missing"), nullptr);
    EXPECT_FALSE(reg().LoadObjectList("nothing.xml"));
}

TEST_F(WorldObjectFilesTest, OpeningTheSameLocationAgainKeepsTheCatalogue)
{
    folder.Write("a.xml", Desc("a", "t", 1));
    folder.Write("b.xml", Desc("b", "t", 1));
    folder.Write("LocA/Objects.xml", "<Objects><Object name=\"a\" type=\"t\">a.xml</Object></Objects>");
    folder.Write("LocB/Objects.xml", "<Objects><Object name=\"b\" type=\"t\">b.xml</Object></Objects>");
    reg().AddObjectDesc("instrument", "t", "b.xml");

    // The test writes no Objects.res, so the object list has to load without it.
    reg().LoadLocationObjects("LocA/Objects.xml", "LocA/Objects.res");
    THidingObjectDesc* a = reg().FindDescByName("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(reg().FindDescByName("instrument"), nullptr) << "the location's catalogue replaces the rest";
    reg().LoadLocationObjects("LocA/Objects.xml", "LocA/Objects.res");
    // The same pointer, not just an equal description: objects keep raw pointers to their
    // descriptions, so reading the file anew would leave them dangling.
    EXPECT_EQ(reg().FindDescByName("a"), a);
    reg().LoadLocationObjects("LocB/Objects.xml", "LocB/Objects.res");
    EXPECT_EQ(reg().FindDescByName("a"), nullptr);
    EXPECT_NE(reg().FindDescByName("b"), nullptr);
}

TEST_F(WorldObjectFilesTest, ItemUsesIgnoreWhiteSpaceAndEmptyPieces)
{
    // A bar separates items, a colon the item and its pairs, a semicolon the name and number of a
    // pair: this gives key with hammer 2 and ring 1, then lamp with no pairs.
    folder.Write("plain.xml", Desc("plain", "t", 1, "key:hammer;2:ring;1|lamp"));
    // White space is dropped inside words too, so "k ey" reads as key.
    folder.Write("spaced.xml", Desc("spaced", "t", 1, " k ey : ham mer ; 2 :\tring ; 1 |\n lamp "));
    // Empty pieces are skipped before parts are counted: in "hammer;;2" the 2 is still the second
    // part. The third part of "ring;1;9" is ignored.
    folder.Write("doubled.xml", Desc("doubled", "t", 1, "||key::hammer;;2:ring;1;9||lamp"));
    reg().AddObjectDesc("plain", "t", "plain.xml");
    reg().AddObjectDesc("spaced", "t", "spaced.xml");
    reg().AddObjectDesc("doubled", "t", "doubled.xml");
    for (const char* name : {"plain", "spaced", "doubled"})
    {
        THidingObjectDesc* desc = reg().FindDescByName(name);
        ASSERT_NE(desc, nullptr) << name;
        const std::vector<TItemUse>& uses = desc->states.at(0).itemUses;
        ASSERT_EQ(uses.size(), 2u) << name;
        EXPECT_EQ(uses[0].item, "key");
        EXPECT_EQ(uses[0].pairs, (std::vector<std::pair<std::string, int>>{{"hammer", 2}, {"ring", 1}})) << name;
        EXPECT_EQ(uses[1].item, "lamp");
        EXPECT_TRUE(uses[1].pairs.empty());
    }
}

TEST_F(WorldObjectFilesTest, GlobalObjectsMapTheirParts)
{
    folder.Write("g1.xml", "<global_object><name>vase</name><parts><action>obj0</action><action>obj1</action></parts>"
                           "<scores>5</scores></global_object>");
    // Passed over for its root element, although it has a name. The missing file and the empty
    // entry are skipped too, and the list still counts as loaded.
    folder.Write("g2.xml", "<other><name>x</name></other>");
    folder.Write("list.xml", "<Objects><Object>g1.xml</Object><Object>g2.xml</Object><Object>none.xml</Object>"
                             "<Object/></Objects>");
    ASSERT_TRUE(reg().LoadGlobalObjectList("list.xml"));
    ASSERT_EQ(reg().m_GlobalObjects.size(), 1u);
    TObjectField* field = reg().AddField(Rect(0, 0, 10, 10), nullptr);
    // Parts are matched by description name: index 1 gives "obj1", listed under vase, while index
    // 2 below gives "obj2", which no global object lists.
    const TGlobalObject* found = reg().FindGlobalObjectOf(Add(field, 1, "part"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, "vase");
    EXPECT_EQ(found->scores, 5);
    EXPECT_EQ(reg().FindGlobalObjectOf(Add(field, 2, "loose")), nullptr);
    EXPECT_EQ(reg().FindGlobalObjectOf(nullptr), nullptr);
    EXPECT_FALSE(reg().LoadGlobalObjectList("absent.xml"));
}

TEST_F(WorldObjectFilesTest, CreateObjectByKind)
{
    folder.Write("a.xml", Desc("a", "t", 6));
    reg().AddObjectDesc("a", "t", "a.xml");
    TObjectField* field = reg().AddField(Rect(0, 0, 100, 100), FakeGame(gameA));

    struct Case
    {
        const char* name;
        int kind;
        bool made;
    } cases[] = {
        {"a", 0, true}, {"nothing", 0, false}, {"a", 2, false}, {"unknownMovie", 3, false},
        {"a", 4, false}, {"a", 5, false},      {"a", -1, false},
    };
    for (const Case& c : cases)
    {
        // The 2 passed here is not the layer; the 6 expected below comes from a.xml.
        CWorldObject* object = reg().CreateObject(c.name, c.kind, field, 2, false);
        EXPECT_EQ(object != nullptr, c.made) << c.name << " kind " << c.kind;
        if (object)
        {
            EXPECT_EQ(object->kind, c.kind);
            EXPECT_EQ(object->layer, 6) << "the description's layer";
            EXPECT_EQ(reg().FindFieldOfObject(object), field);
        }
    }
    EXPECT_EQ(reg().CreateObject("a", 0, nullptr, 0, false), nullptr);
    EXPECT_EQ(reg().CreateSpriteObjectAt("a", 500, 500, nullptr), nullptr) << "no field there";
    CWorldObject* placed = reg().CreateSpriteObjectAt("a", 40, 30, FakeGame(gameA));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetPos().x, 40.0f);
    // One object from the table's first row and the one just placed; the failed calls added none.
    EXPECT_EQ(field->m_Objects.size(), 2u);
}

TEST_F(WorldObjectFilesTest, SceneTransferSeesFieldsAndObjectsThroughTheLink)
{
    folder.Write("a.xml", Desc("a", "t", 6));
    reg().AddObjectDesc("a", "t", "a.xml");
    // Installing sets two globals, the scene world and the show-by-name function. Uninstall has to
    // clear both, or later tests would see a link that is gone.
    CSceneWorldLink::Install();
    ASSERT_NE(g_SceneWorld, nullptr);
    const int id = g_SceneWorld->AddField(Rect(1, 2, 30, 40), FakeGame(gameA));
    EXPECT_EQ(g_SceneWorld->GetFieldsOf(FakeGame(gameA)), (std::vector<int>{id}));
    EXPECT_EQ(g_SceneWorld->GetFieldRect(id).right, 30);
    ISceneWorldObject* view = g_SceneWorld->CreateObject("a", 0, id, 9, false);
    ASSERT_NE(view, nullptr);
    // Works on a copy: changes do nothing until SetValues writes them back. The 9 is the fourth
    // argument of CreateObject.
    ISceneWorldObject::TValues values = view->GetValues();
    EXPECT_EQ(values.creationValue, 9);
    values.layer = 12;
    values.hideType = 1;
    view->SetValues(values);
    view->SetPos(engVector(5, 6));
    // Read back through the registry, not the view, to show that both reach one object.
    CWorldObject* object = reg().FindObjectByName("a");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->layer, 12);
    EXPECT_EQ(object->hideType, 1);
    EXPECT_EQ(g_SceneWorld->GetFieldObjects(id), (std::vector<ISceneWorldObject*>{view}));

    object->SetVisible(false);
    ASSERT_NE(g_ShowWorldObjectByName, nullptr);
    EXPECT_EQ(g_ShowWorldObjectByName("a"), object);
    EXPECT_TRUE(object->IsVisible());
    EXPECT_EQ(g_ShowWorldObjectByName("b"), nullptr);
    CSceneWorldLink::Uninstall();
    EXPECT_EQ(g_SceneWorld, nullptr);
    EXPECT_EQ(g_ShowWorldObjectByName, nullptr);
}
} // namespace

} // namespace world_object_registry_test
