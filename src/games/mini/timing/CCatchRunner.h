// CCatchRunner (game type 225): catch the runner ("id" 101) inside the target zone of the
// level. The zone of level L is the element "id" 300 + L ("mutex" 300), the only one of them
// shown; the runner counts as inside while its x lies strictly between the zone's x and the
// zone's x plus its "min_length", and the zone's "speed" is the runner's speed in that level.
// Element 201's "Animations" name the level movies, entry L - 1 for level L, drawn at its
// "position"; their number is the number of levels (without element 201, the zones that
// follow one another from 301). Sounds: "user_sound1" while the button is held away from the
// runner, "sound_win" on a catch inside, "sound_lose" on one outside. Game thread only.
#pragma once

#include "games/mini/timing/CCatchRunnerBase.h"

class CCatchRunner : public CCatchRunnerBase
{
public:
    static constexpr int kRunnerId = 101;
    static constexpr int kMoviesId = 201;
    static constexpr int kZoneMutex = 300;
    static constexpr int kZoneIdBase = 300;

    CCatchRunner();
    bool LoadDescription(const char* path) override;
    float RunnerSpeed() const override { return m_SpeedFactor; }
    void ApplyLevel() override;
    void PlayHeld(bool onRunner) override;
    bool HasNextLevel() override;

    TSpriteStates* CurrentZone() { return GetElementById(kZoneIdBase + m_Level); }
    // Strictly inside: a runner on the zone's edge is outside.
    static bool IsInsideZone(const TSpriteStates& runner, const TSpriteStates& zone);
    // The levels the description holds.
    int LevelCount();

    float m_SpeedFactor = 1.0f;

    // "timing": kind=runner, the phase and level, the timing elements (DeclareTimingElements):
    // the runner 'r' and the zones 'z', each zone's way from its place along its "min_length".
    void DeclareReport(TReportSheet& sheet) override;
};
