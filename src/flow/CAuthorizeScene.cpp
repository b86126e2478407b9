/*
 * Runs the main menu from the branding slides and the intro movie to the choice that leaves it.
 * m_Phase decides what is updated and drawn: 0 the slides, 1 the first movie, 2 the menu, where
 * m_Movie may hold the new-game movie. Help, Extra, Achievments and History do not act at once:
 * StartPendingAction stores a number and starts the blender, and GAME_EVENT_BLACK then calls
 * RunPendingAction. Create looks up the controls and subscribes the handlers with the scene as
 * listener; Release and the destructor remove them by that same pointer.
 */
#include "flow/CAuthorizeScene.h"

#include "data/TGameParams.h"
#include "data/THistoryCommics.h"
#include "data/XmlDocuments.h"
#include "engine/CSceneDrawQueue.h"
#include "engine/CSprite.h"
#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "flow/CGameControlCenter.h"
#include "gui/CGuiManager.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "gui/CToolTip.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"
#include "hud/dialogs/CNewProfileDialog.h"
#include "platform/PathResolver.h"
#include "platform/PlatformEvents.h"
#include "profiles/ActionLog.h"
#include "profiles/CProfileManager.h"
#include "profiles/SaveLoadTSaveLocation.h"
#include "scenes/CSceneManager.h"
#include "scenes/SceneGlobals.h"
#include "scenes/SceneIds.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/TextConversion.h"
#include "shell/CResourceManager.h"
#include "shell/CSceneCamera.h"
#include "shell/CSoundManager.h"
#include "shell/GameEvents.h"
#include "shell/ShellFlags.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

const char* const MenuButtonNames[12] = {"Play", "Exit",     "Settings",    "ch_profile", "MGames", "Rating",
                                         "Help", "FreePlay", "Achievments", "History",    "Extra",  "Extras"};

namespace
{
// In alpha units per second, as the hold is counted down at 1 per second: a full fade over 255
// units takes about half a second.
constexpr float kSlideFadeSpeed = 500.0f;
constexpr float kSlideHoldSeconds = 4.0f;

// Makes a plain function with the dispatcher's callback signature out of a method. The listener
// must have been registered as a CAuthorizeScene pointer, because the void pointer is cast back to
// exactly that type.
template <void (CAuthorizeScene::*Method)()>
void Call(uintptr_t, void* listener)
{
    (static_cast<CAuthorizeScene*>(listener)->*Method)();
}

void PostQuit(uintptr_t, void*)
{
    PlatformPostQuitMessage(0);
}

// A missing control or one that is not a CXDialog gives null here and nothing happens, so a layout
// may leave a dialog out.
void OpenMenuDialog(const char* name)
{
    if (CXDialog* dialog = dynamic_cast<CXDialog*>(FindMenuControl(name)))
        dialog->OpenDialog();
}

// The name comes as the address of a pointer because a string literal cannot be a template
// argument.
template <const char* const* Name>
void OpenDialogOf(uintptr_t, void*)
{
    OpenMenuDialog(*Name);
}

const char* const kExitDialog = "exit_dialog";
const char* const kProfileDialog = "profile_dialog";
const char* const kMiniGamesDialog = "mini_games_dialog";
const char* const kRecordsDialog = "records";

void OnSettingsClicked(uintptr_t, void*)
{
    OpenMenuDialog("setting_dialog");
}

void OnFreePlayClicked(uintptr_t, void* listener)
{
    CastPlayWithoutSaving(static_cast<CAuthorizeScene*>(listener));
}

// A dialog over the menu closed: the menu blender fades out of black without an event.
void FadeFromBlack(uintptr_t, void* listener)
{
    // The void pointer was made from a CAuthorizeScene, so it has to become one again before the
    // step to the base, whose address inside the object can differ.
    static_cast<CBlackBlender*>(static_cast<CAuthorizeScene*>(listener))->Start(true, true, false);
}

// The control's address serves as the event source. A null control is passed over, which lets the
// callers hand in the result of a look-up unchecked.
void Subscribe(CBaseGui* control, int event, CAuthorizeScene* scene, EventCallback callback)
{
    if (control)
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, event, reinterpret_cast<uintptr_t>(control), scene, callback,
                                    true);
}

// Keeps a design size of 0 or less out of the black quad and the slide scale.
float DesignSizeOr(float value, float fallback)
{
    return value > 0.0f ? value : fallback;
}

bool LeftButtonReleased()
{
    EngineRef engine;
    return engine && engine->Input_WasKeyReleased(VK_LBUTTON);
}

// The current profile, when it is an extras companion whose owner is gone, gives way to
// the first profile that is not a companion; with none the companion stays current.
void LeaveOwnerlessCompanion(CProfile* companion)
{
    // Takes the first match in the container's order and returns right after the switch, so the
    // loop does not go on over profiles once the current one has changed.
    for (auto& [name, profile] : g_ProfileManager.m_Profiles)
        if (!profile.IsExtraProfile())
        {
            EngineLog("The menu: the extras profile has no owner; profile %ls becomes current", name.c_str());
            g_ProfileManager.SetCurrentProfile(name);
            return;
        }
    EngineLog("The menu: the extras profile %ls has no owner and no other profile exists", companion->m_Name.c_str());
}
} // namespace

CBaseGui* FindMenuControl(const char* name)
{
    return g_GuiManager.FindControl(GUI_SCREEN_MENU, name);
}

// Sets all the names alike, whatever state they had, so unlocking also enables a button that a
// rule had disabled. Create therefore unlocks first and decides about FreePlay and Play
// afterwards.
void LockMenuButtons(bool lock)
{
    for (const char* name : MenuButtonNames)
        if (CBaseGui* button = FindMenuControl(name))
            button->SetEnabled(!lock);
}

// The listener goes first, so that no event reaches a scene that is being taken apart. After
// Release the slide list is already empty and ReleaseSlides has nothing left to do.
CAuthorizeScene::~CAuthorizeScene()
{
    g_EventDispatcher.RemoveListener(this);
    ReleaseSlides();
    delete m_BlackQuad;
}

