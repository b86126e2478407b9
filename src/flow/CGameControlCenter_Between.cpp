// The screens between games (conversations, comics, the global map, the help page, the exit
// splash), every way of leaving a game, the blender's "black", and the close handlers of the
// screens. A screen whose dialog does not exist is skipped with a log line; without a global map
// the flow plays on in the location (or goes back to the main menu when nothing is left), so that
// it never waits for a screen that cannot come.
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
constexpr int kMatchGameType = 18;
constexpr float kSwitchFadeSpeed = 1500.0f;

TSaveSubLocation* SaveRecord(int subLocation)
{
    CProfile* profile = CurrentProfile();
    return profile ? profile->m_SaveLocation.FindSubLocation(subLocation) : nullptr;
}

CXDialog* FindDialog(const char* name)
{
    return dynamic_cast<CXDialog*>(FindGui(name));
}

CBaseGui* FindChild(CBaseGui* control, const char* name)
{
    CInterface* screen = control ? control->GetChildInterface() : nullptr;
    return screen ? screen->FindControl(name) : nullptr;
}

void FlowLog(const std::string& text)
{
    EngineLog("%s", text.c_str());
    AddActionLog(text);
}

void PlaySound(const char* key)
{
    g_SoundManager.Play(key, false);
}

// The description's "n" is in the record's set of finished games for each game of the
// sub-location that is not a sub-game.
bool IsSubLocationDone(const TSubLocation& sub)
{
    const TSaveSubLocation* record = SaveRecord(sub.n);
    if (!record)
        return false;
    for (const TGame& game : sub.Games)
    {
        if (!game.sub_game && !record->m_NumberSet.count(game.n))
            return false;
    }
    return true;
}

void MissingGameMessage(int game)
{
    char text[64];
    std::snprintf(text, sizeof text, "Can't find game with n=%d", game);
    FlowLog(text);
}
} // namespace

void CGameControlCenter::ShowNextScreen()
{
    if (!m_ScreenQueue.empty())
    {
        m_CurrentScreen = m_ScreenQueue.front();
        m_ScreenQueue.erase(m_ScreenQueue.begin());
        ShowScreen();
        return;
    }
    m_CurrentScreen = -1;
    CheckQueueFinished();
}

void CGameControlCenter::CheckQueueFinished()
{
    CBaseGame* game = g_MainGame;
    if (!game || m_FlowState == FLOW_STATE_HELD)
        return;
    const bool typeFinishes = !game->m_Desc || game->m_Desc->game_type != kMatchGameType;
    if ((typeFinishes && game->IsFinished()) || m_FinishRequested)
    {
        m_FlowState = FLOW_STATE_FINISHED;
        m_FinishRequested = false;
    }
}

