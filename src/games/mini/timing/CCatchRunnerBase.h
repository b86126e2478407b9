// What the two runner games share: a runner that moves back and forth between its start and its
// "need_position" without pause, a catch while the mouse button is held on it (no edge, no start
// delay), the level display, the failure movie and the level movies, over phases play, won
// level, lost and finished. Element roles: "id" 1 the level display (its "brush" the level, state
// (level - 1) x "sequence" + 1), "id" 101 the only element with hover (state 2), "id" 202 the
// failure movie ("movie", at its "position"); the movies are drawn after each element of
// "mutex" 200 while they play. A game ends when no next level exists. Nothing of the play is
// saved. Game thread only.
// Each game's row (RowNamed): the catch is the button held on the runner, a hold that began
// before the game or under a dialog not counting until it is let go.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TLevelChain.h"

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

    // The row of both games, named for their log lines.
    static constexpr TMiniGameRow RowNamed(const char* name)
    {
        return {
            .name = name,
            .edge = EClickEdge::Held,
            .pointer = {.pick = EPointerPick::NumberedShown, .hover = EHover::ByRole, .cursor = true},
            .hint = EHintStep::UnlessFrozen,
            .looks = EDrawnLooks::ByGame,
            .kept = EKeptContainer::Ints,
            .keptReadsBack = false,
        };
    }

    explicit CCatchRunnerBase(const TMiniGameRow& row) : CTemplateMiniGame(row) {}
    // The movie released.
    ~CCatchRunnerBase() override;

    // Level 1 applied, phase play, no movie.
    void ResetPlay() override;
    // The template's load, then level 1 applied.
    bool LoadDescription(const char* path) override;
    // The runner moves; in phase play a held button catches (or misses) it; the movies play.
    void Step(const TMiniInput& input, float dt) override;
    // Only the element of id 101 hovers.
    bool HoversByRole(const TSpriteStates& element) override { return element.id == kHoverId; }
    // The level movie after each element of "mutex" 200 while it plays.
    void DrawElement(int index) override;

    // The runner's speed factor (divided by 10 for its moves).
    virtual float RunnerSpeed() const = 0;
    // Shows the current level's elements and sets the display.
    virtual void ApplyLevel() = 0;
    // The game's own look at a held button in phase play; `onRunner`: held on the runner.
    virtual void PlayHeld(bool onRunner) = 0;
    // True when a level follows the one just won (the level number already advanced).
    virtual bool HasNextLevel() = 0;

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
    // "<class> game_n=<n>", for the level chain's log lines.
    std::string Owner() const;
    // Releases the movie held before and takes the one of that name; false, with a log line
    // naming `what`, when the name gives no movie.
    bool TakeMovie(const std::string& name, const char* what);
    void ReleaseMovie();

    // The runner of the level (null for none).
    TSpriteStates* Runner() { return ElementAt(m_RunnerIndex); }

    int m_Phase = kPlay;
    int m_Level = 1;
    // The runner's element index; -1 for none.
    int m_RunnerIndex = -1;
    // True while the runner heads for its "need_position".
    bool m_Direction = false;
    // Plays the level movie in phase won level, the failure movie in phase lost.
    TLevelChain m_Chain;
    // The level movie or the failure movie, whichever was taken last; one reference held.
    CLayeredMovie* m_Movie = nullptr;
};
