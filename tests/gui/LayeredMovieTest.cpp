// Live movies stepped with chosen frame times: layer clocks, behaviours at chosen times,
// both update procedures, the start and stop events, dialog steps, answers with their
// sub-movies and last phrases, the click to continue, missing media and the release of
// what a rebuilt movie's old layers held.
#include "support/GuiFrameDriver.h"

#include "data/TArdwynMovie.h"
#include "data/TGameParams.h"
#include "engine/CSprite.h"
#include "engine/Engine_Impl.h"
#include "engine/TEngineTexture.h"
#include "gui/CButton.h"
#include "gui/CGuiManager.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "gui/CRichText.h"
#include "gui/CTextBox.h"
#include "gui/TMovieLayer.h"
#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"
#include "platform/PlatformNullWindow.h"
#include "shell/CEventDispatcher.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace layered_movie_test {

namespace
{
// The tests that need a real texture share this one, and PictureUses counts the references to its
// record.
const char* const kPicture = "Data/Textures/back_tile.png";

struct TEvents
{
    std::vector<std::pair<int, std::string>> seen; // (id, movie name)
};

// The event id is not read from the arguments, so each id has its own callback that writes it in.
// The listener is the pointer given to Subscribe, and argument 0 is the movie's name.
void RecordEvent21(uintptr_t, void* listener)
{
    static_cast<TEvents*>(listener)->seen.emplace_back(21, g_EventDispatcher.GetArgument(0));
}
void RecordEvent22(uintptr_t, void* listener)
{
    static_cast<TEvents*>(listener)->seen.emplace_back(22, g_EventDispatcher.GetArgument(0));
}

// The first number is the time to wait before the layer switches on, the second how long it stays
// on from then.
TLayerMovie Layer(float enable, float life)
{
    TLayerMovie layer;
    layer.enable_time = enable;
    layer.life_time = life;
    return layer;
}

// The meaning of coeff depends on the update procedure: by default it is the duration in seconds,
// while with last_movie_system a move reads it as a speed, where 1 is 333 pixels a second.
TAffineBehavior Action(const char* type, float onTime, float coeff)
{
    TAffineBehavior action;
    action.type = type;
    action.on_time = onTime;
    action.coeff = coeff;
    return action;
}

// Movies here are built on the stack and stepped by hand. What they share is global: game
// parameters, managers, the event dispatcher and two flags. SetUp and TearDown keep one test from
// leaking into the next.
class LayeredMovieTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The parameters are saved and replaced by defaults, so a test sees only the settings it
        // makes itself; TearDown puts the saved ones back.
        savedParams = g_GameParams;
        g_GameParams = TGameParams();
        driver.Engine().System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        // Both subscriptions use the address of events as their listener, so the single
        // RemoveListener call in TearDown ends both.
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, 21, EVENT_ANY_SOURCE, &events, &RecordEvent21, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, 22, EVENT_ANY_SOURCE, &events, &RecordEvent22, false);
    }
    void TearDown() override
    {
        g_EventDispatcher.RemoveListener(&events);
        g_MovieManager.DestroyAll();
        g_ParticleManager.DestroyAll();
        g_AnimationManager.UnloadAll();
        g_GameParams = savedParams;
        // A test may leave this pointing at a movie from its own stack, which is gone by now. Left
        // set, it would also hold back the movies of the next test.
        TopMovie = nullptr;
        HideCloseButtonFlag = false;
        // The log goes to a file in the scratch folder, so the engine lets go of it before the
        // folder is removed.
        driver.Engine().System_SetText(ENGINE_LOG_FILE, nullptr);
    }

    // One update of dt seconds with the engine's frame step at dt, as in a frame.
    void Step(CLayeredMovie& movie, float dt)
    {
        // Every timer gets the step, so code that asks the engine for the frame time agrees with
        // the dt passed to Update whichever timer it reads.
        for (TEngineTimer& timer : driver.Engine().m_timers)
            timer.step = dt;
        CLayeredMovie::Update(&movie, dt);
    }
    void Steps(CLayeredMovie& movie, int count, float dt)
    {
        for (int i = 0; i < count; ++i)
            Step(movie, dt);
    }

    std::string Log()
    {
        // The file is opened and read in full on each call, so the text includes what was logged
        // since the last one.
        std::ifstream in(folder.File("engine.log"));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Uses of the picture's texture record held by others.
    int PictureUses()
    {
        // Opening the picture adds a reference of its own. It is subtracted from the result and
        // released again, so asking does not change the count.
        TEngineTexture* t = driver.Engine().Texture_Open(kPicture, 0, false);
        const int uses = t ? t->refCount - 1 : 0;
        driver.Engine().Texture_Release(t, 0);
        return uses;
    }

    TGameParams savedParams;
    ScratchFolder folder;
    CGuiManager manager;
    GuiFrameDriver driver{manager};
    TEvents events;
};

