/*
 * Owns the one current scene, replaces it on request and passes the frame, loading, drawing and
 * device calls on to it. A switch happens at once or after a short fade: SetScene stores the
 * wanted type, Update counts the fade down through m_State, and CreateScene does the exchange.
 * Scenes are built by maker functions registered per type, so a type's maker must be set before it
 * is requested. Cheat keys are handled between the switch steps and the scene's own update.
 */
#include "scenes/CSceneManager.h"

#include "engine/EngineKeys.h"
#include "scenes/CBaseScene.h"
#include "scenes/SceneIds.h"
#include "shell/GameEvents.h"

#include "shell/CEventDispatcher.h"
#include "engine/CSceneDrawQueue.h"
#include "engine/engMotion.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "engine/EngineRef.h"
#include "shell/ShellFlags.h"
#include "data/TGameParams.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "profiles/SavePoints.h"

#include <cstdio>

CSceneManager g_SceneManager;
bool g_ShowObjectStates = false;

namespace
{
// Row order is the scene type order, beginning with type 1, so a new type's row must go at the
// matching place. An empty path makes that loader return false, which CreateScene ignores.
const TSceneScripts kSceneScripts[] = {
    {"Data/Scripts/Scenes/AuthorizeScene.res", "Data/Scripts/Scenes/AuthorizeAnim.xml",
     "Data/Scripts/Scenes/AuthorizeParticles.xml", "Data/Scripts/Scenes/AuthorizeMovies.xml"},
    {"Data/Scripts/Scenes/BaseGameScene.res", "", "", ""},
    {"Data/Scripts/Scenes/HidingObjectsScene.res", "Data/Scripts/Scenes/HidingAnim.xml", "", ""},
    {"Data/Scripts/Scenes/SplashScene.res", "", "", ""},
};

// Indexed by the type itself, unlike the script table; slot 0 stays unused.
SceneMakerFn s_Makers[SCENE_TYPE_COUNT] = {};
SceneSwitchFn s_SwitchListener = nullptr;
ResourceNoticeFn s_ResourceNotice = nullptr;
ExtrasCheatKeyFn s_ExtrasCheatKeys = nullptr;

constexpr int kKeyU = 85;
constexpr int kKeyX = 88;
constexpr int kKeyY = 89;
constexpr int kKeyZ = 90;
constexpr int kKeyLevelMode = 'L'; // the menu's way into the level mode in cheat mode

void NotifySceneSwitch()
{
    if (s_SwitchListener)
        s_SwitchListener();
}

// True while the dialog of a new profile or of a profile's new name shows.
bool ProfileDialogShown()
{
    for (const char* name : {"new_profile_dialog", "edit_profile_dialog"})
        if (const CBaseGui* dialog = g_GuiManager.FindControlAnywhere(name); dialog && dialog->IsVisible())
            return true;
    return false;
}

// F12: every resource of the game parameters' list goes to the profile 100 times.
void GrantAllResources()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return;
    for (const CBuyResource& resource : g_GameParams.resource_count)
    {
        char text[256];
        // AddResources takes text, so a resource named "gold" is passed as "gold : 100".
        std::snprintf(text, sizeof(text), "%s : %d", resource.name.c_str(), 100);
        profile->m_SaveLocation.AddResources(text);
        if (s_ResourceNotice)
            s_ResourceNotice(resource.name, 100);
    }
}
} // namespace

void SetSceneMaker(int type, SceneMakerFn maker)
{
    // Type 0 and types past the end are ignored. Passing null removes a maker, and requests for
    // that type then leave the current scene alone.
    if (type > 0 && type < SCENE_TYPE_COUNT)
        s_Makers[type] = maker;
}

void SetSceneSwitchListener(SceneSwitchFn listener)
{
    s_SwitchListener = listener;
}

void SetResourceNoticeSink(ResourceNoticeFn sink)
{
    s_ResourceNotice = sink;
}

void SetExtrasCheatKeys(ExtrasCheatKeyFn keys)
{
    s_ExtrasCheatKeys = keys;
}

const TSceneScripts* GetSceneScripts(int type)
{
    if (type < 1 || type >= SCENE_TYPE_COUNT)
        return nullptr;
    // Type 3, for example, reads row 2, the hiding objects scripts.
    return &kSceneScripts[type - 1];
}

CSceneManager::~CSceneManager()
{
    // The scene is released by the shut-down; what is left goes without its release.
    delete m_Scene;
}

// Immediate switching returns the current scene, which is still the old one if the type has no
// scripts or maker, and null if the new scene's Create failed. A delayed switch returns null, and
// the scene appears in a later Update.
CBaseScene* CSceneManager::SetScene(int type, bool immediately)
{
    g_SceneDrawQueue.background.extraSprites.clear();
    NotifySceneSwitch();
    m_PendingType = type;
    if (immediately)
    {
        CreateScene();
        return m_Scene;
    }
    // A new request during a fade restarts the timer and replaces the pending type, so the last
    // request wins.
    m_State = 2;
    m_FadeTimer = 0.0f;
    return nullptr;
}

