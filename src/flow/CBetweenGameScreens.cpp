// The screens between games: the queue built from a game's behaviour, showing each screen and
// closing it, and the play without a global map.
#include "flow/CBetweenGameScreens.h"

#include "flow/IGameLookup.h"
#include "flow/CGameHud.h"
#include "flow/IFlowResources.h"
#include "flow/IFlowState.h"

#include "games/CBaseGame.h"
#include "journal/story/CComicsDialog.h"
#include "journal/story/CDialogsDialog.h"
#include "map/CGlobalMapHidingDialog.h"
#include "map/CGlobalMapLocations.h"
#include "map/CLocationList.h"
#include "scenes/CSceneManager.h"
#include "scenes/SceneGlobals.h"
#include "profiles/ActionLog.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "data/FlowNames.h"
#include "data/TGameParams.h"
#include "data/TLocation.h"
#include "data/TSaveLocation.h"
#include "shell/CLocalizationTable.h"
#include "shell/ScreenBlack.h"
#include "shell/TextConversion.h"
#include "flow/FlowStates.h"
#include "scenes/SceneIds.h"
#include "shell/CEventDispatcher.h"
#include "shell/GameEvents.h"

#include <algorithm>
#include <string>

namespace
{
// Null without a current profile, so callers test the result before reading it.
TSaveSubLocation* ScreenSaveRecord(int subLocation)
{
    CProfile* profile = CurrentProfile();
    return profile ? profile->m_SaveLocation.FindSubLocation(subLocation) : nullptr;
}

// Null both when no control has the name and when the control is not a CXDialog; the callers treat
// the two alike.
CXDialog* FindScreenDialog(const char* name)
{
    return dynamic_cast<CXDialog*>(g_GuiManager.FindControlAnywhere(name));
}

// Looks only in the interface nested in the control. A null control or one without such an
// interface gives null.
CBaseGui* FindScreenChild(CBaseGui* control, const char* name)
{
    CInterface* screen = control ? control->GetChildInterface() : nullptr;
    return screen ? screen->FindControl(name) : nullptr;
}

void ScreenLog(const std::string& text)
{
    EngineLog("%s", text.c_str());
    AddActionLog(text);
}

// The description's "n" is in the record's set of finished games for each game of the
// sub-location that is not a sub-game.
bool IsSubLocationDone(const TSubLocation& sub)
{
    const TSaveSubLocation* record = ScreenSaveRecord(sub.n);
    if (!record)
        return false;
    // For games 1 and 2 and sub-game 3, the set {1, 2} gives true and {1} gives false. A record
    // whose sub-location has no games to check gives true, whereas a sub-location without a record
    // is never done.
    for (const TGame& game : sub.Games)
    {
        if (!game.sub_game && !record->m_NumberSet.count(game.n))
            return false;
    }
    return true;
}

// The opening conversation of the current game was shown before.
bool DialogBeforeSeen()
{
    CProfile* profile = CurrentProfile();
    if (!profile || !g_MainGame || !g_MainGame->m_Desc)
        return false;
    // Looked up with find, since operator[] would add empty entries to the save just by asking.
    const auto& sets = profile->m_SaveLocation.m_LocationGameSets;
    const auto location = sets.find(g_CurrentLocation.TechName);
    if (location == sets.end())
        return false;
    const auto game = location->second.find(g_MainGame->m_Desc->n);
    // The number 0 in the game's set is the mark OnScreenClosed writes when the conversation has
    // run to its end.
    return game != location->second.end() && game->second.count(0) != 0;
}
} // namespace

// Turns the behaviour names into flow steps, in the order of the description. The old queue goes
// first, so a null description leaves an empty one.
void CBetweenGameScreens::BuildScreenQueue(const TGame* desc)
{
    m_ScreenQueue.clear();
    if (g_SavingDisabled)
    {
        // A replay from the extras shows nothing but the game.
        m_ScreenQueue.push_back(FLOW_STEP_GAME);
        return;
    }
    if (!desc)
        return;
    // Tells a map before the game from one after it. With m_StartedFromMap set, the behaviour map,
    // game, map gives the queue game, map.
    bool gameSeen = false;
    for (const std::string& name : desc->game_behavior)
    {
        // A name that is no flow step gives a negative number and is passed over; the rest of the
        // list still counts.
        const int kind = FindFlowStep(name);
        if (kind < 0)
            continue;
        // The player who came from the map does not see it again before the game.
        if (kind == FLOW_STEP_GLOBAL_MAP && !gameSeen && m_StartedFromMap)
            continue;
        m_ScreenQueue.push_back(kind);
        if (kind == FLOW_STEP_GAME)
            gameSeen = true;
    }
}