void CGameControlCenter::ShowScreen()
{
    TGame* desc = g_CurrentGameDesc;
    switch (m_CurrentScreen)
    {
    case FLOW_STEP_DIALOG_BEFORE: {
        if (g_GameParams.delay_play_persdialog)
        {
            OnScreenClosed();
            m_PendingDialogBefore = true;
            return;
        }
        CXDialog* dialog = FindDialog("dialog_dialogs");
        if (!dialog || !desc || desc->dialog_before.empty())
        {
            if (!dialog)
                FlowLog("CGameControlCenter::ShowScreen: no dialog_dialogs, the conversation before the game is skipped");
            OnScreenClosed();
            return;
        }
        // The conversation before a game starts without first fading to black.
        if (auto* conversation = dynamic_cast<CDialogsDialog*>(dialog))
        {
            conversation->SetDialogPath(desc->dialog_before);
            conversation->StartDialog(true);
            return;
        }
        dialog->OpenWithText(desc->dialog_before);
        return;
    }
    case FLOW_STEP_COMICS:
    case FLOW_STEP_COMICS_GLOBAL: {
        g_ComicsOpenedByMap = false;
        CXDialog* dialog = FindDialog("comics_dialog");
        if (!dialog || (m_CurrentScreen == FLOW_STEP_COMICS && !desc))
        {
            FlowLog("CGameControlCenter::ShowScreen: no comics_dialog, the comics are skipped");
            OnScreenClosed();
            return;
        }
        if (auto* comics = dynamic_cast<CComicsDialog*>(dialog))
        {
            const TPlayerBlockDesc* block = FindPlayerBlock(g_CurrentPlayer);
            static const std::vector<std::string> none;
            const std::vector<std::string>& pages =
                m_CurrentScreen == FLOW_STEP_COMICS ? desc->comics : block ? block->comics : none;
            CInterface* screen = comics->GetChildInterface();
            comics->SetPages(pages, screen ? screen->resources : nullptr);
        }
        dialog->OpenDialog();
        return;
    }
    case FLOW_STEP_GLOBAL_MAP: {
        CXDialog* dialog = FindDialog(g_SavingDisabled ? "global_map_dialog_locations" : "global_map_dialog");
        if (!dialog)
        {
            m_MapRequested = false;
            if (g_MainGame)
            {
                FlowLog("CGameControlCenter::ShowScreen: no global map dialog, the map is skipped");
                OnScreenClosed();
            }
            else
            {
                PlayWithoutMap();
            }
            return;
        }
        // The map panels show the player's room, or for replays the map of all locations.
        if (auto* locations = dynamic_cast<CGlobalMapLocations*>(dialog))
            locations->LoadLocationsMap(g_LocationList.GetGlobalMapDesc(), g_MainResources);
        if (auto* map = dynamic_cast<CGlobalMapHidingDialog*>(dialog))
        {
            map->SetHud(g_RightMenu);
            map->SetMapLocation(g_CurrentLocation);
            if (!dynamic_cast<CGlobalMapLocations*>(dialog))
                map->LoadMapRoom(g_CurrentLocation, m_LocationResources);
        }
        dialog->OpenDialog();
        if (m_MapRequested)
            m_MapFadePending = true;
        m_MapRequested = false;
        return;
    }
    case FLOW_STEP_GAME: {
        if (m_FadeOnHelp)
            CBlackBlender::Start(true, true, false);
        CXDialog* help = FindDialog("help_dialog");
        CProfile* profile = CurrentProfile();
        if (profile && g_MainGame && desc)
        {
            if (g_MainGame->HasFindList())
            {
                const TSaveSubLocation* record = SaveRecord(g_CurrentSubLocationNumber);
                if ((record && record->m_GameStates.count(desc->n)) || desc->starting_default_game_n == -1)
                    PostFlowEvent(GAME_EVENT_HIDDEN_STARTED);
            }
            const std::string key = GetGameKey();
            if (profile->m_SaveLocation.m_ShownHelpGames.insert(key).second && help &&
                (!desc->game_capiton.empty() || !desc->game_desc.empty()))
            {
                if (CBaseGui* text = FindChild(help, "rich_text"))
                    text->SetText(g_LocalizationTable.GetText(desc->game_desc.c_str()));
                if (CBaseGui* level = FindChild(help, "rich_text_level"))
                {
                    std::wstring caption;
                    if (Utf8ToWide(desc->game_capiton, &caption))
                        level->SetText(caption);
                }
                help->OpenDialog();
                return;
            }
        }
        // The game runs; the screens after it wait for its end.
        EndHelpScreen();
        if (!g_MainGame || m_ScreenQueue.empty())
            OnScreenClosed();
        return;
    }
    case FLOW_STEP_DIALOG_AFTER: {
        CXDialog* dialog = FindDialog("dialog_dialogs");
        if (!dialog || !desc || desc->dialog_after.empty())
        {
            if (!dialog)
                FlowLog("CGameControlCenter::ShowScreen: no dialog_dialogs, the conversation after the game is skipped");
            OnScreenClosed();
            return;
        }
        dialog->OpenWithText(desc->dialog_after);
        return;
    }
    case FLOW_STEP_DIALOG_AFTER_GLOBAL:
        m_MapRequested = true;
        OnScreenClosed();
        return;
    default:
        OnScreenClosed();
        return;
    }
}

