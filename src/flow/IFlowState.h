// IFlowState: the game-flow controller as its parts see it: the flow state, the fade of its
// blender, and the steps of the flow that the screens between games and the mini windows lead
// to (the end of the screen queue, entering a game, leaving to the menu, the game's records in
// the profile). The controller implements it. Game thread only.
#pragma once

#include <string>

class CBaseGame;

class IFlowState
{
public:
    // The flow state (flow/FlowStates.h).
    virtual int FlowState() const = 0;
    virtual void SetFlowState(int state) = 0;
    // The blender fades in from black; silent: without its sound.
    virtual void FadeFromBlack(bool silent) = 0;
    // The screen queue has run out (a finished game goes on to its end).
    virtual void CheckQueueFinished() = 0;
    // Enters game `game` of that sub-location (-1: the one the save names).
    virtual void EnterGame(int subLocation, int game) = 0;
    // Fades to black toward the main menu; the running game is stored on the way.
    virtual void LeaveToMenu() = 0;
    // "%s%d%d" of the current player's block name and the current numbers; empty without one.
    virtual std::string GetGameKey() const = 0;
    // The windows' states, the global-object counts and the running game, into the profile.
    virtual void StoreProgress() = 0;
    // Records the game's activated, iterated and accepted objects in the profile, once.
    virtual void ApplyGameObjectLists(CBaseGame* game) = 0;

protected:
    IFlowState() = default;
    ~IFlowState() = default;
};