// The order counts: the current profile is settled first, then the interface is loaded, then
// handlers are bound to its controls, and the phase is chosen near the end. False comes only from
// the base's Create.
bool CAuthorizeScene::Create(const char* resPath)
{
    AddActionLog("CAuthorizeScene::Create");
    g_SavingDisabled = false;
    if (CProfile* current = g_ProfileManager.GetCurrentProfile())
    {
        if (current->IsExtraProfile())
        {
            // A companion's name without its extension is its owner's name. The owner takes over
            // the companion's settings before it becomes current, so changes made while the
            // companion was current are kept.
            CProfile* owner = g_ProfileManager.FindProfile(RemoveExtension(current->m_Name));
            if (!owner)
                LeaveOwnerlessCompanion(current);
            else
            {
                owner->SetSettings(current->m_Settings);
                SyncExtrasIntoProfile(owner);
                g_ProfileManager.SetCurrentProfile(owner->m_Name);
            }
        }
        else
            SyncExtrasIntoProfile(current);
    }
    if (!CBaseScene::Create(resPath))
        return false;
    g_MusicTrackList.clear();
    CBlackBlender::Init();
    if (g_MainResources)
    {
        g_SceneDrawQueue.background.SetSprites(g_MainResources->ObtainSprite("spt_default_back"), nullptr, 0, nullptr);
        g_SceneDrawQueue.background.SetTileTexture(g_MainResources->ObtainTexture("tex_back_default"));
    }
    // Made once and kept if Create runs again on the same object; the destructor deletes it.
    if (!m_BlackQuad)
        m_BlackQuad = new CSprite(nullptr, 0.0f, 0.0f, DesignSizeOr(g_GameParams.DesignWidth, 1024.0f),
                                  DesignSizeOr(g_GameParams.DesignHeight, 768.0f));
    g_ResumeMenuMusic = true;
    g_GuiManager.LoadInterface(GUI_SCREEN_MENU);
    LockMenuButtons(false);
    ShowProfileWelcome();
    LoadHistory();

    Subscribe(FindMenuControl("screen_resolution"), GUI_EVENT_CLOSED_WITH_RESULT, this, PostQuit);
    Subscribe(FindMenuControl("exit_dialog"), GUI_EVENT_CLOSED_WITH_RESULT, this, PostQuit);
    CBaseGui* profileDialog = FindMenuControl("profile_dialog");
    Subscribe(profileDialog, GUI_EVENT_CLOSED_WITH_RESULT, this, Call<&CAuthorizeScene::OnProfileDialogClosed>);
    Subscribe(profileDialog, GUI_EVENT_CLOSED_WITHOUT_RESULT, this, Call<&CAuthorizeScene::OnProfileDialogClosed>);
    for (const char* name : {"new_profile_dialog", "edit_profile_dialog"})
        Subscribe(FindMenuControl(name), GUI_EVENT_CLOSED_WITH_RESULT, this, Call<&CAuthorizeScene::OnProfileDialogClosed>);
    // A new-profile dialog that Play opened and that was cancelled plays nothing later.
    Subscribe(FindMenuControl("new_profile_dialog"), GUI_EVENT_CLOSED_WITHOUT_RESULT, this,
              [](uintptr_t, void* listener) { static_cast<CAuthorizeScene*>(listener)->m_PlayAfterNewProfile = false; });
    Subscribe(FindMenuControl("offer_dialog"), GUI_EVENT_CLOSED_WITHOUT_RESULT, this, Call<&CAuthorizeScene::OnOfferClosed>);
    // The settings dialog's difficulty button offers the difficulties without playing after;
    // its authors button opens the help as the menu's Help does.
    if (CBaseGui* settings = FindMenuControl("setting_dialog"))
    {
        // The offer starts from the profile's present difficulty. Without a profile the earlier
        // choice stands.
        Subscribe(settings->FindChild("button_play_mode"), GUI_EVENT_CLICKED, this, [](uintptr_t, void* listener) {
            auto* scene = static_cast<CAuthorizeScene*>(listener);
            if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
                scene->m_DifficultyChoice = profile->m_Settings.difficulty;
            scene->m_DifficultyPending = false;
            scene->ShowDifficultyOffer();
        });
        Subscribe(settings->FindChild("button_authors"), GUI_EVENT_CLICKED, this, Call<&CAuthorizeScene::OnHelpClicked>);
    }
    Subscribe(FindMenuControl("CustomDifficlutyDialog"), GUI_EVENT_CLOSED_WITH_RESULT, this,
              Call<&CAuthorizeScene::OnCustomDifficultyClosed>);
    // RunPendingAction opens help_global, achievements_dialog and extra_dialog when the screen has
    // gone black, so closing them with or without a result has to bring the picture back.
    for (const char* name : {"help_global", "achievements_dialog", "History", "extra_dialog"})
        for (int event : {GUI_EVENT_CLOSED_WITH_RESULT, GUI_EVENT_CLOSED_WITHOUT_RESULT})
            Subscribe(FindMenuControl(name), event, this, FadeFromBlack);

    m_OfferDialog = FindMenuControl("offer_dialog");
    if (m_OfferDialog)
    {
        // The event source is the address given to Subscribe, so the cast returns the clicked
        // button. The numbers 0, 1 and 2 stand for easy, norm and hard in these three handlers.
        Subscribe(m_OfferDialog->FindChild("button_easy"), GUI_EVENT_CLICKED, this, [](uintptr_t source, void* listener) {
            static_cast<CAuthorizeScene*>(listener)->OnDifficultyClicked(reinterpret_cast<CBaseGui*>(source), 0);
        });
        Subscribe(m_OfferDialog->FindChild("button_norm"), GUI_EVENT_CLICKED, this, [](uintptr_t source, void* listener) {
            static_cast<CAuthorizeScene*>(listener)->OnDifficultyClicked(reinterpret_cast<CBaseGui*>(source), 1);
        });
        Subscribe(m_OfferDialog->FindChild("button_hard"), GUI_EVENT_CLICKED, this, [](uintptr_t source, void* listener) {
            static_cast<CAuthorizeScene*>(listener)->OnDifficultyClicked(reinterpret_cast<CBaseGui*>(source), 2);
        });
        Subscribe(m_OfferDialog->FindChild("button_custom_difficulty"), GUI_EVENT_CLICKED, this,
                  [](uintptr_t source, void* listener) {
                      static_cast<CAuthorizeScene*>(listener)->OnCustomDifficultyClicked(
                          reinterpret_cast<CBaseGui*>(source));
                  });
        Subscribe(m_OfferDialog->FindChild("button_ok"), GUI_EVENT_CLICKED, this, Call<&CAuthorizeScene::OnOfferOk>);
    }
    // A shell flag overrides the game parameter. It is a pointer so that a flag that was not given
    // can be told from one with the value 0.
    const int advertiser = g_ShellFlags.advertiserType ? *g_ShellFlags.advertiserType : g_GameParams.advertiser_type;
    if (CBaseGui* newProfile = FindMenuControl("new_profile_dialog"); newProfile && advertiser == 1)
        Subscribe(newProfile->FindChild("button_ok"), GUI_EVENT_CLICKED, this, Call<&CAuthorizeScene::OnNewProfileOk>);
    // The confirm dialog names its question dialog in its own parameter "dlg_query", so the
    // subscription needs both dialogs in the layout.
    if (CBaseGui* confirm = FindMenuControl("play_game_confirm_dialog"))
        if (auto* query = dynamic_cast<CXDialog*>(FindMenuControl(confirm->GetParam("dlg_query").c_str())))
            Subscribe(query->GetOkControl(), GUI_EVENT_CLICKED, this, Call<&CAuthorizeScene::OnQueryConfirmed>);

    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
    {
        // The companion's save is loaded only after the profile's own save has loaded.
        if (profile->LoadGame())
            if (CProfile* extra = g_ProfileManager.FindExtraProfile(profile->m_Name))
                extra->LoadGame();
        // One of the three is enough: a finished game, inventory type 2 or the flag in the save.
        // Without a profile the button keeps the state LockMenuButtons gave it.
        if (CBaseGui* freePlay = FindMenuControl("FreePlay"))
            freePlay->SetEnabled(profile->m_SaveLocation.m_GameFinished || g_GameParams.inventory_type == 2 ||
                                 profile->m_SaveLocation.m_FreePlayOpen);
    }
    // The source is the blender base, whose address can differ from the scene's, hence the cast
    // before the pointer becomes a number.
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_BLACK, reinterpret_cast<uintptr_t>(static_cast<CBlackBlender*>(this)),
                                this, Call<&CAuthorizeScene::RunPendingAction>, true);
    m_SkipButton = FindMenuControl("ButtonSkip");
    Subscribe(m_SkipButton, GUI_EVENT_CLICKED, this, Call<&CAuthorizeScene::OnSkipClicked>);
    m_SkipToContinueButton = FindMenuControl("ButtonSkipToContinue");
    Subscribe(m_SkipToContinueButton, GUI_EVENT_CLICKED, this, Call<&CAuthorizeScene::OnSkipToContinueClicked>);
    Subscribe(FindMenuControl("corrupted_profile_dialog"), GUI_EVENT_CLOSED_WITH_RESULT, this,
              Call<&CAuthorizeScene::OnCorruptedProfileClosed>);
    // They stay hidden until RenderFront has counted m_SkipDelay below zero during a movie.
    ShowSkipButtons(false);
    g_ControlCenterState = LEAVE_NONE;

    CBaseGui* confirm = FindMenuControl("play_game_confirm_dialog");
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    // Without the confirm dialog there is no question that could offer a restart, so a finished
    // game disables Play. With the dialog Play stays enabled and this block is skipped.
    if (CBaseGui* play = FindMenuControl("Play"); profile && play && !confirm)
    {
        profile->LoadGame();
        play->SetEnabled(!profile->m_SaveLocation.m_GameFinished);
    }
    for (const char* name : {"play_game_confirm_dialog", "play_game_confirm_dialog_extra"})
        if (CBaseGui* dialog = FindMenuControl(name))
        {
            Subscribe(dialog->FindChild("button_new_game"), GUI_EVENT_CLICKED, this, Call<&CAuthorizeScene::OnNewGameClicked>);
            // A completed adventure starts anew through the same question.
            Subscribe(dialog->FindChild("button_restart_ok"), GUI_EVENT_CLICKED, this,
                      Call<&CAuthorizeScene::OnNewGameClicked>);
            Subscribe(dialog->FindChild("button_continue_game"), GUI_EVENT_CLICKED, this,
                      Call<&CAuthorizeScene::OnContinueClicked>);
            Subscribe(dialog->FindChild("button_cancel"), GUI_EVENT_CLICKED, this, Call<&CAuthorizeScene::OnCancelClicked>);
        }
    if (CBaseGui* extra = FindMenuControl("play_game_confirm_dialog_extra"))
    {
        Subscribe(extra->FindChild("button_new_game_extra"), GUI_EVENT_CLICKED, this,
                  Call<&CAuthorizeScene::OnNewGameExtraButton>);
        Subscribe(extra->FindChild("button_continue_game_extra"), GUI_EVENT_CLICKED, this,
                  Call<&CAuthorizeScene::OnContinueExtraClicked>);
    }

    m_ToolTip = dynamic_cast<CToolTip*>(FindMenuControl("menu_tool_tip"));
    if (m_ToolTip)
    {
        m_ToolTip->SetTitleText(g_LocalizationTable.GetText("tip_play_title"));
        m_ToolTip->SetDescText(g_LocalizationTable.GetText("tip_play_desc"));
    }
    m_ToolTipOwner = FindMenuControl("Play");

    g_SoundManager.Play("GameStart", false);
    m_SkipDelay = g_GameParams.delay_skip;
    CBlackBlender::Start(true, true, false);

    // An update of zero length lets the controls take up their first state without being heard.
    // The former mute setting is put back rather than cleared, since sounds may have been muted
    // before.
    const bool muted = g_SoundsMuted;
    g_SoundsMuted = true;
    g_GuiManager.Update(0.0f);
    g_SoundsMuted = muted;

    // The slides and the intro belong to the first menu of a run; a later Create goes straight to
    // phase 2 and does here what EndFirstMovie does after the intro.
    if (g_MenuShownOnce)
    {
        m_Phase = 2;
        BindMenuButtons();
        g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_MENU_SHOWN, EVENT_ANY_SOURCE);
        StartMenuMusic();
        // A profile that is needed comes before the refusal message. The flag is cleared below in
        // both cases, so a message that was held back does not turn up at a later menu.
        if (g_NewProfileNeeded || g_FirstProfileNeeded)
            OpenNewProfileDialog();
        else if (g_MenuSaysGameRefused)
            OpenMenuDialog("game_refused_dialog");
        g_MenuSaysGameRefused = false;
    }
    else
    {
        g_MenuShownOnce = true;
        const std::string folder = g_GameParams.branding_folder.empty() ? "branding" : g_GameParams.branding_folder;
        LoadSlides((folder + "/*.*").c_str());
        {
            EngineRef engine;
            if (engine && engine->System_GetFlag(ENGINE_NO_SOUND_DEVICE))
                OpenMenuDialog("dlg_no_soundcard");
        }
        g_GuiManager.currentScreen = GUI_SCREEN_INTRO;
        // With no slide loaded, phase 0 would have nothing to show and the movie starts now.
        // Otherwise UpdateSlides creates it after the last slide.
        if (m_Slides.empty())
        {
            m_Phase = 1;
            m_Movie = g_MovieManager.CreateMovie(g_GameParams.movie_name_first.c_str());
        }
        else
            m_Phase = 0;
    }

    // The stage is reset before the dialogs open, so the next menu does not open them again. They
    // open in the order of the list.
    if (g_ReplayStage == 5 || g_ReplayStage == 6)
    {
        g_ReplayStage = 0;
        for (const std::string& name : g_ReturnToDialogs)
            OpenMenuDialog(name.c_str());
    }
    // Runs last so that a saved state wins over what was decided above, for example whether Play
    // is enabled, if that control is listed. A control without a saved state is left as it is.
    if (profile && !profile->m_SaveLocation.m_ControlStates.empty())
        for (const std::string& name : g_GameParams.save_gui_objects)
        {
            CBaseGui* control = g_GuiManager.FindControlOrChild(GUI_SCREEN_MENU, name.c_str());
            auto saved = profile->m_SaveLocation.m_ControlStates.find(name);
            if (!control || saved == profile->m_SaveLocation.m_ControlStates.end())
                continue;
            control->SetVisible(saved->second.m_Property.visible);
            control->SetEnabled(saved->second.m_Property.enable);
        }
    return true;
}

