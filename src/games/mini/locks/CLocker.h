// CLocker (game type 33): buttons ("mutex" 1) that hide when pressed, a reset button ("mutex" 2)
// and scenery. The player has "max_count" presses, counted down on the font "steam_def_anim" at
// "steam_position" (screen units). A press (on the release) hides the button, plays its
// "user_sound1" and the movie "fire_anim" at the pointer, which stays there meanwhile (set,
// whether or not the system moves its pointer) and is not drawn; at the movie's end (at once
// without one) the press is counted, and the last allowed press is judged against the
// solutions: "step" of them, solution i holding a button hidden where entry i of its
// "Animations" is 0 and shown where it is not. Out of presses, or on the reset button (its
// look 3), every button shows again and input waits 700 ms of game time. The element under the
// pointer takes look 2, the one it left look 1. Saved as each element shown (1) or hidden (0);
// the presses left are "max_count" less the hidden ones. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TClipHolder.h"

#include <vector>

class CEngineFont;

class CLocker : public CTemplateMiniGame
{
public:
    static constexpr int kButtonMutex = 1;
    static constexpr int kResetMutex = 2;
    static constexpr float kRestartPause = 0.7f;

    CLocker();

    // The buttons' solutions, the counter's font, the presses and the movie (taken once).
    bool LoadDescription(const char* path) override;
    // The start layout, every button shown, the presses and the pause renewed; the solved flag
    // stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_MoviePlays; }
    void KeepState(TStateKeeper& keep) override;
    int PickByGame(const engVector& point) override;
    void DrawExtras() override;

    int PressesLeft() const { return m_PressesLeft; }
    int SolutionCount() const { return m_SolutionCount; }
    bool MoviePlays() const { return m_MoviePlays; }
    bool Paused() const { return m_SinceRestart < kRestartPause; }
    const engVector& ClickPosition() const { return m_ClickAt; }
    // The last allowed press leaves the buttons as one of the solutions.
    bool MatchesSolution() const;

    // "pieces" (busy while the movie plays or input waits; a hidden element counts right) with
    // presses (left), max, and solutions: per solution the ids of the buttons it hides, "a.b.c",
    // joined by "+" ("-" for none).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void RestartPresses();
    void Count();

    int m_Hovered = -1;
    int m_PressesLeft = 0;
    int m_SolutionCount = 0;
    float m_SinceRestart = kRestartPause;
    bool m_MoviePlays = false;
    engVector m_ClickAt;
    CEngineFont* m_Font = nullptr;
    TClipHolder m_Movie;
    // Per element, a button's solution values from its "Animations".
    std::vector<std::vector<int>> m_Values;
};
