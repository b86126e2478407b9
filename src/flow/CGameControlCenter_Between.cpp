// Every way of leaving a game (the global map, the next game, the switch into a sub-game and
// back, the advance, the exit splash, the replay), the blender's "black", the end of the screen
// queue and the close handlers of the screens; the screens themselves are CBetweenGameScreens.
#include "flow/CGameControlCenter.h"
#include "flow/CGameControlCenter_internal.h"
#include "flow/CHidingObjectsScene.h"

#include "games/CBaseGame.h"
#include "games/hidden/CFindObject.h"
#include "journal/story/CComicsDialog.h"
#include "journal/story/CDialogsDialog.h"
#include "map/CGlobalMapHidingDialog.h"
#include "map/CGlobalMapLocations.h"
#include "map/CLocationList.h"
#include "map/levelmode/CLevelEndDialog.h"
#include "extras/CScoreCounter.h"
#include "shell/CResourceManager.h"
#include "scenes/CSceneManager.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "profiles/ActionLog.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CGuiManager.h"
#include "gui/CMovieManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "data/FlowNames.h"
#include "data/TGameParams.h"
#include "data/TLocation.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/CSceneCamera.h"
#include "shell/ScreenBlack.h"
#include "shell/CSoundManager.h"
#include "shell/TextConversion.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "platform/SaturateCast.h"
#include "flow/FlowStates.h"
#include "scenes/SceneIds.h"
#include "shell/GameEvents.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

namespace
{
// Games of this type do not end through IsFinished; CheckQueueFinished finishes them only when
// m_FinishRequested is set.
constexpr int kMatchGameType = 18;
constexpr float kSwitchFadeSpeed = 1500.0f;

// Returns null both when there is no current profile and when the profile has no record under this
// number, so callers need one test only.
TSaveSubLocation* SaveRecord(int subLocation)
{
    CProfile* profile = CurrentProfile();
    return profile ? profile->m_SaveLocation.FindSubLocation(subLocation) : nullptr;
}

// A missing control and a control of another class both come back as null, so callers handle one
// failure.
CXDialog* FindDialog(const char* name)
{
    return dynamic_cast<CXDialog*>(FindGui(name));
}

// Looks inside the control's child screen, not among its siblings. A null control, a control
// without a child screen and an unknown name all give null.
CBaseGui* FindChild(CBaseGui* control, const char* name)
{
    CInterface* screen = control ? control->GetChildInterface() : nullptr;
    return screen ? screen->FindControl(name) : nullptr;
}

void FlowLog(const std::string& text)
{
    // The text goes in as an argument of "%s", so a percent sign in a location name is printed and
    // not read as a format.
    EngineLog("%s", text.c_str());
    AddActionLog(text);
}

void PlaySound(const char* key)
{
    g_SoundManager.Play(key, false);
}

void MissingGameMessage(int game)
{
    // The fixed part takes 23 characters and the longest int 11, so with the terminator at most 35
    // of the 64 bytes are used.
    char text[64];
    std::snprintf(text, sizeof text, "Can't find game with n=%d", game);
    FlowLog(text);
}
} // namespace

// Moves the flow to FLOW_STATE_FINISHED when the running game reports its end or a finish was
// requested. In the held state it returns before looking at m_FinishRequested, so a request made
// then stays pending until the state changes.
void CGameControlCenter::CheckQueueFinished()
{
    CBaseGame* game = g_MainGame;
    // OnExitSplashClosed holds a finished game that has nothing to follow it. Without this test
    // the same game would be finished again on the next check.
    if (!game || m_FlowState == FLOW_STATE_HELD)
        return;
    // A game without a description counts as one that may finish by itself.
    const bool typeFinishes = !game->m_Desc || game->m_Desc->game_type != kMatchGameType;
    if ((typeFinishes && game->IsFinished()) || m_FinishRequested)
    {
        m_FlowState = FLOW_STATE_FINISHED;
        m_FinishRequested = false;
    }
}

// The order matters: the registry lets go of the game's objects while the game still exists, and
// g_MainGame is cleared before the delete, so code run by the destructor finds no half-destroyed
// main game. Without a main game the call does nothing.
void CGameControlCenter::DestroyMainGame()
{
    CBaseGame* game = g_MainGame;
    if (!game)
        return;
    g_WorldObjectRegistry.ReleaseGameObjects(game);
    // The description may already point to another running instance, so the link is cleared only
    // when it names this game.
    if (game->m_Desc && game->m_Desc->runtimeGame == game)
        game->m_Desc->runtimeGame = nullptr;
    g_MainGame = nullptr;
    delete game;
}

