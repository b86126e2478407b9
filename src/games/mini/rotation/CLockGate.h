// CLockGate (game type 39): a gate locked by two discs ("mutex" 1 and 2). Each press on a disc
// (its opaque pixel, its turn undone; the first in list order) turns it 0.785 rad, wrapped once
// it reaches eight steps; the release after it tests the lock: each disc's angle read in whole
// degrees with pi as 3.14 and rounded up, modulo 90, must equal its target, the first point of
// "points" (x disc 1, y disc 2; the last disc of each "mutex" counts). The cursor follows any
// element under the pointer. The framework draws; the hint button is left alone. Saved: each
// element's place; the angles are not (a restore starts from the loaded ones). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CLockGate : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kTurned = 1;
    // One click's turn, as the gate turns it (not pi / 4).
    static constexpr float kTurnStep = 0.785f;

    CLockGate();

    bool LoadDescription(const char* path) override;
    // Every element at look 1 on its start place, the angles as loaded; the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    int PickByGame(const engVector& point) override;
    void KeepState(TStateKeeper& keep) override;

    // The gate's reading of an angle: ceil(angle x 180 / 3.14) in degrees, less 360 once past a
    // turn; -1 for an angle that is no number.
    static int Reading(float angle);
    // The angle one click on.
    static float Turned(float angle);
    // Both discs read their targets.
    bool CheckAngles();

    int m_Phase = kWaiting;

    // "lockgate": kind=lockgate, open, solved, phase, targets "x+y", eK per disc: INDEX,MUTEX,
    // READING,CLICKX,CLICKY (an opaque point of its turned picture, -1,-1 for none).
    void DeclareReport(TReportSheet& sheet) override;

private:
    std::vector<float> m_LoadedAngles;
};