void CGameControlCenter::PlayWithoutMap()
{
    // The sub-location the player was in, else the first one with a game left to play.
    const TSubLocation* chosen = nullptr;
    if (CProfile* profile = CurrentProfile())
    {
        const TSubLocation* saved = FindSubLocation(profile->m_SaveLocation.m_CurrentSubLocation);
        if (saved && !IsSubLocationDone(*saved))
            chosen = saved;
    }
    for (const TSubLocation& sub : g_CurrentLocation.Location)
    {
        if (chosen)
            break;
        if (!IsSubLocationDone(sub))
            chosen = &sub;
    }
    if (!chosen || g_SavingDisabled)
    {
        FlowLog("CGameControlCenter::ShowScreen: no global map and nothing left to play; back to the main menu");
        LeaveToMenu();
        return;
    }
    FlowLog("CGameControlCenter::ShowScreen: no global map; sub-location " + std::to_string(chosen->n) + " is played");
    m_StartedFromMap = true;
    Play(chosen->n, -1);
}

void CGameControlCenter::DestroyMainGame()
{
    CBaseGame* game = g_MainGame;
    if (!game)
        return;
    g_WorldObjectRegistry.ReleaseGameObjects(game);
    if (game->m_Desc && game->m_Desc->runtimeGame == game)
        game->m_Desc->runtimeGame = nullptr;
    g_MainGame = nullptr;
    delete game;
}

void CGameControlCenter::LeaveToMap()
{
    DestroyMainGame();
    g_CurrentSubLocationNumber = -1;
    g_CurrentGameNumber = -1;
    m_FlowState = FLOW_STATE_OPENING;
    m_ScreenQueue.insert(m_ScreenQueue.begin(), FLOW_STEP_GAME);
    m_CurrentScreen = FLOW_STEP_GLOBAL_MAP;
    ShowScreen();
}

void CGameControlCenter::OnGlobalMapButton()
{
    StoreRunningGame(false);
    LeaveToMap();
}

void CGameControlCenter::OnGlobalMapClosed(int chosenGame)
{
    CProfile* profile = CurrentProfile();
    int sub = 0;
    if (profile)
    {
        sub = std::max(0, profile->m_SaveLocation.GetInventory(g_CurrentPlayer).m_ValueA);
        if (!g_GameParams.global_map && !g_SavingDisabled)
            sub = profile->m_SaveLocation.m_CurrentSubLocation;
    }
    if (sub == -1)
    {
        OnDialogsScreenClosed();
        return;
    }
    m_StartedFromMap = true;
    m_EnteringFromMap = true;
    Play(sub, chosenGame);
    m_EnteringFromMap = false;
}

void CGameControlCenter::OnLocationsMapClosed(const std::string& location, int subLocation, int game)
{
    if (!OpenLocation(location))
    {
        FlowLog("CGameControlCenter::OnLocationsMapClosed: the location " + location + " cannot be opened");
        LeaveToMenu();
        return;
    }
    m_StartedFromMap = true;
    Play(subLocation, game);
}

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
    if (const TSubGameDesc* entry = FindSubGameDesc(m_NextGame, g_CurrentSubLocationNumber))
        instant = instant || entry->instant_start;
    BeginSwitchGame(instant);
    PlaySound("subgame_click");
}

void CGameControlCenter::BeginSwitchGame(bool instant)
{
    if (instant)
    {
        SwitchGame();
        return;
    }
    g_ControlCenterState = LEAVE_SWITCH_GAME;
    if (g_GameParams.alpha_translate)
    {
        SwitchGame();
        return;
    }
    CBlackBlender::Start(false, false, false, &kSwitchFadeSpeed);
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
        Play(g_CurrentSubLocationNumber, m_NextGame);
        EnteringSubGame = false;
        m_NextGame = -1;
        return;
    }

    // Back to the parent game.
    if (CProfile* profile = CurrentProfile())
    {
        if (g_ControlCenterState == LEAVE_TO_MENU)
            game->ApplyInventoryAfterGame(game->GetGameNumber());
        if (TSaveSubLocation* record = SaveRecord(g_CurrentSubLocationNumber))
            record->m_IsSubGame = false;
        g_MovieManager.StopAllPlaying();
        StoreRunningGame(false);
        m_NextGame = game->m_NextGame != -1 ? game->m_NextGame
                                             : profile->m_SaveLocation.GetCurrentGame(g_CurrentSubLocationNumber);
    }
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
    if (m_FlowState != FLOW_STATE_SUB_LOCATION_STORED)
        StoreRunningGame(false);
    CProfile* profile = CurrentProfile();
    if (!profile)
        return;
    const int game = profile->m_SaveLocation.FindSubLocation(m_NextSubLocation)
                         ? profile->m_SaveLocation.GetCurrentLevel(m_NextSubLocation)
                         : 0;
    Play(m_NextSubLocation, game);
}