// Stores nothing itself. A caller that wants to keep progress must call StoreRunningGame first,
// because here the game is destroyed and both current numbers go back to -1.
void CGameControlCenter::LeaveToMap()
{
    DestroyMainGame();
    g_CurrentSubLocationNumber = -1;
    g_CurrentGameNumber = -1;
    m_FlowState = FLOW_STATE_OPENING;
    m_Screens.ShowMapBeforeGame();
}

void CGameControlCenter::OnGlobalMapButton()
{
    StoreRunningGame(false);
    LeaveToMap();
}

// Picks the sub-location to play after the map. With the global map, or with saving disabled, it
// is the player's stored m_ValueA; otherwise it is the save's current sub-location. Without a
// profile it is 0.
void CGameControlCenter::OnGlobalMapClosed(int chosenGame)
{
    CProfile* profile = CurrentProfile();
    int sub = 0;
    if (profile)
    {
        // Advance writes -1 here when a sub-location is done, and the clamp turns that into 0. The
        // -1 tested below can therefore come only from m_CurrentSubLocation.
        sub = std::max(0, profile->m_SaveLocation.GetInventory(g_CurrentPlayer).m_ValueA);
        if (!g_GameParams.global_map && !g_SavingDisabled)
            sub = profile->m_SaveLocation.m_CurrentSubLocation;
    }
    if (sub == -1)
    {
        m_Screens.OnDialogsScreenClosed();
        return;
    }
    m_Screens.ArriveFromMap();
    // The flag holds only for the duration of Play, so a later Play from another path does not
    // count as an entry from the map.
    m_EnteringFromMap = true;
    Play(sub, chosenGame);
    m_EnteringFromMap = false;
}

void CGameControlCenter::OnLocationsMapClosed(const std::string& location, int subLocation, int game)
{
    // The location has to be open before Play gets the sub-location and game numbers. If it does
    // not open, the player goes to the menu and nothing is started.
    if (!OpenLocation(location))
    {
        FlowLog("CGameControlCenter::OnLocationsMapClosed: the location " + location + " cannot be opened");
        LeaveToMenu();
        return;
    }
    m_Screens.ArriveFromMap();
    Play(subLocation, game);
}

// Acts on m_NextGame, which must be set before the call. The state returns to running first, so a
// refused entry leaves the current game playing.
void CGameControlCenter::EnterNextGame(bool instant)
{
    m_FlowState = FLOW_STATE_RUNNING;
    if (g_CurrentGameDesc && g_CurrentGameDesc->runtimeNoEnterGames.count(m_NextGame))
    {
        // The click is dropped, so that the game does not name it again.
        if (g_MainGame && g_MainGame->m_NextGame == m_NextGame)
            g_MainGame->m_NextGame = -1;
        m_NextGame = -1;
        return;
    }
    // The entry can only turn the instant switch on; it cannot turn off one the caller asked for.
    if (const TSubGameDesc* entry = FindSubGameDesc(m_NextGame, g_CurrentSubLocationNumber))
        instant = instant || entry->instant_start;
    BeginSwitchGame(instant);
    PlaySound("subgame_click");
}

// Reaches SwitchGame in one of three ways: at once when instant, at once but marked as
// LEAVE_SWITCH_GAME with alpha_translate, or from OnBlackBlenderBlack when the fade has gone
// black. The instant way leaves g_ControlCenterState alone, and SwitchGame reads that state when
// it returns to a parent game.
void CGameControlCenter::BeginSwitchGame(bool instant)
{
    if (instant)
    {
        SwitchGame();
        return;
    }
    // Set before the fade starts, since OnBlackBlenderBlack decides by this state what to do at
    // black.
    g_ControlCenterState = LEAVE_SWITCH_GAME;
    if (g_GameParams.alpha_translate)
    {
        SwitchGame();
        return;
    }
    CBlackBlender::Start(false, false, false, &kSwitchFadeSpeed);
    // The request works once: it is cleared here, and alpha goes straight to its full 255 instead
    // of rising with the fade.
    if (g_BlackOnLeaveRequest)
    {
        g_BlackOnLeaveRequest = false;
        alpha = 255.0f;
    }
    // The scene zooms toward the click while it fades.
    if (g_GameParams.scene_scale_effect_enabled && g_SceneManager.GetSceneType() == SCENE_HIDDEN_OBJECTS)
    {
        const TSubGameDesc* entry = FindSubGameDesc(m_NextGame, g_CurrentSubLocationNumber);
        if (auto* scene = dynamic_cast<CHidingObjectsScene*>(g_SceneManager.GetScene());
            scene && entry && !entry->scene_scale_effect_disabled)
        {
            scene->SetZoomCenter(GetDesignMousePos());
            scene->SetZoomState(1);
        }
    }
}

