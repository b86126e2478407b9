// The mini windows of the game-flow controller: games opened in a window over the main game,
// their stack (g_ActiveGameDesc's runtimeWindowDescs, top last, each description holding its
// game in runtimeGame), the close request, the click outside, the opening and closing scale and
// fades, the switch to a main game's helper game and the storing of the windows' states into the
// profile, and the exit mask of a window game. It owns the window games while they are open and
// the flags of the top window; the controller owns it and runs the acceptance of a finished
// window game; the window reaches the controller's records through IFlowState, the location's
// pictures through IFlowResources, the playing movies through IMovieState, the games and
// their stages through IGameLookup, and the HUD through its operations. Game thread only.
#pragma once

class CBaseGame;
class CGameHud;
class CResourceManager;
class IFlowResources;
class IFlowState;
class IGameLookup;
class IMovieState;
struct TGame;
struct TRenderTargetInfo;
struct TSubGameBlock;
struct TSubGameDesc;

class CMiniWindowFlow
{
public:
    CMiniWindowFlow(IFlowState& flow, IFlowResources& resources, IMovieState& movies, IGameLookup& games, CGameHud& hud)
        : m_Flow(flow), m_Resources(resources), m_Movies(movies), m_Games(games), m_Hud(hud)
    {
    }
    CMiniWindowFlow(const CMiniWindowFlow&) = delete;
    CMiniWindowFlow& operator=(const CMiniWindowFlow&) = delete;

    // Opens game `game` of the current sub-location in a mini window laid out by the entry's
    // window block; true when it opened. False, with a log line and nothing of the window left,
    // without a main game description, for a number already open, a number the sub-location
    // lacks, a null entry, a second type-1000 window, a type the factory does not make, and
    // (saving on, not a free-play game) without the profile's record of the sub-location.
    bool PlayAddlyGame(int game, TSubGameDesc* subGame, bool noOutsideClose);
    // Closes the top window at once: a won game hands its results over once; its state texts
    // and skip charge are stored and its game destroyed; the next window (or the main game)
    // becomes the top. With no window open only the buttons, sound and flags are reset.
    void CloseMiniWindow();
    // Drops the top window's game after the flow accepted it (no sound, event, state store or
    // music); nothing for a null owner.
    void RemoveMiniWindowGame(TGame* owner);
    // After a closed word search (its words were in the toolbar's find list) the toolbar goes
    // back to the scene's view; call once the main game has refilled its list. Nothing for
    // other games.
    void RestoreToolbarAfterWindow(TGame* removed);
    // Starts the closing fade of the top window; a solved window whose field is complete counts
    // as a skip instead. Ignored while a state movie plays unless forced.
    void RequestCloseMiniWindow(bool forced);
    // A lost top window game is not accepted: once it has shown its end for a moment the
    // window is asked to close, and closing it empties its state texts so that the next
    // opening plays it afresh (a restore at the click limit would be lost again at once). True
    // while the lost window is being ended; false for a game that is not lost.
    bool EndLostWindow(CBaseGame* game, float dt);
    // True when this frame's left click outside the opaque top window closes it.
    bool TestOutsideClick(CBaseGame* game);
    // Whether the pointer is over the game's "mask_exit" (false without the location's
    // resources, with a modal dialog open or without a mask); shows or hides its exit arrow and,
    // with showText, its tooltip.
    bool TestExitMask(CBaseGame* game, bool showText);
    // Draws the open windows bottom to top without the pan offset, then runs their fades (timer
    // 0's step); a window that has faded out after a close request is closed here.
    void RenderMiniWindows();
    // Writes the state and field texts of every open window into the profile's record of the
    // current sub-location; the texts of game `clearedGame` are emptied (-1 none).
    static void StoreMiniWindowStates(int clearedGame);
    // Ends the field part of a window game and starts its inside view; nothing for null.
    void FinishFieldGame(CBaseGame* game);
    // True when every object of the game's field stands in its last state (false without one).
    static bool IsObjectFieldComplete(CBaseGame* game);

    // Makes "MiniFrameRT", the size of the design screen (1024x768 without one), which a
    // growing or shrinking window is drawn into; ReleaseFrameTarget gives it back.
    void CreateFrameTarget();
    void ReleaseFrameTarget();

    // After a game starts: both helper switch buttons hidden, then the one of the helper's type
    // shown when the game keeps a find list (or places items) and its "helper_game_number"
    // names a game of the sub-location.
    void ShowHelperSwitch();
    // Opens the main game's helper game ("helper_game_number") in a window that a click
    // outside does not close, and swaps the switch buttons; nothing when no entry opens it.
    void SwitchToHelperGame();
    // Asks the helper window to close and shows the helper button of its type again.
    void OnSwitchToHiddenGame();

    // The top window's game (g_AddlyGame's twin while a window is open); null when none.
    CBaseGame* TopGame() const { return m_MiniWindowGame; }
    // The flow destroyed that game, or every game: a top window's game is forgotten.
    void ForgetGame(const CBaseGame* game)
    {
        if (game == m_MiniWindowGame)
            m_MiniWindowGame = nullptr;
    }
    void ForgetTopGame() { m_MiniWindowGame = nullptr; }
    // "MiniFrameRT" (CreateFrameTarget); null when none.
    const TRenderTargetInfo* FrameTarget() const { return m_MiniFrameTarget; }
    // The top window grows out of its open point, or shrinks back into it.
    bool IsGrowing() const { return m_WindowScaleEffect == 1 && m_WindowScalePhase == 1; }
    bool IsShrinking() const { return m_WindowScaleEffect == 1 && m_WindowScalePhase == 2; }