// Called when the menu itself appears, from Create or from EndFirstMovie, so these buttons have no
// handlers from here while the slides or the intro run.
void CAuthorizeScene::BindMenuButtons()
{
    // The template takes the address of a name pointer as a constant; these constexpr pointers to
    // namespace-scope variables provide it.
    static constexpr const char* const* kExit = &kExitDialog;
    static constexpr const char* const* kProfile = &kProfileDialog;
    static constexpr const char* const* kMiniGames = &kMiniGamesDialog;
    static constexpr const char* const* kRecords = &kRecordsDialog;
    Subscribe(FindMenuControl("Play"), GUI_EVENT_CLICKED, this, Call<&CAuthorizeScene::OnPlayClicked>);
    Subscribe(FindMenuControl("Exit"), GUI_EVENT_CLICKED, this, OpenDialogOf<kExit>);
    Subscribe(FindMenuControl("Settings"), GUI_EVENT_CLICKED, this, OnSettingsClicked);
    Subscribe(FindMenuControl("ch_profile"), GUI_EVENT_CLICKED, this, OpenDialogOf<kProfile>);
    Subscribe(FindMenuControl("MGames"), GUI_EVENT_CLICKED, this, OpenDialogOf<kMiniGames>);
    Subscribe(FindMenuControl("Rating"), GUI_EVENT_CLICKED, this, OpenDialogOf<kRecords>);
    Subscribe(FindMenuControl("Help"), GUI_EVENT_CLICKED, this, Call<&CAuthorizeScene::OnHelpClicked>);
    Subscribe(FindMenuControl("Extra"), GUI_EVENT_CLICKED, this, Call<&CAuthorizeScene::OnExtraClicked>);
    Subscribe(FindMenuControl("FreePlay"), GUI_EVENT_CLICKED, this, OnFreePlayClicked);
    Subscribe(FindMenuControl("Achievments"), GUI_EVENT_CLICKED, this, Call<&CAuthorizeScene::OnAchievementsClicked>);
    Subscribe(FindMenuControl("History"), GUI_EVENT_CLICKED, this, Call<&CAuthorizeScene::OnHistoryClicked>);
}

