// The per-frame game flow: the world objects, the blender and the running games move; the main
// game is watched for its win, its end, its loss and the game or sub-location it names next; the
// winning pause, the closing screens and the way to the exit splash, the next location and the
// hint charge run here. Escape (with no dialog open and no movie playing) leaves for the menu.
#include "flow/CGameControlCenter.h"
#include "flow/CGameControlCenter_internal.h"
#include "scenes/TTutorialEvents.h"

#include "games/CBaseGame.h"
#include "games/hidden/hints/HintButton.h"
#include "journal/story/CComicsDialog.h"
#include "scenes/CSceneManager.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "hud/CTiegel.h"
#include "hud/toolbar/CToolbarPanel.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "data/FlowNames.h"
#include "data/TGameParams.h"
#include "data/TLocation.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "shell/CSceneCamera.h"
#include "shell/ScreenBlack.h"
#include "shell/CSoundManager.h"
#include "shell/TextRoutines.h"
#include "shell/ShellFlags.h"
#include "engine/engMotion.h"
#include "engine/EngineRef.h"
#include "engine/EngineKeys.h"
#include "flow/FlowStates.h"
#include "scenes/SceneIds.h"
#include "shell/GameEvents.h"
#include "data/ObjectEventKinds.h"
#include "media/CParticleManager.h"
#include "scenes/CSceneScroller.h"

#include <cstdio>
#include <string>

namespace
{
constexpr int kAllGamesKey = 'G';
// Cheat mode: the location's scene editor, when the data has one.
constexpr int kSceneEditorKey = VK_F9;

// The dim runs on the 0 to 255 alpha scale and the speed is alpha per second, so a mini window
// darkens the scene in 128 / 500, about a quarter of a second.
constexpr float kDimTarget = 128.0f;
constexpr float kDimSpeed = 500.0f;
// At this speed one frame of 16 ms steps by 1280, more than the whole 0 to 255 range, so the
// cross-fade is over in a single frame. The slow speed below takes 255 / 800, about 0.32 seconds.
constexpr float kCrossFadeSpeed = 80000.0f;
constexpr float kCrossFadeSlowSpeed = 800.0f;
constexpr float kNextLocationFadeSpeed = 500.0f;
// The zoom into a sub-game: the main game's scale in thousandths, from 1000 to 1300, at a speed
// that starts at 100 and grows toward 1600 by 700 a second.
constexpr float kZoomStartSpeed = 100.0f;
// From the start speed the 300 thousandths of the zoom are covered in about 0.8 seconds, when the
// speed is near 650, so this cap does not come into play with the present numbers.
constexpr float kZoomTopSpeed = 1600.0f;
constexpr float kZoomAcceleration = 700.0f;
constexpr float kZoomFinalScale = 1300.0f;

// Lands exactly on the target and never passes it, which lets callers test for the end with a
// plain comparison: 250 toward 255 by a step of 8 gives 255, not 258. The step must not be
// negative.
void MoveToward(float& value, float target, float step)
{
    if (value < target)
        value = value + step < target ? value + step : target;
    else if (value > target)
        value = value - step > target ? value - step : target;
}

} // namespace

// World objects and the blender move first and the flow state after them, so the state handlers
// see what the objects did in this frame. Keys are looked at last, when the handlers have already
// run.
void CGameControlCenter::Update(float dt)
{
    EngineRef engine;
    const bool leftHeld = engine && engine->Input_IsKeyHeld(VK_LBUTTON);
    // True just in the frame the press begins. This relies on m_LeftButtonWasHeld being stored at
    // both exits of the method; a path that left without storing it would see the same press again
    // in the next frame.
    const bool leftPressed = leftHeld && !m_LeftButtonWasHeld;

    // The waiting dialog opens on a click once the overlay alpha is exactly 0. The rest of the
    // frame is skipped, so neither the objects nor the flow state get an update in the frame of
    // that click.
    if (g_GameParams.delay_play_persdialog && m_Screens.IsDialogBeforePending() && leftPressed && alpha == 0.0f)
    {
        m_Screens.OpenPendingDialogBefore();
        m_LeftButtonWasHeld = leftHeld;
        return;
    }

    m_PlaySettings.UpdateBackSounds(dt);
    UpdateEarthquake(dt);
    UpdateHintReadyParticle(dt);
    // The scenes take input again after a zoom into a sub-game cleared it.
    g_SceneInputEnabled = true;
    g_WorldObjectRegistry.Update(dt);
    CBlackBlender::Update();
    if (CTiegel* tiegel = CTiegel::Instance())
        tiegel->Update(dt);

    if (m_ObjectAwaitingDialog)
    {
        CBaseGui* dialog = FindGui("dialog_dialogs_obj");
        // The object waits until its conversation is no longer enabled. If there is no such dialog
        // at all, the object keeps waiting.
        if (dialog && !dialog->IsEnabled())
        {
            CWorldObject* object = m_ObjectAwaitingDialog;
            // Cleared before the calls below, so an object that one of them sets to wait is kept
            // instead of being wiped afterwards.
            m_ObjectAwaitingDialog = nullptr;
            if (g_MainGame)
                g_MainGame->ActionForObjects(object);
            object->IterateState(-1);
        }
    }
    MoveToward(m_WindowDimAlpha, g_AddlyGame ? kDimTarget : 0.0f, kDimSpeed * dt);

    UpdateFlowState(dt);
    ShowRefusedGameNotice();

    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
        m_Hud.UpdateCounters(*profile);

    // The developer's list of all games.
    if (engine && CheatKeysOn() && engine->Input_WasKeyPressed(kAllGamesKey))
        if (auto* allGames = dynamic_cast<CXDialog*>(FindGui("show_all_game_dialog")); allGames && !allGames->IsVisible())
            allGames->OpenDialog();

    // The developer's scene editor, unless it already runs.
    if (engine && CheatKeysOn() && engine->Input_WasKeyPressed(kSceneEditorKey))
    {
        int sub = 0;
        int number = 0;
        // A main game without a descriptor counts as not being the editor.
        const bool running = g_MainGame && g_MainGame->m_Desc && g_MainGame->m_Desc->game_type == kSceneEditorGameType;
        if (!running && FindSceneEditorGame(sub, number))
            Play(sub, number);
    }

    // Escape that closes a dialog (the frame callback does that) does not leave; over a mini
    // window it goes one step back, to the scene under the window, as a click outside it does.
    if (engine && engine->Input_WasKeyPressed(VK_ESCAPE) && g_ModalDialogs.empty() && !IsMoviePlaying())
    {
        // With the flag set but no top window there is nothing to step back from, so Escape leaves
        // for the menu. While a window request is pending, a further press does nothing.
        if (!g_MiniWindowOpen || !m_MiniWindows.TopGame())
            LeaveToMenu();
        else if (!m_MiniWindows.HasPendingRequest())
            m_MiniWindows.RequestCloseMiniWindow(false);
    }
    m_LeftButtonWasHeld = leftHeld;
}

