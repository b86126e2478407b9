// What the achievement rules and the score counter need from the game flow and the games
// above them: the running game and the mini window's game, their descriptions and states,
// the grant through the running game, the achievement popup and the HUD controls of the play screen. The program
// installs one at start-up; until then no game runs and no control is found.
#pragma once

#include <string>

class CBaseGui;
struct TGame;

class IAchievementHost
{
public:
    virtual ~IAchievementHost() = default;

    // The running game's number (the controller's current game); -1 when none runs.
    virtual int RunningGame() { return -1; }
    // Whole seconds left of the running game's time limit, not below 0; 0 when none runs.
    virtual int RunningGameSecondsLeft() { return 0; }
    // Grants through the running game (its own list, the profile, the popup and the sound);
    // true when the grant was new. False when no game runs.
    virtual bool GiveAchievement(const std::string&) { return false; }
    // Shows the achievement's popup now or queues it (the notification queue).
    virtual void PostAchievementPopup(const std::string&) {}
    // The number of the game in the top mini window; -1 when none is open.
    virtual int MiniWindowGame() { return -1; }
    // The mini window's game can be skipped (a skippable mini-game).
    virtual bool MiniWindowGameCanSkip() { return false; }
    // The description of a game of the current sub-location; null when none.
    virtual const TGame* FindGame(int) { return nullptr; }
    // The description's game keeps a find list (the hidden-object kinds and sub-games).
    virtual bool HasFindList(const TGame&) { return false; }
    // The profile's recorded state of a game of the current sub-location; -1 when none.
    virtual int GameState(int) { return -1; }
    // A control of the hidden-object screens by name; null when none.
    virtual CBaseGui* FindGameGui(const std::string&) { return nullptr; }
};

// The installed host, or the empty one; never null.
IAchievementHost& AchievementHost();
// Null installs the empty host again. The host is not owned.
void SetAchievementHost(IAchievementHost* host);