// The number is the case RunPendingAction takes once the screen is black. A second call before
// that replaces it, so the last one wins; locking the buttons keeps further menu clicks from doing
// so.
void CAuthorizeScene::StartPendingAction(int32_t action, bool lockButtons)
{
    CBlackBlender::Start(false, false, false);
    m_PendingAction = action;
    if (lockButtons)
        LockMenuButtons(true);
}

void CAuthorizeScene::OnHelpClicked()
{
    StartPendingAction(1, false);
}

void CAuthorizeScene::OnExtraClicked()
{
    StartPendingAction(2, true);
}

void CAuthorizeScene::OnAchievementsClicked()
{
    StartPendingAction(3, true);
}

void CAuthorizeScene::OnHistoryClicked()
{
    StartPendingAction(4, false);
}

void CAuthorizeScene::ShowSkipButtons(bool show)
{
    for (CBaseGui* button : {m_SkipButton, m_SkipToContinueButton})
        if (button)
        {
            button->SetVisible(show);
            button->SetEnabled(show);
        }
}

void CAuthorizeScene::StartMenuMusic()
{
    // The delay is zeroed before the request, so that one set earlier does not apply to the menu
    // music.
    g_SoundManager.SetMusicDelay(0.0f);
    g_SoundManager.PlayMusic("DefaultBackMusic", 0.0f, true, true);
}