// Runs one handler a frame, so a state set by a handler is normally acted on in the next frame.
// States without a case, such as FLOW_STATE_LOST and FLOW_STATE_FINAL_COMICS, do nothing here and
// wait for something else to change them.
void CGameControlCenter::UpdateFlowState(float dt)
{
    CBaseGame* game = g_MainGame;
    switch (m_FlowState)
    {
    case FLOW_STATE_OPENING:
        // While the flow is opening, the main game moves just behind the dialog that comes before
        // it; in the other opening steps it stands still.
        if (m_Screens.IsShowing(FLOW_STEP_DIALOG_BEFORE) && game)
        {
            game->Update(dt);
            game->m_Alpha = g_PreviousSceneAlpha;
        }
        break;
    case FLOW_STATE_RUNNING:
    case FLOW_STATE_HELD:
        UpdateRunning(dt);
        break;
    case FLOW_STATE_WON:
        UpdateWon(dt);
        break;
    case FLOW_STATE_WINDOW_ACCEPTED:
        UpdateWindowAccepted(dt);
        break;
    case FLOW_STATE_FINISHED:
        UpdateFinished(dt);
        break;
    case FLOW_STATE_ENTER_NEXT_GAME:
    {
        // Read and cleared before the switch, so the request serves one entry and one made during
        // EnterNextGame is not lost.
        const bool instant = m_InstantSwitchRequested;
        m_InstantSwitchRequested = false;
        EnterNextGame(instant);
        break;
    }
    case FLOW_STATE_SUB_LOCATION:
    case FLOW_STATE_SUB_LOCATION_STORED:
        if (g_ProfileManager.GetCurrentProfile() && FindSubLocation(m_NextSubLocation) && g_CurrentGameDesc)
        {
            GoToSubLocation();
            g_SoundManager.Play("subgame_click", false);
        }
        else if (g_MainGame && g_MainGame->m_NextSubLocation == m_NextSubLocation)
        {
            // A sub-location that cannot be entered is not asked for again.
            g_MainGame->m_NextSubLocation = -1;
        }
        // Both outcomes end here. The state is set after GoToSubLocation, so RUNNING replaces
        // whatever state that call may have left.
        m_NextSubLocation = -1;
        m_FlowState = FLOW_STATE_RUNNING;
        break;
    case FLOW_STATE_NEXT_LOCATION:
        UpdateNextLocation(dt);
        break;
    case FLOW_STATE_ZOOM:
        UpdateZoom(dt);
        break;
    default:
        break;
    }
}

