/*
 * Throttles redraws of the loading screen and sums the progress parts. StepLoadingScreen takes the
 * time from NowMs and calls the installed drawer, sharing the first-draw flag and last draw time
 * with the setters.
 */
#include "scenes/LoadingProgress.h"

#include "platform/Clock.h"

float g_LoadProgressScene = 0.0f;
float g_LoadProgressObjects = 0.0f;
float g_LoadProgressFlow = 0.0f;
bool g_SceneLoaded = true;
bool g_SceneLoadingDone = true;

namespace
{
constexpr uint32_t kStepIntervalMs = 15;

LoadingScreenFn s_Drawer = nullptr;
LoadingClockFn s_Clock = nullptr;
LoadingFrameOverlayFn s_Overlay = nullptr;
bool s_DrawnOnce = false;
uint32_t s_LastDrawMs = 0;

uint32_t NowMs()
{
    return s_Clock ? s_Clock() : PlatformTicksMs();
}
} // namespace

void SetLoadingScreen(LoadingScreenFn drawer)
{
    s_Drawer = drawer;
    s_DrawnOnce = false;
}

LoadingScreenFn GetLoadingScreen()
{
    return s_Drawer;
}

void SetLoadingClock(LoadingClockFn clock)
{
    s_Clock = clock;
    // Times from two different clocks can't be compared, so the next step draws without the
    // interval check.
    s_DrawnOnce = false;
}

void SetLoadingFrameOverlay(LoadingFrameOverlayFn overlay)
{
    s_Overlay = overlay;
}

void DrawLoadingFrameOverlay()
{
    if (s_Overlay)
        s_Overlay();
}

void StepLoadingScreen()
{
    if (!s_Drawer)
        return;
    const uint32_t now = NowMs();
    // With the last draw at 1000, a step at 1014 returns and one at 1015 draws.
    if (s_DrawnOnce && PlatformTicksSince(now, s_LastDrawMs) < kStepIntervalMs)
        return;
    s_DrawnOnce = true;
    s_LastDrawMs = now;
    s_Drawer();
}

uint32_t LoadingClockMs()
{
    return NowMs();
}

float LoadingPercent()
{
    const float sum = g_LoadProgressScene + g_LoadProgressObjects + g_LoadProgressFlow;
    // Written as a negation so that a NaN sum gives 0 too.
    if (!(sum > 0.0f))
        return 0.0f;
    return sum > 100.0f ? 100.0f : sum;
}
