// Scene switches frame by frame (the wait, the deferred build, the created event, scene-scoped
// subscriptions, failed creations, the controller only in the hidden-object scene), the
// loading screen drawn from the loader's progress step, the hidden-object scene's loading
// picture and zoom, the splash scene and the level scene's shade.
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "shell/CSceneCamera.h"
#include "data/TGameParams.h"
#include "engine/CSceneDrawQueue.h"
#include "engine/CSprite.h"
#include "engine/Engine_Impl.h"
#include "data/TGame.h"
#include "data/TLocation.h"
#include "map/CLocationList.h"
#include "flow/CBaseGameInitializatorScene.h"
#include "flow/CBaseGameScene.h"
#include "flow/CHidingObjectsScene.h"
#include "flow/CNextLocationScene.h"
#include "flow/SceneTypes.h"
#include "games/CBaseGame.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "platform/NullGfxDevice.h"
#include "profiles/CProfileManager.h"
#include "scenes/CBaseScene.h"
#include "scenes/CSceneManager.h"
#include "scenes/LoadingProgress.h"
#include "scenes/SceneGlobals.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace scene_switch_test {

namespace
{
// What the probe scenes and the listeners saw, in order.
std::vector<std::string> g_Trace;

// Switches that steer the probe scenes from a test. The scenes read them at the moment of the
// call, so a test can change them between two steps; SetUp puts the defaults back.
struct TProbeSettings
{
    bool createResult = true;
    int switchInUpdate = 0; // a scene type asked for (deferred) from the first Update
    bool subscribe = false; // a scene-scoped subscription to game event 50 in Create
};
TProbeSettings g_Probe;

void OnProbeEvent(uintptr_t, void*)
{
    g_Trace.push_back("event 50");
}

// A scene that writes each create, update, release and delete into g_Trace with its type and then
// goes on to the base class. Tests compare the whole trace, so a new line pushed here changes
// their expected lists.
class CProbeScene : public CBaseScene
{
public:
    explicit CProbeScene(int type) : m_Type(type) {}
    ~CProbeScene() override { g_Trace.push_back("delete " + std::to_string(m_Type)); }

    bool Create(const char* resPath) override
    {
        g_Trace.push_back("create " + std::to_string(m_Type));
        // Subscribed with true, so the dispatcher ties it to the running scene; the probe does not
        // remove it itself.
        if (g_Probe.subscribe)
            g_EventDispatcher.Subscribe(EVENT_KIND_GAME, 50, EVENT_ANY_SOURCE, this, OnProbeEvent, true);
        // With createResult false the base Create is not run at all, yet "create" is already in
        // the trace.
        return g_Probe.createResult && CBaseScene::Create(resPath);
    }
    void Update(float dt) override
    {
        g_Trace.push_back("update " + std::to_string(m_Type));
        CBaseScene::Update(dt);
        // The wish is cleared before it is passed on, so one setting gives one request. The
        // request is deferred because an immediate switch would delete this scene inside its own
        // Update.
        if (g_Probe.switchInUpdate != 0)
        {
            const int type = g_Probe.switchInUpdate;
            g_Probe.switchInUpdate = 0;
            g_SceneManager.SetScene(type, false);
        }
    }
    void Release() override
    {
        g_Trace.push_back("release " + std::to_string(m_Type));
        CBaseScene::Release();
    }
    // Each probe type hands out the same controller, so any difference between the types comes
    // from the scene manager.
    CGameControlCenter* GetGameControlCenter() override { return s_Controller; }

    static CGameControlCenter* s_Controller;
    int m_Type;
};
CGameControlCenter* CProbeScene::s_Controller = nullptr;

// A scene maker takes no arguments, so the type is fixed at compile time: MakeProbe<2> makes a
// probe that reports itself as 2.
template <int Type>
CBaseScene* MakeProbe()
{
    return new CProbeScene(Type);
}

void OnSceneCreated(uintptr_t, void*)
{
    const char* type = g_EventDispatcher.GetArgument(0);
    g_Trace.push_back(std::string("created ") + (type ? type : ""));
}

int g_Switches = 0;
void CountSwitch()
{
    ++g_Switches;
}

// Gives the implementation class, whose timers and graphics device the tests set directly. Each
// call takes a reference that the caller has to drop.
Engine_Impl* SharedEngine()
{
    return static_cast<Engine_Impl*>(AcquireEngine(ENGINE_VERSION));
}

// These tests use the global g_SceneManager and not one of their own, because the probe's Update
// asks that one for the switch. Its state therefore has to be put back by hand after each test.
class SceneSwitchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = SharedEngine();
        ASSERT_NE(engine, nullptr);
        engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        g_MainResources = new CResourceManager("Data/main.res");
        // The makers of all four types are cleared first; type 1 then stays without one, while 2
        // to 4 make probes.
        for (int type = 1; type <= 4; ++type)
            SetSceneMaker(type, nullptr);
        SetSceneMaker(2, MakeProbe<2>);
        SetSceneMaker(3, MakeProbe<3>);
        SetSceneMaker(4, MakeProbe<4>);
        g_Trace.clear();
        g_Probe = TProbeSettings();
        g_Switches = 0;
        SetSceneSwitchListener(CountSwitch);
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, 23, EVENT_ANY_SOURCE, &g_Trace, OnSceneCreated, false);
    }
    void TearDown() override
    {
        g_SceneManager.Release();
        // Release is followed by a reset of state and type, so that a switch still pending or the
        // type of the last scene does not reach the next test.
        g_SceneManager.m_State = 0;
        g_SceneManager.m_SceneType = 0;
        SetSceneSwitchListener(nullptr);
        // Puts the real scene makers back in place of the probes.
        RegisterSceneTypes();
        CProbeScene::s_Controller = nullptr;
        g_EventDispatcher.RemoveListener(&g_Trace);
        delete g_MainResources;
        g_MainResources = nullptr;
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        engine->System_DropReference();
    }

    Engine_Impl* engine = nullptr;
    ScratchFolder folder;
};