// Grows the main game's scale from 1.0 to 1.3 while the camera pans toward the zoom target, then
// hands over to the entry of the next game. UpdateRunning must have set the start pan and the
// start speed before the first call.
void CGameControlCenter::UpdateZoom(float dt)
{
    CBaseGame* game = g_MainGame;
    if (!game)
    {
        m_FlowState = FLOW_STATE_ENTER_NEXT_GAME;
        return;
    }
    game->Update(dt);
    game->UpdateAlways(dt);
    float scale = game->m_Scale * 1000.0f;
    // The pan goes from where it stood toward the zoom target, 30 percent of the way at the end.
    const float share = (scale - 1000.0f) / 1000.0f;
    // At a scale of 1.15 the share is 0.15, so a pan from 100 toward a target of 300 stands at
    // 130. The share comes from the scale before this frame's step, and the target's y is negated
    // for the camera.
    g_SceneCamera.offsetX = m_SavedPanOffset.x + (m_ZoomTarget.x - m_SavedPanOffset.x) * share;
    g_SceneCamera.offsetY = m_SavedPanOffset.y + (-m_ZoomTarget.y - m_SavedPanOffset.y) * share;
    MoveToward(m_ZoomSpeed, kZoomTopSpeed, kZoomAcceleration * dt);
    MoveToward(scale, kZoomFinalScale, m_ZoomSpeed * dt);
    // MoveToward stops exactly at the final scale, so this test holds in the last frame. The pan
    // reached there replaces the one saved at the start.
    if (scale >= kZoomFinalScale)
    {
        m_FlowState = FLOW_STATE_ENTER_NEXT_GAME;
        m_SavedPanOffset = engVector(g_SceneCamera.offsetX, g_SceneCamera.offsetY);
    }
    game->m_Scale = scale / 1000.0f;
    // Update sets the flag again at its start, so it has to be cleared in each frame of the zoom.
    g_SceneInputEnabled = false;
}

// Just notes the wish; the zoom starts when UpdateRunning finds a next game to switch to. The
// general parameter asks for it unless the next sub-game's entry disables it, while scaleTranslate
// asks for it whatever the parameter and the entry say. The two unnamed arguments are not used.
void CGameControlCenter::RequestZoom(const engVector& target, const engVector&, bool scaleTranslate, const engVector&)
{
    const TSubGameDesc* entry = g_MainGame ? g_MainGame->m_NextSubGame : nullptr;
    const bool byParameter = g_GameParams.scene_scale_effect_enabled && !(entry && entry->scene_scale_effect_disabled);
    if (!byParameter && !scaleTranslate)
        return;
    m_ZoomRequested = true;
    m_ZoomTarget = target;
}

// Does not switch by itself: it names the next game on the main game, and UpdateRunning picks that
// up and goes through the usual change. An unknown number is logged and changes nothing.
void CGameControlCenter::JumpToGame(int game)
{
    if (!g_MainGame || !FindGame(game))
    {
        EngineLog("CGameControlCenter::JumpToGame: no game %d in the sub-location", game);
        return;
    }
    // The jump is also noted in the saved record for the current player. Without a profile or a
    // record the jump still happens, it is just not noted.
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
        if (TSaveSubLocation* record = profile->m_SaveLocation.FindSubLocation(g_CurrentSubLocationNumber))
            record->m_CurrentGame[g_CurrentPlayer] = game;
    g_MainGame->m_NextGame = game;
}

// g_PreviousSceneAlpha is the alpha of the new game, rising to 255; the old game gets the
// remainder in UpdateMainGame. At 255 the old game can no longer be seen and is deleted.
void CGameControlCenter::UpdateCrossFade(float dt)
{
    const float speed = g_GameParams.alpha_translate ? kCrossFadeSlowSpeed : kCrossFadeSpeed;
    MoveToward(g_PreviousSceneAlpha, 255.0f, speed * dt);
    if (g_PreviousSceneAlpha >= 255.0f)
        DeletePreviousSceneGame();
}

// Owns the end of the old game and may be called when there is none.
void CGameControlCenter::DeletePreviousSceneGame()
{
    CBaseGame* previous = g_PreviousSceneGame;
    if (!previous)
        return;
    // The global is cleared first, so nothing reached through the calls below finds a game that is
    // being taken down. Its objects leave the registry before the delete, since they belong to the
    // game.
    g_PreviousSceneGame = nullptr;
    g_WorldObjectRegistry.ReleaseGameObjects(previous);
    // The descriptor may already point to a newer running game; that pointer must stay, so it is
    // cleared just when it still names this one.
    if (previous->m_Desc && previous->m_Desc->runtimeGame == previous)
        previous->m_Desc->runtimeGame = nullptr;
    delete previous;
}

void CGameControlCenter::UpdateMainGame(float dt)
{
    CBaseGame* game = g_MainGame;
    if (!game)
        return;
    game->Update(dt);
    // Set after Update, so an alpha the game gave itself is replaced. The two alphas add up to
    // 255: with the new game at 100 the old one stands at 155.
    game->m_Alpha = g_PreviousSceneAlpha;
    if (g_PreviousSceneGame)
    {
        g_PreviousSceneGame->Update(dt);
        g_PreviousSceneGame->m_Alpha = 255.0f - g_PreviousSceneAlpha;
    }
}

