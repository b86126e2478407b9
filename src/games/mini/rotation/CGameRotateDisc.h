// CGameRotateDisc (game type 60): discs turned by dragging them about their "position". Every
// element with a "mutex" is a disc; "mutex" 0 is fixed scenery (never grabbed, but picked, so it
// lights and hides what lies under it). "angles" positions a full turn, "first_angle" the start
// position; "sequence" names the "mutex" of the disc turned along (the first element with it),
// the same way when "accept_good_state" is set, else the other way. On release the disc turns
// by itself at "coeff_swap" radians a second (1 when 0) to its nearest position (the fraction
// rounded from its first decimal 5), then every disc snaps to its nearest position. Solved after
// such a snap when every disc stands at 0 (within 0.05), or, with "type_no_demo", when all stand
// at the first disc's angle (within 0.1); then no disc can be grabbed. A disc with "angles"
// below 1 is logged at load and stays fixed at its "rotate".
// Looks: 1 idle, 2 under the pointer, 3 dragged. "press_sound" at the grab, "user_sound1" when
// the turn to the position ends; "particle_fx" follows the element. Input opens more than 700 ms
// of play after the first load. Saved: each element's angle (floats); a turn to the position
// under way ends before the state is written, a drag is saved as it stands (unsnapped until the
// next snap). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CGameRotateDisc : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kDragging = 2;
    static constexpr int kTurning = 7;
    static constexpr int kDone = 10;

    CGameRotateDisc();

    bool LoadDescription(const char* path) override;
    // Every element at its start angle, the discs idle (look 1); nothing held. The solved flag
    // keeps its value.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    int PickByGame(const engVector& point) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Phase == kTurning; }

    // A disc that turns: a "mutex" and one position or more a turn.
    static bool IsTurnable(const TSpriteStates& e) { return e.mutex != 0 && e.angles >= 1; }
    // The solved test over the discs ("mutex" not 0).
    bool CheckDiscs();

    int m_Phase = kIdle;
    int m_Dragged = -1;
    int m_Hovered = -1;
    float m_SnapSpeed = 1.0f;
    engVector m_LastMouse;

    // "rotate_discs": kind, phase, open, solved, count and eK per element:
    // INDEX,MUTEX,ANGLE,POSITIONS,LINK,SAME,X,Y,CLICKX,CLICKY (LINK the index of the disc turned
    // along, -1 for none; SAME 1 when it turns the same way; X,Y its centre on the screen).
    void DeclareReport(TReportSheet& sheet) override;

private:
    // The disc turned along with the element at `index` (its "sequence"); null for none.
    TSpriteStates* LinkOf(const TSpriteStates& disc);
    // Turns the linked disc by `by` (its sign by the dragged disc's "accept_good_state").
    void TurnLinked(const TSpriteStates& disc, float by);
    void SetHover(int under);
    void EndTurn(TSpriteStates* disc);
};
