#include "flow/CAuthorizeScene.h"

#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "shell/CSoundManager.h"
#include "data/THistoryCommics.h"
#include "data/XmlDocuments.h"
#include "engine/CSceneDrawQueue.h"
#include "engine/engDesignMouse.h"
#include "gui/CBaseGui.h"
#include "gui/CBaseListBox.h"
#include "gui/CGuiManager.h"
#include "gui/CToolTip.h"
#include "gui/CXDialog.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "platform/PlatformEvents.h"
#include "profiles/CProfileManager.h"
#include "scenes/SceneGlobals.h"

const char* const MenuButtonNames[12] = {"Play",     "Exit",  "Settings", "ch_profile",  "MGames",  "Rating",
                                         "Help",     "FreePlay", "Achievments", "History", "Extra", "Extras"};

namespace
{
constexpr int kMenuScreen = 1;
constexpr int kClickEvent = 1;
constexpr int kBlackEvent = 0;
constexpr int kClosedWithTrueResult = 8;

void PostQuit(uintptr_t, void*)
{
    PlatformPostQuitMessage(0);
}

void OpenMenuDialog(const char* name)
{
    if (CXDialog* dialog = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(kMenuScreen, name)))
        dialog->OpenDialog();
}

void OnExitClicked(uintptr_t, void*)
{
    OpenMenuDialog("exit_dialog");
}

// The settings dialog's list shows the profiles there are, the current one chosen.
void FillProfileList()
{
    CBaseGui* dialog = g_GuiManager.FindControl(kMenuScreen, "setting_dialog");
    auto* list = dialog ? dynamic_cast<CBaseListBox*>(dialog->FindChild("profiles_list")) : nullptr;
    if (!list)
        return;
    list->Clear();
    std::wstring current;
    CurrentProfileName(&current);
    int row = 0;
    for (const auto& [name, profile] : g_ProfileManager.m_Profiles)
    {
        list->AddItem(name, row);
        if (name == current)
            list->selected = row;
        ++row;
    }
}

void OnSettingsClicked(uintptr_t, void*)
{
    FillProfileList();
    OpenMenuDialog("setting_dialog");
}

void OnBlack(uintptr_t, void* listener)
{
    static_cast<CAuthorizeScene*>(listener)->RunPendingAction();
}

// Until the scenes give Play a game, it plays the demo cut-scene and then the demo
// conversation over the menu.
const char* const kDemoMovies[] = {"demo_cutscene", "demo_talk"};

// The first demo movie after the one named `after` (empty: from the start) that can be
// created; null when none is left.
CLayeredMovie* CreateDemoMovie(const std::string& after)
{
    size_t next = 0;
    if (!after.empty())
        while (next < std::size(kDemoMovies) && after != kDemoMovies[next++])
        {
        }
    for (; next < std::size(kDemoMovies); ++next)
        if (CLayeredMovie* movie = g_MovieManager.CreateMovie(kDemoMovies[next]))
            return movie;
    return nullptr;
}

// The demo movies cover the menu: its buttons and the cottage's hover popup wait for them.
void LockMenuForMovie(bool lock)
{
    LockMenuButtons(lock);
    if (CBaseGui* cottage = g_GuiManager.FindControl(kMenuScreen, "cottage"))
        cottage->SetEnabled(!lock);
}

void OnPlayClicked(uintptr_t, void* listener)
{
    CAuthorizeScene* scene = static_cast<CAuthorizeScene*>(listener);
    if (scene->m_Movie)
        return;
    scene->m_Movie = CreateDemoMovie(std::string());
    scene->m_MoviePlaying = scene->m_Movie != nullptr;
    if (scene->m_MoviePlaying)
        LockMenuForMovie(true);
}
} // namespace

void LockMenuButtons(bool lock)
{
    for (const char* name : MenuButtonNames)
        if (CBaseGui* button = g_GuiManager.FindControl(kMenuScreen, name))
            button->SetEnabled(!lock);
}

CAuthorizeScene::~CAuthorizeScene()
{
    g_EventDispatcher.RemoveListener(this);
}

