// IInventoryGame: what the HUD's inventory and toolbar ask of the running game and of the
// game-flow controller, which live in layers above the HUD. The HUD holds IRunningGame and
// IFlowController pointers without calling them; the program installs a link that answers
// for them. Until one is installed every answer is "no game, no controller": nothing runs,
// nothing is held, nothing is shown.
#pragma once

#include <string>

class IRunningGame;
class IFlowController;
struct TGame;

class IInventoryGame
{
public:
    virtual ~IInventoryGame() = default;

    // Queries of a game; callers pass RunningMainGame() or the game they were given (may be null).
    // The game's description type; -1 without a game or description.
    virtual int GetGameType(IRunningGame* /*game*/) { return -1; }
    // 1 match-3, 2 the XO games, else 0.
    virtual int GetInventoryKind(IRunningGame* /*game*/) { return 0; }
    virtual int GetGameNumber(IRunningGame* /*game*/) { return -1; }
    virtual bool UsesBoardLayout(IRunningGame* /*game*/) { return false; }
    virtual bool ConsumesClick(IRunningGame* /*game*/) { return false; }
    // Objects of the game still flying to the inventory.
    virtual int GetFlightCount(IRunningGame* /*game*/) { return 0; }
    virtual void StartSubGame(IRunningGame* /*game*/, int /*gameNumber*/) {}
    // The game of that number has something to do (the element's morph badge).
    virtual bool HasActionForGame(IRunningGame* /*game*/, int /*gameNumber*/) { return false; }
    // The game keeps a find list or is a sub-game.
    virtual bool HasFindList(IRunningGame* /*game*/) { return false; }
    virtual std::string GetGameParam(IRunningGame* /*game*/, const std::string& /*name*/) { return std::string(); }
    // The game's description; null without a game or description.
    virtual TGame* GetDescription(IRunningGame* /*game*/) { return nullptr; }
    // The profile's recorded state of the game in the current sub-location; -1 when none.
    virtual int GetRecordedGameState(IRunningGame* /*game*/) { return -1; }

    // Queries of the controller (null: the hidden-object scene's controller, when it exists).
    // The hidden-object scene's controller; null when there is none.
    virtual IFlowController* GetController() { return nullptr; }
    // A game runs in a mini window over the scene.
    virtual bool IsMiniWindowShown(IFlowController* /*controller*/) { return false; }
    // The game running in the mini window; null when none.
    virtual IRunningGame* GetMiniWindowGame(IFlowController* /*controller*/) { return nullptr; }
    virtual bool IsPlayingObjectMovie(IFlowController* /*controller*/) { return false; }
    virtual bool AreMiniGameButtonsEnabled(IFlowController* /*controller*/) { return false; }
    virtual void EnableMiniGameButtons(IFlowController* /*controller*/, bool /*enable*/) {}
    // "Get_Object" or "Get_Object_After_Level" is shown.
    virtual bool IsGetObjectPanelShown(IFlowController* /*controller*/) { return false; }
    virtual bool IsPauseDialogShown(IFlowController* /*controller*/) { return false; }
    // The controller hides the HUD while a scripted movie plays.
    virtual bool IsHudHiddenForMovie(IFlowController* /*controller*/) { return false; }
    // The type of the game the controller plays; -1 when none.
    virtual int GetPlayedGameType(IFlowController* /*controller*/) { return -1; }

    // Queries of the tutorial (names of the close types of the current step).
    // The current step's close type name when a step is current and shown; empty otherwise.
    virtual std::string GetActiveTutorialCloseType() { return std::string(); }
    // The current step's close type name whether shown or not; empty when no step.
    virtual std::string GetCurrentTutorialCloseType() { return std::string(); }
    // A tutorial step is current and the saved game state's tutorial-hints flag is set.
    virtual bool IsTutorialGating() { return false; }
    // The current step's parameter (2 "param2", 5 "param5"); empty when none.
    virtual std::string GetTutorialStepParam(int /*index*/) { return std::string(); }
    // The "inventory_cast_obj" of the current state of the world object of that name, looked
    // up in the mini-window game, else in the current game; empty when none.
    virtual std::string GetInventoryCastObject(const std::string& /*objectName*/) { return std::string(); }
    // The current step's target object's state accepts one of the player's inventory items.
    virtual bool TutorialTargetAcceptsInventory() { return false; }
    // A live scripted movie that blocks play runs.
    virtual bool IsBlockingMovieRunning() { return false; }

    // Queries of the application.
    // The frame callback has finished loading and the game proper runs.
    virtual bool IsGameStarted() { return false; }
    // Asks for a cursor index for this frame (0 the default, -1 none).
    virtual void RequestCursor(int /*index*/) {}

    // The installed link, or the base answers while none is; never null.
    static IInventoryGame& Current();
    // The link stays the caller's and must outlive its use; null goes back to the base.
    static void Install(IInventoryGame* link);
};
