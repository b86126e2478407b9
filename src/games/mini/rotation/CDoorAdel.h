// CDoorAdel (game type 42): a door lock of discs ("mutex" 100) each at an angle. A disc is
// dragged round its "position"; a click that does not turn a disc chooses it, and a second such
// click on another disc makes the two exchange their angles, turning at "coeff_swap" radians a
// second (3 when 0) along the plain difference, both arriving together. Solved, when a disc is
// let go and when an exchange ends, when every disc's angle in whole degrees (cut toward zero)
// lies within its "angles" (degrees) plus the first of the description's "points" (x the low
// side, y the high; no points: never solved); a range about 0 takes angles just below 360 too.
// "first_angle" degrees is a disc's start; Reset puts every element there.
// Looks: 1 idle, 2 under the pointer. "press_sound" at the take, "user_sound_rotate" while
// turned, "user_sound1" at the let-go. Input is open at once. Saved: each element's angle
// (floats); an exchange under way ends before the state is written; the choice is not kept.
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CDoorAdel : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kHolding = 1;
    static constexpr int kExchanging = 7;
    static constexpr int kDiscMutex = 100;

    CDoorAdel();

    bool LoadDescription(const char* path) override;
    // Every element at its "first_angle" and look 1, positions back; nothing held or chosen. The
    // solved flag keeps its value.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    int PickByGame(const engVector& point) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Phase == kExchanging; }

    static bool IsDisc(const TSpriteStates& e) { return e.mutex == kDiscMutex; }
    // A disc's angle in whole degrees, cut toward zero.
    static int Degrees(float angle);
    // Whether the degrees lie within the target's range (target + low .. target + high, a range
    // about 0 taking the degrees below 360 as well).
    static bool WithinRange(int degrees, int target, float low, float high);
    // Every disc within its range; false without "points".
    bool AllDiscsRight();

    int m_Phase = kIdle;
    int m_Held = -1;
    int m_FirstPick = -1;
    int m_SecondPick = -1;
    int m_Hovered = -1;
    float m_GrabAngle = 0.0f;
    float m_SwapSpeed = 3.0f;
    engVector m_LastMouse;

    // "door_discs": kind, phase, open, solved, first, second (the chosen discs' indices, -1 for
    // none), low, high (the tolerance, "-" without points), count and eK per disc:
    // INDEX,ANGLE,DEGREES,TARGET,X,Y,CLICKX,CLICKY (X,Y its centre on the screen).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void LetGo(TSpriteStates& disc);
    void StepExchange(float dt, bool finishing);
};