// Replaces the running game. A main game, or a pending player change, enters m_NextGame; a
// sub-game otherwise goes back to its parent. Pickups, flights to the inventory and moves still
// under way are completed first, before the game is stored and replaced.
void CGameControlCenter::SwitchGame()
{
    CBaseGame* game = g_MainGame;
    if (!game)
        return;
    if (auto* find = dynamic_cast<CFindObject*>(game))
        find->CompletePendingPickup();
    game->FinishProcessToInventory();
    g_PreviousSceneGame = nullptr;
    game->m_Scale = 1.0f;
    game->FinishPendingMoves();

    if (!game->m_IsSubGame || g_PlayerChangePending)
    {
        if (m_NextGame == g_CurrentGameNumber)
            return;
        // Tested before the movies stop and the game is stored, so a wrong number does not disturb
        // the running game.
        if (!FindGame(m_NextGame))
        {
            // Nothing to enter: the running game stays, and it no longer names the game.
            MissingGameMessage(m_NextGame);
            if (game->m_NextGame == m_NextGame)
                game->m_NextGame = -1;
            m_NextGame = -1;
            g_ControlCenterState = LEAVE_NONE;
            return;
        }
        g_MovieManager.StopAllPlaying();
        StoreRunningGame(false);
        EnteringSubGame = true;
        g_ControlCenterState = LEAVE_NONE;
        // EnteringSubGame must be true during Play and false again after it. m_NextGame is cleared
        // only afterwards because it is the argument.
        Play(g_CurrentSubLocationNumber, m_NextGame);
        EnteringSubGame = false;
        m_NextGame = -1;
        return;
    }

    // Back to the parent game.
    if (CProfile* profile = CurrentProfile())
    {
        // On the way to the menu the inventory is applied now, to the sub-game itself. The call
        // after Play covers only LEAVE_NONE and LEAVE_EXIT_SPLASH, so the two never both run.
        if (g_ControlCenterState == LEAVE_TO_MENU)
            game->ApplyInventoryAfterGame(game->GetGameNumber());
        if (TSaveSubLocation* record = SaveRecord(g_CurrentSubLocationNumber))
            record->m_IsSubGame = false;
        g_MovieManager.StopAllPlaying();
        StoreRunningGame(false);
        // The game's own target wins: with 7 there, game 7 is played; with -1, the game saved as
        // current for this sub-location is. Without a profile m_NextGame keeps the value it had.
        m_NextGame = game->m_NextGame != -1 ? game->m_NextGame
                                             : profile->m_SaveLocation.GetCurrentGame(g_CurrentSubLocationNumber);
    }
    // Both values are read before Play, which changes the active game: the inventory step below
    // needs the number of the game being left.
    const int from = g_ActiveGameDesc ? g_ActiveGameDesc->n : -1;
    const int mode = g_ControlCenterState;
    ReturningFromSubGame = true;
    Play(g_CurrentSubLocationNumber, m_NextGame, {.resume = true, .returning = true});
    if ((mode == LEAVE_NONE || mode == LEAVE_EXIT_SPLASH) && g_MainGame)
        g_MainGame->ApplyInventoryAfterGame(from);
    ReturningFromSubGame = false;
}

void CGameControlCenter::GoToSubLocation()
{
    // In this state the running game has been stored already, so a second store is skipped.
    if (m_FlowState != FLOW_STATE_SUB_LOCATION_STORED)
        StoreRunningGame(false);
    CProfile* profile = CurrentProfile();
    if (!profile)
        return;
    // A sub-location without a save record starts at game 0.
    const int game = profile->m_SaveLocation.FindSubLocation(m_NextSubLocation)
                         ? profile->m_SaveLocation.GetCurrentLevel(m_NextSubLocation)
                         : 0;
    Play(m_NextSubLocation, game);
}