// Ends the new-game movie by going on into the game. The current screen goes back from the blank
// one to the menu's, and m_HideMenu keeps RenderFront covering that menu with black until the
// scene changes.
void CAuthorizeScene::FinishNewGameMovie()
{
    g_GuiManager.currentScreen = GUI_SCREEN_MENU;
    m_MoviePlaying = false;
    g_MovieManager.ReleaseMovie(m_Movie);
    m_Movie = nullptr;
    m_HideMenu = true;
    g_SceneManager.SetScene(SCENE_HIDDEN_OBJECTS, false);
    ShowSkipButtons(false);
    StartMenuMusic();
}

// m_PendingAction is not reset after a run, and skipping relies on that: OnSkipClicked calls this
// again during the new-game movie, finds case 0 still stored and ends the movie through
// m_SkipRequested.
void CAuthorizeScene::RunPendingAction()
{
    switch (m_PendingAction)
    {
    case 0: {
        g_EventDispatcher.Send(EVENT_KIND_GAME, 26, EVENT_ANY_SOURCE);
        if (m_SkipRequested)
        {
            FinishNewGameMovie();
            return;
        }
        CProfile* profile = g_ProfileManager.GetCurrentProfile();
        const bool loaded = profile && profile->LoadGame();
        // The movie plays when no save could be loaded, which includes having no profile, and not
        // when saving is disabled. The return leaves the scene in phase 2; the game scene is then
        // set by FinishNewGameMovie.
        if (!loaded && g_GameParams.play_logo && !g_SavingDisabled)
        {
            m_MoviePlaying = true;
            m_Movie = g_MovieManager.CreateMovie(g_GameParams.movie_name.c_str());
            g_SoundManager.PlayMusic(g_GameParams.music_movie_name, 0.0f, false, false);
            SilenceParticleSounds();
            g_GuiManager.StopControlSounds();
            g_GuiManager.currentScreen = GUI_SCREEN_BLANK;
            return;
        }
        g_SceneManager.SetScene(SCENE_HIDDEN_OBJECTS, false);
        break;
    }
    case 1:
        OpenHelp();
        break;
    case 2:
        OpenMenuDialog("extra_dialog");
        break;
    case 3:
        OpenAchievements();
        break;
    case 4:
        OpenComics();
        break;
    // Plays on in the companion profile. The settings are copied to it before the switch, and
    // Create copies them back on the return to the menu. Without a companion the scene still
    // changes, with the current profile kept.
    case 5: {
        CProfile* profile = g_ProfileManager.GetCurrentProfile();
        if (!profile)
            break;
        g_EventDispatcher.Send(EVENT_KIND_GAME, 26, EVENT_ANY_SOURCE);
        if (CProfile* extra = g_ProfileManager.FindExtraProfile(profile->m_Name))
        {
            extra->SetSettings(profile->m_Settings);
            g_ProfileManager.SetCurrentProfile(extra->m_Name);
        }
        g_SceneManager.SetScene(SCENE_HIDDEN_OBJECTS, false);
        break;
    }
    case 6:
        // The scene editor: no new-game movie, the controller opens the editor at its start.
        g_EventDispatcher.Send(EVENT_KIND_GAME, 26, EVENT_ANY_SOURCE);
        // Requested before the scene change, so that the request already stands when the new scene
        // starts.
        CGameControlCenter::RequestSceneEditor();
        g_SceneManager.SetScene(SCENE_HIDDEN_OBJECTS, false);
        break;
    default:
        break;
    }
}

void CAuthorizeScene::OpenHelp()
{
    OpenMenuDialog("help_global");
}

void CAuthorizeScene::OpenAchievements()
{
    OpenMenuDialog("achievements_dialog");
}

void CAuthorizeScene::OpenComics()
{
    // The menu has no comics dialog class; a dialog of that name is opened.
    OpenMenuDialog("comics_dialog");
}

// In phase 1 the flag is enough, because UpdateFirstMovie reads it and ends the intro. In phase 2
// RunPendingAction is called from here, and the flag must be set before that, or case 0 would try
// to start a game instead of ending the movie.
void CAuthorizeScene::OnSkipClicked()
{
    ShowSkipButtons(false);
    CBlackBlender::Start(true, true, false);
    m_SkipRequested = true;
    if (m_Phase == 2)
        RunPendingAction();
}

void CAuthorizeScene::OnSkipToContinueClicked()
{
    if (m_Movie)
        m_Movie->AdvanceToNextStep(nullptr);
}

// False means that nothing was skipped: the slides are showing, no movie is playing, or a skip has
// already been requested.
bool CAuthorizeScene::SkipMovie()
{
    if (m_Phase == 0 || !m_MoviePlaying || m_SkipRequested)
        return false;
    OnSkipClicked();
    return true;
}

// The way back to the menu, where FinishNewGameMovie is the way into the game: no scene is set,
// m_HideMenu is left alone and the buttons are unlocked again.
bool CAuthorizeScene::LeaveNewGameMovie()
{
    if (m_Phase != 2 || !m_MoviePlaying || !m_Movie || m_SkipRequested)
        return false;
    g_GuiManager.currentScreen = GUI_SCREEN_MENU;
    m_MoviePlaying = false;
    g_MovieManager.ReleaseMovie(m_Movie);
    m_Movie = nullptr;
    ShowSkipButtons(false);
    LockMenuButtons(false);
    StartMenuMusic();
    return true;
}