// The reference belongs to the layers as they are now; after a rebuild it has to be fetched again.
// An index out of range throws.
TMovieLayer& LayerOf(const CLayeredMovie& movie, size_t i)
{
    return *movie.GetLayers().at(i);
}
} // namespace

TEST_F(LayeredMovieTest, LayerSwitchesOnInTheFrameItsWaitReachesItsEnableTime)
{
    TArdwynMovie desc;
    desc.life_time = 10.0f;
    desc.Layers = {Layer(1.0f, 5.0f)};
    // The movie keeps the pointer and reads the description through it, so desc is declared first
    // and outlives the movie.
    CLayeredMovie movie("m", &desc);
    CLayeredMovie::LoadLayers(&movie, true);

    // Two steps make 0.8 seconds, still short of the enable time of 1.
    Steps(movie, 2, 0.4f);
    EXPECT_FALSE(LayerOf(movie, 0).on);
    Step(movie, 0.4f);
    EXPECT_TRUE(LayerOf(movie, 0).on);
    // The wait ends at 1.2 seconds. The 0.2 past the enable time goes to the life clock and is not
    // lost.
    EXPECT_NEAR(LayerOf(movie, 0).lifeClock, 0.2f, 1e-5f);
    EXPECT_GT(LayerOf(movie, 0).alpha, 0.0f);

    // Off once the life clock reaches the life time, then fades out.
    Steps(movie, 12, 0.4f);
    EXPECT_TRUE(LayerOf(movie, 0).off);
    Steps(movie, 10, 0.4f);
    EXPECT_EQ(LayerOf(movie, 0).alpha, 0.0f);
}

TEST_F(LayeredMovieTest, TimelineBehavioursAtChosenTimes)
{
    struct Case
    {
        const char* type;
        float onTime;
        float duration;
        float at; // seconds of 0.05 frames after the layer switched on
        float expected; // x for "move", rotation or scale otherwise
    };
    // Progress is the time since the on time divided by the duration. A move on at 1 for 2 seconds
    // is at (2 - 1) / 2 = 0.5 of the way after 2 seconds, so x is 50. A scale from 1 to 2 over 4
    // seconds is at 1.5 after 2.
    const Case cases[] = {
        {"move", 0.0f, 2.0f, 1.0f, 50.0f},
        {"move", 0.0f, 2.0f, 2.0f, 100.0f},
        {"move", 1.0f, 2.0f, 2.0f, 50.0f},
        {"move", 0.0f, 0.0f, 0.05f, 100.0f}, // no duration: the target at once
        {"rotate", 0.0f, 1.0f, 0.5f, 1.5f},
        {"rotate", 0.0f, 0.0f, 0.05f, 3.0f},
        {"scale", 0.0f, 4.0f, 2.0f, 1.5f},
        {"scale", 0.5f, 0.0f, 0.55f, 2.0f},
        {"wobble", 0.0f, 1.0f, 1.0f, 0.0f}, // unknown types do nothing
    };
    for (const Case& c : cases)
    {
        TArdwynMovie desc;
        // The movie and its layer both live far longer than any row runs, so no ending mixes with
        // the behaviour.
        desc.life_time = 100.0f;
        TLayerMovie layer = Layer(0.0f, 100.0f);
        TAffineBehavior action = Action(c.type, c.onTime, c.duration);
        // All three targets are set on each action, so it is the type alone that picks which of
        // them is applied.
        action.move_position = engVector(100.0f, 0.0f);
        action.rotation = 3.0f;
        action.scale = 2.0f;
        layer.affine_behavior = {action};
        desc.Layers = {layer};
        CLayeredMovie movie("m", &desc);
        CLayeredMovie::LoadLayers(&movie, true);
        // A step of no length switches the layer on without using up time, so the time in a row
        // counts from exactly 0.
        Step(movie, 0.0f); // switches on at enable time 0
        // Rounded because the division is inexact: 0.55 / 0.05 may come out just under 11, and
        // cutting it off would run one frame too few.
        const int frames = static_cast<int>(std::lround(c.at / 0.05f));
        Steps(movie, frames, 0.05f);
        const TMovieLayer& L = LayerOf(movie, 0);
        const std::string type = c.type;
        // Any type other than move and rotate reads the scale here. The unknown type is checked by
        // its position instead.
        const float value = type == "move" ? L.position.x : type == "rotate" ? L.rotation : L.scale;
        if (type == "wobble")
            EXPECT_EQ(L.position.x, 0.0f);
        else
            EXPECT_NEAR(value, c.expected, 1e-3f) << type << " on " << c.onTime << " for " << c.duration << " at " << c.at;
        // The rows without a duration would divide by zero if progress were worked out for them in
        // the plain way.
        EXPECT_FALSE(std::isnan(value)) << type;
    }
}