// Leaves a finished game by the first way that fits: the replay's exit, the return or next game in
// the description, the parent of a sub-game, the next game in the numbering, and last the map.
// Past the replay part, each way out must set g_FinishingStore back to false and
// g_NotLeavingFinishedGame back to true.
void CGameControlCenter::Advance()
{
    CProfile* profile = CurrentProfile();
    if (g_SavingDisabled)
    {
        // Stages 3 and 4 move on to 5 and 6 and then leave for the menu. With another stage the
        // player goes to the map, and nothing is stored.
        if (g_ReplayStage == 3)
            g_ReplayStage = 5;
        else if (g_ReplayStage == 4)
            g_ReplayStage = 6;
        else
        {
            LeaveToMap();
            return;
        }
        if (g_AddlyGame)
        {
            // Taken down in the same order as the main game, with one more step: the mini windows
            // must forget the pointer before the object is deleted.
            CBaseGame* window = g_AddlyGame;
            g_WorldObjectRegistry.ReleaseGameObjects(window);
            if (window->m_Desc && window->m_Desc->runtimeGame == window)
                window->m_Desc->runtimeGame = nullptr;
            g_AddlyGame = nullptr;
            m_MiniWindows.ForgetGame(window);
            delete window;
        }
        DestroyMainGame();
        g_CurrentSubLocationNumber = -1;
        g_CurrentGameNumber = -1;
        m_FlowState = FLOW_STATE_OPENING;
        // The fade starts even if the state is LEAVE_TO_MENU already, a case in which LeaveToMenu
        // would return without one.
        g_ControlCenterState = LEAVE_TO_MENU;
        CBlackBlender::Start(false, false, false);
        return;
    }

    g_NotLeavingFinishedGame = false;
    g_FinishingStore = true;
    g_WorldObjectRegistry.DeleteFadedObjects();
    if (profile)
    {
        const TGame* current = FindGame(g_CurrentGameNumber);
        TSaveSubLocation* record = SaveRecord(g_CurrentSubLocationNumber);
        if (current && current->sub_game && record)
        {
            record->m_SceneText3.clear();
            record->m_TextA.clear();
            // The same two texts are cleared in a second record, numbered 10000 higher: for
            // sub-location 3 that is record 10003.
            if (TSaveSubLocation* kept = SaveRecord(g_CurrentSubLocationNumber + 10000))
            {
                kept->m_SceneText3.clear();
                kept->m_TextA.clear();
            }
        }
    }
    TGame* desc = g_ActiveGameDesc;
    const int mode = g_ControlCenterState;
    const int from = desc ? desc->n : -1;
    // The mode and the old game's number are copied before Play, but g_MainGame is read when the
    // lambda runs, so the newly started game receives the inventory.
    const auto applyAfter = [&] {
        if ((mode == LEAVE_NONE || mode == LEAVE_EXIT_SPLASH) && g_MainGame)
            g_MainGame->ApplyInventoryAfterGame(from);
    };

    // return_to_game_n goes before next_game: with 4 and 9, game 4 is played. Only -1 means no
    // return, so 0 is a valid one, while next_game counts from 1 upward.
    if (desc && (desc->return_to_game_n != -1 || desc->next_game >= 1))
    {
        const bool back = desc->return_to_game_n != -1;
        // Has to be set before StoreRunningGame, and only for a sub-game that goes back.
        if (back && desc->sub_game)
            m_SkipStoreGame = true;
        StoreRunningGame(false);
        Play(g_CurrentSubLocationNumber, back ? desc->return_to_game_n : desc->next_game);
        applyAfter();
        if (CProfile* now = CurrentProfile())
            now->m_SaveLocation.m_FlagF = true;
        g_FinishingStore = false;
        g_NotLeavingFinishedGame = true;
        return;
    }

    if (g_CurrentGameNumber != -1)
    {
        const TGame* current = FindGame(g_CurrentGameNumber);
        if (!current)
        {
            MissingGameMessage(g_CurrentGameNumber);
        }
        else if (current->sub_game)
        {
            // SwitchGame brings the parent back as the main game; the store and the rebinding
            // after it therefore work on the parent, not on the sub-game just left.
            SwitchGame();
            StoreRunningGame(false);
            if (g_MainGame)
                g_MainGame->RebindObjects();
            g_FinishingStore = false;
            g_NotLeavingFinishedGame = true;
            return;
        }
    }
    if (TSaveSubLocation* record = SaveRecord(g_CurrentSubLocationNumber))
        record->m_FlagC = false;
    if (CBaseGame* game = g_MainGame)
    {
        // The counts are merged into the name counters first and then emptied, so the same finds
        // cannot be added twice. Both happen before the store.
        MergeNameCounters(game->m_FoundCounts);
        StoreBlockedGameNames(g_CurrentGameDesc);
        game->m_FoundCounts.clear();
    }
    StoreRunningGame(true);
    // StepToNextGame changes g_CurrentGameNumber, so the old number is kept for comparison. From 4
    // to 5 the next game is played; a step that succeeds but lands on 4 or lower ends the
    // sub-location instead.
    const int before = g_CurrentGameNumber;
    // A game the numbering names but the sub-location lacks ends the sub-location.
    if (CGameQueue::StepToNextGame() && g_CurrentGameNumber > before)
    {
        if (g_CurrentSubLocationNumber == -1)
            CGameQueue::StepToNextGame();
        g_NotLeavingFinishedGame = true;
        // The save must name the sub-location reached by the step before Play starts the game
        // there.
        if (profile)
            profile->m_SaveLocation.m_CurrentSubLocation = g_CurrentSubLocationNumber;
        Play(g_CurrentSubLocationNumber, g_CurrentGameNumber, {.resume = true});
        if (profile)
            profile->m_SaveLocation.m_FlagF = true;
        StoreRunningGame(true);
        if (g_MainGame)
            g_MainGame->RebindObjects();
        g_FinishingStore = false;
        m_Hud.StoreGlobalObjectCounts();
        return;
    }

    // The sub-location is done.
    m_Screens.DropQueuedScreens();
    // Has to come before LeaveToMap, which destroys the game and resets the current numbers. The
    // -1 written here is read back as 0 by OnGlobalMapClosed.
    if (profile && g_CurrentSubLocation && g_CurrentGameDesc)
    {
        g_CurrentSubLocation->runtimeFinished = true;
        g_CurrentSubLocation->runtimeCompleted = true;
        profile->m_SaveLocation.GetInventory(g_CurrentPlayer).m_ValueA = -1;
        profile->StoreGameState(&g_CurrentLocation, g_CurrentSubLocation, g_CurrentGameDesc, true);
    }
    g_FinishingStore = false;
    g_NotLeavingFinishedGame = true;
    LeaveToMap();
}