// -1 tells "no movie playing" from a movie whose clock stands at 0.
float CAuthorizeScene::MovieClock() const
{
    return m_Movie && m_MoviePlaying ? m_Movie->GetClock() : -1.0f;
}

void CAuthorizeScene::UpdateToolTip()
{
    if (!m_ToolTip || !m_ToolTipOwner)
        return;
    float mx = 0.0f, my = 0.0f;
    GetDesignMouse(&mx, &my);
    // The tip needs the menu phase, no movie, no modal dialog, and an enabled Play button under
    // the mouse. As soon as one of these fails, a visible tip is closed.
    const bool show = m_Phase == 2 && !m_MoviePlaying && g_ModalDialogs.empty() && m_ToolTipOwner->IsEnabled() &&
                      m_ToolTipOwner->HitTestRect(mx, my);
    if (!show)
    {
        if (m_ToolTip->IsVisible())
            m_ToolTip->CloseNow(0);
        return;
    }
    if (!m_ToolTip->IsVisible())
    {
        // The profile may have changed, or played on, since the last showing.
        m_ToolTip->SetDescText(PlayTipText(g_ProfileManager.GetCurrentProfile()));
        m_ToolTip->OpenDialog();
    }
    // Moved at each update while it shows, so the tip follows the mouse, 40 design units to the
    // right and below.
    m_ToolTip->MoveTo(mx + 40.0f, my + 40.0f);
}

// For the location "Old_House" the token is "tip_play_desc_old_house". Without a profile, a
// location or a text for that token the general "tip_play_desc" is used.
std::wstring CAuthorizeScene::PlayTipText(const CProfile* profile)
{
    const std::string location = profile ? profile->m_SaveLocation.m_LocationName : std::string();
    if (!location.empty())
    {
        std::string token = "tip_play_desc_" + location;
        // The parameter is unsigned because tolower is undefined for a negative char, which bytes
        // above 127 can be.
        std::transform(token.begin(), token.end(), token.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        std::wstring text = g_LocalizationTable.GetText(token.c_str());
        // A missing token comes back as itself.
        if (text != std::wstring(token.begin(), token.end()))
            return text;
    }
    return g_LocalizationTable.GetText("tip_play_desc");
}

void CAuthorizeScene::Update(float dt)
{
    CBlackBlender::Update();
    // The skip buttons come from the menu screen, which is not the current screen while a movie
    // runs, so the scene passes them their input itself.
    for (CBaseGui* button : {m_SkipButton, m_SkipToContinueButton})
        if (button)
            button->UpdateInput(dt);
    switch (m_Phase)
    {
    case 0:
        UpdateSlides();
        break;
    case 1:
        UpdateFirstMovie(dt);
        break;
    default:
        UpdateMenu(dt);
        break;
    }
}

// State 1 prepares, state 2 shows the slides and state 4 starts the movie. Within state 2 the step
// is 0 for fading in, 2 for holding and 1 for fading out. A click sets step 1, so the slide fades
// out from whatever alpha it has reached; state 1 resets the step and drops such a click.
void CAuthorizeScene::UpdateSlides()
{
    if (LeftButtonReleased())
        m_SlideStep = 1;
    switch (m_SlideState)
    {
    case 1:
        m_SlideAlpha = 0.0f;
        m_SlideStep = 0;
        m_SlideState = m_Slides.empty() ? 4 : 2;
        break;
    case 2:
        if (m_SlideStep == 0)
        {
            // A false result is taken as the target being reached: the hold is loaded with its
            // full time and step 2 counts it down.
            if (!MoveValueTowardWithStep(m_SlideAlpha, 255.0f, kSlideFadeSpeed))
            {
                m_SlideHold = kSlideHoldSeconds;
                m_SlideStep = 2;
            }
        }
        else if (m_SlideStep == 2)
        {
            if (!MoveValueTowardWithStep(m_SlideHold, 0.0f, 1.0f))
                m_SlideStep = 1;
        }
        else if (!MoveValueTowardWithStep(m_SlideAlpha, 0.0f, kSlideFadeSpeed))
        {
            m_SlideStep = 0;
            if (!m_Slides.empty())
            {
                CSprite* slide = m_Slides.front();
                EngineRef engine;
                // The texture is released through the sprite, so this must come before the delete.
                // The next slide then starts at step 0 with the alpha already back at 0.
                if (engine)
                    engine->Texture_Release(slide->GetTexture(), 0);
                delete slide;
                m_Slides.pop_front();
            }
            if (m_Slides.empty())
                m_SlideState = 4;
        }
        break;
    case 4:
        // Leaving phase 0 ends the calls to this method, so the movie is created once.
        m_Phase = 1;
        m_Movie = g_MovieManager.CreateMovie(g_GameParams.movie_name_first.c_str());
        break;
    default:
        break;
    }
}

void CAuthorizeScene::UpdateFirstMovie(float dt)
{
    m_MoviePlaying = m_Movie != nullptr;
    if (m_Movie)
    {
        CLayeredMovie::Update(m_Movie, dt);
        const float musicDelay = g_GameParams.mainmenu_backmusic_start_delay;
        // With -1 the music waits for EndFirstMovie. With a delay of 12 it is requested while the
        // intro still runs, once its clock has reached 12.
        if (musicDelay != -1.0f && m_Movie->GetClock() >= musicDelay)
            StartMenuMusic();
    }
    // A null movie falls through as well, so a missing intro leads straight to the menu instead of
    // holding the scene in phase 1.
    if (m_Movie && !m_Movie->IsFinished() && !m_SkipRequested)
        return;
    EndFirstMovie();
}

// Needs both a recorded folder and the dialog in the layout. The text is the localized message
// with the folder on a line of its own below it.
void CAuthorizeScene::TellUnwritableFolder()
{
    const std::string& folder = g_ProfileManager.m_UnwritableFolder;
    auto* dialog = dynamic_cast<CXDialog*>(FindMenuControl("folder_unwritable_dialog"));
    if (folder.empty() || !dialog)
        return;
    std::wstring where;
    Utf8ToWide(folder, &where);
    if (CBaseGui* text = dialog->FindChild("text_desc"))
        text->SetText(g_LocalizationTable.GetText("folder_unwritable_text") + L"\n" + where);
    dialog->OpenDialog();
}

void CAuthorizeScene::EndFirstMovie()
{
    // An Escape that ended the intro ends the intro only: the frame's key callback would take
    // the same press again and close the dialog the menu opens now.
    if (EngineRef engine; engine)
    {
        // The former input state is kept and put back, as input may be disabled at this point. The
        // key flags are cleared only for Escape, so another key pressed in the same frame remains.
        const bool enabled = engine->Input_IsEnabled();
        engine->Input_SetEnabled(true);
        if (engine->Input_WasKeyPressed(VK_ESCAPE))
            engine->Input_ClearKeyFlags();
        engine->Input_SetEnabled(enabled);
    }
    g_MovieManager.ReleaseMovie(m_Movie);
    ShowSkipButtons(false);
    BindMenuButtons();
    StartMenuMusic();
    m_Movie = nullptr;
    m_Phase = 2;
    // The new-game movie uses the same fields, so the intro's values must not remain: a set
    // m_SkipRequested would end that movie in RunPendingAction before it began, and a set
    // m_SkipShown would stop its skip delay from counting.
    m_SkipRequested = false;
    m_MoviePlaying = false;
    m_SkipDelay = g_GameParams.delay_skip;
    m_HideMenu = false;
    m_SkipShown = false;
    g_GuiManager.currentScreen = GUI_SCREEN_MENU;
    g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_MENU_SHOWN, EVENT_ANY_SOURCE);
    // Under the dialogs below: it is read once the player has a profile.
    TellUnwritableFolder();
    OpenStartDialogs();
}

