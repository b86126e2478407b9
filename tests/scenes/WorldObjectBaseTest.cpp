// The world-object base on descriptions made in the test, with an engine on the null graphics
// device: the clamped state lookup, SetAngle's wrap, the state-script messages (next state
// without a game, flights and their speed), attached movies, the pause rule of the transition
// movie, the finishing step that runs once, the shared sprites of one description held by two
// objects, the state particle of a disabled object, the specific-dialog texts with their
// fallback, and the click animation.
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/IWorldObjectHost.h"
#include "scenes/WorldObjectNames.h"

#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "gui/IGuiGameLink.h"
#include "gui/MessageNames.h"
#include "media/CParticleManager.h"

#include "data/Msg.h"
#include "data/TAttachedMovie.h"
#include "data/TGameParams.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"

#include "shell/CResourceManager.h"
#include "engine/CSprite.h"
#include "engine/Engine_Impl.h"
#include "platform/NullGfxDevice.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace world_object_base_test {

namespace
{
// The smallest concrete world object. The constructor only stores the description pointer, without
// calling Init, so no action numbers are cached in the states. The description is borrowed: it has
// to be declared before the object and outlive it.
class TestObject : public CWorldObject
{
public:
    explicit TestObject(THidingObjectDesc* description = nullptr) { desc = description; }
    void Render() override {}
    bool HitTest(float, float) override { return false; }
};

// A running current game and mini-window game that record the games asked to act.
struct GamesHost : IWorldObjectHost
{
    IRunningGame* CurrentGame() override { return current; }
    IRunningGame* MiniWindowGame() override { return window; }
    void ActionForObjects(IRunningGame* game, CWorldObject*) override { actedFor.push_back(game); }

    // Null stands for no game of that kind. A test fills these in while the host is already
    // installed, so the next message sees the change.
    IRunningGame* current = nullptr;
    IRunningGame* window = nullptr;
    // One entry per call, in call order, so a test can tell both how often a game was asked and
    // which one.
    std::vector<IRunningGame*> actedFor;
};

// Makes a game pointer that is only an identity: the address of an int of the test. Two ints give
// two different pointers to compare, but there is no game object behind them, so nothing may call
// through them.
IRunningGame* FakeGame(int& tag)
{
    return reinterpret_cast<IRunningGame*>(&tag);
}

// Builds a description whose states can be told apart by their parameter: MakeDesc("box", 3) gives
// the type "box_type" and the parameters "param0" to "param2". With 0 states the list stays empty,
// which is the case of an object without a current state.
THidingObjectDesc MakeDesc(const std::string& name, int states)
{
    THidingObjectDesc desc;
    desc.name = name;
    desc.type = name + "_type";
    for (int i = 0; i < states; ++i)
    {
        TStateHidingObjDesc state;
        state.mode_param = "param" + std::to_string(i);
        desc.states.push_back(state);
    }
    return desc;
}

// A flight message. The speed travels in the third number and the target name in the first string.
// An empty name means that the point x, y is the target.
Msg MoveMsg(const std::string& target, int x, int y, float speed)
{
    return Msg(39, x, y, speed, 0.0f, target, std::string());
}

class WorldObjectBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(g_EngineImpl, nullptr) << "another engine is alive";
        // The engine is a fixture member installed by hand, so pointer and count are set together
        // here and reset together in TearDown. If they stayed set, the check above would stop the
        // next test.
        g_EngineImpl = &engine;
        g_EngineRefCount = 1;
        engine.System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        engine.Gfx_SetDevice(&device);
        // The watcher's state index serves as an event counter. The index itself may run past the
        // last state, and only the lookup clamps it: the flight test counts to 3 with states 0 to
        // 2.
        watcherDesc = MakeDesc("watcher", 3);
    }

    void TearDown() override
    {
        // A test's host is a local that is already gone here, while the watcher is destroyed only
        // after TearDown and its destructor asks the host. The pointer must therefore be cleared
        // first.
        SetWorldObjectHost(nullptr);
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        // The listeners hold the address of this fixture's watcher, which would dangle in the next
        // test.
        g_WorldObjectRegistry.m_EventListeners.clear();
        g_WorldObjectRegistry.m_LocationSprites.reset();
        ClearSharedSprites();
        // The list holds bare pointers to dialogs on a test's stack.
        g_ModalDialogs.clear();
        g_MovieManager.DestroyAll();
        g_MovieManager.LoadDeclarationsFrom(folder.File("none.xml").c_str()); // no movies left declared
        g_ParticleManager.DestroyAll();
        g_ParticleManager.ReadDeclarationsFile(nullptr);
        // Drops the log path while the scratch folder still exists and before the engine is
        // uninstalled.
        engine.System_SetText(ENGINE_LOG_FILE, nullptr);
        g_EngineImpl = nullptr;
        g_EngineRefCount = 0;
    }

    // A watcher object that advances one state each time "OBJECT_FLY_END" names `flyer`.
    TestObject& WatchFlightsOf(const std::string& flyer)
    {
        // The tests register again before each flight they watch, and the index still rises by
        // exactly one per flight, so an earlier registration adds no second step.
        g_WorldObjectRegistry.ListenForObjectEvent("OBJECT_FLY_END", flyer, &watcher);
        return watcher;
    }

    // Movies "short" (0.3 s) and "long" (100 s), one layer each.
    void DeclareMovies()
    {
        // Writes one movie file and returns its path for the declaration. The scene and its single
        // layer get the same life time, so neither outlasts the other.
        auto movie = [&](const char* file, const char* seconds) {
            return folder.Write(file, std::string("<Scene><fast_stop>1</fast_stop><life_time>") + seconds +
                                          "</life_time><Layers><Layer><life_time>" +
                                          seconds + "</life_time></Layer></Layers></Scene>");
        };
        const std::string declared =
            folder.Write("Declared.xml", "<Movies><Movies_array><Movie><Name>short</Name><Dir>" + movie("short.xml", "0.3") +
                                             "</Dir></Movie><Movie><Name>long</Name><Dir>" + movie("long.xml", "100") +
                                             "</Dir></Movie></Movies_array></Movies>");
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on
        // without the movies and fails at its own checks.
        ASSERT_TRUE(g_MovieManager.LoadDeclarationsFrom(declared.c_str()));
    }

    // The order matters, since members are destroyed in reverse: the watcher goes before the
    // description it points to, and the engine goes last, after the device and the folder that
    // held its log.
    Engine_Impl engine;
    NullGfxDevice device{800, 600};
    ScratchFolder folder;
    THidingObjectDesc watcherDesc;
    TestObject watcher{&watcherDesc};
};
} // namespace

