// With the frame-rate state at vsync, an idle loop runs at about the display's
// rate also where the swap returns at once (Xvfb's software GL does).
#include "engine/Engine.h"
#include "WindowedEngine.h"

#include "../../platform/TestDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace display_paced_frames_test {

namespace
{
using Clock = std::chrono::steady_clock;

Engine* g_Engine = nullptr;
int g_Frames = 0;
int g_CountedFrames = 0;
Clock::time_point g_CountStart;
double g_CountedSeconds = 0.0;
double g_WaitStart = 0.0;
double g_WaitedForCpu = 0.0;

// The time the loop's thread has waited for a processor while it could run (seconds): a loaded
// machine takes frames from the loop that its pacing did not.
double WaitedForCpu()
{
    std::ifstream in("/proc/thread-self/schedstat");
    double running = 0.0;
    double waiting = 0.0;
    if (!(in >> running >> waiting))
        return 0.0;
    return waiting / 1e9;
}

bool Frame()
{
    ++g_Frames;
    // The first frames settle the window; then one second is counted.
    if (g_Frames == 20)
    {
        g_CountStart = Clock::now();
        g_WaitStart = WaitedForCpu();
    }
    if (g_Frames > 20)
    {
        ++g_CountedFrames;
        g_CountedSeconds = std::chrono::duration<double>(Clock::now() - g_CountStart).count();
        g_WaitedForCpu = WaitedForCpu() - g_WaitStart;
        if (g_CountedSeconds >= 1.0)
            return true;
    }
    return g_Frames > 2000;
}

bool Render()
{
    if (g_Engine->Gfx_BeginScene(nullptr))
    {
        g_Engine->Gfx_Clear(0xFF102030);
        g_Engine->Gfx_CloseScene();
    }
    return false;
}
} // namespace

TEST(DisplayPacedFrames, AnIdleLoopAtVsyncRunsNearTheRefreshRate)
{
    g_Engine = AcquireEngine(ENGINE_VERSION);
    ASSERT_NE(g_Engine, nullptr);
    SetUpWindowedEngine(g_Engine, "Display paced frames", 320, 240);
    g_Engine->System_SetNumber(ENGINE_FRAME_RATE, ENGINE_FPS_VSYNC);
    g_Engine->System_SetCallback(ENGINE_FRAME_FUNC, Frame);
    g_Engine->System_SetCallback(ENGINE_RENDER_FUNC, Render);
    ASSERT_TRUE(g_Engine->System_Initiate()) << g_Engine->System_GetErrorText();
    EXPECT_TRUE(g_Engine->System_Start());

    ASSERT_GE(g_CountedSeconds, 1.0) << "the loop ended early";
    const double rate = g_CountedFrames / g_CountedSeconds;
    // A generous band: never twice the rate; and near it over the time the loop had a processor
    // (a loaded machine takes the rest, which is no pacing of the loop's).
    const double ran = g_CountedSeconds - g_WaitedForCpu;
    EXPECT_GE(g_CountedFrames, 40.0 * ran) << "over " << ran << " s with a processor";
    EXPECT_LE(rate, 75.0);

    g_Engine->System_DropReference();
    g_Engine = nullptr;
}

} // namespace display_paced_frames_test
