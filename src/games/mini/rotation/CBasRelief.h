// CBasRelief (game type 38): the pieces of a carved relief, each drawn at its own angle. A
// press on a piece turns every piece of its group ("mutex") an eighth of a turn, and, when its
// "need_state" is not 0, every piece of that group too (its own group again when it names it).
// "rotate" 0 turns a piece up (angle + step), any other value down; "first_angle" (degrees) is
// its start, "user_sound1" plays at the press, "cursor" shows over it.
// Solved when every piece reads its "angles": the reading is the angle cut to hundredths and
// taken in degrees with pi as 3.14, so that the eight angles of the step read 0, 44, 90, 134,
// 180, 224, 270 and 314. The reading is made after each drawing; the solved flag changes only
// there. A target no turn of its piece reaches is logged at load (the game plays on, unwinnable).
// Nothing is saved: a restored game starts from the first angles. Input opens at once, never
// under a dialog; the hint button is left alone. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CBasRelief : public CTemplateMiniGame
{
public:
    CBasRelief();

    bool LoadDescription(const char* path) override;
    // The start layout and first angles, every piece at look 1; the solved flag stays until the
    // next drawing.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    int PickByGame(const engVector& point) override;
    // The elements drawn, then the solved flag from the readings.
    void Render() override;

    // Turns every element of group `group` one step its way; nothing for a group above the
    // element count.
    void TurnGroup(int group);
    // Every element reads its "angles" (true for none).
    bool CheckAngles();
    // An angle's reading in the relief's measure (whole "degrees", pi as 3.14, 0..359).
    static int Reading(float angle);
    // The angle one step on: up (+) or down (-), kept in [0, 2pi).
    static float Turned(float angle, bool down);
    // The readings one element's turns reach from its angle, in turn order (from 0 turns).
    static std::vector<int> ReachedReadings(float angle, bool down);

    static constexpr float kTurnStep = 0.78539819f;

    // "relief": kind=relief, open, solved, eK per element: INDEX,MUTEX,LINK,DOWN,ANGLE,READING,
    // TARGET,CLICKX,CLICKY (ANGLE the radians as "%.9g", LINK its "need_state", DOWN 1 or 0).
    void DeclareReport(TReportSheet& sheet) override;
};
