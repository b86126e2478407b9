// The screens between games: the queue of screen kinds built from a game's "game_behavior"
// (FLOW_STEP_*, data/FlowNames.h), the screen shown now, and the showing and closing of each
// (the conversations before and after a game, the comics, the global map, the help page). A
// screen whose dialog does not exist is skipped with a log line; without a global map the flow
// plays on in the location (or goes back to the main menu when nothing is left), so that it
// never waits for a screen that cannot come. The dialogs belong to the GUI manager; the flow
// state, the games and the blender to the controller, which it reaches through IFlowState and
// IGameLookup; the map's pictures come from the location's resources, the global-object counts from the HUD.
// Game thread only.
#pragma once

#include <cstdint>
#include <vector>

class CGameHud;
class IFlowResources;
class IFlowState;
class IGameLookup;
struct TGame;

class CBetweenGameScreens
{
public:
    CBetweenGameScreens(IFlowState& flow, IFlowResources& resources, IGameLookup& games, CGameHud& hud)
        : m_Flow(flow), m_Resources(resources), m_Games(games), m_Hud(hud)
    {
    }
    CBetweenGameScreens(const CBetweenGameScreens&) = delete;
    CBetweenGameScreens& operator=(const CBetweenGameScreens&) = delete;

    // Rebuilds m_ScreenQueue from the description's "game_behavior" (a replay from the extras:
    // the game alone; null: nothing).
    void BuildScreenQueue(const TGame* desc);
    // Drops the screens before "game" that need not be shown again.
    void SkipSeenScreens();
    // Shows m_CurrentScreen; a screen without its dialog closes at once (logged).
    void ShowScreen();
    // The next queued screen; with none, the controller's finish check.
    void ShowNextScreen();
    // Closing the screens: the next screen, or the finish check at the end of the queue.
    void OnScreenClosed();
    void OnDialogsScreenClosed();
    void OnComicsClosed();
    void EndHelpScreen();

    // A description whose behaviour names no game screen is still played, after its screens.
    void EnsureGameScreen();
    // Shows the first queued screen of an entered game; the arrival from the map is then spent.
    void ShowFirstScreen();
    // The global map now, with the game's screen queued after it.
    void ShowMapBeforeGame();
    // The player arrives from a map: the map is not queued again before the game.
    void ArriveFromMap() { m_StartedFromMap = true; }
    // The help screen shows without its fade from black.
    void SkipHelpFade() { m_FadeOnHelp = false; }
    // Drops the screens still queued; Clear also forgets the screen shown now.
    void DropQueuedScreens() { m_ScreenQueue.clear(); }
    void Clear();
    // The conversation before the game waits for the player's first click; OpenPendingDialogBefore
    // opens it ("dialog_dialogs" with the active description's text, when both exist).
    bool IsDialogBeforePending() const { return m_PendingDialogBefore; }
    void OpenPendingDialogBefore();

    // The screen kinds still queued, in order, and the one shown now (-1 none).
    const std::vector<int32_t>& QueuedScreens() const { return m_ScreenQueue; }
    bool IsShowing(int screen) const { return m_CurrentScreen == screen; }
    int CurrentScreen() const { return m_CurrentScreen; }
    // The map was asked for after the game, or it opened after such a request (its fade waits).
    bool IsMapRequested() const { return m_MapRequested; }
    bool IsMapFadePending() const { return m_MapFadePending; }

private:
    // Without a global map and without a game: the sub-location of the save or the first with
    // a game left, else the main menu.
    void PlayWithoutMap();

    // Screen kinds waiting to be shown, in order.
    std::vector<int32_t> m_ScreenQueue;
    // The screen shown now (-1 none).
    int m_CurrentScreen = -1;
    // The player came from the map: it is not shown again before the game.
    bool m_StartedFromMap = false;
    // The map was asked for after the game ("dialog_after_global"); once it opens, the player
    // block's map value fades (m_MapFadePending).
    bool m_MapRequested = false;
    bool m_MapFadePending = false;
    // The conversation before the game waits for the player's first click.
    bool m_PendingDialogBefore = false;
    // The help screen of a game starts with a fade from black.
    bool m_FadeOnHelp = true;

    IFlowState& m_Flow;
    IFlowResources& m_Resources;
    IGameLookup& m_Games;
    CGameHud& m_Hud;
};
