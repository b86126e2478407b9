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
constexpr int kEscapeKey = 27;
constexpr int kLeftButton = 1;
constexpr int kLeaveToMenu = 1;
constexpr int kMainMenuScene = 1;
constexpr int kFlowOpening = 0;
constexpr int kFlowRunning = 2;
constexpr int kFlowWon = 4;

// Parts of the loading bar that the controller's own steps fill.
constexpr float kProgressGlobalObjects = 5.0f;
constexpr float kProgressLocation = 5.0f;
constexpr float kProgressGame = 5.0f;

void RaiseFlowProgress(float amount)
{
    g_LoadProgressFlow += amount;
    StepLoadingScreen();
}

// Nothing may keep drawing sprites of a game or resource manager that goes away.
void ClearSceneBackground()
{
    const std::vector<CSprite*> none;
    g_SceneDrawQueue.background.SetSprites(nullptr, nullptr, 0, &none);
    g_SceneDrawQueue.background.overlaySprite = nullptr;
}

TSubLocation* FindSubLocation(int number)
{
    for (TSubLocation& sub : g_CurrentLocation.Location)
    {
        if (sub.n == number)
            return &sub;
    }
    return nullptr;
}

TPlayerBlockDesc* FindPlayerBlock(int player)
{
    for (TPlayerBlockDesc& block : g_CurrentLocation.Players_Desc_Blocks)
    {
        if (block.player_index == player)
            return &block;
    }
    return nullptr;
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

void CGameControlCenter::Update(float dt)
{
    EngineRef engine;
    const bool leftHeld = engine && engine->Input_IsKeyHeld(kLeftButton);

    g_WorldObjectRegistry.Update(dt);
    CBlackBlender::Update();

    CBaseGame* game = g_MainGame;
    switch (m_FlowState)
    {
    case kFlowRunning:
        if (!game)
        {
            m_FlowState = kFlowOpening;
            break;
        }
        game->UpdateAlways(dt);
        if (g_ControlCenterState != kLeaveToMenu)
            game->Update(dt);
        if (g_MainGame == game && game->IsFinished())
        {
            EngineLog("CGameControlCenter::Update game_n=%d finished", game->GetGameNumber());
            m_FlowState = kFlowWon;
        }
        break;
    case kFlowWon:
        if (game)
            game->UpdateAlways(dt);
        break;
    default:
        break;
    }

    // Escape that closes a dialog (the frame callback does that) does not leave.
    if (engine && engine->Input_WasKeyPressed(kEscapeKey) && g_ModalDialogs.empty() && !IsMoviePlaying())
        LeaveToMenu();
    m_LeftButtonWasHeld = leftHeld;
}

void CGameControlCenter::LeaveToMenu()
{
    if (g_ControlCenterState == kLeaveToMenu)
        return;
    g_ControlCenterState = kLeaveToMenu;
    CBlackBlender::Start(false, false, false);
}

void CGameControlCenter::OnBlackEvent(uintptr_t, void* listener)
{
    static_cast<CGameControlCenter*>(listener)->OnBlackBlenderBlack();
}

void CGameControlCenter::OnBlackBlenderBlack()
{
    if (g_ControlCenterState != kLeaveToMenu)
        return;
    if (g_MainGame)
    {
        g_WorldObjectRegistry.FinishGameActions(g_MainGame);
        g_MainGame->FinishProcessToInventory();
        StoreRunningGame(false);
        m_StoredOnLeave = true;
    }
    // The screen stays black until the menu replaces the scene.
    blenderState = 0;
    alpha = 255.0f;
    g_SceneManager.SetScene(kMainMenuScene, false);
}

int CGameControlCenter::ChooseGame(int subLocation)
{
    TSubLocation* sub = FindSubLocation(subLocation);
    if (!sub)
        return -1;
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
    {
        TSaveSubLocation* record = profile->m_SaveLocation.FindSubLocation(subLocation);
        if (record)
        {
            const auto it = record->m_CurrentLevel.find(g_CurrentPlayer);
            if (it != record->m_CurrentLevel.end() && it->second != -1 && sub->FindGame(it->second))
                return it->second;
        }
    }
    if (const TPlayerBlockDesc* block = FindPlayerBlock(0))
    {
        if (sub->FindGame(block->start_game))
            return block->start_game;
    }
    return sub->Games.empty() ? -1 : sub->Games.front().n;
}

void CGameControlCenter::Play(int subLocation, int game, bool, bool, bool, bool)
{
    if (!g_ControllerActive)
        return;
    EngineLog("CGameControlCenter::Play game_n=%d", game);
    g_ControlCenterState = 0;
    m_StoredOnLeave = false;

    if (g_MainGame)
    {
        g_WorldObjectRegistry.FinishGameActions(g_MainGame);
        g_MainGame->FinishProcessToInventory();
        StoreRunningGame(false);
    }
    DestroyGames();
    g_SceneCamera.offsetX = 0.0f;
    g_SceneCamera.offsetY = 0.0f;
    ClearSceneBackground();

    g_CurrentSubLocationNumber = subLocation;
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (profile)
        profile->m_SaveLocation.m_CurrentSubLocation = subLocation;
    if (game == -1)
        game = ChooseGame(subLocation);
    g_CurrentGameNumber = game;
    TSubLocation* sub = FindSubLocation(subLocation);
    TGame* desc = sub && game != -1 ? sub->FindGame(game) : nullptr;
    if (!desc)
    {
        EngineLog("CGameControlCenter::Play: no game %d in sub-location %d", game, subLocation);
        return;
    }

    CBaseGame* created = CreateGameByType(desc->game_type);
    if (!created)
        return;
    g_MainGame = created;
    created->SetDescription(desc);
    desc->runtimeGame = created;
    g_ActiveGameDesc = desc;
    g_CurrentSubLocation = sub;

    std::vector<CSprite*> backgrounds;
    CollectGameBackgrounds(*desc, m_LocationResources, &backgrounds);
    g_SceneDrawQueue.background.SetSprites(nullptr, nullptr, 0, &backgrounds);
    g_SceneCamera.SetSceneSize(desc->back_width, desc->back_height);

    created->Start(desc);
    // A game stored before goes on from its stored scene.
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
    {
        auto stored = profile->m_SaveLocation.m_SubLocations.find(subLocation);
        if (stored != profile->m_SaveLocation.m_SubLocations.end())
            created->RestoreFromSave(stored->second, false);
    }
    created->SetParams(desc->game_params);
    created->m_IsSubGame = desc->sub_game;
    g_CurrentGameDesc = desc;
    created->Init();
    const TPlayerBlockDesc* block = FindPlayerBlock(g_CurrentPlayer);
    created->SetSaveKey(block ? block->Name : std::string(), subLocation, game);
    m_FlowState = kFlowRunning;
    StoreRunningGame(false);
}

bool CGameControlCenter::OpenLocation(const std::string& name)
{
    // The descriptions of a running game live in the location record being replaced.
    if (g_MainGame)
        StoreRunningGame(false);
    ClearSceneBackground();
    DestroyGames();
    g_CurrentSubLocation = nullptr;
    delete m_LocationResources;
    m_LocationResources = nullptr;
    if (!LoadLocation(3, name, "-1", 0, &g_CurrentLocation))
        return false;
    m_LocationResources = new CResourceManager(g_CurrentLocation.Resources.empty() ? nullptr : g_CurrentLocation.Resources.c_str());
    return true;
}

void CGameControlCenter::StoreRunningGame(bool returnState)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile || !g_CurrentSubLocation || !g_CurrentGameDesc)
        return;
    if (g_MainGame)
    {
        g_CurrentGameDesc->game_time = static_cast<int>(g_MainGame->m_ElapsedTime);
        if (TPlayerBlockDesc* block = FindPlayerBlock(g_CurrentPlayer))
            block->game_time = static_cast<int>(g_MainGame->GetSecondsLeft());
    }
    g_CurrentGameDesc->runtimeGame = g_MainGame;
    profile->StoreGameState(&g_CurrentLocation, g_CurrentSubLocation, g_CurrentGameDesc, returnState);
}