void CAuthorizeScene::OpenStartDialogs()
{
    if (!g_ProfileManager.m_BrokenProfiles.empty())
    {
        // Cleared before the dialog opens, so the message comes once. The return keeps the
        // new-profile dialog from opening on top of it; a layout without the message falls through
        // to that dialog.
        g_ProfileManager.m_BrokenProfiles.clear();
        if (CXDialog* corrupted = dynamic_cast<CXDialog*>(FindMenuControl("corrupted_profile_dialog")))
        {
            corrupted->OpenDialog();
            return;
        }
    }
    if ((g_NewProfileNeeded || g_FirstProfileNeeded) && FindMenuControl("new_profile_dialog"))
    {
        // The same silent update of zero length as in Create, here before the new-profile dialog
        // opens.
        const bool muted = g_SoundsMuted;
        g_SoundsMuted = true;
        g_GuiManager.Update(0.0f);
        g_SoundsMuted = muted;
        OpenNewProfileDialog();
    }
}

void CAuthorizeScene::UpdateMenu(float dt)
{
    CBaseScene::Update(dt);
    // The flag is used up by one movie and stays set while none is running. The marked movie is
    // then ended by RenderFront, like one that has run out.
    if (g_DebugSkipMovie && m_Movie && !m_Movie->IsFinished())
    {
        m_Movie->MarkFinished();
        g_DebugSkipMovie = false;
    }
    const bool released = LeftButtonReleased();
    if (m_Movie && released && g_GameParams.skip_logo_by_lbm)
        FinishNewGameMovie();
    // m_Movie is tested again because FinishNewGameMovie may just have set it to null.
    if (m_Movie && released && m_SkipToContinueButton && m_SkipToContinueButton->IsVisible())
    {
        float mx = 0.0f, my = 0.0f;
        GetDesignMouse(&mx, &my);
        // A release on the button is left to its own click handler; taking it here too would
        // advance the movie two steps for one click.
        if (!m_SkipToContinueButton->HitTestRect(mx, my))
            m_Movie->AdvanceToNextStep(nullptr);
    }
    // Enter moves the movie's conversation on as its Continue does.
    if (m_Movie && m_MoviePlaying && m_Phase == 2)
        if (EngineRef engine; engine && engine->Input_WasKeyPressed(VK_RETURN) && !engine->Input_IsKeyHeld(VK_MENU))
            m_Movie->AdvanceToNextStep(nullptr);
    if (m_Movie)
        CLayeredMovie::Update(m_Movie, dt);
    if (CheatKeysOn() && g_ModalDialogs.empty())
        if (EngineRef engine; engine && engine->Input_WasKeyPressed(VK_F9))
            CastPlaySceneEditor();
    // Repeated at each update, so it overrides both the rule in Create and a lock of the buttons.
    if (g_DebugFreePlay)
        if (CBaseGui* freePlay = FindMenuControl("FreePlay"))
            freePlay->SetEnabled(true);
    // The menu never pans.
    g_SceneCamera.offsetX = 0.0f;
    g_SceneCamera.offsetY = 0.0f;
    UpdateToolTip();
}

void CAuthorizeScene::RenderBack()
{
    if (m_Phase == 0)
    {
        if (m_SlideState == 2 && !m_Slides.empty())
        {
            CSprite* slide = m_Slides.front();
            // Each axis is scaled on its own to fill the design screen: a 512 x 768 slide on 1024
            // x 768 gets the factors 2 and 1.
            const float hs = DesignSizeOr(g_GameParams.DesignWidth, 1024.0f) / slide->GetRegionWidth();
            const float vs = DesignSizeOr(g_GameParams.DesignHeight, 768.0f) / slide->GetRegionHeight();
            // The fraction is cut off and the result becomes the top byte over white, so only the
            // opacity changes: 127.5 gives 127 and the colour 0x7FFFFFFF.
            const uint32_t alpha = static_cast<uint32_t>(static_cast<int>(m_SlideAlpha)) & 0xFFu;
            DrawSpriteTinted(slide, 0.0f, 0.0f, 0.0f, hs, vs, (alpha << 24) | 0xFFFFFFu);
        }
        return;
    }
    // Phase 1 has no background of its own; its movie is drawn in RenderFront.
    if (m_Phase != 2)
        return;
    // A "back-main" control in the layout takes the place of the default background that Create
    // set up.
    if (CBaseGui* back = FindMenuControl("back-main"))
        back->Render();
    else
        g_SceneDrawQueue.background.Render(false);
    CBaseScene::RenderBack();
}