TEST_F(WorldObjectBaseTest, CurrentStateIsClampedToTheLastAndQueriesAreNeutralWithoutOne)
{
    THidingObjectDesc three = MakeDesc("box", 3);
    THidingObjectDesc none = MakeDesc("empty", 0);
    struct Case
    {
        THidingObjectDesc* desc;
        int index;
        int expected; // state index read, -1 none
    };
    // With three states, the indexes 3 and 50 both read state 2. Clamping works only at the upper
    // end: -1 gives no state instead of state 0, and an empty list or a missing description gives
    // none even for index 0.
    const Case cases[] = {
        {&three, 0, 0}, {&three, 2, 2}, {&three, 3, 2}, {&three, 50, 2}, {&three, -1, -1}, {&none, 0, -1}, {nullptr, 0, -1},
    };
    for (const Case& c : cases)
    {
        TestObject object(c.desc);
        // Written directly, so that out-of-range values reach the lookup.
        object.currentState = c.index;
        SCOPED_TRACE(c.index);
        if (c.expected < 0)
        {
            EXPECT_EQ(object.GetCurrentStateDesc(), nullptr);
            EXPECT_EQ(object.GetCurrentMode(), -1);
            EXPECT_EQ(object.GetModeParam(), "");
            // Preset to show that a failed query leaves the caller's string untouched.
            std::string cursor = "unchanged";
            EXPECT_FALSE(object.GetCursor(cursor));
            EXPECT_EQ(cursor, "unchanged");
            EXPECT_EQ(object.FindItemUse("key"), nullptr);
        }
        else
        {
            // Compares addresses: the lookup has to return the element inside the description, not
            // a copy.
            EXPECT_EQ(object.GetCurrentStateDesc(), &c.desc->states[static_cast<size_t>(c.expected)]);
            EXPECT_EQ(object.GetModeParam(), "param" + std::to_string(c.expected));
        }
        // The name comes from the description, so it is there even when no state can be read.
        EXPECT_EQ(object.GetName(), c.desc ? c.desc->name : "");
    }
}