// Thins out only what stands before the first game step: comics, conversations after a game, and
// an opening conversation already seen. Global comics and maps stay. For example, comics, unseen
// opening conversation, game becomes opening conversation, game. A queue without a game step is
// searched to its end.
void CBetweenGameScreens::SkipSeenScreens()
{
    for (size_t i = 0; i < m_ScreenQueue.size();)
    {
        const int kind = m_ScreenQueue[i];
        if (kind == FLOW_STEP_GAME)
            return;
        if (kind == FLOW_STEP_COMICS || kind == FLOW_STEP_DIALOG_AFTER ||
            (kind == FLOW_STEP_DIALOG_BEFORE && DialogBeforeSeen()))
        {
            m_ScreenQueue.erase(m_ScreenQueue.begin() + static_cast<std::ptrdiff_t>(i));
            // The steps kept so far are simply passed again. Each restart follows an erase, so the
            // loop ends.
            i = 0;
            continue;
        }
        ++i;
    }
}

// Calling this twice still leaves one game step, as it is added at the end only when none is
// queued.
void CBetweenGameScreens::EnsureGameScreen()
{
    if (std::find(m_ScreenQueue.begin(), m_ScreenQueue.end(), FLOW_STEP_GAME) == m_ScreenQueue.end())
        m_ScreenQueue.push_back(FLOW_STEP_GAME);
}

void CBetweenGameScreens::ShowFirstScreen()
{
    ShowNextScreen();
    // The flag serves one start. Once it is cleared, the next BuildScreenQueue keeps a map before
    // the game unless the flag is set again.
    m_StartedFromMap = false;
}

void CBetweenGameScreens::ShowMapBeforeGame()
{
    // The map is shown directly and never enters the queue. The game step at the front is what
    // OnScreenClosed takes next, ahead of the steps already waiting.
    m_ScreenQueue.insert(m_ScreenQueue.begin(), FLOW_STEP_GAME);
    m_CurrentScreen = FLOW_STEP_GLOBAL_MAP;
    ShowScreen();
}

void CBetweenGameScreens::Clear()
{
    m_ScreenQueue.clear();
    // -1 stands for no screen. The pending conversation and the map flags are not touched here.
    m_CurrentScreen = -1;
}

void CBetweenGameScreens::OpenPendingDialogBefore()
{
    // Opens the conversation that ShowScreen put off. It reads the active game's description, not
    // the current one ShowScreen uses, and the request is cleared even when nothing could be
    // opened.
    if (CXDialog* dialog = FindScreenDialog("dialog_dialogs"); dialog && g_ActiveGameDesc)
        dialog->OpenWithText(g_ActiveGameDesc->dialog_before);
    m_PendingDialogBefore = false;
}

void CBetweenGameScreens::ShowNextScreen()
{
    if (!m_ScreenQueue.empty())
    {
        m_CurrentScreen = m_ScreenQueue.front();
        // Taken out before it is shown, because ShowScreen may call OnScreenClosed, which takes
        // the next front itself.
        m_ScreenQueue.erase(m_ScreenQueue.begin());
        ShowScreen();
        return;
    }
    // Here an empty queue also resets the current screen, which OnScreenClosed does not do.
    m_CurrentScreen = -1;
    m_Flow.CheckQueueFinished();
}