TEST_F(SceneSwitchTest, ADeferredSwitchFromAnUpdateWaitsAFrameBuildsTheNextAndUpdatesItTheFrameAfter)
{
    ASSERT_NE(g_SceneManager.SetScene(2, true), nullptr);
    // Set after the immediate build, so the request comes from the next Update, the first one this
    // scene gets.
    g_Probe.switchInUpdate = 4;
    g_Trace.clear();
    g_SceneManager.Update(0.02f); // the scene asks for the splash
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"update 2"}));
    // The state counts the switch down: 2 while it waits, 1 when the next Update is to build, 0
    // when nothing is pending.
    EXPECT_EQ(g_SceneManager.m_State, 2);
    g_Trace.clear();
    g_SceneManager.Update(0.02f); // the wait ends, nothing else runs
    EXPECT_TRUE(g_Trace.empty());
    EXPECT_EQ(g_SceneManager.m_State, 1);
    // The type changes with the build and not with the request, so during the wait it is still
    // that of the old scene.
    EXPECT_EQ(g_SceneManager.GetSceneType(), 2);
    g_Trace.clear();
    g_SceneManager.Update(0.02f);
    // The old scene goes after the new object is made and before the new one is created.
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"release 2", "delete 2", "create 4", "created 4"}));
    EXPECT_EQ(g_SceneManager.GetSceneType(), 4);
    EXPECT_EQ(g_SceneManager.m_State, 0);
    g_Trace.clear();
    g_SceneManager.Update(0.02f);
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"update 4"}));
    // SetScene and the deferred build each told the program to drop its drag selection.
    EXPECT_EQ(g_Switches, 3);
}

TEST_F(SceneSwitchTest, AnImmediateSwitchHasSentTheCreatedEventWithItsTypeBeforeItReturns)
{
    for (int type : {3, 2, 4})
    {
        SCOPED_TRACE(type);
        g_Trace.clear();
        CBaseScene* scene = g_SceneManager.SetScene(type, true);
        ASSERT_NE(scene, nullptr);
        // Just the last entry is compared, because the release and delete of the scene before
        // stand in front of it in the second and third round.
        EXPECT_EQ(g_Trace.back(), "created " + std::to_string(type));
        EXPECT_EQ(g_SceneManager.GetSceneType(), type);
        EXPECT_EQ(g_SceneManager.m_State, 0); // an immediate switch leaves the state alone
    }
}

TEST_F(SceneSwitchTest, ASwitchDuringTheWaitReplacesThePendingTypeAndRestartsTheWait)
{
    ASSERT_NE(g_SceneManager.SetScene(2, true), nullptr);
    g_SceneManager.SetScene(4, false);
    g_SceneManager.Update(0.02f); // the wait ends
    // At this point the state is 1 and the next Update would build type 4. The new request sets it
    // back to 2, so type 4 is dropped and type 3 comes one Update later.
    g_SceneManager.SetScene(3, false);
    EXPECT_EQ(g_SceneManager.m_State, 2);
    g_SceneManager.Update(0.02f);
    EXPECT_EQ(g_SceneManager.GetSceneType(), 2);
    g_SceneManager.Update(0.02f);
    EXPECT_EQ(g_SceneManager.GetSceneType(), 3);
}

TEST_F(SceneSwitchTest, TheNextSceneDropsTheSceneScopedSubscriptionsOfTheLast)
{
    g_Probe.subscribe = true;
    ASSERT_NE(g_SceneManager.SetScene(2, true), nullptr);
    // Proves first that the subscription works, so that the silence after the switch means it was
    // removed.
    g_EventDispatcher.Send(EVENT_KIND_GAME, 50, EVENT_ANY_SOURCE);
    EXPECT_EQ(g_Trace.back(), "event 50");
    g_Probe.subscribe = false;
    ASSERT_NE(g_SceneManager.SetScene(4, true), nullptr);
    g_Trace.clear();
    g_EventDispatcher.Send(EVENT_KIND_GAME, 50, EVENT_ANY_SOURCE);
    EXPECT_TRUE(g_Trace.empty());
}