TEST_F(WorldObjectBaseTest, InitCachesEachStateActionAndRefusesANullDescription)
{
    THidingObjectDesc desc = MakeDesc("box", 3);
    desc.states[0].mode = "Click";
    desc.states[1].mode = "click"; // case matters
    desc.states[2].mode = "Scaling";
    TestObject object;
    EXPECT_FALSE(object.Init(nullptr));
    ASSERT_TRUE(object.Init(&desc));
    // Init writes the numbers into the description, not into the object. The match is by exact
    // text, and a text that is not known gives -1, as "click" does here.
    EXPECT_EQ(desc.states[0].modeNumber, 1);
    EXPECT_EQ(desc.states[1].modeNumber, -1);
    EXPECT_EQ(desc.states[2].modeNumber, 47);
}

TEST_F(WorldObjectBaseTest, SetAngleWrapsIntoOneTurnButKeepsSmallNegativeAngles)
{
    const float turn = 6.2831853f;
    // -0.05 stays as it is, while -1.0 becomes about 5.283 and 6.3 becomes about 0.017. The limit
    // below which a negative angle is wrapped lies somewhere between -1 and -0.05 as far as these
    // rows tell.
    const struct
    {
        float in;
        float out;
    } cases[] = {{-0.05f, -0.05f}, {6.3f, 6.3f - turn}, {1.0f, 1.0f}, {turn + 1.0f, 1.0f}, {-1.0f, turn - 1.0f}};
    TestObject object;
    for (const auto& c : cases)
    {
        object.SetAngle(c.in);
        EXPECT_NEAR(object.angle, c.out, 1e-4f) << c.in;
    }
}

TEST_F(WorldObjectBaseTest, StateMessagesAdvanceWithOrWithoutARunningGame)
{
    GamesHost host; // outlives the object, whose destructor asks it
    THidingObjectDesc desc = MakeDesc("door", 4);
    TestObject object(&desc);

    // No game: the state still advances.
    Msg next(57);
    // The state messages return 0 although they take effect, and the unknown code at the end
    // returns 0 as well. The result therefore does not tell whether anything changed.
    EXPECT_EQ(object.HandleMessage(&next), 0);
    EXPECT_EQ(object.currentState, 1);

    // The mini-window game acts when one exists, else the current game.
    int current = 0;
    int window = 0;
    host.current = FakeGame(current);
    SetWorldObjectHost(&host);
    // The temporary message lives until the end of the whole statement, so the pointer is valid
    // for the call and no longer.
    EXPECT_EQ(object.HandleMessage(std::make_unique<Msg>(57).get()), 0);
    host.window = FakeGame(window);
    Msg setState(58, 0, 0);
    EXPECT_EQ(object.HandleMessage(&setState), 0);
    EXPECT_EQ(object.currentState, 0);
    // Three state messages were handled, but the first came before the host was installed, so only
    // two games were asked to act.
    ASSERT_EQ(host.actedFor.size(), 2u);
    EXPECT_EQ(host.actedFor[0], FakeGame(current));
    EXPECT_EQ(host.actedFor[1], FakeGame(window));

    // Flags and layer; an unknown code and a movie without a name change nothing.
    EXPECT_EQ(object.HandleMessage(std::make_unique<Msg>(GBM_DISABLE).get()), 1);
    EXPECT_FALSE(object.enabled);
    // The layer message sets the current layer and the base layer together.
    Msg layer(34, 7, 0);
    EXPECT_EQ(object.HandleMessage(&layer), 1);
    EXPECT_EQ(object.layer, 7);
    EXPECT_EQ(object.baseLayer, 7);
    EXPECT_EQ(object.HandleMessage(std::make_unique<Msg>(GBM_PLAYMOVIE).get()), 0);
    EXPECT_TRUE(object.attachedMovies.empty());
    EXPECT_EQ(object.HandleMessage(std::make_unique<Msg>(999).get()), 0);
}