TEST_F(LayeredMovieTest, OverlappingMovesRunOneAfterTheOtherFromWhereTheFirstEnded)
{
    TArdwynMovie desc;
    desc.life_time = 100.0f;
    TLayerMovie layer = Layer(0.0f, 100.0f);
    TAffineBehavior first = Action("move", 0.0f, 1.0f);
    first.move_position = engVector(100.0f, 0.0f);
    // By its times this move would overlap the first between 0.5 and 1 second, and the two would
    // pull at the same position.
    TAffineBehavior second = Action("move", 0.5f, 1.0f);
    second.move_position = engVector(100.0f, 100.0f);
    layer.affine_behavior = {first, second};
    desc.Layers = {layer};
    CLayeredMovie movie("m", &desc);
    CLayeredMovie::LoadLayers(&movie, true);
    Step(movie, 0.0f);

    // The first is three quarters done, so x is 75. Any y above 0 would mean that the second had
    // already begun.
    Steps(movie, 15, 0.05f); // 0.75 s: the second waits
    EXPECT_NEAR(LayerOf(movie, 0).position.x, 75.0f, 1e-3f);
    EXPECT_EQ(LayerOf(movie, 0).position.y, 0.0f);
    Steps(movie, 5, 0.05f); // the first is done at 1 s
    EXPECT_NEAR(LayerOf(movie, 0).position.x, 100.0f, 1e-3f);
    // Its own time counts from its on time: at 1.25 s three quarters of the way, from
    // where the first one ended.
    Steps(movie, 5, 0.05f);
    // Starting where the first one ended, at x 100, the second has no way to go in x. Starting
    // from the layer's original place it would show 75 here.
    EXPECT_NEAR(LayerOf(movie, 0).position.x, 100.0f, 1e-3f);
    EXPECT_NEAR(LayerOf(movie, 0).position.y, 75.0f, 1e-3f);
}

TEST_F(LayeredMovieTest, StartAndStopEventsAndTheEndFade)
{
    TArdwynMovie desc;
    desc.life_time = 0.5f;
    desc.Layers = {Layer(0.0f, 0.5f)};
    CLayeredMovie movie("fading", &desc);
    CLayeredMovie::LoadLayers(&movie, true);

    // The start event comes with the first update, not with the loading of the layers.
    Step(movie, 0.1f);
    ASSERT_EQ(events.seen.size(), 1u);
    EXPECT_EQ(events.seen[0], std::make_pair(21, std::string("fading")));
    EXPECT_TRUE(movie.IsStarted());
    // The clock is now at about 0.6, past the life time of 0.5, but the movie does not count as
    // finished while its alpha is still falling.
    Steps(movie, 5, 0.1f);
    EXPECT_FALSE(movie.IsFinished()); // fading out
    EXPECT_LT(movie.GetAlpha(), 255.0f);
    Steps(movie, 20, 0.1f);
    EXPECT_TRUE(movie.IsFinished());
    ASSERT_EQ(events.seen.size(), 2u);
    EXPECT_EQ(events.seen[1], std::make_pair(22, std::string("fading")));

    // A finished movie stays finished; a restart plays it again with both events.
    Steps(movie, 3, 0.1f);
    // Updates after the end must not send the stop event again.
    EXPECT_EQ(events.seen.size(), 2u);
    // With false the movie is set back to its start: the clock returns to 0 and the finished mark
    // is cleared.
    CLayeredMovie::LoadLayers(&movie, false);
    EXPECT_FALSE(movie.IsFinished());
    EXPECT_EQ(movie.GetClock(), 0.0f);
    // The changed flag reaches the movie through its pointer to desc. With it there is no end
    // fade, so six steps of 0.1 are enough to pass 0.5 and finish.
    desc.fast_stop = true;
    CLayeredMovie::LoadLayers(&movie, true);
    Steps(movie, 6, 0.1f);
    EXPECT_TRUE(movie.IsFinished());
    // Two events from the first run and two from the second. The restart before it was not stepped
    // and so added none.
    ASSERT_EQ(events.seen.size(), 4u);
    EXPECT_EQ(events.seen[3].first, 22);
}