    // The requests on the top window: close after its fade, skip, show the solved state first,
    // finish at once; HasPendingRequest: a close, skip or finish was asked for. The game-flow
    // link takes a skip request up and spends it.
    bool IsCloseRequested() const { return m_WindowCloseRequested; }
    bool IsSkipRequested() const { return m_WindowSkipRequested; }
    bool IsShowingSolved() const { return m_WindowShowingSolved; }
    bool IsFinishRequested() const { return m_WindowFinishRequested; }
    bool HasPendingRequest() const
    {
        return m_WindowCloseRequested || m_WindowSkipRequested || m_WindowFinishRequested;
    }
    void ClearSkipRequest() { m_WindowSkipRequested = false; }
    // The player confirmed the skip of the top window: with showSolvedInside its solved inside
    // view shows first, else the skip and the finish are asked for; a run without saving
    // finishes at once.
    void RequestSkip(bool showSolvedInside);
    // The top window's game was lost and is being ended (EndLostWindow).
    bool IsLost() const { return m_WindowLost; }

    // The acceptance of a finished top window game, which the flow runs each frame: a finish
    // asked for ends the wait before the fade (SkipEndWait); a done game waits
    // wait_time_for_game_end before its end, fading out after it when fadeOut (WaitForEnd);
    // AcceptGame takes the accepted game as the top one (shrinking when the window scales) with
    // its results handed over; SettleAccepted leaves the window's end to its wait (none when
    // its finish was asked for) with the finish and close requests spent.
    void SkipEndWait() { m_WindowEndWait = 0.0f; }
    void WaitForEnd(bool fadeOut);
    void AcceptGame(CBaseGame* game);
    void SettleAccepted();
    // While the accepted window waits (flow state 5): it is held finished and fades out unless a
    // skip or close was asked for (HoldAccepted); CountDownEnd hands its end wait over to
    // g_MiniWindowWait once that has run out and counts it down by dt seconds; CloseAccepted
    // drops its game (RemoveMiniWindowGame) with the finish and fade requests spent.
    void HoldAccepted();
    void CountDownEnd(float dt);
    void CloseAccepted(TGame* owner);
    // The top window fades out after its wait; its won game's results were handed over; the
    // seconds it still waits before its fade.
    bool IsFadeOutRequested() const { return m_WindowFadeOutRequested; }
    bool AreResultsHandedOver() const { return m_WindowResultsApplied; }
    float EndWait() const { return m_WindowEndWait; }
    // The window queued while the last one closed opens now (true); false when none waits.
    bool OpenQueuedWindow();
    bool IsWindowQueued() const { return m_WindowQueued; }

private:
    // The fades of the top window; playing: the top window's game is still in play.
    void UpdateMiniWindowFades(bool playing);

    CBaseGame* m_MiniWindowGame = nullptr;
    TRenderTargetInfo* m_MiniFrameTarget = nullptr;
    // 1 when the top window scales from its open point; the phase: 0 none, 1 growing,
    // 2 shrinking.
    int m_WindowScaleEffect = 1;
    int m_WindowScalePhase = 0;
    // The requests on the top window: close after its fade, skip, show the solved state first,
    // fade out, finish at once.
    bool m_WindowCloseRequested = false;
    bool m_WindowSkipRequested = false;
    bool m_WindowShowingSolved = false;
    bool m_WindowFadeOutRequested = false;
    bool m_WindowFinishRequested = false;
    // The results of the won top window were handed over (once per window).
    bool m_WindowResultsApplied = false;
    // Seconds the accepted window still waits before it fades.
    float m_WindowEndWait = 0.0f;
    // The top window's game was lost (EndLostWindow); seconds before its close is asked for.
    bool m_WindowLost = false;
    float m_WindowLostWait = 0.0f;
    int m_LastClosedWindowGame = -1;
    // A mini window to open once the current one has closed.
    bool m_WindowQueued = false;
    int m_QueuedWindowGame = -1;
    TSubGameDesc* m_QueuedWindowDesc = nullptr;
    bool m_QueuedWindowNoOutsideClose = false;

    IFlowState& m_Flow;
    IFlowResources& m_Resources;
    IMovieState& m_Movies;
    IGameLookup& m_Games;
    CGameHud& m_Hud;
};

// Seconds the top window waits before it may fade; set while a window game's objects are drawn;
// the games last opened and last closed or dropped in a window (-1 none); an inventory element
// was held when a window opened; the top window's game is done and being ended (the flow sets
// it, CloseMiniWindow clears it).
extern float g_MiniWindowWait;
extern bool g_RenderingWindowObjects;
extern int g_LastOpenedWindowGame;
extern int g_LastClosedWindowGame;
extern bool g_InventoryHeldAtWindowOpen;
extern bool g_WindowGameDone;
