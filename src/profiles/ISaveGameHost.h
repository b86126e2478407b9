// ISaveGameHost: what saving and loading the game state asks of the layers above the
// profiles (the game flow, the scene panning, the score keeper, achievements, the map and
// the extras). app/ installs one; until then every answer is the neutral one below:
// saving allowed, player 0, no flow switch under way, score 0, no achievements, the
// location's own name, no panning, no extras, no level replayed.
#pragma once

#include "engine/engVector.h"

#include <cstdint>
#include <string>

class CProfile;

class ISaveGameHost
{
public:
    virtual ~ISaveGameHost() = default;

    // While true, saves do nothing (replays of bonus content); loads still run.
    virtual bool SavingDisabled() { return false; }
    // The game flow's current player (0 or 1).
    virtual int32_t CurrentPlayer() { return 0; }
    // A store of a game that has just been finished, on the flow's way out.
    virtual bool FinishingStore() { return false; }
    // Clear only while the flow's advance leaves a finished game.
    virtual bool NotLeavingFinishedGame() { return true; }
    // Set by the flow just before it restarts a main game from a sub-game / a sub-game.
    virtual bool ReturningFromSubGame() { return false; }
    virtual bool EnteringSubGame() { return false; }
    // The score keeper's score.
    virtual int32_t ScoreCounterScore() { return 0; }
    // The achievement table's count of a name.
    virtual int32_t AchievementCount(const std::string&) { return 0; }
    // The map's display name of the location before `techName`.
    virtual std::string PreviousLocationName(const std::string& techName) { return techName; }
    // The scene's current panning offset.
    virtual engVector PanningOffset() { return engVector(); }
    // The extras service takes over the profile's extras records (a profile became current,
    // or the current profile's game was loaded).
    virtual void LoadExtrasProfileState(CProfile&) {}
    // The extras service writes its definitions into a new profile's extras records.
    virtual void InitExtrasProfileState(CProfile&) {}
    // The level being replayed alone, -1 for none; level-mode saves wait while one is.
    virtual int32_t ReplayedLevel() { return -1; }
    // After each save of the game state that was asked to write: written, or the status of the
    // failure (ESaveStatus: the disk or the folder refused it; the saved game before stays).
    virtual void SaveEnded(bool /*written*/, int32_t /*status*/) {}
};

// The installed host (never null); SetSaveGameHost(nullptr) restores the neutral one.
ISaveGameHost& SaveGameHost();
void SetSaveGameHost(ISaveGameHost* host);