void CGameControlCenter::Advance()
{
    CProfile* profile = CurrentProfile();
    if (g_SavingDisabled)
    {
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
            CBaseGame* window = g_AddlyGame;
            g_WorldObjectRegistry.ReleaseGameObjects(window);
            if (window->m_Desc && window->m_Desc->runtimeGame == window)
                window->m_Desc->runtimeGame = nullptr;
            g_AddlyGame = nullptr;
            m_MiniWindows.m_MiniWindowGame = nullptr;
            delete window;
        }
        DestroyMainGame();
        g_CurrentSubLocationNumber = -1;
        g_CurrentGameNumber = -1;
        m_FlowState = FLOW_STATE_OPENING;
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
    const auto applyAfter = [&] {
        if ((mode == LEAVE_NONE || mode == LEAVE_EXIT_SPLASH) && g_MainGame)
            g_MainGame->ApplyInventoryAfterGame(from);
    };

    if (desc && (desc->return_to_game_n != -1 || desc->next_game >= 1))
    {
        const bool back = desc->return_to_game_n != -1;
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
        MergeNameCounters(game->m_FoundCounts);
        StoreBlockedGameNames(g_CurrentGameDesc);
        game->m_FoundCounts.clear();
    }
    StoreRunningGame(true);
    const int before = g_CurrentGameNumber;
    // A game the numbering names but the sub-location lacks ends the sub-location.
    if (StepToNextGame() && g_CurrentGameNumber > before)
    {
        if (g_CurrentSubLocationNumber == -1)
            StepToNextGame();
        g_NotLeavingFinishedGame = true;
        if (profile)
            profile->m_SaveLocation.m_CurrentSubLocation = g_CurrentSubLocationNumber;
        Play(g_CurrentSubLocationNumber, g_CurrentGameNumber, {.resume = true});
        if (profile)
            profile->m_SaveLocation.m_FlagF = true;
        StoreRunningGame(true);
        if (g_MainGame)
            g_MainGame->RebindObjects();
        g_FinishingStore = false;
        StoreGlobalObjectCounts();
        return;
    }

    // The sub-location is done.
    m_ScreenQueue.clear();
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
    if (g_GameParams.global_map || g_SavingDisabled || CanGoToNextGame())
        Advance();
}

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
        const float left = limit - g_MainGame->m_ElapsedTime;
        const int bonus = left < 1.0f ? 0 : static_cast<int>(left);
        g_ScoreCounter.AddTimeBonus(bonus);
        g_ScoreCounter.AddScore(bonus, false);
        if (auto* summary = dynamic_cast<CLevelEndDialog*>(splash))
        {
            summary->m_Bonus = bonus;
            summary->m_LevelScore = g_ScoreCounter.GetScore();
            summary->m_Time = g_MainGame->m_ElapsedTime;
        }
    }
    splash->OpenDialog();
    return 1;
}

void CGameControlCenter::OnExitSplashClosed(bool ok)
{
    if (m_ReplayInProgress)
        return;
    PlaySound("end_level_dlg_activate");
    if (ok)
    {
        // A replay plays without saving: its points leave the profile as it was.
        CProfile* profile = CurrentProfile();
        if (profile && !g_SavingDisabled)
            profile->m_Score = SaturatingAdd(profile->m_Score, g_ScoreCounter.GetScore());
        if (CanGoToNextGame() || g_GameParams.global_map)
        {
            Advance();
            return;
        }
        // The player stays in the finished game: nothing is left to fade.
        m_FlowState = FLOW_STATE_HELD;
        g_ControlCenterState = LEAVE_NONE;
        g_FinishingStore = true;
        StoreRunningGame(false);
        g_FinishingStore = false;
        return;
    }
    m_StartedFromMap = true;
    const int translated = g_ActiveGameDesc ? g_ActiveGameDesc->sub_game_translate : -1;
    if (!FindGame(translated))
        return;
    StoreRunningGame(false);
    EnteringSubGame = true;
    g_WorldObjectRegistry.ReleaseAllFields();
    Play(g_CurrentSubLocationNumber, translated, {.resume = true});
    EnteringSubGame = false;
    m_FlowState = FLOW_STATE_RUNNING;
    CProfile* profile = CurrentProfile();
    if (profile && !profile->m_SaveLocation.m_FlagG && g_ActiveGameDesc && g_ActiveGameDesc->in_lab)
    {
        if (CXDialog* lab = FindDialog("laboratory_dialog"))
            lab->OpenDialog();
        profile->m_SaveLocation.m_FlagG = true;
    }
}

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
    static_cast<CGameControlCenter*>(listener)->OnBlackBlenderBlack();
}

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

