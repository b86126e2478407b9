// The engine's mouse position follows the real pointer once the window is raised
// again: while another window had the focus, no motion reached the engine.
#include "engine/Engine.h"
#include "WindowedEngine.h"
#include "engine/EngineWindowState.h"
#include "engine/Engine_Impl.h"

#include "../../platform/TestDisplay.h"
#include "support/TestProcess.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace pointer_after_raise_test {

namespace
{
Engine* g_Engine = nullptr;

PlatformWindow* Window()
{
    return EnginePlatformWindow(g_Engine->System_GetWindow(ENGINE_WINDOW));
}

bool Active()
{
    return static_cast<Engine_Impl*>(g_Engine)->m_active;
}

// Moves the pointer to a client position of the engine's window, as a user's mouse does.
void MovePointer(int x, int y)
{
    int wx = 0, wy = 0;
    SDL_GetWindowPosition(static_cast<SDL_Window*>(Window()->NativeHandle()), &wx, &wy);
    ShellOutput("xdotool mousemove " + std::to_string(wx + x) + " " + std::to_string(wy + y) + " 2>/dev/null");
}

bool MouseAt(float x, float y)
{
    float mx = -1.0f, my = -1.0f;
    g_Engine->Input_GetMouseXY(&mx, &my);
    return mx == x && my == y;
}

enum class Phase
{
    Focus,        // the window takes the focus
    FirstMove,    // the pointer moves inside: the engine follows
    Unfocus,      // the root window takes the focus
    MoveAway,     // the pointer moves while the window is inactive
    Raise,        // a second start raises the window
    Follow,       // the engine's mouse is where the pointer is
    Click,        // a click lands there
    Done,
};

struct RaiseRun
{
    Phase phase = Phase::Focus;
    int frames = 0;
    int phaseFrames = 0;
    bool followedFirstMove = false;
    bool becameInactive = false;
    bool staleWhileInactive = false;
    bool followedAfterRaise = false;
    bool clicked = false;
    float clickX = -1.0f, clickY = -1.0f;
    float mouseAtClickX = -1.0f, mouseAtClickY = -1.0f;
} g_Run;

void Next(Phase phase)
{
    g_Run.phase = phase;
    g_Run.phaseFrames = 0;
}

bool Frame()
{
    RaiseRun& r = g_Run;
    ++r.frames;
    ++r.phaseFrames;
    switch (r.phase)
    {
    case Phase::Focus:
        if (Active())
        {
            MovePointer(50, 60);
            Next(Phase::FirstMove);
        }
        else if (r.phaseFrames % 20 == 1)
            Window()->TakeFocus();
        break;
    case Phase::FirstMove:
        if (MouseAt(50, 60))
        {
            r.followedFirstMove = true;
            ShellOutput("xdotool windowfocus $(xwininfo -root | awk '/Window id/ {print $4}') 2>/dev/null");
            Next(Phase::Unfocus);
        }
        break;
    case Phase::Unfocus:
        if (!Active())
        {
            r.becameInactive = true;
            MovePointer(300, 200);
            Next(Phase::MoveAway);
        }
        break;
    case Phase::MoveAway:
        // Some frames for the motion to arrive (and be dropped while inactive).
        if (r.phaseFrames >= 10)
        {
            r.staleWhileInactive = MouseAt(50, 60);
            Next(Phase::Raise);
        }
        break;
    case Phase::Raise:
        Window()->Raise();
        Next(Phase::Follow);
        break;
    case Phase::Follow:
        if (Active() && MouseAt(300, 200))
        {
            r.followedAfterRaise = true;
            ShellOutput("xdotool click 1 2>/dev/null");
            Next(Phase::Click);
        }
        break;
    case Phase::Click:
    {
        TEngineInputEvent event;
        while (g_Engine->Input_PopEvent(&event))
        {
            if (event.type != INPUT_MBUTTONDOWN)
                continue;
            r.clicked = true;
            r.clickX = event.x;
            r.clickY = event.y;
            g_Engine->Input_GetMouseXY(&r.mouseAtClickX, &r.mouseAtClickY);
            Next(Phase::Done);
        }
        break;
    }
    case Phase::Done:
        return true;
    }
    // Every wait is bounded: a phase that never completes ends the run.
    return r.phaseFrames > 300;
}

bool Render()
{
    if (g_Engine->Gfx_BeginScene(nullptr))
    {
        g_Engine->Gfx_Clear(0xFF000000);
        g_Engine->Gfx_CloseScene();
    }
    return false;
}
} // namespace

TEST(PointerAfterRaise, TheMouseAndAClickFollowThePointerThatMovedWhileInactive)
{
    ASSERT_FALSE(ShellOutput("command -v xdotool").empty()) << "xdotool is needed";
    g_Engine = AcquireEngine(ENGINE_VERSION);
    ASSERT_NE(g_Engine, nullptr);
    SetUpWindowedEngine(g_Engine, "Pointer after raise", 640, 480);
    g_Engine->System_SetNumber(ENGINE_FRAME_RATE, 100);
    g_Engine->System_SetCallback(ENGINE_FRAME_FUNC, Frame);
    g_Engine->System_SetCallback(ENGINE_RENDER_FUNC, Render);
    ASSERT_TRUE(g_Engine->System_Initiate()) << g_Engine->System_GetErrorText();
    EXPECT_TRUE(g_Engine->System_Start());

    const RaiseRun& r = g_Run;
    EXPECT_TRUE(r.followedFirstMove);
    EXPECT_TRUE(r.becameInactive);
    EXPECT_TRUE(r.staleWhileInactive) << "motion while inactive is not the engine's";
    EXPECT_TRUE(r.followedAfterRaise) << "stuck in phase " << static_cast<int>(r.phase);
    EXPECT_TRUE(r.clicked);
    EXPECT_EQ(r.clickX, 300.0f);
    EXPECT_EQ(r.clickY, 200.0f);
    EXPECT_EQ(r.mouseAtClickX, 300.0f);
    EXPECT_EQ(r.mouseAtClickY, 200.0f);

    g_Engine->System_DropReference();
    g_Engine = nullptr;
}

} // namespace pointer_after_raise_test