bool CAuthorizeScene::Create(const char* resPath)
{
    g_SavingDisabled = false;
    if (!CBaseScene::Create(resPath))
        return false;
    g_MusicTrackList.clear();
    CBlackBlender::Init();
    if (g_MainResources)
    {
        g_SceneDrawQueue.background.SetSprites(g_MainResources->ObtainSprite("spt_default_back"), nullptr, 0, nullptr);
        g_SceneDrawQueue.background.SetTileTexture(g_MainResources->ObtainTexture("tex_back_default"));
    }
    g_ResumeMenuMusic = true;
    g_GuiManager.LoadInterface(kMenuScreen);
    LockMenuButtons(false);

    THistoryCommics history;
    if (LoadRecordFile("Data/Scripts/Game/History.xml", "History", &history))
        m_HistoryPages = history.vector;

    if (CBaseGui* exitDialog = g_GuiManager.FindControl(kMenuScreen, "exit_dialog"))
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, kClosedWithTrueResult, reinterpret_cast<uintptr_t>(exitDialog),
                                    this, PostQuit, true);
    m_ToolTip = dynamic_cast<CToolTip*>(g_GuiManager.FindControl(kMenuScreen, "menu_tool_tip"));
    if (m_ToolTip)
    {
        m_ToolTip->SetTitleText(g_LocalizationTable.GetText("tip_play_title"));
        m_ToolTip->SetDescText(g_LocalizationTable.GetText("tip_play_desc"));
    }
    m_ToolTipOwner = g_GuiManager.FindControl(kMenuScreen, "Play");

    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, kBlackEvent, reinterpret_cast<uintptr_t>(static_cast<CBlackBlender*>(this)),
                                this, OnBlack, true);
    g_SoundManager.Play("GameStart", false);
    float fadeSpeed = 300.0f;
    CBlackBlender::Start(true, true, false, &fadeSpeed);

    bool muted = g_SoundsMuted;
    g_SoundsMuted = true;
    g_GuiManager.Update(0.0f);
    g_SoundsMuted = muted;

    g_MenuShownOnce = true;
    m_Phase = 2;
    BindMenuButtons();
    g_EventDispatcher.Send(EVENT_KIND_GAME, 25, EVENT_ANY_SOURCE);
    return true;
}

void CAuthorizeScene::BindMenuButtons()
{
    if (CBaseGui* playButton = g_GuiManager.FindControl(kMenuScreen, "Play"))
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, kClickEvent, reinterpret_cast<uintptr_t>(playButton), this,
                                    OnPlayClicked, true);
    if (CBaseGui* exitButton = g_GuiManager.FindControl(kMenuScreen, "Exit"))
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, kClickEvent, reinterpret_cast<uintptr_t>(exitButton), this,
                                    OnExitClicked, true);
    if (CBaseGui* settingsButton = g_GuiManager.FindControl(kMenuScreen, "Settings"))
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, kClickEvent, reinterpret_cast<uintptr_t>(settingsButton), this,
                                    OnSettingsClicked, true);
}

void CAuthorizeScene::UpdateToolTip()
{
    if (!m_ToolTip || !m_ToolTipOwner)
        return;
    float mx = 0.0f, my = 0.0f;
    GetDesignMouse(&mx, &my);
    const bool show = g_ModalDialogs.empty() && m_ToolTipOwner->IsEnabled() && m_ToolTipOwner->HitTestRect(mx, my);
    if (!show)
    {
        if (m_ToolTip->IsVisible())
            m_ToolTip->CloseNow(0);
        return;
    }
    if (!m_ToolTip->IsVisible())
        m_ToolTip->OpenDialog();
    m_ToolTip->MoveTo(mx + 40.0f, my + 40.0f);
}

void CAuthorizeScene::RunPendingAction()
{
    m_PendingAction = -1;
}

void CAuthorizeScene::Update(float dt)
{
    CBlackBlender::Update();
    CBaseScene::Update(dt);
    UpdateToolTip();
    UpdateMovie(dt);
}

void CAuthorizeScene::UpdateMovie(float dt)
{
    if (!m_Movie)
        return;
    CLayeredMovie::Update(m_Movie, dt);
    if (m_Movie->IsFinished())
        EndMovie(CreateDemoMovie(m_Movie->GetName()));
}

bool CAuthorizeScene::SkipMovie()
{
    if (!m_Movie)
        return false;
    EndMovie(nullptr);
    return true;
}

void CAuthorizeScene::EndMovie(CLayeredMovie* next)
{
    g_MovieManager.ReleaseMovie(m_Movie);
    m_Movie = next;
    m_MoviePlaying = m_Movie != nullptr;
    if (!m_MoviePlaying)
        LockMenuForMovie(false);
}

void CAuthorizeScene::RenderBack()
{
    if (m_Phase != 2)
        return;
    if (CBaseGui* back = g_GuiManager.FindControl(kMenuScreen, "back-main"))
        back->Render();
    else
        g_SceneDrawQueue.background.Render(false);
    CBaseScene::RenderBack();
}

void CAuthorizeScene::RenderFront()
{
    if (m_Phase != 2)
        return;
    CBaseScene::RenderFront();
    if (m_Movie)
        CLayeredMovie::Render(m_Movie, nullptr, nullptr);
}

void CAuthorizeScene::RenderLast()
{
    CBlackBlender::Render();
}

void CAuthorizeScene::Release()
{
    g_EventDispatcher.RemoveListener(this);
    m_ToolTip = nullptr;
    m_ToolTipOwner = nullptr;
    if (m_Movie)
    {
        g_MovieManager.ReleaseMovie(m_Movie);
        m_Movie = nullptr;
        m_MoviePlaying = false;
    }
    CBaseScene::Release();
}