void CGameControlCenter::OnSkipButton()
{
    // Without the global map and with saving on, the button works only if another game follows;
    // otherwise the click is ignored.
    if (g_GameParams.global_map || g_SavingDisabled || CGameQueue::CanGoToNextGame())
        Advance();
}

// Returns 1 when the dialog was opened and 0 when the exit was handled at once as an OK. After a 0
// the main game may already be gone or replaced, since Advance can have run.
int CGameControlCenter::ShowExitSplash()
{
    if (g_GameParams.no_end_dialog || (g_MainGame && !g_MainGame->UsesBoardLayout()))
    {
        OnExitSplashClosed(true);
        return 0;
    }
    CXDialog* splash = FindDialog("exit_splash");
    if (!splash)
    {
        FlowLog("CGameControlCenter::ShowExitSplash: no exit_splash; the game is left as after its OK");
        OnExitSplashClosed(true);
        return 0;
    }
    if (g_MainGame)
    {
        // The seconds left are the bonus: points only while a second is left.
        const float limit = g_MainGame->m_TimeLimitOverride > 0.0f ? g_MainGame->m_TimeLimitOverride
                                                                  : static_cast<float>(g_MainGame->m_TimeLimit);
        // With a limit of 120 and 75.4 seconds played, 44.6 are left and the bonus is 44. With 0.8
        // left, or with the limit exceeded, it is 0. An override above zero replaces the game's
        // own limit.
        const float left = limit - g_MainGame->m_ElapsedTime;
        const int bonus = left < 1.0f ? 0 : static_cast<int>(left);
        g_ScoreCounter.AddTimeBonus(bonus);
        g_ScoreCounter.AddScore(bonus, false);
        if (auto* summary = dynamic_cast<CLevelEndDialog*>(splash))
        {
            summary->m_Bonus = bonus;
            // Read after the bonus was added, so the level score shown includes it.
            summary->m_LevelScore = g_ScoreCounter.GetScore();
            summary->m_Time = g_MainGame->m_ElapsedTime;
        }
    }
    splash->OpenDialog();
    return 1;
}