void CGameControlCenter::DestroyGames()
{
    // The objects finish their actions while their game still exists.
    g_WorldObjectRegistry.ReleaseAllFields();
    if (g_ActiveGameDesc)
        g_ActiveGameDesc->runtimeGame = nullptr;
    delete g_MainGame;
    g_MainGame = nullptr;
    g_AddlyGame = nullptr;
    g_ActiveGameDesc = nullptr;
    g_CurrentGameDesc = nullptr;
    m_MovieObject = nullptr;
}

void CGameControlCenter::RenderGames()
{
    CBaseGame* game = g_MainGame;
    if (!game)
        return;
    const int gameAlpha = static_cast<int>(game->m_Alpha);
    if (game->UsesBoardLayout())
    {
        g_WorldObjectRegistry.RenderGameObjects(game, &gameAlpha);
        game->Render();
    }
    else
    {
        game->Render();
        g_WorldObjectRegistry.RenderGameObjects(game, &gameAlpha);
    }
}

void CGameControlCenter::RenderFront()
{
    if (g_MainGame)
        g_MainGame->RenderFlights();
}

void CGameControlCenter::RenderOverlay()
{
    // Nothing of its own today: the scene draws the controller's blender in its last pass.
}

void CGameControlCenter::UpdateCursorOverGui()
{
    if (g_ControlCenterState == kLeaveToMenu)
    {
        const int level = static_cast<int>(alpha);
        if (level > FrameBlackoutLevel)
            FrameBlackoutLevel = level;
    }
}

void CGameControlCenter::SetObjectMovie(CWorldObject* object, bool playing)
{
    if (playing)
        m_MovieObject = object;
    else if (m_MovieObject == object)
        m_MovieObject = nullptr;
}

bool CGameControlCenter::IsMoviePlaying() const
{
    if (m_MoviePlaying)
        return true;
    if (!m_MovieObject || !g_WorldObjectRegistry.IsRegistered(m_MovieObject))
        return false;
    return m_MovieObject->stateMovie && !m_MovieObject->stateMovie->IsFinished();
}
