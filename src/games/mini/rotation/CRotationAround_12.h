// CRotationAround_12 (game type 212): two wheels driven by one crank, and a check button. While
// the button is held on the crank (id 101) wheel A (id 201) turns forward and wheel B (id 202)
// back, each by dt x its "speed" x pi/360 x 10 (its "speed" x 5 degrees a second), unwrapped;
// the crank's "press_sound" loops meanwhile. A press on the check button (id 100) tests every
// piece of "mutex" 200 (normally the wheels; "first_angle" the start, "need_angle" the goal, in
// degrees): each angle, wrapped into [0, 2pi), within "divide_min_lim" x pi/360 of its goal (no
// wrap of the difference). Right: the pieces and the element id 102 hide and the description's
// "steam_right_anim" plays to its end at "steam_position", then the game is won. Wrong: the
// button shows look 3, id 102 hides and "steam_wrong_anim" plays there, after which play goes
// on from where it was. Without the named movie a check does nothing.
// Shown elements of a nonzero "mutex" are picked and lit by look (1 normal, 2 under the
// pointer); the crank shows look 3 while turned. Input opens 700 ms after each load. Nothing is
// saved: a restore starts from the start angles. Without both wheels the game is logged, takes
// no input and is never won. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TClipHolder.h"

class CRotationAround_12 : public CTemplateMiniGame
{
public:
    static constexpr int kPlay = 0;
    static constexpr int kInactive = 3;
    static constexpr int kSuccess = 5;
    static constexpr int kWon = 10;
    static constexpr int kFailure = 11;

    static constexpr int kCheck = 100;
    static constexpr int kCrank = 101;
    static constexpr int kHidden = 102;
    static constexpr int kWheelA = 201;
    static constexpr int kWheelB = 202;
    static constexpr int kTested = 200;
    // pi/360, as the turn and the tolerance are given.
    static constexpr float kHalfDegree = 0.008726646f;

    CRotationAround_12();

    bool LoadDescription(const char* path) override;
    // The start layout back, the tested pieces at their first angles, the success movie at its
    // start; play (inactive without both wheels).
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;

    // Every tested piece within the tolerance of its goal (true with none).
    bool CheckAngles();
    // The angle brought into [0, 2pi) by whole turns added or taken away.
    static float WrapByTurns(float angle);

    int m_State = kPlay;
    int m_WheelA = -1;
    int m_WheelB = -1;
    bool m_SuccessShown = false;
    TClipHolder m_Success;
    TClipHolder m_Failure;

    // "crank": kind=crank, state, open, ready, solved, the crank ("crank": X,Y), the check
    // button ("check": X,Y), the tolerance in milliradians ("tolerance"), and the tested pieces
    // ("tK": ID,MILLIRADIANS wrapped,GOAL MILLIRADIANS,MILLIRADIANS A SECOND while cranked,
    // signed); "-1,-1" for a missing element.
    void DeclareReport(TReportSheet& sheet) override;

protected:
    void DrawExtras() override;

private:
    void Check(TSpriteStates& button);
};
