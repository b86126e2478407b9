// The shell's process-wide variables: the engine pointer, the start-up switches, the
// frame flags that the callbacks and the games share, and the debug overlay. The
// long-lived services themselves are namespace-scope objects of their own modules;
// ResetShellGlobals puts this module's values back to their start (tests), and those
// of the flags that lower layers own and this header brings in (the cheat and log switches
// of shell/ShellFlags.h, the button hover flag of gui/CButton.h, the loading flags of
// scenes/LoadingProgress.h).
#pragma once

#include "gui/CButton.h"
#include "shell/ShellFlags.h"
#include "scenes/LoadingProgress.h"

#include <cstdint>

class Engine;
class CMutex;
class CSprite;
class CBaseGui;
struct TRenderTargetInfo;

extern Engine* g_Engine;
extern CMutex* g_ProcessLock;
extern CSprite* g_FullScreenSprite;
extern void* g_Direct3D;
extern void* g_Device;

// Start-up switches.
extern bool g_FastHint;
extern int32_t g_AdvertiserType;

extern int32_t g_CursorAnimId;
extern bool g_GameStarted;

// Frame flags (the loading flags g_SceneLoaded and g_SceneLoadingDone are the scenes').
extern bool g_WindowActive;
extern bool g_CursorVisible;
extern int32_t g_PendingCursor;
extern CBaseGui* g_DebugSelectedControl;
extern bool g_ScreenshotRequested;
extern TRenderTargetInfo* g_ThumbnailTarget;
extern float g_DimAlpha;
extern int32_t g_SystemCursorShown;
extern int32_t g_CurrentCursorAnim;
extern int32_t g_CurrentCursorEmitter;
extern bool g_ShowFps;

// Cheat keys.
extern bool g_CheatKeyLatch, g_FpsKeyLatch;
extern bool g_CheatF2, g_CheatF4, g_CheatF5, g_CheatL, g_CheatM;
extern bool g_CheatTab, g_CheatF7, g_CheatF8, g_CheatA;
// F: the map panels' open-all toggle (map/GlobalMapRoom.h), under the cheat keys' name.
extern bool& g_CheatF;

void ResetShellGlobals();