TEST_F(LayeredMovieTest, StoppingAMovieThatNeverStartedSendsNothing)
{
    TArdwynMovie desc;
    desc.life_time = 1.0f;
    desc.Layers = {Layer(0.0f, 1.0f)};
    // Set by hand so that the check shows Stop clearing it even for a movie that was not started.
    HideCloseButtonFlag = true;
    {
        CLayeredMovie movie("idle", &desc);
        CLayeredMovie::LoadLayers(&movie, true);
        movie.Stop();
        EXPECT_FALSE(HideCloseButtonFlag);
    }
    // Looked at after the movie has been destroyed, so an event sent by its destructor would be
    // caught too.
    EXPECT_TRUE(events.seen.empty());
}

TEST_F(LayeredMovieTest, LastMovieSystemMovesStepsOneAfterTheOtherAtTheirSpeed)
{
    // Selects the other update procedure, in which the behaviours form a queue and the on times do
    // not make them overlap.
    g_GameParams.last_movie_system = true;
    TArdwynMovie desc;
    desc.life_time = 100.0f;
    TLayerMovie layer = Layer(0.0f, 100.0f);
    TAffineBehavior move = Action("move", 0.0f, 1.0f); // 333 pixels a second
    move.move_position = engVector(100.0f, 0.0f);
    TAffineBehavior scale = Action("scale", 0.0f, 1.0f);
    scale.scale = 1.2f;
    layer.affine_behavior = {move, scale};
    desc.Layers = {layer};
    CLayeredMovie movie("last", &desc);
    CLayeredMovie::LoadLayers(&movie, true);

    // One step covers 333 x 0.1 = 33.3 pixels.
    Step(movie, 0.1f); // switches on and moves in the same frame
    const TMovieLayer& L = LayerOf(movie, 0);
    EXPECT_NEAR(L.position.x, 33.3f, 0.5f);
    EXPECT_EQ(L.scale, 1.0f); // the scale waits for the move
    Steps(movie, 4, 0.1f);
    // Five steps would cover 166 pixels. The exact comparison shows that the move ends on its
    // target and does not run past it.
    EXPECT_EQ(L.position.x, 100.0f);
    Steps(movie, 20, 0.1f);
    EXPECT_NEAR(L.scale, 1.2f, 1e-4f);
    // No start or stop effects in this procedure.
    EXPECT_TRUE(events.seen.empty());
    EXPECT_FALSE(movie.IsStarted());
}

TEST_F(LayeredMovieTest, MissingPictureIsLoggedAndTheMovieEndsAtOnce)
{
    TArdwynMovie desc;
    desc.life_time = 10.0f;
    TLayerMovie layer = Layer(0.0f, 10.0f);
    layer.resource = "Data/Textures/no_such_picture.png";
    desc.Layers = {layer};
    CLayeredMovie movie("broken", &desc);
    CLayeredMovie::LoadLayers(&movie, true);
    // A missing picture leaves the layer in place without a sprite, so the movie still has the
    // layer to look at.
    EXPECT_EQ(LayerOf(movie, 0).sprite, nullptr);
    // One short frame is enough to end it, far ahead of its life time of 10 seconds.
    Step(movie, 0.016f);
    EXPECT_TRUE(movie.IsFinished());
    // Both the start and the stop are sent, although nothing was shown.
    ASSERT_EQ(events.seen.size(), 2u); // whoever waits for the stop goes on
    EXPECT_NE(Log().find("[movie] broken: missing picture \"Data/Textures/no_such_picture.png\""), std::string::npos)
        << Log();

    // A description without any layers ends in the same way at its first update.
    TArdwynMovie empty;
    CLayeredMovie none("empty", &empty);
    CLayeredMovie::LoadLayers(&none, true);
    Step(none, 0.016f);
    EXPECT_TRUE(none.IsFinished());
}