void CSceneManager::CreateScene()
{
    const TSceneScripts* scripts = GetSceneScripts(m_PendingType);
    if (!scripts || !s_Makers[m_PendingType])
        return;
    // The new scene object is made before the old one is released, so a missing maker or a null
    // result costs nothing.
    CBaseScene* scene = s_Makers[m_PendingType]();
    if (!scene)
        return;
    if (m_Scene)
    {
        // Release must come before delete, because the base destructor does not hand the elements
        // back to their managers.
        m_Scene->Release();
        delete m_Scene;
        m_Scene = nullptr;
    }
    // This runs after the old scene's release and before the new scene loads. Scene-scoped
    // subscriptions made while loading or in Create survive, but ones made in the new scene's
    // constructor are dropped here.
    g_EventDispatcher.RemoveSceneSubscriptions();
    scene->LoadAnimations(scripts->animations);
    scene->LoadParticles(scripts->particles);
    scene->LoadMovies(scripts->movies);
    if (scene->Create(scripts->resources))
    {
        m_SceneType = m_PendingType;
        // The scene becomes current only after Create succeeds, so calls made through the manager
        // during loading or Create find no scene.
        m_Scene = scene;
    }
    else
    {
        // The loaders may already have created elements, so a failed scene is released as well.
        // The old scene is gone by now, leaving none current.
        scene->Release();
        delete scene;
    }
    if (m_Scene)
    {
        char text[16];
        std::snprintf(text, sizeof(text), "%d", m_PendingType);
        // The argument has to be pushed before Send. Listeners get the type as text, such as "3".
        g_EventDispatcher.PushArgument(text);
        g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_SCENE_CREATED, EVENT_ANY_SOURCE);
    }
}

void CSceneManager::HandleCheatKeys()
{
    EngineRef engine;
    if (!engine)
        return;
    if (IsCheatModeOn() && engine->Input_WasKeyPressed(VK_F12))
        GrantAllResources();
    // While a profile dialog is open, Y and U are left to it, so typing them in a name triggers no
    // cheat.
    if (s_ExtrasCheatKeys && !ProfileDialogShown())
        for (const int key : {kKeyY, kKeyU})
            if (IsCheatModeOn() && engine->Input_WasKeyPressed(key))
                s_ExtrasCheatKeys(key);
    if (IsCheatModeOn() && m_SceneType == 1 && g_ModalDialogs.empty())
    {
        if (engine->Input_WasKeyPressed(kKeyZ))
            SelectPreviousSavePoint();
        else if (engine->Input_WasKeyPressed(kKeyX))
            SelectNextSavePoint();
        else if (engine->Input_WasKeyPressed(kKeyLevelMode))
            SetScene(SCENE_LEVEL_MODE, false);
    }
    if (IsCheatModeOn() && engine->Input_WasKeyPressed(VK_F10))
        g_ShowObjectStates = !g_ShowObjectStates;
}

void CSceneManager::Update(float dt)
{
    // State 2 runs the fade, state 1 creates the scene one update later, and state 0 is normal
    // running. Both switch states return early, so the old scene stands still, although the render
    // calls go on drawing it.
    if (m_State == 2)
    {
        if (!MoveValueTowardWithStep(m_FadeTimer, 0.5f, 1.0f))
            m_State = 1;
        return;
    }
    if (m_State == 1)
    {
        // A delayed switch notifies the listener twice: in SetScene and again here, just before
        // the exchange.
        NotifySceneSwitch();
        CreateScene();
        m_State = 0;
        return;
    }
    if (CheatKeysOn())
        HandleCheatKeys();
    if (m_Scene)
        m_Scene->Update(dt);
}

void CSceneManager::UpdateLoading(float dt)
{
    // Having no scene is a normal state before the first switch, after Release or after a failed
    // Create, so each forwarding call tests for it.
    if (m_Scene)
        m_Scene->UpdateLoading(dt);
}

void CSceneManager::RenderLoading()
{
    if (m_Scene)
        m_Scene->RenderLoading();
}

void CSceneManager::RenderBase()
{
    if (m_Scene)
        m_Scene->RenderBase();
}

void CSceneManager::RenderBack()
{
    if (m_Scene)
        m_Scene->RenderBack();
}

void CSceneManager::RenderAfterGui()
{
    if (m_Scene)
        m_Scene->RenderAfterGui();
}

void CSceneManager::RenderFront()
{
    if (m_Scene)
        m_Scene->RenderFront();
}

void CSceneManager::RenderOverlay()
{
    if (m_Scene)
        m_Scene->RenderOverlay();
}

void CSceneManager::RenderLast()
{
    if (m_Scene)
        m_Scene->RenderLast();
}

void CSceneManager::Release()
{
    if (m_Scene)
    {
        m_Scene->Release();
        delete m_Scene;
        // Clearing the pointer turns the forwarding calls into no-ops and keeps the destructor
        // from deleting the scene again.
        m_Scene = nullptr;
    }
}

void CSceneManager::OnDeviceLost()
{
    if (m_Scene)
        m_Scene->OnDeviceLost();
}

void CSceneManager::OnDeviceRestored()
{
    if (m_Scene)
        m_Scene->OnDeviceRestored();
}

IFlowController* CSceneManager::GetGameControlCenter()
{
    // m_SceneType keeps its last value after Release, so the scene pointer has to be tested as
    // well as the type.
    if (!m_Scene || m_SceneType != 3)
        return nullptr;
    return m_Scene->GetGameControlCenter();
}
