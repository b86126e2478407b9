#include "scenes/SceneGlobals.h"

#include "scenes/IWorldObjectHost.h"

#include "shell/CSceneCamera.h"
#include "shell/CSoundManager.h"
#include "data/TGameParams.h"
#include "data/TLocation.h"
#include "engine/EngineRef.h"

#include <vector>

int g_ControlCenterState = 0;
bool g_SavingDisabled = false;
CBaseGame* g_MainGame = nullptr;
CBaseGame* g_AddlyGame = nullptr;
TLocation g_CurrentLocation;
TSubLocation* g_CurrentSubLocation = nullptr;
TGame* g_ActiveGameDesc = nullptr;
TGame* g_CurrentGameDesc = nullptr;
int g_CurrentSubLocationNumber = -1;
int g_CurrentGameNumber = -1;
int g_CurrentPlayer = 0;
bool g_ControllerActive = false;
CBaseGame* g_PreviousSceneGame = nullptr;
float g_PreviousSceneAlpha = 255.0f;
bool g_PlayerChangePending = false;
bool g_SaveOnRelease = true;
bool g_MiniWindowOpen = false;
bool g_HudLocked = false;
float g_HintCharge = 0.0f;
int g_HintAnimation = -1;
bool g_HintAnimationDone = true;
int g_ScaleEmitter = -1;
float g_SkipCharge = 0.0f;
float g_SkipChargeRate = 0.0f;
bool EnteringSubGame = false;
bool ReturningFromSubGame = false;
bool g_FinishingStore = false;
bool g_NotLeavingFinishedGame = true;
CBaseGui* g_RightMenu = nullptr;
bool g_ConversationDim = false;
bool g_BlackFadeRequest = false;
float g_BackgroundAlpha = 255.0f;
float g_HintChargeTimer = 0.0f;
bool g_MenuShownOnce = false;
bool g_ResumeMenuMusic = false;
int g_ReplayStage = 0;
std::vector<std::string> g_ReturnToDialogs;
int g_ReplayedLevel = -1;
bool g_DebugSkipMovie = false;
bool g_DebugFreePlay = false;
std::vector<std::string> g_MusicTrackList;

bool HasNoBoardLayoutGame()
{
    return g_MainGame == nullptr || !WorldObjectHost().UsesBoardLayout(g_MainGame);
}

bool ChooseNextMusicTrack(std::string* key, float* delay)
{
    static std::string s_last;
    if (!key || !delay)
        return false;
    std::vector<std::string> known;
    for (const std::string& entry : g_MusicTrackList)
    {
        std::string name = entry.substr(0, entry.find('|'));
        if (!name.empty() && g_SoundManager.HasSound(name))
            known.push_back(name);
    }
    if (known.empty())
        return false;
    EngineRef engine;
    std::string chosen = known.front();
    for (int draw = 0; draw < 100; ++draw)
    {
        int index = engine ? engine->Random_NextInt(0, static_cast<int>(known.size()) - 1) : draw;
        chosen = known[static_cast<size_t>(index) % known.size()];
        if (chosen != s_last || known.size() == 1)
            break;
    }
    s_last = chosen;
    *key = chosen;
    *delay = g_GameParams.pause_between_sound;
    return true;
}

int g_LockButtonState = 0;
bool g_StaticInventoryShown = true;
float g_PreviousSceneOffsetX = 0.0f;
float g_PreviousSceneOffsetY = 0.0f;
bool g_HintSpent = true;
bool g_FinishMiniGameRequest = false;
bool g_DevFreezeFindGame = false;
bool g_DevShowActiveObjects = false;
bool g_EarthquakeActive = false;
CWorldObject* g_DraggedWorldObject = nullptr;
float g_BackSoundPause = 0.0f;
bool g_BackSoundPlaying = false;
bool g_GamePaused = false;

bool g_BlackLevelHeld = false;
bool g_ComicsOpenedByMap = false;
bool g_BlackOnLeaveRequest = false;
