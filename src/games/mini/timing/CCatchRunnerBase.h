// What the two runner games share: a runner that moves back and forth between its start and its
// "need_position" without pause, a catch while the mouse button is held on it (no edge, no start
// delay), the level display, the failure movie and the level movies, over phases play, won
// level, lost and finished. Element roles: "id" 1 the level display (its "brush" the level, state
// (level - 1) x "sequence" + 1), "id" 101 the only element with hover (state 2), "id" 202 the
// failure movie ("movie", at its "position"); the movies are drawn after each element of
// "mutex" 200 while they play. A game ends when no next level exists. Nothing of the play is
// saved. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/mini/timing/TCatchMovieStep.h"

#include <initializer_list>
#include <string>

class CCatchRunnerBase : public CTemplateMiniGame
{
public:
    static constexpr int kPlay = 0;
    static constexpr int kWonLevel = 1;
    static constexpr int kLost = 2;
    static constexpr int kFinished = 3;
    static constexpr int kDisplayId = 1;
    static constexpr int kHoverId = 101;
    static constexpr int kFailureId = 202;
    static constexpr int kMovieMutex = 200;

    // The hint button back to 0; the movie released.
    ~CCatchRunnerBase() override;

    int Update(float dt) override;
    void Render() override;
    bool IsSolved() override { return m_Solved; }
    // Level 1 applied, phase play, no movie.
    void Reset() override;
    // An empty integer list: the play is not kept.
    char* Serialize() override;
    // Reads nothing: false, the game stays as loaded.
    bool Deserialize(const char*) override { return false; }
    // The template's load, then level 1 applied.
    bool LoadDescription(const char* path) override;

    // The topmost visible element with a nonzero "mutex" under the point; null for none.
    TSpriteStates* FindElementAtPoint(const engVector& point);
    // The runner's speed factor (divided by 10 for its moves).
    virtual float RunnerSpeed() const = 0;
    // Shows the current level's elements and sets the display.
    virtual void ApplyLevel() = 0;
    // The game's own look at a held button in phase play; `onRunner`: held on the runner.
    virtual void PlayHeld(bool onRunner) = 0;
    // True when a level follows the one just won (the level number already advanced).
    virtual bool HasNextLevel() = 0;
    // A name for log lines.
    virtual const char* Name() const = 0;

    // The level won: its movie (empty name: none) played in phase won level, or the next level
    // (or the end) at once when there is none to play.
    void WinLevel(const std::string& movie, const engVector* at);
    // The failed catch: the failure movie, when element 202 exists, in phase lost.
    void LoseCatch();
    // The level advanced by one; the next one applied, or the game finished.
    void AdvanceLevel();
    void SetLevelDisplay();
    // One log line for each of the ids that more than one element carries.
    void LogDoubledIds(std::initializer_list<int> ids);
    std::string Owner() const;

    int m_Phase = kPlay;
    int m_Level = 1;
    TSpriteStates* m_Runner = nullptr;
    // True while the runner heads for its "need_position".
    bool m_Direction = false;
    TSpriteStates* m_Hovered = nullptr;
    // The level movie or the failure movie, whichever plays.
    TCatchMovieStep m_Movie;
};