TEST_F(WorldObjectBaseTest, FlightsKeepTheirSpeedAndEndWithTheFlyEndEvent)
{
    THidingObjectDesc desc = MakeDesc("bird", 1);
    THidingObjectDesc perchDesc = MakeDesc("perch", 1);
    TObjectField* field = g_WorldObjectRegistry.AddField(TRECT{0, 0, 1000, 1000}, nullptr);
    // On the heap because the registry deletes it at the end of the test.
    auto* perch = new TestObject(&perchDesc);
    perch->SetPos(120.0f, 5.0f);
    ASSERT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, perch));

    TestObject bird(&desc);
    WatchFlightsOf("bird");

    // A fresh object has speed 0: it stays put until a speed is given.
    Msg toPoint = MoveMsg("", 30, 40, 0.0f);
    EXPECT_EQ(bird.HandleMessage(&toPoint), 1);
    bird.Update(1.0f);
    EXPECT_TRUE(bird.moving);
    EXPECT_EQ(bird.position, engVector(0.0f, 0.0f));
    EXPECT_EQ(watcher.currentState, 0);

    // A speed of 1 covers 333 pixels a second: 50 pixels arrive within the frame.
    Msg fast = MoveMsg("", 30, 40, 1.0f);
    bird.HandleMessage(&fast);
    // One second at speed 1 could cover 333 pixels, yet the bird stops on the target instead of
    // flying past it.
    bird.Update(1.0f);
    EXPECT_FALSE(bird.moving);
    EXPECT_EQ(bird.position, engVector(30.0f, 40.0f));
    EXPECT_EQ(watcher.currentState, 1);

    // Speed 0 keeps the previous speed; a named object is the target.
    WatchFlightsOf("bird");
    // The 0, 0 in the message is ignored when a name is given: the target is the perch's position.
    Msg toPerch = MoveMsg("perch", 0, 0, 0.0f);
    bird.HandleMessage(&toPerch);
    EXPECT_EQ(bird.moveSpeed, 1.0f);
    EXPECT_EQ(bird.moveTarget, engVector(120.0f, 5.0f));
    // Ends the flight without any update: the bird jumps to the target and the event is sent as
    // usual.
    bird.FinishMove();
    EXPECT_EQ(bird.position, engVector(120.0f, 5.0f));
    EXPECT_EQ(watcher.currentState, 2);

    // A name that is neither an object nor a control: the flight ends where it starts.
    WatchFlightsOf("bird");
    Msg toNobody = MoveMsg("nobody", 500, 500, 0.0f);
    bird.HandleMessage(&toNobody);
    EXPECT_EQ(bird.moveTarget, engVector(120.0f, 5.0f));
    // At 333 pixels a second this frame covers about 3 pixels, enough only because the target is
    // the bird's own position and not 500, 500.
    bird.Update(0.01f);
    EXPECT_FALSE(bird.moving);
    EXPECT_EQ(watcher.currentState, 3);

    // The perch's description ends with this test body, before TearDown releases the fields, so
    // the object is deleted here. The call sets the pointer it is given to null, hence the
    // base-class variable; the other pointer, perch, must not be used afterwards.
    CWorldObject* gone = perch; // before its description goes
    g_WorldObjectRegistry.DeleteObject(gone);
    EXPECT_EQ(gone, nullptr);
}

TEST_F(WorldObjectBaseTest, FinishingRunsOnceEvenWhenTheObjectIsDestroyedLater)
{
    THidingObjectDesc desc = MakeDesc("bird", 1);
    // The destructor finishes a pending flight: the probe sees its event.
    {
        TestObject bird(&desc);
        // The flag alone makes a flight pending; no message or target is needed for the destructor
        // to finish it.
        bird.moving = true;
        WatchFlightsOf("bird");
    }
    EXPECT_EQ(watcher.currentState, 1);
    // Finished once already: a flight begun afterwards is not finished by the destructor.
    {
        TestObject bird(&desc);
        // Uses up the single run while nothing is pending. The destructor then sees the flag and
        // sends no event, so the watcher stays at 1.
        bird.FinishPendingActions();
        EXPECT_TRUE(bird.pendingActionsFinished);
        bird.moving = true;
        WatchFlightsOf("bird");
    }
    EXPECT_EQ(watcher.currentState, 1);
}