TEST_F(LayeredMovieTest, RebuildReleasesWhatTheOldLayersHeld)
{
    // The layer below names a particle kind, and the kinds have to be declared before the layer
    // can make its emitter.
    ASSERT_TRUE(g_ParticleManager.ReadDeclarationsFile(CParticleManager::kDeclarationsPath));
    // The files are written from the inside out, since each needs the path of the one before: the
    // script with the texture and animation, the file naming its part, then the list that declares
    // it as "blink".
    const std::string part = "    texture = \"tex\"\n    rect = 0, 0, 8, 8\n    frames = 2\n    fps = 10\n";
    const std::string script = folder.Write("a.res", "Texture \"tex\" { filename = \"Data/Textures/sparkle.png\" }\n"
                                                     "Animation \"blink_a\" {\n" + part + "}\n");
    const std::string animation = folder.Write("blink.xml", "<Animation><Resource path=\"" + script +
                                                                "\"><part><name>blink_a</name></part></Resource></Animation>");
    const std::string list = folder.Write("Animations.xml", "<Animations><Animation><name>blink</name><path>" +
                                                                animation + "</path></Animation></Animations>");
    ASSERT_TRUE(g_AnimationManager.LoadDeclarationsFrom(list.c_str()));

    TArdwynMovie desc;
    desc.life_time = 10.0f;
    TLayerMovie layer = Layer(0.0f, 10.0f);
    // One layer holds a picture, an emitter, an animation and a text at once, so a single rebuild
    // has to release every kind.
    layer.resource = kPicture;
    layer.particle = "collect_trail";
    layer.animation = "blink";
    layer.resource_text = "some_text";
    desc.Layers = {layer};

    // The use count before the movie exists; the last check comes back to it.
    const int picturesBefore = PictureUses();
    CLayeredMovie movie("held", &desc);
    CLayeredMovie::LoadLayers(&movie, true);
    Step(movie, 0.1f);
    CLayeredMovie::Render(&movie, nullptr, nullptr);
    // Copied as a number because the layer it comes from is destroyed by the rebuilds, and the old
    // instance is looked up by it afterwards.
    const int animationId = LayerOf(movie, 0).animationId;
    ASSERT_NE(animationId, -1);
    ASSERT_NE(LayerOf(movie, 0).emitter, -1);
    ASSERT_NE(LayerOf(movie, 0).textBox, nullptr);
    EXPECT_EQ(g_ParticleManager.LiveCount(), 1u);
    const int picturesHeld = PictureUses();
    EXPECT_EQ(picturesHeld, picturesBefore + 1);

    // Repeated three times so that something kept by each rebuild would show as a growing count.
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(movie.SetDeclaration(&desc));
        Step(movie, 0.1f);
        CLayeredMovie::Render(&movie, nullptr, nullptr);
    }
    EXPECT_EQ(g_ParticleManager.LiveCount(), 1u);
    EXPECT_EQ(PictureUses(), picturesHeld);
    // The instance of the first build must be gone while the present layer has one of its own.
    EXPECT_EQ(g_AnimationManager.GetInstance(animationId), nullptr);
    EXPECT_NE(g_AnimationManager.GetInstance(LayerOf(movie, 0).animationId), nullptr);

    // Releasing the layers directly brings the counts back while the movie object itself still
    // exists.
    movie.ReleaseLayers();
    EXPECT_TRUE(movie.GetLayers().empty());
    EXPECT_EQ(g_ParticleManager.LiveCount(), 0u);
    EXPECT_EQ(PictureUses(), picturesBefore);
}

TEST_F(LayeredMovieTest, StepsEndEarlyOnceAndTheMovieEndsWithNoStepLeft)
{
    TArdwynMovie desc;
    desc.life_time = 20.0f;
    // The parent number puts a layer into a step of the dialog: here the first step runs from 0 to
    // 10 seconds and the second from 10 to 20.
    TLayerMovie first = Layer(0.0f, 10.0f);
    first.parent = 1;
    TLayerMovie second = Layer(10.0f, 10.0f);
    second.parent = 2;
    desc.Layers = {first, second};
    CLayeredMovie movie("steps", &desc);
    CLayeredMovie::LoadLayers(&movie, true);
    Step(movie, 0.5f);
    ASSERT_TRUE(LayerOf(movie, 0).on);

    // Ending the first step moves the clock from 0.5 straight to 10, the time at which the second
    // step begins.
    EXPECT_TRUE(movie.AdvanceToNextStep(nullptr));
    EXPECT_EQ(movie.GetClock(), 10.0f);
    EXPECT_FALSE(movie.AdvanceToNextStep(nullptr)); // the same frame: already ending
    EXPECT_EQ(movie.GetClock(), 10.0f);
    // The jump changes the clock at once, but the layers switch off and on in the next update, so
    // a step is needed before looking at them.
    Step(movie, 0.016f);
    EXPECT_TRUE(LayerOf(movie, 0).off);
    EXPECT_TRUE(LayerOf(movie, 1).on);

    EXPECT_TRUE(movie.AdvanceToNextStep(nullptr));
    Step(movie, 0.016f);
    EXPECT_TRUE(LayerOf(movie, 1).off);
    // Nothing showing and nothing to come: the movie goes to its end.
    EXPECT_FALSE(movie.AdvanceToNextStep(nullptr));
    // With no step left the result is false and the clock is set to the life time, from where the
    // movie can end.
    EXPECT_EQ(movie.GetClock(), 20.0f);
}

