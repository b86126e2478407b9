// CCatchRunner_2 (game type 227): catch the runner of each level inside its own rectangle. The
// runner of level L is the element "id" 100 + L ("mutex" 100), moving at its "speed"; it counts
// as inside while its "position" lies strictly inside the rectangle from its
// "particle_fx_delta" to its "particle_fx_highlight_delta". Its "movie" names the level movie
// (empty: the level passes at once), its "vector_int", when not empty, the ids of the pieces
// ("mutex" 100) shown in that level. The game ends after the runner that carries
// "accept_good_state", or after the last runner there is. No sounds. Game thread only.
#pragma once

#include "games/mini/timing/CCatchRunnerBase.h"

class CCatchRunner_2 : public CCatchRunnerBase
{
public:
    static constexpr int kRunnerIdBase = 100;
    static constexpr int kPieceMutex = 100;

    CCatchRunner_2();
    bool LoadDescription(const char* path) override;
    float RunnerSpeed() const override;
    void ApplyLevel() override;
    void PlayHeld(bool onRunner) override;
    bool HasNextLevel() override;

    // Strictly inside the runner's rectangle.
    static bool IsInsideTarget(const TSpriteStates& runner);

    // The runner of the level just won (its element index), whose "accept_good_state" ends the
    // game.
    int m_WonRunnerIndex = -1;

    // "timing": kind=runner2, the phase and level, the timing elements (DeclareTimingElements):
    // the runner of the level 'r' with the corners of its rectangle as its way.
    void DeclareReport(TReportSheet& sheet) override;
};
