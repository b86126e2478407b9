// Scene panning on a recording engine with a running game: the plain edge scroll at its pace
// per frame time, no panning on a scene that fits or without a game, the clamp to the scene
// (both ends, a scene that fits, a narrower scene, no profile), the right-button drag and the
// modal dialog that stops it, a game's snap step, the guards that leave the offset alone, and
// the four scroll queries.
#include "drawing/DrawingFixture.h"

#include "scenes/CSceneScroller.h"
#include "scenes/IWorldObjectHost.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "data/TGameParams.h"
#include "shell/CSceneCamera.h"
#include "engine/CSceneDrawQueue.h"

#include <gtest/gtest.h>

namespace scene_panning_test {

namespace
{
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSceneWidth = 1640.0f;
constexpr float kRightEnd = kSceneWidth - 1024.0f; // 616

// A running game (never dereferenced) that may use the board layout and ask for a snap step.
class TestHost : public IWorldObjectHost
{
public:
    IRunningGame* CurrentGame() override { return reinterpret_cast<IRunningGame*>(this); }
    bool UsesBoardLayout(IRunningGame*) override { return board; }
    bool GetScrollSnap(IRunningGame*, engVector* step) override
    {
        if (!snap)
            return false;
        *step = snapStep;
        return true;
    }
    bool IsEarthquakeActive() override { return earthquake; }

    bool board = false;
    bool snap = false;
    engVector snapStep;
    bool earthquake = false;
};

class ScenePanningTest : public DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        savedParams = g_GameParams;
        savedCamera = g_SceneCamera;
        g_GameParams.DesignWidth = 1024.0f;
        g_GameParams.DesignHeight = 768.0f;
        g_GameParams.edge_field_mask = TEdgeFieldMask();
        g_SceneCamera.viewWidth = 1024;
        g_SceneCamera.viewHeight = 768;
        g_SceneCamera.SetSceneSize(kSceneWidth, 768.0f);
        g_ScrollSpeed = 1.0f;
        g_SceneInputEnabled = true;
        g_ProfileManager.m_Profiles[L"tester"] = CProfile();
        g_ProfileManager.m_CurrentName = L"tester";
        engine.step = kFrame;
        Mouse(512, 384);
        SetWorldObjectHost(&host);
    }

    void TearDown() override
    {
        SetWorldObjectHost(nullptr);
        g_ModalDialogs.clear();
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
        g_SceneDrawQueue.background.backgroundScale = 1.0f;
        g_SceneInputEnabled = true;
        g_ScrollSpeed = 1.0f;
        g_GameParams = savedParams;
        g_SceneCamera = savedCamera;
        DrawingTest::TearDown();
    }

    void Mouse(float x, float y)
    {
        engine.mouseX = x;
        engine.mouseY = y;
    }

    // Frames of the scroller with the mouse where it is.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            scroller.Update();
    }

    void UseDrag(float coeff)
    {
        g_GameParams.edge_field_mask.use = true;
        g_GameParams.edge_field_mask.use_right_button = true;
        g_GameParams.edge_field_mask.camera_coeff = coeff;
    }

    TestHost host; // a hidden-object game runs
    CSceneScroller scroller;
    TGameParams savedParams;
    CSceneCamera savedCamera;
};

TEST_F(ScenePanningTest, EdgeScrollKeepsItsPacePerFrameTimeAndStopsAtTheSceneEnds)
{
    struct Case
    {
        const char* what;
        float startX;
        float mouseX;
        float step;
        int frames;
        float expectedX;
    };
    const Case cases[] = {
        {"left edge, one 1/60 s frame", 300.0f, 10.0f, kFrame, 1, 290.0f},
        {"left edge, one 1/30 s frame", 300.0f, 10.0f, 2.0f * kFrame, 1, 280.0f},
        {"left edge, ten frames", 300.0f, 25.0f, kFrame, 10, 200.0f},
        {"left edge near the start", 5.0f, 10.0f, kFrame, 3, 0.0f},
        {"right edge, one frame", 300.0f, 1010.0f, kFrame, 1, 310.0f},
        {"right edge near the end", 600.0f, 1010.0f, kFrame, 5, kRightEnd},
        {"middle of the screen", 300.0f, 512.0f, kFrame, 5, 300.0f},
        {"no frame time", 300.0f, 10.0f, 0.0f, 3, 300.0f},
    };
    for (const Case& c : cases)
    {
        g_SceneCamera.offsetX = c.startX;
        g_SceneCamera.offsetY = 0.0f;
        engine.step = c.step;
        Mouse(c.mouseX, 384.0f);
        Frames(c.frames);
        EXPECT_NEAR(g_SceneCamera.offsetX, c.expectedX, 0.01f) << c.what;
        EXPECT_EQ(g_SceneCamera.offsetY, 0.0f) << c.what;
    }
}