TEST_F(LayeredMovieTest, ReleasingTheMouseAnywhereAdvancesAClickToContinueStep)
{
    TArdwynMovie desc;
    desc.life_time = 20.0f;
    TLayerMovie first = Layer(0.0f, 10.0f);
    first.parent = 1;
    first.click_to_continue = true;
    TLayerMovie second = Layer(10.0f, 10.0f);
    second.parent = 2;
    desc.Layers = {first, second};
    // The button covers 900 to 964 by 700 to 732. The click below is at (100, 100), well outside
    // it, which is what makes it a click anywhere.
    desc.btn_click_to_continue = {{"x", "900"}, {"y", "700"}, {"width", "64"}, {"height", "32"}};
    CLayeredMovie movie("click", &desc);
    CLayeredMovie::LoadLayers(&movie, true);
    ASSERT_NE(movie.GetClickButton(), nullptr);
    EXPECT_EQ(movie.GetClickButton()->width, 64);
    EXPECT_EQ(movie.GetClickButton()->GetPos().x, 900.0f);

    Step(movie, 0.1f);
    // The step that is now showing waits for one click.
    EXPECT_EQ(movie.GetPendingClicks(), 1);
    driver.MoveMouse(100, 100);
    driver.ButtonDown();
    driver.Frame();
    driver.ButtonUp();
    // The queued mouse events go into the engine without a whole driver frame, so that the movie's
    // own step is the one that meets the release.
    while (driver.Window().PendingEvents() > 0)
        driver.Engine().System_PumpMessage();
    Step(movie, 0.016f);
    // The same jump as with AdvanceToNextStep: the clock goes to the start of the second step.
    EXPECT_EQ(movie.GetClock(), 10.0f);
    driver.Frame();
    Step(movie, 0.016f);
    EXPECT_TRUE(LayerOf(movie, 0).off);
    EXPECT_EQ(movie.GetPendingClicks(), 0);
    // The second layer must be on and not already ended: one release moves the dialog on by one
    // step.
    EXPECT_TRUE(LayerOf(movie, 1).on);
}

// Adds a dialog of two steps: a question with two answers, each playing the short movie "reply",
// and a following line whose text comes from the answer chosen last.
class LayeredMovieAnswerTest : public LayeredMovieTest
{
protected:
    void SetUp() override
    {
        // The base has to run first because it resets the game parameters, which would wipe the
        // entry added below.
        LayeredMovieTest::SetUp();
        CMovieParam entry;
        entry.height = 30;
        entry.text_ctrl_offset = engVector(0.0f, 10.0f);
        // The answers take their settings from the third entry: a height of 30 and a gap of 10.
        // The two before it are blank and hold the places.
        g_GameParams.param_movie = {CMovieParam(), CMovieParam(), entry};
        // At 0.3 seconds and without an end fade the answer movie is over within the five steps of
        // 0.1 that the tests run.
        const std::string answerMovie = folder.Write("answer.xml", "<Scene><life_time>0.3</life_time><fast_stop>1</fast_stop>"
                                                                   "<Layers><Layer><life_time>0.3</life_time></Layer></Layers></Scene>");
        const std::string declared = folder.Write("Declared.xml", "<Movies><Movies_array><Movie><Name>reply</Name><Dir>" +
                                                                      answerMovie + "</Dir></Movie></Movies_array></Movies>");
        ASSERT_TRUE(g_MovieManager.LoadDeclarationsFrom(declared.c_str()));

        desc.life_time = 100.0f;
        TLayerMovie question = Layer(0.0f, 50.0f);
        question.parent = 1;
        question.resource_text = "question";
        question.textbox = {{"width", "300"}, {"height", "40"}};
        question.dialog.pos = engVector(0.0f, 100.0f);
        question.dialog.size = engVector(400.0f, 200.0f);
        TLayerMovieDialogAnswer a;
        a.text = "answer_a";
        a.movie = "reply";
        a.last_phrase = "phrase_a";
        // Copied from the first answer, so both play the same movie and differ in text and last
        // phrase.
        TLayerMovieDialogAnswer b = a;
        b.text = "answer_b";
        b.last_phrase = "phrase_b";
        question.dialog.answers = {a, b};
        TLayerMovie after = Layer(50.0f, 50.0f);
        after.parent = 2;
        after.resource_text = "after";
        after.resource_text_from_last_answer = true;
        after.textbox = {{"width", "300"}, {"height", "40"}};
        desc.Layers = {question, after};
    }
    TArdwynMovie desc;
};

TEST_F(LayeredMovieAnswerTest, AnswersStandInAColumnCentredInTheirArea)
{
    CLayeredMovie movie("talk", &desc);
    CLayeredMovie::LoadLayers(&movie, true);
    TMovieDialog& dialog = LayerOf(movie, 0).dialog;
    ASSERT_EQ(dialog.answers.size(), 2u);
    dialog.answers[1]->textBox->height = 40;
    // Heights of 30 and 40 with the gap of 10 between them make 80; there is no gap after the last
    // answer.
    EXPECT_EQ(dialog.GetAnswersHeight(), 80.0f);
    dialog.Update(0.0f);
    // The area starts at 100 and is 200 high, so the column of 80 starts at 100 + (200 - 80) / 2 =
    // 160, and the second answer follows at 160 + 30 + 10 = 200.
    EXPECT_EQ(dialog.answers[0]->position.y, 160.0f);
    EXPECT_EQ(dialog.answers[1]->position.y, 200.0f);
    // An answer that is no longer available drops out of the layout. The other one alone is 40
    // high and moves to 100 + (200 - 40) / 2 = 180.
    dialog.answers[0]->available = false;
    dialog.Update(0.0f);
    EXPECT_EQ(dialog.answers[1]->position.y, 180.0f);
}