TEST_F(WorldObjectBaseTest, AFinishedAttachedMovieGoesInTheSameFrame)
{
    DeclareMovies();
    THidingObjectDesc desc = MakeDesc("lamp", 1);
    TestObject lamp(&desc);
    Msg play(GBM_PLAYMOVIE, 0, 0, 4.0f, 5.0f, "short", "");
    EXPECT_EQ(lamp.HandleMessage(&play), 1);
    // Fatal on purpose: front() on an empty list would be undefined.
    ASSERT_EQ(lamp.attachedMovies.size(), 1u);
    EXPECT_EQ(lamp.attachedMovies.front()->offsetX, 4.0f);
    EXPECT_EQ(lamp.attachedMovies.front()->offsetY, 5.0f);
    EXPECT_EQ(g_MovieManager.LiveCount(), 1u);

    lamp.Update(0.1f);
    EXPECT_EQ(lamp.attachedMovies.size(), 1u);
    // 0.1 + 0.5 seconds passes the movie's 0.3. The same update takes it off the object's list and
    // out of the manager, with no separate flush of the release queue.
    lamp.Update(0.5f);
    EXPECT_TRUE(lamp.attachedMovies.empty());
    EXPECT_EQ(g_MovieManager.LiveCount(), 0u);
}

TEST_F(WorldObjectBaseTest, TheMenuDialogOnTopPausesTheTransitionMovie)
{
    DeclareMovies();
    THidingObjectDesc desc = MakeDesc("gate", 1);
    CXDialog menu;
    menu.name = "menu_dialog";
    CXDialog other;
    other.name = "inventory_dialog";
    struct Case
    {
        std::vector<CXDialog*> modal; // oldest first
        bool advances;
    };
    // Only the last entry, the dialog on top, decides: a menu covered by another dialog lets the
    // movie run, and a menu above another dialog stops it.
    const Case cases[] = {
        {{}, true}, {{&menu}, false}, {{&other}, true}, {{&menu, &other}, true}, {{&other, &menu}, false},
    };
    for (const Case& c : cases)
    {
        TestObject gate(&desc);
        // Planted directly, without a state change. The movie lasts 100 seconds, so the half
        // second below cannot end it and the clock shows only whether it was paused.
        gate.stateMovie = g_MovieManager.CreateMovie("long");
        ASSERT_NE(gate.stateMovie, nullptr);
        g_ModalDialogs.assign(c.modal.begin(), c.modal.end());
        gate.Update(0.5f);
        EXPECT_EQ(gate.stateMovie->GetClock() > 0.0f, c.advances) << c.modal.size();
        g_ModalDialogs.clear();
        gate.StopStateMovie(false);
        EXPECT_EQ(gate.stateMovie, nullptr);
        // Stopping clears the object's pointer; the flush lets the manager release the movie
        // before the next case, so that none is left for the count after the loop.
        g_MovieManager.FlushReleaseQueue(0.0f);
    }
    EXPECT_EQ(g_MovieManager.LiveCount(), 0u);
}