// Shows the step in m_CurrentScreen. A step that cannot be shown calls OnScreenClosed, which takes
// the next one and enters this method again, so several steps may be skipped in one nested run.
// After such a call m_CurrentScreen may already name a later step, which is why each case returns
// at once.
void CBetweenGameScreens::ShowScreen()
{
    TGame* desc = g_CurrentGameDesc;
    switch (m_CurrentScreen)
    {
    case FLOW_STEP_DIALOG_BEFORE: {
        if (g_GameParams.delay_play_persdialog)
        {
            // The queue moves on without the conversation, which waits behind the flag for
            // OpenPendingDialogBefore.
            OnScreenClosed();
            m_PendingDialogBefore = true;
            return;
        }
        CXDialog* dialog = FindScreenDialog("dialog_dialogs");
        if (!dialog || !desc || desc->dialog_before.empty())
        {
            if (!dialog)
                ScreenLog("CGameControlCenter::ShowScreen: no dialog_dialogs, the conversation before the game is skipped");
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
        // Marks the comics as opened by the queue; with the flag set, OnComicsClosed would not go
        // on to the next screen.
        g_ComicsOpenedByMap = false;
        CXDialog* dialog = FindScreenDialog("comics_dialog");
        if (!dialog || (m_CurrentScreen == FLOW_STEP_COMICS && !desc))
        {
            ScreenLog("CGameControlCenter::ShowScreen: no comics_dialog, the comics are skipped");
            OnScreenClosed();
            return;
        }
        if (auto* comics = dynamic_cast<CComicsDialog*>(dialog))
        {
            // The game's own comics come from its description, checked for null above. Global
            // comics come from the current player's block, and a player without a block gets an
            // empty page list.
            const TPlayerBlockDesc* block = m_Games.PlayerBlockOf(g_CurrentPlayer);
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
        CXDialog* dialog = FindScreenDialog(g_SavingDisabled ? "global_map_dialog_locations" : "global_map_dialog");
        if (!dialog)
        {
            m_MapRequested = false;
            // With a game loaded the queue can just go on. Without one there is nothing behind the
            // map, so a sub-location has to be chosen for the player.
            if (g_MainGame)
            {
                ScreenLog("CGameControlCenter::ShowScreen: no global map dialog, the map is skipped");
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
            // The map of all locations can pass both casts. It has loaded its own map above, and
            // loading the single room is kept for the other panels.
            if (!dynamic_cast<CGlobalMapLocations*>(dialog))
                map->LoadMapRoom(g_CurrentLocation, m_Resources.LocationResources());
        }
        dialog->OpenDialog();
        // Only a map asked for through m_MapRequested gets the pending fade. The request ends
        // here, so a later map does not inherit it.
        if (m_MapRequested)
            m_MapFadePending = true;
        m_MapRequested = false;
        return;
    }
    case FLOW_STEP_GAME: {
        if (m_FadeOnHelp)
            m_Flow.FadeFromBlack(true);
        CXDialog* help = FindScreenDialog("help_dialog");
        CProfile* profile = CurrentProfile();
        if (profile && g_MainGame && desc)
        {
            if (g_MainGame->HasFindList())
            {
                const TSaveSubLocation* record = ScreenSaveRecord(g_CurrentSubLocationNumber);
                // A game with a find list is announced when the save already has a state for it or
                // when its starting_default_game_n is -1. This happens before the help is
                // considered, so it does not depend on the help opening.
                if ((record && record->m_GameStates.count(desc->n)) || desc->starting_default_game_n == -1)
                    g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_HIDDEN_STARTED, static_cast<uintptr_t>(-1));
            }
            const std::string key = m_Flow.GetGameKey();
            // The insert is both test and record: its second is true only the first time the key
            // is stored in this save. It stands first in the condition, so the key is stored even
            // when the dialog or both texts are missing, and the help is not offered for it later.
            if (profile->m_SaveLocation.m_ShownHelpGames.insert(key).second && help &&
                (!desc->game_capiton.empty() || !desc->game_desc.empty()))
            {
                if (CBaseGui* text = FindScreenChild(help, "rich_text"))
                    text->SetText(g_LocalizationTable.GetText(desc->game_desc.c_str()));
                if (CBaseGui* level = FindScreenChild(help, "rich_text_level"))
                {
                    std::wstring caption;
                    // A caption that cannot be converted leaves the control's former text in
                    // place.
                    if (Utf8ToWide(desc->game_capiton, &caption))
                        level->SetText(caption);
                }
                help->OpenDialog();
                return;
            }
        }
        // The game runs; the screens after it wait for its end.
        EndHelpScreen();
        // With a game loaded and steps still queued, the queue rests here. With an empty queue
        // OnScreenClosed only lets the flow check that it is finished.
        if (!g_MainGame || m_ScreenQueue.empty())
            OnScreenClosed();
        return;
    }
    case FLOW_STEP_DIALOG_AFTER: {
        CXDialog* dialog = FindScreenDialog("dialog_dialogs");
        if (!dialog || !desc || desc->dialog_after.empty())
        {
            if (!dialog)
                ScreenLog("CGameControlCenter::ShowScreen: no dialog_dialogs, the conversation after the game is skipped");
            OnScreenClosed();
            return;
        }
        dialog->OpenWithText(desc->dialog_after);
        return;
    }
    case FLOW_STEP_DIALOG_AFTER_GLOBAL:
        // This step shows nothing itself. It leaves a request that a global map step after it
        // turns into a pending fade.
        m_MapRequested = true;
        OnScreenClosed();
        return;
    default:
        OnScreenClosed();
        return;
    }
}

void CBetweenGameScreens::PlayWithoutMap()
{
    // The sub-location the player was in, else the first one with a game left to play.
    const TSubLocation* chosen = nullptr;
    if (CProfile* profile = CurrentProfile())
    {
        const TSubLocation* saved = m_Games.SubLocationOfNumber(profile->m_SaveLocation.m_CurrentSubLocation);
        // A saved sub-location that is already done is not played again; the search below then
        // starts from the first one.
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
    // In a replay even a sub-location found above is not entered, and the player goes back to the
    // menu.
    if (!chosen || g_SavingDisabled)
    {
        ScreenLog("CGameControlCenter::ShowScreen: no global map and nothing left to play; back to the main menu");
        m_Flow.LeaveToMenu();
        return;
    }
    ScreenLog("CGameControlCenter::ShowScreen: no global map; sub-location " + std::to_string(chosen->n) + " is played");
    // Set before the game is entered, so a queue built for it leaves out the map before the game,
    // which has no dialog to show it.
    m_StartedFromMap = true;
    m_Flow.EnterGame(chosen->n, -1);
}

void CBetweenGameScreens::OnScreenClosed()
{
    // With nothing queued m_CurrentScreen keeps the step that was shown last.
    if (m_ScreenQueue.empty())
    {
        m_Flow.CheckQueueFinished();
        return;
    }
    if (m_CurrentScreen == FLOW_STEP_DIALOG_BEFORE)
    {
        // Has to be done before m_CurrentScreen moves on: the conversations before and after a
        // game share one dialog, and only the step tells which of them closed.
        CXDialog* dialog = FindScreenDialog("dialog_dialogs");
        CProfile* profile = CurrentProfile();
        // A conversation closed with its result ran to its end.
        if (dialog && dialog->closeResult && profile && g_MainGame && g_MainGame->m_Desc)
            profile->m_SaveLocation.m_LocationGameSets[g_CurrentLocation.TechName][g_MainGame->m_Desc->n].insert(0);
    }
    m_CurrentScreen = m_ScreenQueue.front();
    m_ScreenQueue.erase(m_ScreenQueue.begin());
    ShowScreen();
}

void CBetweenGameScreens::OnDialogsScreenClosed()
{
    // A conversation whose last dialog has no black blender leaves the screen clear.
    auto* conversation = dynamic_cast<CDialogsDialog*>(FindScreenDialog("dialog_dialogs"));
    // Closing comics leads here too, but then the step is neither conversation and the dialog's
    // last state is not asked.
    const bool betweenGames = m_CurrentScreen == FLOW_STEP_DIALOG_BEFORE || m_CurrentScreen == FLOW_STEP_DIALOG_AFTER;
    if (betweenGames && conversation && conversation->LastDialogHasNoBlackBlender())
    {
        ConversationEnded = true;
        ScreenBlackAlpha = 0.0f;
    }
    // The fade is left out whenever ConversationEnded is true, whether it was set just above or
    // earlier.
    if (!ConversationEnded)
        m_Flow.FadeFromBlack(false);
    OnScreenClosed();
}

void CBetweenGameScreens::OnComicsClosed()
{
    // Closing the final comics ends the whole game instead of moving the queue on. The way to the
    // main menu is taken even without a profile; only the finished mark and the save call need
    // one.
    if (m_Flow.FlowState() == FLOW_STATE_FINAL_COMICS)
    {
        if (CProfile* profile = CurrentProfile())
        {
            profile->m_SaveLocation.m_GameFinished = true;
            profile->SaveLoadGame(false);
        }
        g_ControlCenterState = LEAVE_FINISHED;
        g_SceneManager.SetScene(SCENE_MAIN_MENU, false);
        m_Hud.StoreGlobalObjectCounts();
        return;
    }
    // Comics opened by the map leave the queue alone when they close. The others end like a
    // conversation, with the fade and the next step.
    if (!g_ComicsOpenedByMap)
        OnDialogsScreenClosed();
}

void CBetweenGameScreens::EndHelpScreen()
{
    // In this step the queue goes on, and neither the pause nor the flow state is changed here.
    if (m_CurrentScreen == FLOW_STEP_DIALOG_AFTER_GLOBAL)
    {
        OnScreenClosed();
        return;
    }
    g_GamePaused = false;
    // A held flow stays held; only the pause is lifted for it.
    if (m_Flow.FlowState() != FLOW_STATE_HELD)
        m_Flow.SetFlowState(FLOW_STATE_RUNNING);
}
