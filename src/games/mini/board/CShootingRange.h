// CShootingRange (game type 252): a shooting gallery played with a crosshair instead of the
// cursor. Targets are shot two at a time: two of the same "paint" both vanish, two different
// ones turn back. A turning control turns itself and the layers linked to it, so that other
// targets come into reach. Won when every target is gone.
// Roles by "mutex": 100 and 101 the two parts of the crosshair, moved to the pointer every frame
// (never hit); 10 a turning control ("parent" the "mutex" of its layers, "rotate" degrees a
// click, "brush" 0 turns by +rotate, else by -rotate); 1 .. N targets (N the largest "parent"
// of the controls). An element is hit only with a nonzero "mutex" and "parent", its turn undone
// about its "position"; layers stand on their control's place. Looks: 1 normal, 2 under the
// pointer (with three looks or more), 3 selected; "press_sound" at a selection and a let-go.
// "step" / 100 radians a step of 1/60 s is the turning speed, "max_count" the stop ratio
// (StepAngle). Input opens at 700 ms and stands still under a dialog; the cursor is hidden.
// Nothing is kept: the saved text is an empty list that no restore takes; Reset only ends a
// turn (targets shot stay gone). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CShootingRange : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kTurning = 2;
    static constexpr int kWon = 10;

    static constexpr int kControl = 10;
    static constexpr int kCrossFirst = 100;
    static constexpr int kCrossSecond = 101;

    CShootingRange();

    bool LoadDescription(const char* path) override;
    // Ends a turn; what was shot stays shot.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsPickable(const TSpriteStates& e) override;

    // One step of `angle` toward `target` by `step`; false once it stands (at the target, or
    // short of it by at most step / "max_count").
    bool StepAngle(float& angle, float target, float step) const;
    // Every target (0 < "mutex" <= N) shot away; false with none.
    bool AreTargetsGone() const;
    // N: the largest "parent" of the turning controls, 0 with none.
    int LayerCount() const;

    int Latch() const { return m_Latch; }
    int SelectionCount() const { return m_Count; }
    int FirstSelected() const { return m_First; }
    int SecondSelected() const { return m_Second; }
    int TurningControl() const { return m_Control; }
    // The crosshair is whole (both parts): the game takes input.
    bool HasCrosshair() const { return m_HasCrosshair; }
    // "range": kind=range, open, solved, latch, count, first, turning; tK=INDEX,X,Y,PAINT,SHOWN,
    // REACH per target (a press at X,Y finds it when REACH is 1), cK=INDEX,X,Y per control.
    void DeclareReport(TReportSheet& sheet) override;

private:
    // No cursor, for this game nor the scene under its window.
    void HideCursor();
    void UpdateHover(int under);
    void SetLookIfAny(TSpriteStates& element, int look);
    void Select(int index);
    void TestPair();
    void TurnStep();
    void StartTurn(int index);
    bool IsTarget(const TSpriteStates& e) const;

    int m_Latch = kIdle;
    int m_Count = 0;
    int m_First = -1;
    int m_Second = -1;
    int m_Control = -1;
    int m_LastUnder = -1;
    bool m_ClickTaken = false;
    bool m_HasCrosshair = false;
    float m_TurnStep = 0.05f;
    int m_StopRatio = 1;
};
