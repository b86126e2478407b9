// What the level map asks of the running game and the game-flow controller, which live in the
// layers above it. The program installs one link at start-up; until then no game runs, no game
// has a hint target or an extra, and a requested game change does nothing.
#pragma once

class IMapLevelsGame
{
public:
    virtual ~IMapLevelsGame() = default;

    // The running game's number ("n" of its description); -1 while no game runs.
    virtual int RunningGameNumber() { return -1; }
    // True when the running game's hint search would find something in that game.
    virtual bool HasHintTarget(int /*game*/) { return false; }
    // True when something extra waits in that game of the sub-location.
    virtual bool HasExtraFor(int /*game*/, int /*subLocation*/) { return false; }
    // Stops the playing movies, closes the mini windows, sets the running game's requested
    // game and makes the controller's next fade start from black.
    virtual void RequestGame(int /*game*/) {}
};

// Null goes back to the empty link. The link is not owned.
void SetMapLevelsGame(IMapLevelsGame* link);
IMapLevelsGame& MapLevelsGame();