TEST_F(SceneSwitchTest, AFailedCreateLeavesNoSceneAndSendsNothingUntilALaterSwitch)
{
    ASSERT_NE(g_SceneManager.SetScene(2, true), nullptr);
    g_Probe.createResult = false;
    g_Trace.clear();
    EXPECT_EQ(g_SceneManager.SetScene(4, true), nullptr);
    // The old scene is already gone when Create fails, so there is nothing to fall back to. The
    // failed scene is released and deleted like any other, and no "created" line follows.
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"release 2", "delete 2", "create 4", "release 4", "delete 4"}));
    EXPECT_EQ(g_SceneManager.GetScene(), nullptr);
    EXPECT_EQ(g_SceneManager.GetSceneType(), 2); // the type of the last scene stays
    EXPECT_EQ(g_SceneManager.GetGameControlCenter(), nullptr);
    // With no scene left, Update and RenderBack have to return without doing anything.
    g_SceneManager.Update(0.02f);
    g_SceneManager.RenderBack();

    g_Probe.createResult = true;
    EXPECT_NE(g_SceneManager.SetScene(4, true), nullptr);
}

TEST_F(SceneSwitchTest, OnlyTheHiddenObjectSceneGivesItsController)
{
    // Raw memory of the right size and alignment gives a valid address without building a
    // controller. The pointer is compared and must not be used as an object.
    alignas(CGameControlCenter) static unsigned char storage[sizeof(CGameControlCenter)];
    CProbeScene::s_Controller = reinterpret_cast<CGameControlCenter*>(storage);
    for (int type : {2, 3, 4})
    {
        SCOPED_TRACE(type);
        ASSERT_NE(g_SceneManager.SetScene(type, true), nullptr);
        EXPECT_EQ(g_SceneManager.GetGameControlCenter(), type == 3 ? CProbeScene::s_Controller : nullptr);
    }
}

// --- the loading step ---

uint32_t g_FakeNow = 0;
// Time stands still unless a test changes g_FakeNow, so the frame interval can be checked to the
// millisecond.
uint32_t FakeClock()
{
    return g_FakeNow;
}

int g_FramesDrawn = 0;
void CountFrame()
{
    ++g_FramesDrawn;
}

class LoadingStepTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_FakeNow = 1000;
        g_FramesDrawn = 0;
        SetLoadingClock(FakeClock);
    }
    // Screen, clock and progress parts are globals; left set, they would make the loading steps of
    // later tests draw or start from a wrong percentage.
    void TearDown() override
    {
        SetLoadingScreen(nullptr);
        SetLoadingClock(nullptr);
        g_LoadProgressScene = g_LoadProgressObjects = g_LoadProgressFlow = 0.0f;
    }
};

TEST_F(LoadingStepTest, AFrameIsDrawnAtTheFirstStepAndThenAtMostOnceEvery15Milliseconds)
{
    StepLoadingScreen(); // nothing installed
    EXPECT_EQ(g_FramesDrawn, 0);
    SetLoadingScreen(CountFrame);
    struct TStep
    {
        uint32_t advance;
        int frames;
    };
    // The second number is the total of frames so far. From 1000 the first step draws; 1000 and
    // 1014 are too early; 1015 draws, as exactly 15 ms count; 1045 and 1060 draw again; 1063 is
    // too early.
    const TStep steps[] = {{0, 1}, {0, 1}, {14, 1}, {1, 2}, {30, 3}, {15, 4}, {3, 4}};
    for (const TStep& step : steps)
    {
        g_FakeNow += step.advance;
        StepLoadingScreen();
        EXPECT_EQ(g_FramesDrawn, step.frames) << "at " << g_FakeNow;
    }
    // Across the wrap of the millisecond counter the interval still counts.
    g_FakeNow = 0xFFFFFFF8u;
    // Installing the screen anew makes the next step a first step, which draws the fifth frame at
    // once.
    SetLoadingScreen(CountFrame);
    StepLoadingScreen();
    // Eight steps before the wrap plus 10 gives 2. Unsigned subtraction still yields 10 ms, so
    // nothing is drawn; 5 more give 7, which is 15 ms after the last frame, and the sixth is
    // drawn. Comparing the times directly instead of their difference would fail here.
    g_FakeNow += 10;
    StepLoadingScreen();
    EXPECT_EQ(g_FramesDrawn, 5);
    g_FakeNow += 5;
    StepLoadingScreen();
    EXPECT_EQ(g_FramesDrawn, 6);

    SetLoadingScreen(nullptr);
    // Far more than the interval passes, so it is the missing screen and not the clock that stops
    // the frame.
    g_FakeNow += 100;
    StepLoadingScreen();
    EXPECT_EQ(g_FramesDrawn, 6);
}

TEST_F(LoadingStepTest, TheBarShowsTheSumOfThePartsClampedToAHundred)
{
    struct TCase
    {
        float scene, objects, flow, percent;
    };
    // The sum is clamped and not the single parts: 20 + 75 + 30 is 125 and gives 100, and -5 - 10
    // gives 0.
    const TCase cases[] = {{0, 0, 0, 0}, {10, 30, 5, 45}, {20, 75, 30, 100}, {-5, -10, 0, 0}, {0, 75, 0, 75}};
    for (const TCase& c : cases)
    {
        g_LoadProgressScene = c.scene;
        g_LoadProgressObjects = c.objects;
        g_LoadProgressFlow = c.flow;
        EXPECT_FLOAT_EQ(LoadingPercent(), c.percent);
    }
}

// --- the hidden-object scene's loading picture, drawn into the recording device ---

class LoadingScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = SharedEngine();
        ASSERT_NE(engine, nullptr);
        engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        // From here on drawing ends up in the recording device, where the tests read back the
        // vertices.
        engine->Gfx_SetDevice(&device);
        savedParams = g_GameParams;
        // The line is drawn at the sum of both vectors: 100 + 20 and 500 + 10, so at 120, 510
        // before its hot spot is taken off.
        g_GameParams.loading_position = engVector(100.0f, 500.0f);
        g_GameParams.delta_status = engVector(20.0f, 10.0f);
        g_GameParams.loading_cursor_in_center = false;
        // Five plain sprites; the line is 400 wide, the cursor 20 with its hot spot at 3, 4.
        line.SetAnchor(6.0f, 0.0f);
        cursor.SetAnchor(3.0f, 4.0f);
        scene.m_SprCanvasLoadingLine = &line;
        scene.m_SprLoadingCursor = &cursor;
        g_SceneLoaded = false;
        g_FakeNow = 5000;
        SetLoadingClock(FakeClock);
    }
    void TearDown() override
    {
        // The loading screen is ended before clock, device and engine go, so no later step can
        // draw with them.
        scene.EndLoadingScreen();
        SetLoadingClock(nullptr);
        g_SceneLoaded = true;
        g_GameParams = savedParams;
        g_LoadProgressScene = g_LoadProgressObjects = g_LoadProgressFlow = 0.0f;
        engine->Gfx_SetDevice(nullptr);
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        engine->System_DropReference();
    }

    // The quads of the last frame, as (left x, top y, width) of each, in drawing order.
    struct TQuad
    {
        float x, y, width;
    };
    // Four vertices make one quad: the first is the top left corner and the second the top right,
    // so their x distance is the width. The bound v + 3 skips an incomplete group at the end.
    std::vector<TQuad> Quads() const
    {
        std::vector<TQuad> quads;
        for (const GfxDrawRecord& draw : device.Draws())
            for (size_t v = 0; v + 3 < draw.vertices.size(); v += 4)
                quads.push_back({draw.vertices[v].x, draw.vertices[v].y, draw.vertices[v + 1].x - draw.vertices[v].x});
        return quads;
    }
    std::vector<TQuad> DrawFrame()
    {
        // Draws pile up in the device, so they are cleared first and the result holds this one
        // frame.
        device.ClearDraws();
        engine->Gfx_BeginScene(nullptr);
        scene.RenderLoading();
        engine->Gfx_CloseScene();
        return Quads();
    }

    Engine_Impl* engine = nullptr;
    ScratchFolder folder;
    NullGfxDevice device{1024, 768};
    TGameParams savedParams;
    // The sprites are declared before the scene, so they are destroyed after it and its pointers
    // to them stay valid for its whole life.
    CSprite line{nullptr, 0.0f, 0.0f, 400.0f, 8.0f};
    CSprite cursor{nullptr, 0.0f, 0.0f, 20.0f, 20.0f};
    CHidingObjectsScene scene;
};

TEST_F(LoadingScreenTest, TheCursorFollowsTheLineOnlyWhenTheLineIsDrawnFirst)
{
    g_LoadProgressObjects = 50.0f;
    const float lineX = 120.0f, lineY = 510.0f;

    // Code 3 draws the line and code 5 the cursor, in the order they are listed.
    g_GameParams.loading_sequence = {3, 5};
    std::vector<TQuad> quads = DrawFrame();
    ASSERT_EQ(quads.size(), 2u);
    // 50 percent of the 400 wide line.
    EXPECT_FLOAT_EQ(quads[0].width, 200.0f);
    EXPECT_FLOAT_EQ(quads[0].x, lineX - 6.0f);
    // Drawn at line x + shown width - the line's hot spot x, its hot spot moved to 50 % of 20.
    EXPECT_FLOAT_EQ(cursor.anchorX, 10.0f);
    EXPECT_FLOAT_EQ(cursor.anchorY, 4.0f);
    // 120 + 200 - 6 - 10 puts the quad's left edge at 304.
    EXPECT_FLOAT_EQ(quads[1].x, lineX + 200.0f - 6.0f - 10.0f);
    EXPECT_FLOAT_EQ(quads[1].y, lineY - 4.0f);
    EXPECT_FLOAT_EQ(line.GetRegionWidth(), 400.0f); // the full region is restored

    g_GameParams.loading_sequence = {5, 3};
    quads = DrawFrame();
    ASSERT_EQ(quads.size(), 2u);
    // The cursor takes the shown width left by the line drawn before it. Here no line has been
    // drawn yet, so the width counts as 0 and the left edge is 120 - 6 - 10 = 104.
    EXPECT_FLOAT_EQ(quads[0].x, lineX + 0.0f - 6.0f - 10.0f); // at the line's start
    EXPECT_FLOAT_EQ(quads[1].width, 200.0f);
}

TEST_F(LoadingScreenTest, TheLineIsFullAboveAHundredAndEmptyBelowZero)
{
    g_GameParams.loading_sequence = {3, 9, 0};
    struct TCase
    {
        float objects, flow, width;
    };
    // 80 + 40 is above a hundred and gives the full 400; -30 gives a quad of width 0, which is
    // still drawn; 20 + 5 gives a quarter, 100.
    for (const TCase& c : {TCase{80.0f, 40.0f, 400.0f}, TCase{-30.0f, 0.0f, 0.0f}, TCase{20.0f, 5.0f, 100.0f}})
    {
        g_LoadProgressObjects = c.objects;
        g_LoadProgressFlow = c.flow;
        const std::vector<TQuad> quads = DrawFrame(); // codes 9 and 0 draw nothing
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_FLOAT_EQ(quads[0].width, c.width);
    }
}