TEST_F(WorldObjectBaseTest, ObjectsOfOneDescriptionHoldTheirOwnSpriteReferences)
{
    // A relative path: the test has to run from the folder that contains Data.
    const std::string picture = "Data/Textures/check_clear.png";
    ASSERT_TRUE(std::filesystem::exists(picture));
    const std::string item = folder.File("item.png");
    const std::string plain = folder.File("plain.png");
    std::filesystem::copy_file(picture, item);
    // The mask is found by name, as the picture's name with "-mask" before the extension. The
    // plain picture gets no such file, so its state must stay without a mask.
    std::filesystem::copy_file(picture, folder.File("item-mask.png"));
    std::filesystem::copy_file(picture, plain);
    // The shared sprites load through this group, so it has to exist before any object acquires
    // them.
    g_WorldObjectRegistry.m_LocationSprites = std::make_unique<CResourceManager>(nullptr);

    THidingObjectDesc desc = MakeDesc("cup", 3);
    desc.sprite = plain;
    desc.states[0].sprite = item;   // gets the derived mask
    desc.states[1].sprite = plain;  // no mask file
    desc.states[2].sprite = item;
    desc.states[2].no_sprite_mask = true;

    // Held by pointer so that the test chooses when each destructor gives its references back.
    auto first = std::make_unique<TestObject>(&desc);
    auto second = std::make_unique<TestObject>(&desc);
    first->AcquireObjectSprites();
    first->AcquireObjectSprites(); // once per object
    second->AcquireObjectSprites();

    CSprite* sprite = desc.states[0].loadedSprite;
    ASSERT_NE(sprite, nullptr);
    // States naming the same file share one sprite and differ only in the mask: state 2 has none
    // because its flag forbids it, although the mask file exists.
    EXPECT_EQ(desc.states[2].loadedSprite, sprite);
    // Had the repeated call on the first object counted, this would be 6.
    EXPECT_EQ(SharedSpriteReferences(item), 4); // two states, two objects
    EXPECT_EQ(desc.states[0].mask_sprite, folder.File("item-mask.png"));
    EXPECT_NE(desc.states[0].loadedMaskSprite, nullptr);
    EXPECT_EQ(desc.states[1].mask_sprite, "");
    EXPECT_EQ(desc.states[1].loadedMaskSprite, nullptr);
    EXPECT_EQ(desc.states[2].loadedMaskSprite, nullptr);
    // The current sprite is the mask when the state has one, while the lookup with a name further
    // down returns the plain picture of the same state.
    EXPECT_EQ(first->GetCurrentSprite(), desc.states[0].loadedMaskSprite);

    // One object going leaves the other's sprites (and their textures) in place.
    first.reset();
    std::string name;
    EXPECT_EQ(second->GetSpriteWithName(&name), sprite);
    EXPECT_EQ(name, item);
    // The first object gave back its two references, 4 - 2 = 2. The loaded pointers sit in the
    // shared description, so they may be cleared only when the last object goes.
    EXPECT_EQ(SharedSpriteReferences(item), 2);
    EXPECT_NE(sprite->GetTexture(), nullptr);
    EXPECT_NE(desc.descSprite, nullptr);

    second.reset();
    EXPECT_EQ(SharedSpriteReferences(item), 0);
    EXPECT_EQ(SharedSpriteReferences(plain), 0);
    EXPECT_EQ(desc.states[0].loadedSprite, nullptr);
    EXPECT_EQ(desc.states[0].loadedMaskSprite, nullptr);
    EXPECT_EQ(desc.descSprite, nullptr);

    // Without a location group nothing loads.
    g_WorldObjectRegistry.m_LocationSprites.reset();
    CSprite* out = nullptr;
    EXPECT_FALSE(LoadSharedSprite(item, &out, false, nullptr));
    EXPECT_EQ(out, nullptr);
    // Only the part after the last dot is cut. A name without a dot gives an empty string, not the
    // name itself.
    EXPECT_EQ(StripExtension("a.b.png"), "a.b");
    EXPECT_EQ(StripExtension("noext"), "");
}

TEST_F(WorldObjectBaseTest, ADisabledObjectInterruptsItsStateParticleUntilEnabledAgain)
{
    const std::string effect =
        folder.Write("fx/life.fx", "particles 1\nemitter e\ntype t\nrate 100\nlife 0.5 0.5\nend\nend\n");
    const std::string declarations = folder.Write(
        "magic.xml", "<magic_particles><array><particle><name>life</name><dir>" + effect + "</dir></particle></array></magic_particles>");
    ASSERT_TRUE(g_ParticleManager.ReadDeclarationsFile(declarations.c_str()));

    THidingObjectDesc desc = MakeDesc("shiny", 1);
    TStateHidingObjDesc& state = desc.states[0];
    state.particle = "life";
    // Equal limits take the chance out of the times: the wait is exactly 0.3 seconds, and the
    // firing of 100 seconds outlasts the test, so only disabling can stop it.
    state.particle_wait_min_limit = state.particle_wait_max_limit = 0.3f;
    state.particle_fire_min_limit = state.particle_fire_max_limit = 100.0f;
    TestObject object(&desc);
    // Reads the emitter number through the state at each call, because the number is set only by
    // the first update.
    auto active = [&] { return g_ParticleManager.IsEmitterActive(state.particleEmitter); };

    object.Update(0.1f);
    ASSERT_NE(state.particleEmitter, -1);
    EXPECT_FALSE(active()); // waits first
    // Together with the first update this makes 0.6 seconds, past the wait of 0.3.
    for (int i = 0; i < 5; ++i)
        object.Update(0.1f);
    EXPECT_TRUE(active());

    object.enabled = false;
    // Two seconds, well beyond the particle life of 0.5, so that the last particles are gone too.
    for (int i = 0; i < 20; ++i)
        object.Update(0.1f);
    EXPECT_FALSE(active()); // interrupted: its particles died out and nothing new fires

    object.enabled = true;
    // One step of 0.1 seconds is enough, less than the 0.3 wait: enabling the object resumes the
    // effect without waiting again.
    object.Update(0.1f);
    EXPECT_TRUE(active());

    // A kind that is not declared never makes an emitter.
    THidingObjectDesc other = MakeDesc("dull", 1);
    other.states[0].particle = "unknown";
    TestObject dull(&other);
    dull.Update(0.1f);
    EXPECT_EQ(other.states[0].particleEmitter, -1);
}

