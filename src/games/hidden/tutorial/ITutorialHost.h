// What the tutorial manager asks of the game flow above it: the saved step of a game, a
// game's recorded state, the end-of-game state and the main menu's play-start flag. app/ installs the
// controller's answers; until then nothing is saved, no game has a state (-1) and play has
// not ended or started.
#pragma once

#include <string>

class ITutorialHost
{
public:
    virtual ~ITutorialHost() = default;

    // Stores the step index reached in that game in the current sub-location's record.
    virtual void SaveTutorialStep(int /*step*/, int /*game*/) {}
    // The recorded state of the game in the current sub-location; -1 when none.
    virtual int GetGameState(int /*game*/) { return -1; }
    // The controller is in its end-of-game state.
    virtual bool IsEndOfGame() { return false; }
    // The main menu raised its play-start flag (ET_TIME_MOD steps close on it).
    virtual bool IsPlayStarted() { return false; }
    // A step's window was shown (true) or closed.
    virtual void OnStepShown(const std::string& /*stepName*/, bool /*shown*/) {}
};

// The installed host, or the empty one; never null.
ITutorialHost& TutorialHost();
// Null installs the empty host again. The host is not owned.
void SetTutorialHost(ITutorialHost* host);
