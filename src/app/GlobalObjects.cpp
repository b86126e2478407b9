/*
 * Defines the shell's shared variables with their start values, and ResetShellGlobals, which
 * writes those values again so that one test does not see what another left. Each start value
 * therefore stands twice, in the definition and in the reset, and the two must be changed
 * together.
 */
#include "app/GlobalObjects.h"
#include "shell/ScreenBlack.h"

#include "map/GlobalMapRoom.h"

Engine* g_Engine = nullptr;
CMutex* g_ProcessLock = nullptr;
CSprite* g_FullScreenSprite = nullptr;
void* g_Direct3D = nullptr;
void* g_Device = nullptr;

bool g_FastHint = false;
int32_t g_AdvertiserType = 0;

int32_t g_CursorAnimId = -1;
bool g_GameStarted = false;

bool g_WindowActive = true;
bool g_CursorVisible = true;
int32_t g_PendingCursor = 0;
CBaseGui* g_DebugSelectedControl = nullptr;
bool g_ScreenshotRequested = false;
TRenderTargetInfo* g_ThumbnailTarget = nullptr;
float g_DimAlpha = 0.0f;
int32_t g_SystemCursorShown = 1;
int32_t g_CurrentCursorAnim = -1;
int32_t g_CurrentCursorEmitter = 0;
bool g_ShowFps = false;

bool g_CheatKeyLatch = false, g_FpsKeyLatch = false;
bool g_CheatF2 = false, g_CheatF4 = false, g_CheatF5 = false, g_CheatL = false, g_CheatM = false;
bool g_CheatTab = false, g_CheatF7 = false, g_CheatF8 = false, g_CheatA = false;
// A reference, not a copy: writing g_CheatF writes g_DebugOpenAllPlaces, so the reset below closes
// the map's toggle too.
bool& g_CheatF = g_DebugOpenAllPlaces;

// Leaves g_Engine, g_ProcessLock, g_FullScreenSprite, g_Direct3D and g_Device as they are. The
// pointers it does clear are only set to null; nothing is released here.
void ResetShellGlobals()
{
    g_AdvancedLog = g_CheatMode = g_CheatModeForced = g_FastHint = false;
    g_AdvertiserType = 0;
    g_CursorAnimId = -1;
    g_GameStarted = false;
    g_SceneLoadingDone = g_SceneLoaded = g_WindowActive = g_CursorVisible = true;
    g_PendingCursor = 0;
    g_ButtonHovered = false;
    g_DebugSelectedControl = nullptr;
    g_ScreenshotRequested = g_ThumbnailRequested = false;
    g_ThumbnailTarget = nullptr;
    g_DimAlpha = 0.0f;
    g_SystemCursorShown = 1;
    g_CurrentCursorAnim = -1;
    g_CurrentCursorEmitter = 0;
    g_ShowFps = false;
    g_CheatKeyLatch = g_FpsKeyLatch = false;
    g_CheatF2 = g_CheatF4 = g_CheatF5 = g_CheatL = g_CheatM = false;
    g_CheatTab = g_CheatF7 = g_CheatF8 = g_CheatF = g_CheatA = false;
}