namespace
{
// Records the texts in the order shown, so one comparison at the end checks both which calls
// showed something and which stayed silent.
struct HintLink : IGuiGameLink
{
    void ShowHintText(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};
} // namespace

TEST_F(WorldObjectBaseTest, SpecificDialogTextsFallBackToTheWrongObjectTextOnce)
{
    HintLink link;
    SetGuiGameLink(&link);
    // The fallback text and the shown flag are globals that TearDown does not restore, so the test
    // puts them back itself.
    const std::string savedWrong = g_GameParams.wrong_dlg_object;
    g_GameParams.wrong_dlg_object = "wrong";
    g_ClickTextShown = false;

    THidingObjectDesc desc = MakeDesc("chest", 2);
    desc.states[0].specific_dlg.name_object = "key";
    desc.states[0].specific_dlg.path_dlg = "key_text";
    SpecificDialog listed;
    listed.name_object = "coin";
    listed.path_dlg = "coin_text";
    desc.states[0].specific_dlg_list.push_back(listed);
    desc.states[1].false_inventory_click_dialog = "not_this";
    TestObject chest(&desc);

    // Both sources are searched, the state's single entry and its list, and the result points into
    // the description.
    EXPECT_EQ(chest.FindSpecificDialog("coin"), &desc.states[0].specific_dlg_list[0]);
    EXPECT_EQ(chest.FindSpecificDialog("key"), &desc.states[0].specific_dlg);
    EXPECT_EQ(chest.FindSpecificDialog("rope"), nullptr);

    chest.OpenSpecificDialog("rope"); // no entry, no text of the state: the fallback
    chest.OpenSpecificDialog("rope"); // shown once until the game clears the flag
    g_ClickTextShown = false;
    chest.OpenSpecificDialog("coin");
    chest.OpenSpecificDialog("rope"); // the coin text set the flag
    chest.currentState = 1;
    // The flag is still set from the coin text, yet this text appears: the state's own text is not
    // held back by the flag as the fallback is.
    chest.OpenSpecificDialog("rope");
    // Five calls give three texts; the second and the fourth were silent.
    const std::vector<std::string> expected = {"wrong", "coin_text", "not_this"};
    EXPECT_EQ(link.shown, expected);

    // The link is a local of this test, so it is detached before it goes out of scope.
    SetGuiGameLink(nullptr);
    g_GameParams.wrong_dlg_object = savedWrong;
    g_ClickTextShown = false;
}

TEST_F(WorldObjectBaseTest, TheClickAnimationRunsOnceAtATimeAndEndsItsOverlay)
{
    DeclareMovies();
    THidingObjectDesc desc = MakeDesc("bell", 1);
    desc.states[0].click_anim = "short";
    TestObject bell(&desc);

    bell.StartClickAnim();
    // The movie is kept in the description's state, not in the object.
    CLayeredMovie* movie = desc.states[0].clickMovie;
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(bell.overlayAlpha, 255.0f);
    EXPECT_EQ(bell.overlayFade, 0);
    bell.Update(0.1f);
    // The overlay starts fully opaque, and its fade begins only with the first update after the
    // start.
    EXPECT_EQ(bell.overlayFade, 1);
    const float clock = movie->GetClock();
    bell.StartClickAnim(); // running: nothing
    // An unchanged clock shows that the second start neither rewound the running movie nor made
    // another.
    EXPECT_EQ(movie->GetClock(), clock);
    EXPECT_EQ(g_MovieManager.LiveCount(), 1u);

    bell.Update(0.5f);
    // -1 marks that no overlay is shown. The movie has run 0.6 of its 0.3 seconds but, unlike an
    // attached movie, it stays alive for the next click.
    EXPECT_EQ(bell.overlayAlpha, -1.0f);
    bell.StartClickAnim(); // over: the same movie again
    EXPECT_EQ(desc.states[0].clickMovie, movie);
    EXPECT_EQ(bell.overlayAlpha, 255.0f);
    EXPECT_EQ(g_MovieManager.LiveCount(), 1u);
}

} // namespace world_object_base_test