// The order is: things that move even in a pause, the main game or the mini window, the outcome of
// the main game, the completion of windows, the hint charge. An outcome that changes the state
// returns early, so the later steps do not run in that frame.
void CGameControlCenter::UpdateRunning(float dt)
{
    // The press of the last frame counts once for the global objects of its type.
    if (!g_LastClickedType.empty())
    {
        m_Hud.CountGlobalObjectFind(g_LastClickedType);
        g_LastClickedType.clear();
    }
    CBaseGame* game = g_MainGame;
    if (game)
        game->UpdateAlways(dt);
    UpdateCrossFade(dt);
    // A mini window on top takes the frame's clicks; the main game waits.
    if (g_AddlyGame)
        m_MiniWindows.TestOutsideClick(g_AddlyGame);
    // A modal dialog stops the main game, except for the pause dialog and an open sub-sub-location
    // dialog. The pause itself is still tested separately through g_GamePaused.
    const bool dialogsAllowPlay = g_ModalDialogs.empty() || CPlaySettings::IsPauseDialogShown() || FindOpenSubSubLocationDialog();
    if (game && dialogsAllowPlay && !g_GamePaused && !g_AddlyGame && g_ControlCenterState != LEAVE_TO_MENU)
        UpdateMainGame(dt);

    if (CBaseGame* window = g_AddlyGame)
    {
        const float panX = g_SceneCamera.offsetX;
        const float panY = g_SceneCamera.offsetY;
        g_SceneCamera.offsetX = 0.0f;
        g_SceneCamera.offsetY = 0.0f;
        // In stages 0 and 2 the window gets its inactive update instead of the normal one. Once a
        // finish is requested Update is left out here, because UpdateWindowCompletion calls it
        // then and the game would move twice in a frame.
        const int stage = GetGameState(window->GetGameNumber());
        if (stage == 0 || stage == 2)
            window->UpdateInactive(dt);
        else if (!m_MiniWindows.IsFinishRequested())
            window->Update(dt);
        window->UpdateAlways(dt);
        g_SceneCamera.offsetX = panX;
        g_SceneCamera.offsetY = panY;
    }

    // The running game's own outcome.
    if (g_ControlCenterState != LEAVE_SWITCH_GAME)
    {
        // Read again because the updates above may have replaced or removed the main game.
        game = g_MainGame;
        if (!game)
        {
            if (!g_SavingDisabled)
            {
                m_FlowState = FLOW_STATE_OPENING;
                return;
            }
        }
        else if (!m_GameEndHandled)
        {
            // The developer's solve key ends the game as won.
            const bool solved = IsCheatSolveKeyHeld();
            // The lists are applied on the win, which can come before the game counts as finished
            // and its flying items have landed.
            if (solved || game->IsWon())
                ApplyGameObjectLists(game);
            // Tells UpdateWon not to wait for the win effect's time.
            if (solved)
                m_FinishRequested = true;
            // The end waits for the items in flight, except with the solve key. The tests below
            // are in order of rank: the end goes before a loss, a loss before a sub-location, and
            // that before the next game.
            if (solved || (game->IsFinished() && game->FlightsEmpty()))
            {
                BeginGameEnd();
                return;
            }
            if (game->IsLost())
            {
                m_FlowState = FLOW_STATE_LOST;
                m_GameEndHandled = true;
                g_SoundManager.Play("game_results", false);
                return;
            }
            if (game->m_NextSubLocation != -1)
            {
                m_FlowState = FLOW_STATE_SUB_LOCATION;
                m_NextSubLocation = game->m_NextSubLocation;
                return;
            }
            if (game->m_NextGame != -1)
            {
                if (game->HasFindList())
                    PostFlowEvent(GAME_EVENT_HIDDEN_LEFT);
                m_NextGame = game->m_NextGame;
                // The zoom measures its pan from this point, so it has to be stored before the
                // first UpdateZoom.
                m_SavedPanOffset = engVector(g_SceneCamera.offsetX, g_SceneCamera.offsetY);
                if (m_ZoomRequested)
                {
                    m_FlowState = FLOW_STATE_ZOOM;
                    if (g_ScaleEmitter != -1)
                        g_ParticleManager.StartEmitter(g_ScaleEmitter);
                    m_ZoomSpeed = kZoomStartSpeed;
                }
                else
                    m_FlowState = FLOW_STATE_ENTER_NEXT_GAME;
                m_Hud.FindToolbarPanel();
                m_Hud.OpenToolbarPanels();
                // Cleared on both paths, so a zoom request does not carry over to a later switch.
                m_ZoomRequested = false;
                // An instant switch enters the next game in this same frame. With a zoom the flag
                // is left set, and the ENTER_NEXT_GAME case uses it up when the zoom is over.
                if (m_InstantSwitchRequested && m_FlowState == FLOW_STATE_ENTER_NEXT_GAME)
                {
                    m_InstantSwitchRequested = false;
                    EnterNextGame(true);
                }
                return;
            }
        }
    }

    // True means that a window took this frame over, and the hint does not charge in it.
    if (UpdateWindowCompletion(dt))
        return;

    // Hint charge, unless a pause dialog shows.
    const float full = CPlaySettings::FullHintCharge();
    // A locked HUD or a game without hints does not stop the charge itself; it just holds back the
    // ready effect and the button.
    const bool allowed = !g_HudLocked && !(g_ActiveGameDesc && g_ActiveGameDesc->disable_hint);
    if (CPlaySettings::IsPauseDialogShown())
        return;
    const float before = g_HintCharge;
    g_HintCharge += dt;
    // Holds in the one frame that crosses the mark. With a full charge of 60, going from 59.99 to
    // 60.006 fires the effect; the clamp at the end of the method then keeps the charge at 60, so
    // the next frame starts from full and does not fire.
    if (before < full && g_HintCharge >= full && allowed)
    {
        g_HintAnimationDone = true;
        StartHintReadyParticle();
    }
    // A full charge shows the button again (the map between games hides it).
    const bool animationAllows = g_HintAnimation == -1 || g_HintAnimationDone;
    if (g_HintCharge >= full && allowed && animationAllows && g_MainGame && !g_MainGame->CanSkip())
        SetHintButtonEnabledVisible(true, true);
    if (g_HintCharge >= full)
        g_HintCharge = full;
}