TEST_F(LoadingScreenTest, ACentredCursorKeepsItsHotSpot)
{
    g_GameParams.loading_sequence = {3, 5};
    g_GameParams.loading_cursor_in_center = true;
    g_LoadProgressObjects = 70.0f;
    DrawFrame();
    // Without the centred setting, 70 percent would have moved the hot spot to 14.
    EXPECT_FLOAT_EQ(cursor.anchorX, 3.0f);
}

TEST_F(LoadingScreenTest, WithoutASequenceTheBarIsDrawnOnlyWhileTheSceneLoads)
{
    g_LoadProgressObjects = 25.0f;
    EXPECT_EQ(DrawFrame().size(), 2u); // line and cursor: the other sprites are missing
    EXPECT_EQ(g_SceneCamera.offsetX, 0.0f);
    g_SceneLoaded = true;
    EXPECT_EQ(DrawFrame().size(), 0u);
}

TEST_F(LoadingScreenTest, DuringALoadTheStepDrawsWholeFramesWithAGrowingLine)
{
    g_GameParams.loading_sequence = {3};
    // Hooks the scene into the loading step, so StepLoadingScreen below draws whole frames by
    // itself, without DrawFrame.
    scene.BeginLoadingScreen();
    device.ResetStats();
    std::vector<float> widths;
    // A loader raising the objects part by 1 an entry, stepping after each; 5 ms an entry.
    for (int entry = 0; entry < 40; ++entry)
    {
        g_LoadProgressObjects += 1.0f;
        device.ClearDraws();
        StepLoadingScreen();
        // Most steps fall inside the 15 ms interval and draw nothing; a width is taken just from
        // those that did.
        if (!device.Draws().empty())
            widths.push_back(Quads().at(0).width);
        g_FakeNow += 5;
    }
    // At 5 ms an entry, entries 0, 3, 6 and so on up to 39 draw, which makes 14 frames.
    EXPECT_EQ(device.Stats().presents, 14u); // the first step, then every third
    ASSERT_EQ(widths.size(), 14u);
    for (size_t i = 1; i < widths.size(); ++i)
        EXPECT_GT(widths[i], widths[i - 1]);
    // Entry 0 shows 1 percent of 400, so 4; entry 39, the last to draw, shows 40 percent, so 160.
    EXPECT_FLOAT_EQ(widths.front(), 4.0f);
    EXPECT_FLOAT_EQ(widths.back(), 160.0f);

    scene.EndLoadingScreen();
    g_FakeNow += 100;
    device.ResetStats();
    StepLoadingScreen();
    EXPECT_EQ(device.Stats().presents, 0u);
}

// --- the whole load of the hidden-object scene on a small location ---

const char* const kLocation = "<LocationDesc><Players_Desc_Blocks><block><Name>main</Name><start_game>0</start_game>"
                              "</block></Players_Desc_Blocks><Location><SubLocation><n>0</n><Games>"
                              "<Game><n>0</n><path>data/Maps/Demo/scene.xml</path></Game>"
                              "</Games></SubLocation></Location></LocationDesc>";

// Each read of the clock is 20 ms later: every loader step draws a frame.
uint32_t g_SteppingNow = 0;
// 20 ms is more than the interval of 15, so no loader step is skipped and the frame count does not
// depend on the machine's speed.
uint32_t SteppingClock()
{
    return g_SteppingNow += 20;
}

std::vector<int> g_LoadEvents;
// The listener pointer leads to an int that holds the event's own number, so one callback can
// serve both events. These ints have to live until their listeners are removed.
void OnLoadEvent(uintptr_t, void* listener)
{
    g_LoadEvents.push_back(*static_cast<int*>(listener));
}