TEST_F(LayeredMovieAnswerTest, ChosenAnswersPlayTheirMovieThenTheLastAdvancesWithItsPhrase)
{
    CLayeredMovie movie("talk", &desc);
    CLayeredMovie::LoadLayers(&movie, true);
    Step(movie, 0.1f);
    TMovieDialog& dialog = LayerOf(movie, 0).dialog;
    // These pointers stay good through the test because a used answer is marked unavailable and
    // not removed from the dialog.
    TMovieAnswer* first = dialog.answers[0].get();
    TMovieAnswer* second = dialog.answers[1].get();

    first->Choose();
    ASSERT_EQ(movie.GetSubMovies().size(), 1u);
    EXPECT_EQ(movie.GetChosenAnswer(), first);
    // The answer movie has started as soon as Choose returns, before the next update of the
    // parent.
    EXPECT_TRUE(movie.GetSubMovies().front()->IsStarted());
    // Stepping the parent also steps its answer movies, and at the end of one it notes the phrase
    // and drops it from the list.
    Steps(movie, 5, 0.1f);
    EXPECT_TRUE(movie.GetSubMovies().empty());
    EXPECT_FALSE(first->available);
    EXPECT_EQ(movie.GetChosenAnswer(), nullptr);
    EXPECT_EQ(LayerOf(movie, 0).textBox->GetText(), L"phrase_a");
    EXPECT_FALSE(LayerOf(movie, 0).off); // one answer is left: no advance
    // The finished answer movie has been given back to the manager as well, not just taken off the
    // list.
    EXPECT_EQ(g_MovieManager.LiveCount(), 0u);

    second->Choose();
    Steps(movie, 5, 0.1f);
    EXPECT_FALSE(second->available);
    EXPECT_TRUE(LayerOf(movie, 0).off);
    // The second step has an enable time of 50 seconds but is on after about one, since using up
    // the last answer moved the dialog on.
    EXPECT_TRUE(LayerOf(movie, 1).on);
    EXPECT_EQ(LayerOf(movie, 1).textBox->GetText(), L"phrase_b");
}

TEST_F(LayeredMovieAnswerTest, UndeclaredAnswerMovieCannotBeChosenAndSkippingEndsAPlayingOne)
{
    // Changed before the movie is built, so the layers are loaded with the name that has no
    // declaration.
    desc.Layers[0].dialog.answers[0].movie = "not_declared";
    CLayeredMovie movie("talk", &desc);
    CLayeredMovie::LoadLayers(&movie, true);
    Step(movie, 0.1f);
    TMovieDialog& dialog = LayerOf(movie, 0).dialog;
    dialog.answers[0]->Choose();
    EXPECT_TRUE(movie.GetSubMovies().empty());
    // A choice that could not start its movie does not use the answer up.
    EXPECT_TRUE(dialog.answers[0]->available);
    // The result is true when there is no answer movie to skip, and false when the call has ended
    // one, as further down.
    EXPECT_TRUE(movie.SkipAnswerMovie());

    dialog.answers[1]->Choose();
    ASSERT_EQ(movie.GetSubMovies().size(), 1u);
    EXPECT_FALSE(movie.SkipAnswerMovie());
    EXPECT_TRUE(movie.GetSubMovies().empty());
    // Skipping counts as having played the movie: the answer is used up and the movie released,
    // with no update in between.
    EXPECT_FALSE(dialog.answers[1]->available);
    EXPECT_EQ(g_MovieManager.LiveCount(), 0u);
}