// The mouse comes in design units; a window of another size (the camera's view size follows the
// window) moves nothing: 1280 wide, the right zone was out of the mouse's reach.
TEST_F(ScenePanningTest, EdgeZonesLieAtTheDesignScreenEdgesInAWindowOfAnySize)
{
    struct Case
    {
        int viewWidth;
        int viewHeight;
        float mouseX;
        float expectedX;
    };
    const Case cases[] = {
        {1280, 800, 1010.0f, 310.0f}, {1280, 800, 900.0f, 300.0f},
        {906, 680, 1010.0f, 310.0f},  {906, 680, 900.0f, 300.0f},
    };
    for (const Case& c : cases)
    {
        g_SceneCamera.viewWidth = c.viewWidth;
        g_SceneCamera.viewHeight = c.viewHeight;
        g_SceneCamera.offsetX = 300.0f;
        g_SceneCamera.offsetY = 0.0f;
        Mouse(c.mouseX, 384.0f);
        Frames(1);
        EXPECT_NEAR(g_SceneCamera.offsetX, c.expectedX, 0.01f) << c.viewWidth << "x" << c.viewHeight << " at " << c.mouseX;
    }
}

TEST_F(ScenePanningTest, ClampFollowsTheSceneSizeAndNeedsAProfile)
{
    struct Case
    {
        const char* what;
        float sceneWidth;
        float sceneHeight;
        bool profile;
        float startX, startY;
        float expectedX, expectedY;
    };
    const Case cases[] = {
        {"below the start", kSceneWidth, 768.0f, true, -40.0f, 30.0f, 0.0f, 0.0f},
        {"beyond the end", kSceneWidth, 768.0f, true, 900.0f, 0.0f, kRightEnd, 0.0f},
        {"taller scene, beyond the bottom", kSceneWidth, 1000.0f, true, 100.0f, -400.0f, 100.0f, -232.0f},
        {"scene that fits", 1024.0f, 768.0f, true, 120.0f, 0.0f, 0.0f, 0.0f},
        {"narrower scene", 800.0f, 768.0f, true, 0.0f, 0.0f, -224.0f, 0.0f},
        {"no profile", kSceneWidth, 768.0f, false, -40.0f, 30.0f, -40.0f, 30.0f},
        {"scene size unknown", 0.0f, 0.0f, true, -40.0f, 30.0f, -40.0f, 30.0f},
    };
    for (const Case& c : cases)
    {
        g_SceneCamera.SetSceneSize(c.sceneWidth, c.sceneHeight);
        g_SceneCamera.offsetX = c.startX;
        g_SceneCamera.offsetY = c.startY;
        if (!c.profile)
            g_ProfileManager.m_Profiles.clear();
        Frames(1);
        EXPECT_FLOAT_EQ(g_SceneCamera.offsetX, c.expectedX) << c.what;
        EXPECT_FLOAT_EQ(g_SceneCamera.offsetY, c.expectedY) << c.what;
        g_ProfileManager.m_Profiles[L"tester"] = CProfile();
    }
}

TEST_F(ScenePanningTest, NoPanningWhenTheSceneFitsTheScreenOrNoGameRuns)
{
    g_SceneCamera.SetSceneSize(1024.0f, 768.0f);
    for (float x : {5.0f, 1020.0f})
    {
        Mouse(x, 5.0f);
        Frames(10);
        EXPECT_EQ(g_SceneCamera.offsetX, 0.0f);
        EXPECT_EQ(g_SceneCamera.offsetY, 0.0f);
    }
    // The menu after a game: the wide scene size is still set, but nothing runs on it.
    SetWorldObjectHost(nullptr);
    g_SceneCamera.SetSceneSize(kSceneWidth, 768.0f);
    g_SceneCamera.offsetX = 300.0f;
    Mouse(5.0f, 384.0f);
    Frames(3);
    EXPECT_EQ(g_SceneCamera.offsetX, 300.0f);
    // A board game pans even on a scene that fits; its clamp then pins the view.
    SetWorldObjectHost(&host);
    host.board = true;
    g_SceneCamera.SetSceneSize(1024.0f, 768.0f);
    g_ProfileManager.m_Profiles.clear();
    Frames(1);
    EXPECT_NEAR(g_SceneCamera.offsetX, -10.0f, 0.01f);
}

