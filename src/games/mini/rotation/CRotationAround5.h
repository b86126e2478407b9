// CRotationAround5 (game type 150): dials (every numbered element) turned by clicks. A click
// turns the dial by its step ("angles", degrees) in its direction, and each dial its "Points"
// name (x its "mutex", y 0 or more forward, below 0 backward) by that dial's own step. A target
// outside the dial's range ("min_height" to "max_height" degrees, both ends in) reverses the
// dial for this and its next turns; the clicked dial then takes the other way whatever its
// range. Angles are never wrapped. The dials move toward their targets at their "speed"
// (radians a second; the last radian at once). Won when every dial stands within 0.1 rad of
// its "need_angle" (no wrapping); "sound_win" plays then.
// Looks: 1 normal, 2 under the pointer, 3 the clicked dial while it turns. Input opens past
// 500 ms after each load; a click is taken on the press. Saved: each element's position and
// angle; a save ends a turn first. Reset puts the dials at their "first_angle" and keeps their
// directions. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CRotationAround5 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kTurning = 5;
    static constexpr int kWon = 10;

    CRotationAround5();

    bool LoadDescription(const char* path) override;
    // The start layout, the dials at their first angles; idle, nothing turning. The directions
    // stay.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Phase == kTurning; }

    static bool IsDial(const TSpriteStates& e) { return e.mutex != 0; }
    // The dial's target within its range, both ends in; else its direction is reversed.
    bool IsTargetInRange(int dial);
    // Every dial within 0.1 rad of its goal, unwrapped.
    bool CheckAngles() const;
    bool IsReversed(int index) const;

    int m_Phase = kIdle;
    int m_Clicked = -1;
    std::vector<int> m_Turning;
    // Per element: reversed, and the turn step in radians.
    std::vector<char> m_Reversed;
    std::vector<float> m_Steps;

    // "limiteddials": kind=limiteddials, phase, open, ready, solved, busy; dials "dK":
    // INDEX,MUTEX,CLICKX,CLICKY,ANGLE,ANGLES,MIN,MAX,NEED,REVERSED,LINKS (ANGLE the exact float,
    // LINKS "mutex:dir+..." or "-").
    void DeclareReport(TReportSheet& sheet) override;

private:
    void Click(int dial);
    float Turned(int dial, bool forward) const;
    void EndTurn();
};
