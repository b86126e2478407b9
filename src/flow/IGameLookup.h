// IGameLookup: the games of the open location and their stored stages as the game-flow
// controller's parts look them up (the game of a number, its sub-game entries, the player's
// block, whether something is left to do). The controller implements it with its own lookups;
// the parts do not own what it returns. Game thread only.
#pragma once

#include <cstdint>
#include <utility>

class CBaseGame;
class CWorldObject;
struct TGame;
struct THOScene;
struct TPlayerBlockDesc;
struct TSubGameDesc;
struct TSubLocation;

class IGameLookup
{
public:
    // The game of that number in the current sub-location; null when none.
    virtual TGame* GameOfNumber(int game) = 0;
    // The first sub-game entry of that game in the sub-location at that position; null when none.
    virtual TSubGameDesc* SubGameEntry(int game, int subLocationPosition) = 0;
    // The sub-location of that number, the player block of that player; null when none.
    virtual TSubLocation* SubLocationOfNumber(int number) = 0;
    virtual TPlayerBlockDesc* PlayerBlockOf(int player) = 0;
    // The stored stage of a window game (-1 none), and one stage on.
    virtual int GameStage(int game) = 0;
    virtual void AdvanceStage(int game) = 0;
    // The window of that game shows the mini-game itself rather than an object view.
    virtual bool ShowsMiniGameView(CBaseGame* game) = 0;
    // Something is left to do in the live field of a game, or in the object lists of a game.
    virtual bool FieldHasPendingObject(CBaseGame* game) = 0;
    virtual bool ListsHavePendingObject(const THOScene& lists, int game) = 0;
    // A sub-game of the current game opens on a click of that object in its current state.
    virtual bool OpensSubGameOnClick(CWorldObject* object) = 0;
    // The state of an iterated object from its listed state and its stored iterations.
    virtual int IteratedState(int listedState, const std::pair<int32_t, int32_t>& iterations) = 0;

protected:
    IGameLookup() = default;
    ~IGameLookup() = default;
};