namespace
{
// Opens "FinalDialog" with the game's "final_image" (from the dialog's own resources, else the
// location's) in its child "MainImage"; nothing without the dialog or the picture name.
void ShowFinalPicture(const TGame* desc, CResourceManager* locationResources)
{
    auto* dialog = dynamic_cast<CXDialog*>(FindGui("FinalDialog"));
    if (!dialog || !desc || desc->final_image.empty())
        return;
    CInterface* screen = dialog->GetChildInterface();
    CSprite* picture = screen && screen->resources ? screen->resources->ObtainSprite(desc->final_image.c_str()) : nullptr;
    if (!picture && locationResources)
        picture = locationResources->ObtainSprite(desc->final_image.c_str());
    // A missing sprite is logged but does not stop the dialog: it still opens, with MainImage left
    // as it was.
    if (!picture)
        EngineLog("CGameControlCenter::ShowFinalPicture: sprite '%s' is not declared", desc->final_image.c_str());
    if (CBaseGui* image = dialog->FindChild("MainImage"); image && picture)
        image->SetSprite(picture);
    dialog->OpenDialog();
}
} // namespace

// Starts the winning pause: sets the timer and the WON state that UpdateWon works through. There
// must be a main game, as it is used without a test.
void CGameControlCenter::BeginGameEnd()
{
    CBaseGame* game = g_MainGame;
    TGame* desc = g_ActiveGameDesc;
    // Keeps UpdateRunning from looking at the outcome of this game again.
    m_GameEndHandled = true;
    if (game->HasFindList())
        PostFlowEvent(GAME_EVENT_HIDDEN_FINISHED);
    g_SoundManager.Play("level_end", false);
    // The game's own wait counts when it is above 0; with 0 or without a descriptor the general
    // wait is taken.
    m_WinTimer = desc && desc->time_wait_end > 0.0f ? desc->time_wait_end : g_GameParams.wait_time_for_game_end;
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (desc && desc->sub_game && profile)
        profile->m_SaveLocation.m_FreePlayOpen = true;
    m_FlowState = FLOW_STATE_WON;
    g_TutorialEvents.levelAccepted = true;
    // The flag is kept in the profile's save, so the tutorial event is raised for the first hidden
    // object game won there and not for later ones.
    if (game->IsHiddenObjectGame() && profile && !profile->m_SaveLocation.m_FlagsByName["first_hidden_accepted"])
    {
        profile->m_SaveLocation.m_FlagsByName["first_hidden_accepted"] = true;
        g_TutorialEvents.hiddenGameFirstAccepted = true;
    }
    EngineLog("CGameControlCenter::Update game_n=%d finished", game->GetGameNumber());
    ShowFinalPicture(desc, m_LocationResources);
}

// Repeats each frame until the final picture is closed, the pause has run out and the win effect
// has had its time; then it pays the money and starts the closing screens.
void CGameControlCenter::UpdateWon(float dt)
{
    if (CXDialog* splash = dynamic_cast<CXDialog*>(FindGui("exit_splash")))
    {
        CInterface* screen = splash->GetChildInterface();
        const auto setButton = [screen](const char* name, bool shown) {
            if (CBaseGui* button = screen ? screen->FindControl(name) : nullptr)
            {
                button->SetVisible(shown);
                button->SetEnabled(shown);
            }
        };
        setButton("button_ok", true);
        // The button stays visible but cannot be pressed. This must follow the call above, which
        // enables it.
        if (g_ActiveGameDesc && g_ActiveGameDesc->no_active_continue)
            if (CBaseGui* ok = screen ? screen->FindControl("button_ok") : nullptr)
                ok->SetEnabled(false);
        setButton("button_replay", false);
        setButton("button_bonus", false);
    }
    UpdateCrossFade(dt);
    CBaseGame* game = g_MainGame;
    if (game)
        game->UpdateAlways(dt);
    if (g_ModalDialogs.empty())
        UpdateMainGame(dt);
    if (g_AddlyGame)
    {
        g_AddlyGame->Update(dt);
        g_AddlyGame->UpdateAlways(dt);
    }
    // The final picture of the game is looked at before the flow goes on.
    if (CBaseGui* final = FindGui("FinalDialog"); final && final->IsVisible())
        return;
    // The pause does not count down while the final picture is open, because of the return above.
    m_WinTimer -= dt;
    if (m_WinTimer > 0.0f)
        return;
    // A game solved by the developer's key had no win effect to wait for.
    if (game && g_ActiveGameDesc && !m_FinishRequested && game->GetWinTime() < g_ActiveGameDesc->time_win)
        return;
    if (game)
    {
        // Paid once, since the state leaves WON further down in this same call with no return in
        // between.
        if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
            profile->m_SaveLocation.m_Money += game->m_Money;
    }
    // A prompt of the play that ended closes: left open under the closing screens, it would hold
    // the end of the game (state 6 waits for every modal dialog) after them.
    if (auto* prompt = dynamic_cast<CXDialog*>(FindGui("promt_dialog")); prompt && prompt->IsVisible())
        prompt->CloseNow(0);
    // The state is set before OnScreenClosed, so a state chosen by that call is not overwritten.
    m_FlowState = FLOW_STATE_OPENING;
    m_Screens.SkipHelpFade();
    m_KeepFadeOnHelp = true;
    g_SoundManager.Play("game_end", false);
    g_SoundManager.Play("game_results", false);
    m_Screens.OnScreenClosed();
}