void CGameControlCenter::LeaveToMenu()
{
    if (g_ControlCenterState == LEAVE_TO_MENU)
        return;
    g_ControlCenterState = LEAVE_TO_MENU;
    CBlackBlender::Start(false, false, false);
}

// Closing the screens.

void CGameControlCenter::OnScreenClosed()
{
    if (m_ScreenQueue.empty())
    {
        CheckQueueFinished();
        return;
    }
    if (m_CurrentScreen == FLOW_STEP_DIALOG_BEFORE)
    {
        CXDialog* dialog = FindDialog("dialog_dialogs");
        CProfile* profile = CurrentProfile();
        // A conversation closed with its result ran to its end.
        if (dialog && dialog->closeResult && profile && g_MainGame && g_MainGame->m_Desc)
            profile->m_SaveLocation.m_LocationGameSets[g_CurrentLocation.TechName][g_MainGame->m_Desc->n].insert(0);
    }
    m_CurrentScreen = m_ScreenQueue.front();
    m_ScreenQueue.erase(m_ScreenQueue.begin());
    ShowScreen();
}

void CGameControlCenter::OnDialogsScreenClosed()
{
    // A conversation whose last dialog has no black blender leaves the screen clear.
    auto* conversation = dynamic_cast<CDialogsDialog*>(FindDialog("dialog_dialogs"));
    const bool betweenGames = m_CurrentScreen == FLOW_STEP_DIALOG_BEFORE || m_CurrentScreen == FLOW_STEP_DIALOG_AFTER;
    if (betweenGames && conversation && conversation->LastDialogHasNoBlackBlender())
    {
        ConversationEnded = true;
        ScreenBlackAlpha = 0.0f;
    }
    if (!ConversationEnded)
        CBlackBlender::Start(true, false, false);
    OnScreenClosed();
}

void CGameControlCenter::OnComicsClosed()
{
    if (m_FlowState == FLOW_STATE_FINAL_COMICS)
    {
        if (CProfile* profile = CurrentProfile())
        {
            profile->m_SaveLocation.m_GameFinished = true;
            profile->SaveLoadGame(false);
        }
        g_ControlCenterState = LEAVE_FINISHED;
        g_SceneManager.SetScene(SCENE_MAIN_MENU, false);
        StoreGlobalObjectCounts();
        return;
    }
    if (!g_ComicsOpenedByMap)
        OnDialogsScreenClosed();
}

void CGameControlCenter::EndHelpScreen()
{
    if (m_CurrentScreen == FLOW_STEP_DIALOG_AFTER_GLOBAL)
    {
        OnScreenClosed();
        return;
    }
    g_GamePaused = false;
    if (m_FlowState != FLOW_STATE_HELD)
        m_FlowState = FLOW_STATE_RUNNING;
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
    Controller(listener)->OnDialogsScreenClosed();
}

void OnComicsDialogClosed(uintptr_t, void* listener)
{
    Controller(listener)->OnComicsClosed();
}

void OnHelpClosed(uintptr_t, void* listener)
{
    Controller(listener)->EndHelpScreen();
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

void CGameControlCenter::SubscribeScreenHandlers()
{
    struct Binding
    {
        const char* control;
        const char* child; // inside the control's child screen; null for the control itself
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
        if (control && binding.child)
            control = FindChild(control, binding.child);
        if (control)
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, binding.event, reinterpret_cast<uintptr_t>(control), this,
                                        binding.callback, false);
    }
}
