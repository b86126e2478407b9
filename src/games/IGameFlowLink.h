// What the games ask of the game-flow controller and of the map, which live in the layers above
// them: opening a sub-game in a mini window, leaving for the next location, closing mini windows,
// the exit mask of a window game, the zoom into a sub-game, the controller's state, and the map's
// sub-location rules and level names. The controller installs one while it exists; until then
// nothing runs: no window opens, no sub-location is enabled, and every request does nothing.
#pragma once

#include "engine/engVector.h"

#include <string>

class CBaseGame;
struct TSubGameDesc;

class IGameFlowLink
{
public:
    virtual ~IGameFlowLink() = default;

    // Opens game `game` of the current sub-location in a mini window laid out by the entry;
    // `byItem` when an inventory item started it. True when the window opened.
    virtual bool PlayAddlyGame(int /*game*/, TSubGameDesc* /*entry*/, bool /*byItem*/) { return false; }
    // Puts the controller into its move to the next location (black at once when immediate).
    virtual void StartNextLocation(bool /*immediate*/) {}
    // Begins closing the top mini window (refused while the controller is blocked unless forced).
    virtual void StartCloseMiniWindow(bool /*force*/) {}
    // Closes the top mini window at once.
    virtual void CloseMiniWindow() {}
    // True when the cursor lies on the game's exit mask; shows or hides its exit arrow.
    virtual bool TestExitMask(CBaseGame* /*game*/, bool /*showText*/) { return false; }
    // The controller's flow state (1 and 3 are tested by the games); -1 without a controller.
    virtual int FlowState() { return -1; }
    // The wait of a finished mini window is still running.
    virtual bool IsMiniWindowWaitRunning() { return false; }
    // The game is the one the controller runs in its top mini window.
    virtual bool IsMiniWindowGame(const CBaseGame* /*game*/) { return false; }
    // The turn has just passed to the other player.
    virtual bool IsPlayerSwitched() { return false; }
    // One of the controller's pause dialogs (menu, exit, settings) is open.
    virtual bool IsPauseDialogShown() { return false; }
    // The controller keeps the play HUD hidden (the HUD is locked).
    virtual bool IsHudHidden() { return false; }
    // The zoom into a sub-game that the next game switch plays: the point it zooms toward (screen
    // coordinates) and the entry's values that shape it.
    virtual void RequestZoom(const engVector& /*target*/, const engVector& /*scaleDelta*/, bool /*scaleTranslate*/,
                             const engVector& /*originShift*/)
    {
    }
    // The next game switch starts at once, without a fade.
    virtual void RaiseInstantStart() {}
    // The developer's game panel chose a game: the controller jumps to it.
    virtual void SetPendingGame(int /*game*/) {}
    // The map's rule: the sub-location of that number is open to the player.
    virtual bool IsSubLocationEnabled(int /*subLocation*/) { return false; }
    // The level name of the game on the level map; empty when it names none.
    virtual std::wstring LevelName(int /*game*/) { return std::wstring(); }

    // The mini-window games' view of the profile and the window: the stage the current profile
    // records for game `game` of the current sub-location (-1 none, free-play games 1) and its
    // advance by one (nothing without a record); whether the controller shows the game's puzzle
    // view rather than its object field.
    virtual int GameState(int /*game*/) { return -1; }
    virtual void AdvanceGameState(int /*game*/) {}
    virtual bool IsShowingMiniGameView(CBaseGame* /*game*/) { return false; }
    // The player confirmed skipping the window's game; the game clears it once it has acted.
    virtual bool IsSkipRequested() { return false; }
    virtual void ClearSkipRequest() {}
    // The controller counts down to close the mini window.
    virtual bool IsMiniWindowClosing() { return false; }
    // The particle on the skip button that tells the skip is charged.
    virtual void PlaySkipReadyEffect() {}
};

// The installed link, or the empty one; never null.
IGameFlowLink& GameFlowLink();
// Null installs the empty link again. The link is not owned.
void SetGameFlowLink(IGameFlowLink* link);
