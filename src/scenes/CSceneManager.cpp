#include "scenes/CSceneManager.h"

#include "scenes/CBaseScene.h"

#include "shell/CEventDispatcher.h"
#include "engine/CSceneDrawQueue.h"
#include "engine/engMotion.h"
#include "gui/CGuiManager.h"
#include "engine/EngineRef.h"
#include "shell/ShellFlags.h"
#include "profiles/SavePoints.h"

#include <cstdio>

CSceneManager g_SceneManager;
bool g_ShowObjectStates = false;

namespace
{
struct TSceneScripts
{
    const char* resources;
    const char* animations;
    const char* particles;
    const char* movies;
};

const TSceneScripts kMenuScripts = {"Data/Scripts/Scenes/AuthorizeScene.res", "Data/Scripts/Scenes/AuthorizeAnim.xml",
                                    "Data/Scripts/Scenes/AuthorizeParticles.xml",
                                    "Data/Scripts/Scenes/AuthorizeMovies.xml"};

constexpr int kSceneTypes = 5;
SceneMakerFn s_Makers[kSceneTypes] = {};

constexpr int kKeyF10 = 121;
constexpr int kKeyX = 88;
constexpr int kKeyZ = 90;
} // namespace

void SetSceneMaker(int type, SceneMakerFn maker)
{
    if (type > 0 && type < kSceneTypes)
        s_Makers[type] = maker;
}

CSceneManager::~CSceneManager()
{
    // The scene is released by the shut-down; what is left goes without its release.
    delete m_Scene;
}

CBaseScene* CSceneManager::SetScene(int type, bool immediately)
{
    g_SceneDrawQueue.background.extraSprites.clear();
    m_PendingType = type;
    if (immediately)
    {
        CreateScene();
        return m_Scene;
    }
    m_State = 2;
    m_FadeTimer = 0.0f;
    return nullptr;
}

void CSceneManager::CreateScene()
{
    CBaseScene* scene = nullptr;
    const TSceneScripts* scripts = nullptr;
    switch (m_PendingType)
    {
    case 1:
        scripts = &kMenuScripts;
        break;
    default:
        // No other scene type (level mode, hidden object, splash) can be made.
        return;
    }
    if (s_Makers[m_PendingType])
        scene = s_Makers[m_PendingType]();
    if (!scene)
        return;
    if (m_Scene)
    {
        m_Scene->Release();
        delete m_Scene;
        m_Scene = nullptr;
    }
    g_EventDispatcher.RemoveSceneSubscriptions();
    scene->LoadAnimations(scripts->animations);
    scene->LoadParticles(scripts->particles);
    scene->LoadMovies(scripts->movies);
    if (scene->Create(scripts->resources))
    {
        m_SceneType = m_PendingType;
        m_Scene = scene;
    }
    else
    {
        scene->Release();
        delete scene;
    }
    if (m_Scene)
    {
        char text[16];
        std::snprintf(text, sizeof(text), "%d", m_PendingType);
        g_EventDispatcher.PushArgument(text);
        g_EventDispatcher.Send(EVENT_KIND_GAME, 23, EVENT_ANY_SOURCE);
    }
}

void CSceneManager::HandleCheatKeys()
{
    EngineRef engine;
    if (!engine)
        return;
    if (IsCheatModeOn() && m_SceneType == 1 && g_ModalDialogs.empty())
    {
        if (engine->Input_WasKeyPressed(kKeyZ))
            SelectPreviousSavePoint();
        else if (engine->Input_WasKeyPressed(kKeyX))
            SelectNextSavePoint();
    }
    if (IsCheatModeOn() && engine->Input_WasKeyPressed(kKeyF10))
        g_ShowObjectStates = !g_ShowObjectStates;
}

void CSceneManager::Update(float dt)
{
    if (m_State == 2)
    {
        if (!MoveValueTowardWithStep(m_FadeTimer, 0.5f, 1.0f))
            m_State = 1;
        return;
    }
    if (m_State == 1)
    {
        CreateScene();
        m_State = 0;
        return;
    }
    if (IsCheatModeOn())
        HandleCheatKeys();
    if (m_Scene)
        m_Scene->Update(dt);
}

void CSceneManager::UpdateLoading(float dt)
{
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

CGameControlCenter* CSceneManager::GetGameControlCenter()
{
    // Only the hidden-object scene (type 3) owns a controller.
    return nullptr;
}