TEST_F(ScenePanningTest, RightButtonDragMovesAgainstTheMouseOnlyWhileItMoves)
{
    UseDrag(1.0f);
    g_SceneCamera.offsetX = 300.0f;
    Mouse(500.0f, 384.0f);
    Frames(1); // the position the drag starts from
    ASSERT_EQ(g_SceneCamera.offsetX, 300.0f);

    engine.held.insert(2);
    Mouse(520.0f, 384.0f);
    Frames(1);
    // The drag's own step is taken at once; the follow-up move toward the target is slow
    // on the first moving frame.
    EXPECT_NEAR(g_SceneCamera.offsetX, 290.0f, 0.1f);
    EXPECT_TRUE(scroller.m_Moved);

    const float still = g_SceneCamera.offsetX;
    Frames(3);
    EXPECT_EQ(g_SceneCamera.offsetX, still) << "a frame without mouse movement adds nothing";
    EXPECT_FALSE(scroller.m_Moved);

    Mouse(480.0f, 384.0f);
    Frames(1);
    EXPECT_GE(g_SceneCamera.offsetX, still + 10.0f) << "dragging left moves the view right";

    engine.held.clear();
    const float released = g_SceneCamera.offsetX;
    Mouse(400.0f, 384.0f);
    Frames(2);
    EXPECT_EQ(g_SceneCamera.offsetX, released) << "a released drag stops at once";
}

TEST_F(ScenePanningTest, ModalDialogStopsTheDragButNotThePlainEdgeScroll)
{
    CXDialog dialog;
    g_ModalDialogs.push_back(&dialog);

    UseDrag(1.0f);
    g_SceneCamera.offsetX = 300.0f;
    Mouse(500.0f, 384.0f);
    Frames(1);
    engine.held.insert(2);
    Mouse(540.0f, 384.0f);
    Frames(1);
    EXPECT_EQ(g_SceneCamera.offsetX, 300.0f);

    g_GameParams.edge_field_mask = TEdgeFieldMask();
    Mouse(10.0f, 384.0f);
    Frames(1);
    EXPECT_NEAR(g_SceneCamera.offsetX, 290.0f, 0.01f);
}

TEST_F(ScenePanningTest, GameSnapStepIsFollowedAtTheSnapSpeed)
{
    host.board = true;
    host.snap = true;
    host.snapStep = engVector(40.0f, 0.0f);
    UseDrag(0.5f);
    g_SceneCamera.offsetX = 100.0f;
    Frames(1);
    EXPECT_TRUE(scroller.m_Snapping);
    EXPECT_FLOAT_EQ(g_ScrollSpeed, 50.0f);
    // MovePointToward covers 333 units a second per unit of speed: 0.5 * 333 / 60.
    EXPECT_NEAR(g_SceneCamera.offsetX, 100.0f + 0.5f * 333.0f * kFrame, 0.01f);

    host.snap = false;
    Frames(1);
    EXPECT_FALSE(scroller.m_Snapping);
}

TEST_F(ScenePanningTest, GuardsLeaveTheOffsetAlone)
{
    Mouse(10.0f, 384.0f);
    struct Case
    {
        const char* what;
        void (*arm)(TestHost&);
    };
    const Case cases[] = {
        {"earthquake", [](TestHost& h) { h.earthquake = true; }},
        {"zoomed background", [](TestHost&) { g_SceneDrawQueue.background.backgroundScale = 1.5f; }},
        {"scene input off", [](TestHost&) { g_SceneInputEnabled = false; }},
    };
    for (const Case& c : cases)
    {
        g_SceneCamera.offsetX = -50.0f; // not even clamped
        c.arm(host);
        Frames(2);
        EXPECT_EQ(g_SceneCamera.offsetX, -50.0f) << c.what;
        host.earthquake = false;
        g_SceneDrawQueue.background.backgroundScale = 1.0f;
        g_SceneInputEnabled = true;
    }
}

TEST_F(ScenePanningTest, ScrollQueriesUseTheProfileScreenSize)
{
    g_SceneCamera.offsetX = 0.0f;
    EXPECT_FALSE(scroller.CanScrollLeft());
    EXPECT_TRUE(scroller.CanScrollRight());
    g_SceneCamera.offsetX = kRightEnd;
    EXPECT_TRUE(scroller.CanScrollLeft());
    EXPECT_FALSE(scroller.CanScrollRight());
    g_SceneCamera.offsetX = 300.0f;
    g_ProfileManager.m_Profiles[L"tester"].m_Settings.wide_screen = true;
    EXPECT_TRUE(scroller.CanScrollRight()) << "1640 - 1280 - 1 is still above 300";
    g_SceneCamera.offsetX = 360.0f;
    EXPECT_FALSE(scroller.CanScrollRight());
    g_ProfileManager.m_Profiles.clear();
    EXPECT_FALSE(scroller.CanScrollRight());
    EXPECT_FALSE(scroller.CanScrollDown());
    g_SceneCamera.offsetY = -10.0f;
    EXPECT_TRUE(scroller.CanScrollUp());
}
} // namespace

} // namespace scene_panning_test