// Builds a small location on disk and loads it through the real scene type 3, then plays a few
// frames. It changes the environment, the working folder and many globals, and the end of the test
// puts each of these back.
TEST(HiddenObjectSceneLoadTest, CreateDrawsLoadingFramesOnThisThreadAndLeavesTheFirstFrameToTheCallback)
{
    Engine_Impl* engine = SharedEngine();
    ASSERT_NE(engine, nullptr);
    ScratchFolder folder;
    engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
    NullGfxDevice device(1024, 768);
    engine->Gfx_SetDevice(&device);
    const TGameParams savedParams = g_GameParams;
    const char* old = std::getenv("XDG_DATA_HOME");
    // The value is copied, because setenv may make the pointer from getenv invalid. Afterwards old
    // just tells whether the variable was set at all.
    const std::string oldData = old ? old : "";
    setenv("XDG_DATA_HOME", folder.File("user").c_str(), 1);
    // Called after each change of the variable, here and at the end, so that the user folder is
    // worked out again from the new value.
    ResetGamePath();
    g_GameParams.game_tech_name = "Demo";
    g_GameParams.loading_sequence = {3};
    {
        // The inner block ends the change of working folder before the scratch folder itself is
        // destroyed.
        ScopedWorkingFolder inFolder(folder.Path());
        ASSERT_TRUE(g_ProfileManager.Init());
        ASSERT_NE(g_ProfileManager.AddProfile(L"Ann"), nullptr);
        g_ProfileManager.SetCurrentProfile(L"Ann");
        folder.Write("data/Maps/Demo/main.xml", kLocation);
        folder.Write("data/Maps/Demo/scene.xml", "<Scene/>");
        std::string objects = "<Objects>";
        // Thirty objects share one description file; they give the loader enough steps for the
        // counts of 30 checked below.
        for (int i = 0; i < 30; ++i)
            objects += "<Object name=\"o" + std::to_string(i) + "\">obj.xml</Object>";
        folder.Write("data/Maps/Demo/Objects.xml", objects + "</Objects>");
        folder.Write("data/Maps/Demo/obj.xml", "<desc><states><states><mode>Click</mode></states></states></desc>");
        // Height 8 is also the mark by which the line's quads are picked out of all recorded draws
        // below.
        folder.Write("Data/main.res", "Sprite \"spt_canvas_loading_line\" { rect = 0, 0, 400, 8 }\n");
        g_LocationList.SetEntries({TLocationListEntry{"Demo", false}});
        g_MainResources = new CResourceManager(folder.File("Data/main.res").c_str());
        RegisterSceneTypes();
        int loaded = 19, created = 23;
        g_LoadEvents.clear();
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, 19, EVENT_ANY_SOURCE, &loaded, OnLoadEvent, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, 23, EVENT_ANY_SOURCE, &created, OnLoadEvent, false);
        device.ResetStats();
        device.ClearDraws();
        SetLoadingClock(SteppingClock);
        // A failed assertion below still releases the scene while the globals it uses live.
        struct TReleaseScene
        {
            // On the normal way out the scene has already been released further down, and this
            // second Release finds none.
            ~TReleaseScene() { g_SceneManager.Release(); }
        } releaseScene;

        auto* scene = dynamic_cast<CHidingObjectsScene*>(g_SceneManager.SetScene(3, true));
        // The real clock returns as soon as the load is over, before an assertion can leave the
        // test with the stepping one.
        SetLoadingClock(nullptr);
        ASSERT_NE(scene, nullptr);
        // The loading screen, drawn while Create ran: a frame per step, the line growing with
        // the object list and ending at its 75 percent.
        EXPECT_GE(device.Stats().presents, 30u);
        std::vector<float> widths;
        for (const GfxDrawRecord& draw : device.Draws())
            for (size_t v = 0; v + 3 < draw.vertices.size(); v += 4)
                if (draw.vertices[v + 2].y - draw.vertices[v].y == 8.0f) // the line, not the blender
                    widths.push_back(draw.vertices[v + 1].x - draw.vertices[v].x);
        EXPECT_GE(widths.size(), 30u);
        // Equal widths are allowed, unlike in the test with the artificial loader, since a step
        // need not raise the percentage.
        for (size_t i = 1; i < widths.size(); ++i)
            EXPECT_GE(widths[i], widths[i - 1]);
        if (!widths.empty())
        {
            // 8 of 400 is 2 percent, so the first frame came near the start of the load; 300 is
            // the 75 percent that the object list reaches.
            EXPECT_LT(widths.front(), 8.0f);
            EXPECT_GE(widths.back(), 300.0f);
        }
        EXPECT_FLOAT_EQ(g_LoadProgressObjects, 75.0f);
        EXPECT_EQ(GetLoadingScreen(), nullptr);
        EXPECT_FALSE(scene->m_LoadingScreenRunning);
        EXPECT_TRUE(g_SceneLoadingDone);
        EXPECT_FALSE(g_SceneLoaded); // the frame callback's next frame sets it
        EXPECT_TRUE(g_ControllerActive);
        // The scene reports itself loaded from within Create, before the manager sends the created
        // event.
        EXPECT_EQ(g_LoadEvents, (std::vector<int>{19, 23}));
        EXPECT_EQ(g_SceneManager.GetGameControlCenter(), &scene->m_Control);
        EXPECT_EQ(g_SceneScriptPath, "Data/Scripts/Scenes/HidingObjectsScene.res");

        // Drawn again while the scene waits for the callback; then it plays.
        device.ClearDraws();
        engine->Gfx_BeginScene(nullptr);
        g_SceneManager.RenderLoading();
        engine->Gfx_CloseScene();
        EXPECT_FALSE(device.Draws().empty());
        // The test takes the part of the frame callback here; from now on the scene plays instead
        // of showing its loading picture.
        g_SceneLoaded = true;
        for (int frame = 0; frame < 3; ++frame)
        {
            g_SceneManager.Update(0.02f);
            g_SceneManager.RenderBase();
            g_SceneManager.RenderBack();
            g_SceneManager.RenderAfterGui();
            g_SceneManager.RenderFront();
            g_SceneManager.RenderOverlay();
            g_SceneManager.RenderLast();
        }
        // The scene is released before the listeners' ints, the resources and the location it was
        // built on go away.
        g_SceneManager.Release();
        EXPECT_FALSE(g_ControllerActive);
        g_EventDispatcher.RemoveListener(&loaded);
        g_EventDispatcher.RemoveListener(&created);
        delete g_MainResources;
        g_MainResources = nullptr;
        g_LocationList.Clear();
        g_CurrentLocation = TLocation();
        g_CurrentSubLocation = nullptr;
        g_ControlCenterState = 0;
        g_SceneManager.m_State = 0;
        g_SceneManager.m_PendingType = 0;
        g_SceneManager.m_SceneType = 0;
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
    }
    if (old)
        setenv("XDG_DATA_HOME", oldData.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    ResetGamePath();
    g_GameParams = savedParams;
    // The background is global and outlives the test, so its pointers to sprites of the deleted
    // resources are cleared.
    g_SceneDrawQueue.background.SetSprites(nullptr, nullptr, 0, nullptr);
    g_SceneDrawQueue.background.SetTileTexture(nullptr);
    engine->Gfx_SetDevice(nullptr);
    engine->System_SetText(ENGINE_LOG_FILE, nullptr);
    engine->System_DropReference();
}