// An OK books the score and moves on, or holds the game if nothing follows. A cancel enters the
// game named by sub_game_translate instead, and the score is not added to the profile.
void CGameControlCenter::OnExitSplashClosed(bool ok)
{
    // ReplayGame takes the splash off the screen under this flag. A close event raised by that
    // must not book the score or advance.
    if (m_ReplayInProgress)
        return;
    PlaySound("end_level_dlg_activate");
    if (ok)
    {
        // A replay plays without saving: its points leave the profile as it was.
        CProfile* profile = CurrentProfile();
        // The addition stops at the limit of the type, so a very high score does not wrap around.
        if (profile && !g_SavingDisabled)
            profile->m_Score = SaturatingAdd(profile->m_Score, g_ScoreCounter.GetScore());
        if (CGameQueue::CanGoToNextGame() || g_GameParams.global_map)
        {
            Advance();
            return;
        }
        // The player stays in the finished game: nothing is left to fade.
        m_FlowState = FLOW_STATE_HELD;
        // Together with FLOW_STATE_HELD this leaves neither a pending exit for the black event nor
        // a new finish for CheckQueueFinished.
        g_ControlCenterState = LEAVE_NONE;
        g_FinishingStore = true;
        StoreRunningGame(false);
        g_FinishingStore = false;
        return;
    }
    m_Screens.ArriveFromMap();
    const int translated = g_ActiveGameDesc ? g_ActiveGameDesc->sub_game_translate : -1;
    // If no such game exists, the finished one stays and is not stored.
    if (!FindGame(translated))
        return;
    StoreRunningGame(false);
    EnteringSubGame = true;
    // The fields are released after the old game is stored and before Play builds the next one.
    g_WorldObjectRegistry.ReleaseAllFields();
    Play(g_CurrentSubLocationNumber, translated, {.resume = true});
    EnteringSubGame = false;
    m_FlowState = FLOW_STATE_RUNNING;
    CProfile* profile = CurrentProfile();
    // g_ActiveGameDesc is read after Play, so in_lab is that of the game just entered. The flag is
    // set even if the dialog is not found, so the laboratory is offered once per save.
    if (profile && !profile->m_SaveLocation.m_FlagG && g_ActiveGameDesc && g_ActiveGameDesc->in_lab)
    {
        if (CXDialog* lab = FindDialog("laboratory_dialog"))
            lab->OpenDialog();
        profile->m_SaveLocation.m_FlagG = true;
    }
}

// Starts the same game again without storing the current run. The splash is removed first, with
// the flag raised around it so that OnExitSplashClosed ignores the removal.
void CGameControlCenter::ReplayGame()
{
    m_ReplayInProgress = true;
    if (CXDialog* splash = FindDialog("exit_splash"))
        g_GuiManager.RemoveModal(splash);
    m_ReplayInProgress = false;
    Play(g_CurrentSubLocationNumber, g_CurrentGameNumber, {.replay = true});
}

void CGameControlCenter::OnBlackEvent(uintptr_t, void* listener)
{
    // The cast from void* checks nothing, so the subscriber must pass the CGameControlCenter
    // pointer itself as listener.
    static_cast<CGameControlCenter*>(listener)->OnBlackBlenderBlack();
}

// Carries out at full black the exit chosen before the fade. A state without a case here is
// ignored, so whoever starts a fade to leave must set g_ControlCenterState first.
void CGameControlCenter::OnBlackBlenderBlack()
{
    switch (g_ControlCenterState)
    {
    case LEAVE_TO_MENU:
        // The game stays on screen until the menu replaces the scene; the scene's Release
        // finishes its objects' actions and stores it then.
        if (EngineRef engine; engine)
            engine->Input_SetEnabled(true);
        // The screen stays black until the menu replaces the scene.
        blenderState = 0;
        alpha = 255.0f;
        g_SceneManager.SetScene(SCENE_MAIN_MENU, false);
        break;
    case LEAVE_SWITCH_GAME:
        SwitchGame();
        break;
    case LEAVE_EXIT_SPLASH:
        ShowExitSplash();
        m_DialogAfterStarted = false;
        break;
    default:
        break;
    }
}