void CAuthorizeScene::RenderFront()
{
    if (m_Phase == 1 && m_Movie)
        CLayeredMovie::Render(m_Movie, nullptr, nullptr);
    if (m_Phase == 2)
    {
        CBaseScene::RenderFront();
        // The order hides the menu: the scene first, the black quad over it, the movie on top.
        // After the movie m_HideMenu keeps the quad there.
        if ((m_MoviePlaying || m_HideMenu) && m_BlackQuad)
            DrawSpriteTinted(m_BlackQuad, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0xFF000000u);
        if (m_Movie)
            CLayeredMovie::Render(m_Movie, nullptr, nullptr);
        // Comes after the drawing because it releases the movie. It also clears m_MoviePlaying, so
        // the test below leaves before the skip buttons are counted or drawn.
        if (m_Movie && (m_Movie->IsFinished() || m_SkipRequested))
            FinishNewGameMovie();
    }
    if (!m_MoviePlaying)
        return;
    if (!m_SkipShown)
    {
        EngineRef engine;
        // The delay runs down by the engine's time step and stands still without an engine. The
        // buttons need a value below zero, so a delay of 0 shows them after the first step longer
        // than 0.
        m_SkipDelay -= engine ? engine->Timer_GetStep(0) : 0.0f;
    }
    if (m_SkipDelay < 0.0f && !m_SkipShown)
    {
        m_SkipShown = true;
        ShowSkipButtons(true);
        // ShowSkipButtons has just shown both; during the first movie only the plain skip is
        // offered, so this has to follow that call.
        if (m_Phase == 1 && m_SkipToContinueButton)
        {
            m_SkipToContinueButton->SetVisible(false);
            m_SkipToContinueButton->SetEnabled(false);
        }
    }
    for (CBaseGui* button : {m_SkipButton, m_SkipToContinueButton})
        if (button && m_SkipShown && button->IsVisible())
            button->Render();
}

void CAuthorizeScene::RenderLast()
{
    CBlackBlender::Render();
}

void CAuthorizeScene::ReleaseSlides()
{
    EngineRef engine;
    // The list owns its sprites. They are deleted even without an engine, while their textures can
    // only be released through one.
    for (CSprite* slide : m_Slides)
    {
        if (engine)
            engine->Texture_Release(slide->GetTexture(), 0);
        delete slide;
    }
    m_Slides.clear();
}

void CAuthorizeScene::Release()
{
    // Handlers go before the controls do, so that no event from the closing screen runs against
    // the pointers cleared below.
    g_EventDispatcher.RemoveListener(this);
    // These controls belong to the menu screen, which the base releases further down. The scene
    // only drops its pointers and deletes none of them.
    m_ToolTip = nullptr;
    m_ToolTipOwner = nullptr;
    m_OfferDialog = nullptr;
    m_SkipButton = nullptr;
    m_SkipToContinueButton = nullptr;
    if (m_Movie)
    {
        g_MovieManager.ReleaseMovie(m_Movie);
        m_Movie = nullptr;
        m_MoviePlaying = false;
    }
    // The base releases the current screen: the menu's, also while a movie's screen shows.
    g_GuiManager.currentScreen = GUI_SCREEN_MENU;
    CBaseScene::Release();
    ReleaseSlides();
}

void CAuthorizeScene::LoadSlides(const char* pattern)
{
    if (!pattern)
        return;
    const std::string text = pattern;
    const size_t slash = text.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : text.substr(0, slash);
    std::vector<std::string> names;
    std::error_code error;
    // The error code forms report a failure instead of throwing, so a missing folder simply gives
    // no names and the menu goes on without slides.
    for (std::filesystem::directory_iterator it(ResolvePath(folder), error), end; !error && it != end;
         it.increment(error))
        if (!it->is_directory(error))
            names.push_back(it->path().filename().string());
    // A directory is listed in no particular order, so sorting fixes the order of the slides. It
    // compares characters: "10.png" comes before "2.png".
    std::sort(names.begin(), names.end());
    std::vector<std::string> paths;
    for (const std::string& name : names)
        paths.push_back(folder + "/" + name);
    LoadSlideImages(paths);
}

void CAuthorizeScene::LoadSlideImages(const std::vector<std::string>& paths)
{
    EngineRef engine;
    if (!engine)
        return;
    for (const std::string& path : paths)
    {
        TEngineTexture* texture = engine->Texture_Open(path.c_str(), 0, false);
        // A file that does not open as a texture is passed over and the rest still load.
        if (!texture)
            continue;
        const float width = static_cast<float>(engine->Texture_Width(&texture, true));
        const float height = static_cast<float>(engine->Texture_Height(&texture, true));
        // The list takes over sprite and texture; UpdateSlides frees them after the fade-out,
        // ReleaseSlides frees what is left.
        m_Slides.push_back(new CSprite(texture, 0.0f, 0.0f, width, height));
    }
}

bool CAuthorizeScene::LoadHistory()
{
    // Read into a local record first, so a failed load leaves m_HistoryPages as it was. Create
    // ignores the result, and the menu opens without the history as well.
    THistoryCommics history;
    if (!LoadRecordFile("Data/Scripts/Game/History.xml", "History", &history))
        return false;
    m_HistoryPages = history.vector;
    return true;
}