// Waits until dialogs, the pickup and the flights are done, then goes to the exit splash: through
// the black blender, or directly when the dialog after the game has been started.
void CGameControlCenter::UpdateFinished(float dt)
{
    CBaseGame* game = g_MainGame;
    // The finished game is recorded ahead of the waits below, so it is noted even if the player
    // leaves for the menu meanwhile.
    if (TSaveSubLocation* record = g_ProfileManager.GetCurrentProfile()
                                       ? g_ProfileManager.GetCurrentProfile()->m_SaveLocation.FindSubLocation(
                                             g_CurrentSubLocationNumber)
                                       : nullptr)
    {
        if (g_ActiveGameDesc)
            record->m_NumberSet.insert(g_ActiveGameDesc->n);
    }
    // The game gets no normal update in this state, so its flights are moved on here; otherwise
    // the wait for them would not end.
    if (game && !game->FlightsEmpty())
        game->UpdateAlways(dt);
    CBaseGui* pickup = FindGui("Get_Object_After_Level");
    const bool pickupOpen = pickup && pickup->IsEnabled() && pickup->IsVisible();
    if (!g_ModalDialogs.empty() || (pickupOpen && !m_DialogAfterStarted) || (game && !game->FlightsEmpty()))
        return;
    // The blender was already started by an earlier frame, and starting it again would restart the
    // way out.
    if (g_ControlCenterState == LEAVE_EXIT_SPLASH)
        return;
    if (game && game->HasFindList())
        PostFlowEvent(GAME_EVENT_HIDDEN_LEFT);
    if (g_ControlCenterState == LEAVE_TO_MENU)
        return;
    if (!m_DialogAfterStarted)
    {
        // This value is also the mark that makes the following frames return above.
        g_ControlCenterState = LEAVE_EXIT_SPLASH;
        CBlackBlender::Start(false, false, false);
        return;
    }
    m_DialogAfterStarted = false;
    ShowExitSplash();
}

// Fades the screen out fully and then leaves: to the named next location, or after the last one to
// the final comics or the main menu.
void CGameControlCenter::UpdateNextLocation(float dt)
{
    const bool hasNext = !m_NextLocationName.empty();
    // Without a next location, or after a conversation that has ended, there is no fade to wait
    // for. Otherwise a fade from 0 takes 255 / 500, about half a second.
    if (!hasNext || ConversationEnded)
        alpha = 255.0f;
    MoveToward(alpha, 255.0f, kNextLocationFadeSpeed * dt);
    if (alpha < 255.0f)
        return;
    ConversationEnded = false;
    ClearSceneBackground();
    // The scene switch is asked for once.
    m_FlowState = FLOW_STATE_OPENING;
    if (hasNext)
    {
        g_ControlCenterState = LEAVE_NONE;
        g_NextLocationName = m_NextLocationName;
        g_SceneManager.SetScene(SCENE_SPLASH, false);
        return;
    }
    const TPlayerBlockDesc* block = FindPlayerBlock(g_CurrentPlayer);
    if (block && !block->comics_end.empty())
    {
        // Replaces the OPENING state set above. The method returns on both paths below, so the
        // game is not marked as finished here when there are comics.
        m_FlowState = FLOW_STATE_FINAL_COMICS;
        if (auto* comics = dynamic_cast<CXDialog*>(FindGui("comics_dialog")))
        {
            if (auto* pages = dynamic_cast<CComicsDialog*>(comics))
            {
                CInterface* screen = pages->GetChildInterface();
                // The pages go in before the dialog opens. Without a child interface they are set
                // with no resources.
                pages->SetPages(block->comics_end, screen ? screen->resources : nullptr);
            }
            comics->OpenDialog();
            return;
        }
        // Without the comics dialog the final comics end at once.
        m_Screens.OnComicsClosed();
        return;
    }
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
    {
        // Set ahead of the event and SaveLoadGame, so both find the game already marked as
        // finished.
        profile->m_SaveLocation.m_GameFinished = true;
        PostFlowEvent(GAME_EVENT_LAST_LOCATION_DONE);
        if (g_SaveOnRelease)
            profile->SaveLoadGame(false);
    }
    else
    {
        PostFlowEvent(GAME_EVENT_LAST_LOCATION_DONE);
    }
    g_ControlCenterState = LEAVE_FINISHED;
    g_SceneManager.SetScene(SCENE_MAIN_MENU, false);
}