// --- zoom ---

TEST(HidingObjectsZoomTest, ZoomStatesJumpOrMoveAtAHundredPercentASecond)
{
    Engine_Impl* engine = SharedEngine();
    ASSERT_NE(engine, nullptr);
    CHidingObjectsScene scene;
    // States 2 and 0 jump, to 1.5 and to 1.0, while 3 moves down and 1 moves up a little on each
    // UpdateZoom.
    scene.SetZoomState(2);
    EXPECT_FLOAT_EQ(scene.m_ZoomFactor, 1.5f);
    EXPECT_EQ(scene.m_ZoomState, 2);

    // UpdateZoom takes its frame time from the engine's first timer, which is written directly. At
    // 1.0 a second a frame of 0.1 s moves the factor by 0.1, so the way from 1.5 to 1.0 takes five
    // frames.
    engine->m_timers[0].step = 0.1f;
    scene.SetZoomState(3);
    // 0.5 second from 1.5 at 0.1 s a frame; the next update sees the arrival.
    for (int frame = 0; frame < 5; ++frame)
        scene.UpdateZoom();
    EXPECT_NEAR(scene.m_ZoomFactor, 1.0f, 1e-5f);
    // The value has arrived but the state is still 3; the sixth update notices it and sets the
    // state to 0.
    EXPECT_EQ(scene.m_ZoomState, 3);
    scene.UpdateZoom();
    EXPECT_EQ(scene.m_ZoomState, 0);
    EXPECT_FLOAT_EQ(scene.m_ZoomFactor, 1.0f);

    scene.SetZoomState(1);
    scene.UpdateZoom();
    EXPECT_NEAR(scene.m_ZoomFactor, 1.1f, 1e-5f);
    EXPECT_EQ(scene.m_ZoomState, 1);
    scene.SetZoomState(0);
    EXPECT_FLOAT_EQ(scene.m_ZoomFactor, 1.0f);
    // The engine is shared, so a step left at 0.1 would go on into the next test.
    engine->m_timers[0].step = 0.0f;
    engine->System_DropReference();
}

TEST(HidingObjectsWinTest, ASubGameWinIsOverOnlyAfterItsWinTimeInStateFourWithoutAModalDialog)
{
    CHidingObjectsScene scene;
    CBaseGame game;
    TGame desc;
    desc.sub_game = true;
    desc.time_win = 2.0f;
    game.m_Desc = &desc;
    game.m_WinTime = 2.5f;
    scene.m_Control.SetFlowState(4);
    // Flow state and times already fit, so the missing main game alone makes the answer false.
    EXPECT_FALSE(scene.IsSubGameWinOver()); // no current game
    g_MainGame = &game;
    EXPECT_TRUE(scene.IsSubGameWinOver());

    CXDialog dialog;
    g_ModalDialogs.push_back(&dialog);
    EXPECT_FALSE(scene.IsSubGameWinOver());
    g_ModalDialogs.clear();

    struct TCase
    {
        bool subGame;
        int flowState;
        float winTime;
        bool over;
    };
    // Each of the first three rows breaks one condition: not a sub-game, another flow state, 1.9
    // of the 2.0 seconds. The last shows that reaching the win time exactly is enough.
    for (const TCase& c : {TCase{false, 4, 3.0f, false}, TCase{true, 2, 3.0f, false}, TCase{true, 4, 1.9f, false},
                           TCase{true, 4, 2.0f, true}})
    {
        desc.sub_game = c.subGame;
        scene.m_Control.SetFlowState(c.flowState);
        game.m_WinTime = c.winTime;
        EXPECT_EQ(scene.IsSubGameWinOver(), c.over) << c.subGame << " " << c.flowState << " " << c.winTime;
    }
    // The game is a local object, so the global pointer to it is cleared before it goes out of
    // scope.
    g_MainGame = nullptr;
}

// --- the splash and the level scene ---

int g_BlackEvents = 0;
void OnBlack(uintptr_t, void*)
{
    ++g_BlackEvents;
}