// A repeated call while the menu is already the target does not restart the fade. During a game
// switch the call overwrites the state, so the coming black leads to the menu and not to the next
// game.
void CGameControlCenter::LeaveToMenu()
{
    if (g_ControlCenterState == LEAVE_TO_MENU)
        return;
    g_ControlCenterState = LEAVE_TO_MENU;
    CBlackBlender::Start(false, false, false);
}

namespace
{
void OnExitSplashOk(uintptr_t, void* listener)
{
    Controller(listener)->OnExitSplashClosed(true);
}

void OnExitSplashCancel(uintptr_t, void* listener)
{
    Controller(listener)->OnExitSplashClosed(false);
}

void OnReplayButton(uintptr_t, void* listener)
{
    Controller(listener)->ReplayGame();
}

void OnDialogsClosed(uintptr_t, void* listener)
{
    Controller(listener)->Screens().OnDialogsScreenClosed();
}

void OnComicsDialogClosed(uintptr_t, void* listener)
{
    Controller(listener)->Screens().OnComicsClosed();
}

void OnHelpClosed(uintptr_t, void* listener)
{
    Controller(listener)->Screens().EndHelpScreen();
}

void OnMapClosed(uintptr_t source, void* listener)
{
    // A pressed match-3 place names the game to start; -1 plays the sub-location's own.
    auto* map = dynamic_cast<CGlobalMapHidingDialog*>(reinterpret_cast<CBaseGui*>(source));
    Controller(listener)->OnGlobalMapClosed(map ? map->GetPendingStartGame() : -1);
}

// The locations map of a replay closed: the replay's target, or the place the player chose.
void OnLocationsPanelClosed(uintptr_t source, void* listener)
{
    auto* map = dynamic_cast<CGlobalMapLocations*>(reinterpret_cast<CBaseGui*>(source));
    // Unlike OnMapClosed there is no default to fall back on: without the map there is no location
    // to open, so the event is dropped.
    if (map)
        Controller(listener)->OnLocationsMapClosed(map->GetSelectedName(), map->GetSelectedSubLocation(),
                                                   map->GetSelectedGame());
}

void OnSkipClicked(uintptr_t, void* listener)
{
    Controller(listener)->OnSkipButton();
}

void OnMapButtonClicked(uintptr_t, void* listener)
{
    Controller(listener)->OnGlobalMapButton();
}
} // namespace

// Binds the handlers to controls by address. The lookup happens once, now, so the controls must
// exist already; one created or rebuilt later gets no handler until this runs again.
void CGameControlCenter::SubscribeScreenHandlers()
{
    struct Binding
    {
        const char* control;
        const char* child; // inside the control's child screen; null for the control itself
        // In the rows below 1 is a button's click, while 8 and 9 are the two ways a dialog closes;
        // for exit_splash 8 is OK and 9 is cancel.
        int event;
        EventCallback callback;
    };
    static const Binding bindings[] = {
        {"exit_splash", nullptr, 8, &OnExitSplashOk},
        {"exit_splash", nullptr, 9, &OnExitSplashCancel},
        {"exit_splash", "button_replay", 1, &OnReplayButton},
        {"dialog_dialogs", nullptr, 8, &OnDialogsClosed},
        {"dialog_dialogs", nullptr, 9, &OnDialogsClosed},
        {"comics_dialog", nullptr, 8, &OnComicsDialogClosed},
        {"comics_dialog", nullptr, 9, &OnComicsDialogClosed},
        {"help_dialog", nullptr, 8, &OnHelpClosed},
        {"help_dialog", nullptr, 9, &OnHelpClosed},
        {"global_map_dialog", nullptr, 8, &OnMapClosed},
        {"global_map_dialog_locations", nullptr, 9, &OnLocationsPanelClosed},
        {"ButtonSkip", nullptr, 1, &OnSkipClicked},
        {"ButtonGlobalMap", nullptr, 1, &OnMapButtonClicked},
    };
    for (const Binding& binding : bindings)
    {
        CBaseGui* control = FindGui(binding.control);
        // If the child is missing, control becomes null and the row is skipped. The handler of
        // button_replay is thus never bound to the splash itself.
        if (control && binding.child)
            control = FindChild(control, binding.child);
        // A control the interface does not have is passed over silently, and the other rows are
        // still bound.
        if (control)
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, binding.event, reinterpret_cast<uintptr_t>(control), this,
                                        binding.callback, false);
    }
}

// The screens between games.