namespace
{
// Gives null for a missing descriptor, for a window without a running game and for one of another
// type.
CBaseGame* WindowGameOf(const TGame* desc)
{
    return desc ? dynamic_cast<CBaseGame*>(desc->runtimeGame) : nullptr;
}

void HideControl(const char* name)
{
    if (CBaseGui* control = FindGui(name))
    {
        control->SetVisible(false);
        control->SetEnabled(false);
    }
}

// Runs f with the scene pan at (0, 0): window games draw and play unpanned.
template <typename F>
auto WithoutPan(F f)
{
    // The pan is put back after f, whichever return f takes, and a pan that f sets is dropped. f
    // has to return a value, because the result is held in a variable.
    const float panX = g_SceneCamera.offsetX;
    const float panY = g_SceneCamera.offsetY;
    g_SceneCamera.offsetX = 0.0f;
    g_SceneCamera.offsetY = 0.0f;
    auto result = f();
    g_SceneCamera.offsetX = panX;
    g_SceneCamera.offsetY = panY;
    return result;
}
} // namespace

// Looks for a window game that is done, waits out its win time and accepts it, at most one a
// frame. True ends the caller's frame; false lets it go on to the hint charge.
bool CGameControlCenter::UpdateWindowCompletion(float dt)
{
    if (!g_ActiveGameDesc || g_ActiveGameDesc->runtimeWindowDescs.empty())
        return false;
    // A reversed copy: the window opened last comes first and is the top one. Being a copy, it is
    // not disturbed if a call in the loop changes the descriptor's list.
    const std::vector<TGame*> windows(g_ActiveGameDesc->runtimeWindowDescs.rbegin(),
                                      g_ActiveGameDesc->runtimeWindowDescs.rend());
    return WithoutPan([&] {
        for (TGame* w : windows)
        {
            CBaseGame* g = WindowGameOf(w);
            if (!g)
                continue;
            // A lost top window is ended, never accepted.
            if (w == windows.front() && m_MiniWindows.EndLostWindow(g, dt))
                continue;
            if (m_MiniWindows.IsShowingSolved() && w == windows.front())
            {
                m_MiniWindows.FinishFieldGame(g);
            }
            else if (m_MiniWindows.IsFinishRequested())
            {
                // Set before Update so the game sees itself as finished, and again afterwards in
                // case Update changed it.
                g->SetFinished(true);
                m_MiniWindows.SkipEndWait();
                g_WindowGameDone = true;
                g->Update(dt);
                g->UpdateAlways(dt);
                g->SetFinished(true);
            }
            // Read after the steps above, which may have moved the game to another stage.
            const int stage = GetGameState(w->n);
            // Stage 2 with a finish request is accepted as it stands. It counts as done, but skips
            // the end wait and the test of the field further down.
            const bool stay = stage == 2 && m_MiniWindows.IsFinishRequested();
            bool done = stage > 2 || stay;
            if (!done)
            {
                done = !g->IsFieldShown() && g->IsFinished();
                // A finish request alone is enough for a window that has neither an inside nor a
                // top view to go on to.
                if (!done)
                    done = m_MiniWindows.IsFinishRequested() && w->path_inside.empty() && w->path_top.empty();
            }
            // With saving disabled no window is accepted; its end leads straight to the exit
            // splash, with the screen fully covered.
            if (done && g_SavingDisabled)
            {
                ShowExitSplash();
                alpha = 255.0f;
                m_DialogAfterStarted = false;
                return false;
            }
            if (!done)
                continue;
            if (stage == 1 && !w->path_inside.empty())
            {
                // The inside view follows; the window goes on.
                m_MiniWindows.FinishFieldGame(g);
                continue;
            }
            if (!stay)
            {
                g_WindowGameDone = true;
                m_MiniWindows.WaitForEnd(stage > 2);
            }
            // Adds up just in frames where the window is done. With a time_win of 1.5 and frames
            // of 0.5 seconds, two frames wait and the third accepts, as 1.5 is no longer below it.
            g->m_WinTime += dt;
            if (g->m_WinTime < w->time_win)
            {
                m_MiniWindows.ClearSkipRequest();
                continue;
            }

            // Accepting the window's game.
            g->UpdateAlways(dt);
            // A field that is still shown before stage 3 puts the acceptance off. The collected
            // win time stays, so the next frame gets here again without a new wait.
            if (!stay && g->IsFieldShown() && stage < 3)
                return true;
            // An empty value or "0" leaves the alpha alone. UpdateWindowAccepted removes a window
            // whose alpha is 0, so with this parameter no fade is needed first.
            const std::string zeroAlpha = g->GetGameParam("minigame_finish_instant_zero_alpha");
            if (!zeroAlpha.empty() && zeroAlpha != "0")
                g->m_Alpha = 0.0f;
            if (g->CanSkip() && w->path_inside.empty())
                PostFlowEvent(17);
            PostFlowEvent(18);
            if (g_AddlyGame)
            {
                const int number = g_AddlyGame->GetGameNumber();
                EngineLog("CGameControlCenter::Update MG accepted game_n=%d", number);
                g_WorldObjectRegistry.SendObjectEvent(OBJECT_EVENT_START_CLOSE_FRAME, std::to_string(number), std::string());
            }
            m_MiniWindows.AcceptGame(g);
            ApplyGameObjectLists(g);
            if (g_MainGame)
                g_MainGame->ApplyInventoryAfterGame(w->n);
            CMiniWindowFlow::StoreMiniWindowStates(w->n);
            m_FlowState = FLOW_STATE_WINDOW_ACCEPTED;
            if (g_MainGame && w->release_via_blackblender)
            {
                // An update of zero seconds lets the main game react to the accepted window, so a
                // next game it names is known to the tests below.
                g_MainGame->Update(0.0f);
                if (g_MainGame->m_NextGame == -1 && (m_MiniWindows.IsWindowQueued() || w->free_play_game))
                {
                    const float speed = 600.0f;
                    CBlackBlender::Start(false, false, false, &speed);
                }
                else if (g_MainGame->m_NextGame != -1)
                {
                    // A next game goes ahead of the closing pause and replaces the WINDOW_ACCEPTED
                    // state set above.
                    m_FlowState = FLOW_STATE_ENTER_NEXT_GAME;
                    m_NextGame = g_MainGame->m_NextGame;
                }
            }
            // UpdateWindowAccepted counts this down before it takes the window away.
            g_MiniWindowWait = w->mini_game_wait_time;
            m_MiniWindows.SettleAccepted();
            // From here Escape leaves for the menu again instead of closing the window.
            g_MiniWindowOpen = false;
            PlayGameMusic();
            return true;
        }
        return false;
    });
}

