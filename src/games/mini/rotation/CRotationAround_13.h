// CRotationAround_13 (game type 216): a train of three gears (ids 102, 103, 104; "mutex" 100
// the draggable ones). A press on a gear grabs it and the gear follows the pointer's angle about
// its centre; the others of the train turn by fixed ratios of the dragged gear's turn d (its
// angle before less after): 102 drives 103 by d / 3 and 104 by d x 3 x 0.5; 103 drives 102 by
// d x 0.5 and 104 by d x 5 / 3; 104 drives 103 by 2 x d; no drive in an update where |d| is
// 0.5 radians or more (the dragged gear's wrap). The pieces a gear lists in its "vector_int" (by
// id) turn with it: their angle is their "rotate" (degrees) plus the gear's. Elements of the
// same "paint" form a group; a press on a closed sign ("mutex" 200) whose group stands at one
// angle (each two within the description's "divide_min_lim" degrees, across the 0/360 line
// too) opens it: its closed signs hide and its open signs ("mutex" 300) show. Won when no open
// sign is hidden. The gear's "press_sound" plays at a grab, the description's "user_sound1" once
// the drag has ended. Shown elements are picked with their turn undone; those of a nonzero
// "mutex" are lit by look (1 normal, 2 under the pointer). Input opens 700 ms after each load.
// Nothing is saved: a restore starts from the start angles with every group closed. Without all
// three gears the game is logged, takes no input and is never won. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CRotationAround_13 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kDragging = 2;
    static constexpr int kWon = 10;

    static constexpr int kGear = 100;
    static constexpr int kClosedSign = 200;
    static constexpr int kOpenSign = 300;
    static constexpr int kFirstGear = 102;
    static constexpr int kGears = 3;
    // The largest turn of the dragged gear in one update that drives the others.
    static constexpr float kMostDrive = 0.5f;

    CRotationAround_13();

    bool LoadDescription(const char* path) override;
    // Every element at its "rotate", the closed signs shown and the open ones hidden; idle.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    int PickByGame(const engVector& point) override;
    bool HoversByRole(const TSpriteStates& e) override { return e.mutex != 0; }

    // The dragged gear follows the pointer's angle about its centre; its pieces follow it.
    void TurnGear(const engVector& mouse);
    // The pieces the gear lists turn with it.
    void UpdateFastened(TSpriteStates& gear);
    // The gears of the train driven by the dragged gear's turn d (radians).
    void Drive(int draggedId, float d);
    // Every element of the group stands within the tolerance of its first one.
    bool IsGroupAligned(int paint);
    // No open sign is hidden.
    bool AreAllOpen();

    int m_State = kIdle;
    int m_Dragged = -1;
    int m_Gears[kGears] = {-1, -1, -1};
    bool m_Playable = false;
    bool m_DragSoundPending = false;
    engVector m_LastDrag;

    // "gears": kind=gears, state, open, ready, solved, playable, the tolerance in milliradians,
    // the gears ("gK": ID,X,Y,RADIUS,MILLIRADIANS wrapped), the fastened pieces ("pK": GEAR ID,
    // "rotate" in milliradians,PAINT) and the closed signs ("sK": PAINT,SHOWN,X,Y,MILLIRADIANS of
    // the group's first element).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void OpenGroup(int paint);
    TSpriteStates* GearOf(int id);
};