TEST_F(SceneSwitchTest, TheSplashFadesOutOfBlackResetsTheGameStateAndAsksForPlayAtItsFirstUpdate)
{
    // Replaces the probe makers of SetUp, since this test needs the real splash as type 4.
    RegisterSceneTypes();
    CProfile& profile = g_ProfileManager.m_Profiles[L"Splash tester"];
    profile.m_SaveLocation.m_Money = 40;
    profile.m_SaveLocation.m_Score = 7;
    g_BlackEvents = 0;
    // Subscribed before the switch, because the event is sent while SetScene is still running.
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, 0, EVENT_ANY_SOURCE, &g_BlackEvents, OnBlack, false);

    auto* splash = dynamic_cast<CNextLocationScene*>(g_SceneManager.SetScene(4, true));
    ASSERT_NE(splash, nullptr);
    g_EventDispatcher.RemoveListener(&g_BlackEvents);
    EXPECT_EQ(g_BlackEvents, 1); // the blender's "black", sent while the splash is created
    EXPECT_EQ(splash->alpha, 255.0f);
    EXPECT_EQ(splash->blenderState, 2);
    EXPECT_EQ(profile.m_SaveLocation.m_Money, 0);
    // The score keeps its 7 while the money goes to 0, so the reset covers part of the saved state
    // and not all of it.
    EXPECT_EQ(profile.m_SaveLocation.m_Score, 7);
    // Creating the splash asks for no switch yet; the request for type 3 comes with its first
    // Update.
    EXPECT_EQ(g_SceneManager.m_State, 0);

    engine->m_timers[0].step = 0.02f;
    g_SceneManager.Update(0.02f);
    EXPECT_EQ(g_SceneManager.m_State, 2);
    EXPECT_EQ(g_SceneManager.m_PendingType, 3);
    EXPECT_LT(splash->alpha, 255.0f); // fading out of black
    engine->m_timers[0].step = 0.0f;

    g_SceneManager.Release();
    // The switch to type 3 is still pending, and a later Update of the global manager would build
    // it.
    g_SceneManager.m_State = 0;
    g_ProfileManager.m_Profiles.clear();
}

TEST_F(SceneSwitchTest, TheBackgroundForgetsTheDefaultPictureOfASceneThatIsReleased)
{
    const std::string script = folder.File("scene.res");
    {
        std::FILE* file = std::fopen(script.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs("Sprite \"spt_back_default\" { rect = 0, 0, 64, 64 }\n", file);
        std::fclose(file);
    }
    CSceneBackground& background = g_SceneDrawQueue.background;
    // Starts without a picture, so the sprite found after Create must have been put there by the
    // scene.
    background.SetSprites(nullptr, nullptr, 0, nullptr);
    {
        CBaseGameScene level;
        ASSERT_TRUE(level.Create(script.c_str()));
        ASSERT_NE(background.mainSprite, nullptr);
        level.Release();
        EXPECT_EQ(background.mainSprite, nullptr); // it went with the scene's resource group
    }
    {
        CBaseGameInitializatorScene scene;
        ASSERT_TRUE(scene.Create(script.c_str()));
        ASSERT_NE(background.mainSprite, nullptr);
        // The second Create frees the sprites of the first group, so the background has to be
        // moved to the new group's picture or it would point at a deleted one.
        ASSERT_TRUE(scene.Create(script.c_str())); // a second group replaces the first
        EXPECT_EQ(background.mainSprite, scene.m_Resources->ObtainSprite("spt_back_default"));
        scene.Release();
        EXPECT_EQ(background.mainSprite, nullptr);
    }
    // A picture that is not the scene's own stays.
    CSprite other(nullptr, 0.0f, 0.0f, 8.0f, 8.0f);
    // This sprite belongs to no scene, and neither the Create nor the Release below may take it
    // out of the background.
    background.SetSprites(&other, nullptr, 0, nullptr);
    {
        CBaseGameInitializatorScene scene;
        ASSERT_TRUE(scene.Create(script.c_str()));
        scene.Release();
    }
    EXPECT_EQ(background.mainSprite, &other);
    // The sprite is a local object, so the global background lets go of it before the test ends.
    background.SetSprites(nullptr, nullptr, 0, nullptr);
}

// RenderBack both moves the shade's opacity by the frame time and draws it, so each call here
// stands for one frame of 0.1 s.
TEST_F(SceneSwitchTest, TheLevelShadeRisesWhileTheControllerIsInStateOneAndFallsAfter)
{
    CBaseGameScene scene;
    CSprite shade(nullptr, 0.0f, 0.0f, 64.0f, 64.0f);
    scene.m_ShadeSprite = &shade;
    engine->m_timers[0].step = 0.1f;
    scene.m_LevelController.m_State = 1;
    scene.RenderBack();
    EXPECT_FLOAT_EQ(scene.m_ShadeAlpha, 50.0f);
    EXPECT_EQ(shade.GetColor() >> 24, 50u);
    scene.RenderBack();
    EXPECT_FLOAT_EQ(scene.m_ShadeAlpha, 76.8f);
    // The opacity goes into the top byte of the colour as a whole number, so 76.8 is drawn as 76
    // while the field keeps the fraction.
    EXPECT_EQ(shade.GetColor() >> 24, 76u);
    scene.m_LevelController.m_State = 0;
    scene.RenderBack();
    scene.RenderBack();
    EXPECT_FLOAT_EQ(scene.m_ShadeAlpha, 0.0f);
    engine->m_timers[0].step = 0.0f;
}
} // namespace

} // namespace scene_switch_test
