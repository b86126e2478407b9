// The loading state of the hidden-object scene: the three progress parts in percent, the
// loaded / loading-done flags the frame callback reads, and the one step through which a
// loader draws a frame of the loading screen between its entries. Everything here lives on
// the game thread, which alone loads and draws; so the values need no lock.
#pragma once

#include <cstdint>

// Percent parts of the loading bar; the bar shows their sum clamped to [0, 100].
extern float g_LoadProgressScene;
extern float g_LoadProgressObjects;
extern float g_LoadProgressFlow;
// False from the start of the hidden-object scene's Create until the frame callback has seen
// g_SceneLoadingDone; while false only the scene's UpdateLoading and RenderLoading run.
extern bool g_SceneLoaded;
// False during the loading part of that Create; true once the controller is built.
extern bool g_SceneLoadingDone;

// Draws one whole frame of the loading screen; installed by the scene while it loads.
using LoadingScreenFn = void (*)();
// Null uninstalls. The next StepLoadingScreen after an install always draws.
void SetLoadingScreen(LoadingScreenFn drawer);
LoadingScreenFn GetLoadingScreen();

// Called by loaders between entries: draws a frame through the installed drawer when one is
// installed and at least 15 ms of wall time passed since the last drawn frame; else nothing.
void StepLoadingScreen();

// The program's layer over a loading frame (the letterbox bars and the cursor), drawn by the
// scene's loading screen after its own picture. Null (the default): nothing.
using LoadingFrameOverlayFn = void (*)();
void SetLoadingFrameOverlay(LoadingFrameOverlayFn overlay);
void DrawLoadingFrameOverlay();

// The millisecond clock the step measures with; the platform clock unless replaced (tests).
// Null restores the platform clock.
using LoadingClockFn = uint32_t (*)();
void SetLoadingClock(LoadingClockFn clock);

// The sum of the three parts clamped to [0, 100].
float LoadingPercent();

// The clock StepLoadingScreen measures with, in milliseconds (wraps; compare differences).
uint32_t LoadingClockMs();