TEST_F(LayeredMovieTest, TextLayersAreRichTextsWithoutAKnownFontAndTextBoxesWithOptions)
{
    CMovieParam entry;
    entry.width = 120;
    entry.height = 60;
    entry.text_box_position_offset = engVector(5.0f, 7.0f);
    g_GameParams.param_movie = {entry};
    TArdwynMovie desc;
    desc.life_time = 1.0f;
    TLayerMovie plain = Layer(0.0f, 1.0f);
    plain.resource_text = "line";
    plain.resource_text_size = engVector(200.0f, 0.0f); // one coordinate 0: ignored
    TLayerMovie boxed = plain;
    boxed.param_movie = 0;
    // The options are a list of pairs in which a name may occur twice. They are applied after the
    // entry's settings, in order, so 300 replaces both 120 and 250.
    boxed.textbox = {{"width", "250"}, {"width", "300"}, {"color", "FF00FF00"}};
    TLayerMovie outOfRange = boxed;
    // The list has a single entry, so index 5 points past its end.
    outOfRange.param_movie = 5;
    desc.Layers = {plain, boxed, outOfRange};
    CLayeredMovie movie("texts", &desc);
    CLayeredMovie::LoadLayers(&movie, true);

    const auto* rich = dynamic_cast<CRichText*>(LayerOf(movie, 0).textBox.get());
    ASSERT_NE(rich, nullptr);
    // The text size had one coordinate of 0 and was ignored as a whole, so the width of 200 was
    // not taken either.
    EXPECT_EQ(rich->width, 0);

    const auto* box = dynamic_cast<CTextBox*>(LayerOf(movie, 1).textBox.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->width, 300); // the later "width" wins over the entry's
    // The layer gives no height of its own, so the one from the entry stays.
    EXPECT_EQ(box->height, 60);
    EXPECT_EQ(box->GetParam("color"), "FF00FF00");
    EXPECT_EQ(LayerOf(movie, 1).textOffset, engVector(5.0f, 7.0f));

    // An index past the game parameter list gives no entry settings and no offset.
    const auto* plainBox = dynamic_cast<CTextBox*>(LayerOf(movie, 2).textBox.get());
    ASSERT_NE(plainBox, nullptr);
    EXPECT_EQ(plainBox->height, 0);
    EXPECT_EQ(LayerOf(movie, 2).textOffset, engVector());
}

TEST_F(LayeredMovieTest, TopMovieHoldsOtherMoviesUntilHalfASecondBeforeItsEnd)
{
    TArdwynMovie topDesc;
    topDesc.top_video = true;
    topDesc.fast_stop = true;
    topDesc.life_time = 1.0f;
    topDesc.Layers = {Layer(0.0f, 1.0f)};
    TArdwynMovie otherDesc;
    otherDesc.life_time = 10.0f;
    otherDesc.Layers = {Layer(0.0f, 10.0f)};
    CLayeredMovie top("top", &topDesc);
    CLayeredMovie other("other", &otherDesc);
    CLayeredMovie::LoadLayers(&top, true);
    CLayeredMovie::LoadLayers(&other, true);

    // The movie makes itself the top one in its first update, so it has to be stepped before the
    // other for the hold to show.
    Step(top, 0.1f);
    EXPECT_EQ(TopMovie, &top);
    Step(other, 0.1f);
    // The held movie was updated, but its clock did not move.
    EXPECT_EQ(other.GetClock(), 0.0f);
    Steps(top, 5, 0.1f); // clock 0.6: above life time - 0.5 at the next update
    Step(top, 0.1f);
    EXPECT_EQ(TopMovie, nullptr);
    // The top movie is at 0.7 of its 1 second and still playing; the other runs again all the
    // same.
    Step(other, 0.1f);
    EXPECT_NEAR(other.GetClock(), 0.1f, 1e-6f);
}

TEST_F(LayeredMovieTest, HotSpotAnchorsTheSpriteAtItsCentreOrAtTheGivenPoint)
{
    TArdwynMovie desc;
    desc.life_time = 10.0f;
    TLayerMovie centred = Layer(0.0f, 10.0f);
    centred.resource = kPicture;
    centred.hot_spot = true;
    // Copied from the centred layer, so the two differ in nothing but their hot spot.
    TLayerMovie pointed = centred;
    pointed.hot_spot = false;
    pointed.hot_spot_position = engVector(10.0f, 20.0f);
    desc.Layers = {centred, pointed};
    CLayeredMovie movie("anchors", &desc);
    CLayeredMovie::LoadLayers(&movie, true);
    Step(movie, 0.1f);
    // The anchors are read after an update and a render, as they stand once the layer has been
    // drawn.
    CLayeredMovie::Render(&movie, nullptr, nullptr);
    float x = 0.0f, y = 0.0f;
    const CSprite& sprite = *LayerOf(movie, 0).sprite;
    sprite.GetAnchor(x, y);
    // The centre is taken from the size of the sprite's region, so the check holds for a picture
    // of any size.
    EXPECT_EQ(x, sprite.GetRegionWidth() * 0.5f);
    EXPECT_EQ(y, sprite.GetRegionHeight() * 0.5f);
    LayerOf(movie, 1).sprite->GetAnchor(x, y);
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(y, 20.0f);
}

} // namespace layered_movie_test
