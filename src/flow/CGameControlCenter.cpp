#include "flow/CGameControlCenter.h"

#include "flow/CWorldObjectHost.h"
#include "map/LocationList.h"
#include "games/CBaseGame.h"
#include "games/GameFactory.h"
#include "scenes/CSceneManager.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/LoadingProgress.h"
#include "scenes/LocationLoader.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CGuiManager.h"
#include "gui/CLayeredMovie.h"
#include "data/Msg.h"
#include "data/TLocation.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "shell/CSceneCamera.h"
#include "engine/CSceneDrawQueue.h"
#include "engine/EngineRef.h"

#include <vector>

namespace
{
constexpr int kBlackEvent = 0;
constexpr int kMainMenuScene = 1;
constexpr int kFlowOpening = 0;

// Parts of the loading bar that the controller's own steps fill.
constexpr float kProgressGlobalObjects = 5.0f;
constexpr float kProgressLocation = 5.0f;
constexpr float kProgressGame = 5.0f;

void RaiseFlowProgress(float amount)
{
    g_LoadProgressFlow += amount;
    StepLoadingScreen();
}

} // namespace

CGameControlCenter::CGameControlCenter() = default;

CGameControlCenter::~CGameControlCenter()
{
    if (m_Created)
        Release();
    g_EventDispatcher.RemoveListener(this);
}

void CGameControlCenter::Create()
{
    m_Created = true;
    g_ControllerActive = true;
    g_ControlCenterState = 0;
    m_FlowState = kFlowOpening;
    m_StoredOnLeave = false;
    // The blender keeps the fade the scene gave it.
    m_Host = new CWorldObjectHost(*this);
    SetWorldObjectHost(m_Host);
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, kBlackEvent, reinterpret_cast<uintptr_t>(static_cast<CBlackBlender*>(this)),
                                this, &CGameControlCenter::OnBlackEvent, false);

    g_WorldObjectRegistry.LoadGlobalObjects();
    RaiseFlowProgress(kProgressGlobalObjects);

    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    const bool loaded = profile && profile->LoadGame() && !profile->m_SaveLocation.m_LocationName.empty();
    g_CurrentPlayer = 0;
    if (loaded && profile->m_SaveLocation.m_LastPlayer == 1)
        g_CurrentPlayer = 1;

    std::string name;
    if (loaded)
        name = profile->m_SaveLocation.m_LocationName;
    else if (!g_LevelList.empty())
        name = g_LevelList.front().name;
    if (name.empty())
    {
        EngineLog("CGameControlCenter::Create: no location to open");
        return;
    }
    if (!OpenLocation(name))
    {
        EngineLog("CGameControlCenter::Create: cannot open the location %s", name.c_str());
        DestroyGames();
        g_SceneManager.SetScene(kMainMenuScene, false);
        return;
    }
    RaiseFlowProgress(kProgressLocation);
    if (!loaded && profile)
    {
        profile->m_SaveLocation.m_LocationName = name;
        profile->SaveGame();
    }

    if (!g_CurrentLocation.Location.empty())
        Play(g_CurrentLocation.Location.front().n, -1, false, false, false, false);
    RaiseFlowProgress(kProgressGame);
}

void CGameControlCenter::Release()
{
    if (!m_Created)
        return;
    m_Created = false;
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
        profile->m_SaveLocation.m_LastPlayer = g_CurrentPlayer;
    if (g_MainGame)
    {
        g_WorldObjectRegistry.FinishGameActions(g_MainGame);
        g_MainGame->FinishProcessToInventory();
        if (!m_StoredOnLeave)
            StoreRunningGame(false);
    }
    ClearSceneBackground();
    DestroyGames();
    delete m_LocationResources;
    m_LocationResources = nullptr;
    g_WorldObjectRegistry.ReleaseObjectData();
    m_MovieObject = nullptr;
    m_MoviePlaying = false;
    g_EventDispatcher.RemoveListener(this);
    SetWorldObjectHost(nullptr);
    delete m_Host;
    m_Host = nullptr;
    g_ControllerActive = false;
}


int CGameControlCenter::HandleMessage(const Msg&)
{
    return 0;
}