// Holds the accepted window for its wait and its fade, keeps the main game moving under it, then
// removes it, gives its items and returns to RUNNING.
void CGameControlCenter::UpdateWindowAccepted(float dt)
{
    CBaseGui* conversation = FindGui("dialog_dialogs");
    CBaseGui* objectConversation = FindGui("dialog_dialogs_obj");
    // A conversation ends the wait at once, but while the first of the two dialogs is visible the
    // test further down still keeps the window from closing.
    if ((conversation && conversation->IsEnabled() && conversation->IsVisible()) ||
        (objectConversation && objectConversation->IsEnabled() && objectConversation->IsVisible()))
        g_MiniWindowWait = 0.0f;
    if (CBaseGui* skip = FindGui("SkipMiniWindowBtn"))
        skip->SetEnabled(false);
    m_MiniWindows.HoldAccepted();
    g_MiniWindowWait -= dt;
    if (CBaseGame* game = g_MainGame)
    {
        game->Update(dt);
        game->UpdateAlways(dt);
    }
    m_MiniWindows.CountDownEnd(dt);
    if (g_ActiveGameDesc)
    {
        const std::vector<TGame*>& windows = g_ActiveGameDesc->runtimeWindowDescs;
        WithoutPan([&] {
            for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            {
                CBaseGame* g = WindowGameOf(*it);
                if (!g)
                    continue;
                g->UpdateAlways(dt);
                // The last descriptor is the top window and gets a full or inactive update by its
                // stage; the windows under it get just UpdateAlways.
                if (it == windows.rbegin())
                {
                    if (GetGameState((*it)->n) == 0)
                        g->UpdateInactive(dt);
                    else
                        g->Update(dt);
                }
            }
            return 0;
        });
    }
    if (g_MiniWindowWait > 0.0f || (conversation && conversation->IsVisible()))
        return;

    CBaseGame* window = m_MiniWindows.TopGame();
    if (!window)
    {
        m_FlowState = FLOW_STATE_RUNNING;
    }
    else if (window->m_Alpha <= 0.0f || (window->m_Desc && window->m_Desc->release_via_blackblender && alpha >= 255.0f))
    {
        // Reached when the window has faded to 0, or, for one released through the blender, when
        // the screen is fully covered so its removal is not seen.
        g_WindowGameDone = false;
        GiveItemsAfterGame(window->m_Desc, true);
        g_WorldObjectRegistry.SendObjectEvent(OBJECT_EVENT_CLOSE_FRAME, std::to_string(window->GetGameNumber()), std::string());
        HideControl("SkipMiniWindowBtn");
        HideControl("CloseMiniWindowBtn");
        // Kept before CloseAccepted, after which the window game may no longer be there to ask for
        // its descriptor.
        TGame* const removed = window->m_Desc;
        m_MiniWindows.CloseAccepted(g_ActiveGameDesc);
        if (g_MainGame)
        {
            // Items given and objects changed by the window have to be known to the main game
            // before it plays on.
            g_MainGame->RebindObjects();
            g_MainGame->RefreshFindList();
        }
        m_MiniWindows.RestoreToolbarAfterWindow(removed);
        // Set before the queued window opens, so a state set by that call would stand.
        m_FlowState = FLOW_STATE_RUNNING;
        m_MiniWindows.OpenQueuedWindow();
    }
    // A pending change of player goes ahead of the states set above, and also applies while the
    // window is still fading.
    if (g_PlayerChangePending)
        m_FlowState = FLOW_STATE_ENTER_NEXT_GAME;
}
