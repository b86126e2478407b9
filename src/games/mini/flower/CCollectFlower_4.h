// CCollectFlower_4 (game type 167): wheels of items. A wheel ("mutex" 100 to 150) holds the
// items its "vector_int" names (by "mutex") round its "position"; a turn button ("mutex" 200)
// turns the wheel its "sequence" names by one of its "angles" steps at its "speed" (radians per
// second), carrying the items; a swap button ("mutex" 300) takes the item pointing in one
// direction of one wheel and the item pointing in another direction of another wheel ("rect":
// wheel A, direction A, wheel B, direction B; found within the button's "min_length") and
// slides them into each other's places and lists. Solved when on every wheel with a goal list
// ("Animations", "kind|angle") each listed direction, taken from the wheel's angle, holds an
// item of that "paint". A save plays the move under way to its end first, in steps of 0.03 s;
// saved as points: per element its angle and position, per wheel its item list. Game thread
// only.
#pragma once

#include "games/mini/flower/CCollectFlower.h"

#include <map>
#include <utility>
#include <vector>

class CCollectFlower_4 : public CCollectFlower
{
public:
    static constexpr int kSolvedPhase = 10;
    static constexpr int kTurnButtonMutex = 200;
    static constexpr int kSwapButtonMutex = 300;
    static constexpr float kSlideSpeed = 2.0f;
    static constexpr float kSaveStep = 0.03f;

    // What a swap button's "rect" names: the two wheels (element indices, -1 for none) and the
    // direction on each.
    struct TSwapNames
    {
        int wheelA = -1;
        float directionA = 0.0f;
        int wheelB = -1;
        float directionB = 0.0f;
    };

    CCollectFlower_4();

    // The template's load (not the flower game's), the goal table and what the swap buttons
    // name.
    bool LoadDescription(const char* path) override;
    // Idle: a click on a turn button turns its wheel, on a swap button swaps its items; solved
    // phase: solved; else the move goes on (also on the closed input of a save).
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_ActionState == kTurning || m_ActionState == kSwapping; }
    // The start layout back (every wheel with its start list), every element in state 1, nothing
    // under way.
    void ResetPlay() override;
    // Per element (angle, 0) and its position; per wheel (n, 0) and (item, 0) for each of its n
    // items. Read: nothing under way, the solved flag from the board.
    void KeepState(TStateKeeper& keep) override;
    bool IsFlowerAssembled() override;

    static bool IsWheel(const TSpriteStates& e) { return e.mutex >= 100 && e.mutex <= 150; }
    // The first item of the wheel's list whose direction from the wheel's centre lies within
    // the tolerance of the angle; null when none (or no wheel).
    TSpriteStates* FindItemInDirection(TSpriteStates* wheel, float angle, float tolerance);

    // Element indices; -1 for none.
    int m_TurningWheel = -1;
    int m_ItemA = -1;
    int m_ItemB = -1;
    // Wheel "mutex" -> its (kind, angle) goals.
    std::map<int, std::vector<std::pair<int, float>>> m_Goals;
    // By element index: what a swap button names.
    std::vector<TSwapNames> m_SwapNames;

private:
    void StepMove(float dt);
    void UpdateWheelTurn(float dt);
    void UpdateSlide(float dt);
    void PressTurnButton(const TSpriteStates& button);
    void PressSwapButton(int button);

public:
    // The flower game's "flower", and "wheels": count, phase, ready and per element
    // eK=ID,MUTEX,X,Y,ANGLE,PAINT,SEQUENCE,ITEMS,GOALS (its place on the design screen, its angle
    // in milliradians; a wheel's items A:B:... by "mutex" and its goals' kinds; a swap button's
    // SEQUENCE -1 and ITEMS its "rect" as WHEELA:DIRA:WHEELB:DIRB, directions in milliradians;
    // "-" for none).
    void DeclareReport(TReportSheet& sheet) override;
};
