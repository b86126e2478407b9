// CGameCombinationLock_6 (game type 166): cylinders opened in turn with a pick that four buttons
// steer: left (7) and right (8) along the current cylinder's pin columns ("icon_position" x,
// "sequence" apart), lower (9) into it and raise (10). A lowered pick holds the cylinder (left
// and right then carry it) and pushes the pin under it by its "need_position"; a pin that lands
// within its "min_length" of its slot (the "mutex" in its "need_state") is set: the slot lights
// one state on and the pin leaves the picture; one that misses falls back and the pick rises.
// With a cylinder's last pin set the pick rises, the cylinder slides out past the screen's
// right edge and the next one (the pick's "vector_int" gives their order) slides into its
// place; after the last the lock is open. A cylinder whose "sequence" is 0 or less has no
// columns: side moves do nothing. Input waits until more than 700 ms have passed (once a
// game); the hint button is set under both gates. Parents are linked by "mutex", angles start
// at "first_angle". Saved, once a motion has run to its end: the open flag, every element's
// position and the current cylinder's number. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CGameCombinationLock_6 : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kMoving = 1;
    static constexpr int kCylinderLeaving = 5;
    static constexpr int kOpened = 10;
    // The motion steps of kMoving.
    static constexpr int kLowering = 1;
    static constexpr int kPushing = 4;
    static constexpr int kFallingBack = 5;
    static constexpr int kPickMove = 11;
    static constexpr int kRiseDone = 12;
    static constexpr int kLeft = 7;
    static constexpr int kRight = 8;
    static constexpr int kLower = 9;
    static constexpr int kRaise = 10;
    static constexpr int kPickMutex = 1000;
    static constexpr float kSetPinX = 10000.0f;

    CGameCombinationLock_6();

    bool LoadDescription(const char* path) override;
    // The elements as loaded, the first cylinder current, nothing moving; the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // Clipped to the window: a pin rises past its top.
    void Render() override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Phase == kMoving || m_Phase == kCylinderLeaving; }

    // The current cylinder (the pick's "vector_int" entry at the current number); -1 for none.
    int CurrentCylinder();
    bool IsHeldCylinderAtEdge(bool toTheRight);
    void RaisePick();

    int m_Phase = kWaiting;
    int m_Motion = 0;
    int m_Pick = -1;
    int m_Held = -1;
    int m_Pin = -1;
    unsigned m_Current = 0;
    engVector m_PickTarget;
    engVector m_PinTarget;

private:
    void Hover(const TMiniInput& input);
    void Press(TSpriteStates& button);
    void SideMove(bool toTheRight);
    void Lower();
    void UpdatePickMotion(float dt);
    void PinArrived();
    void CylinderLeaves(float dt);
    static void LightSlot(TSpriteStates& slot);
    engVector Absolute(const TSpriteStates& e) const;

    int m_HoverIdx = -1;

public:
    // "pieces" (LockReport.h; busy unless waiting for a press; a pin counts right once set),
    // and "steps": kind=pickandpin, ready, phase, motion, current (the cylinder's number), held,
    // pick (the pick's x, "-" without one), cylinder=INDEX:X:OWNX (its absolute and own x, "-"
    // for none), pins=INDEX:X+... (the current cylinder's pins not set, their absolute x; "-"
    // for none) and buttons=MUTEX:X:Y+... (where a press reaches each of the four buttons,
    // -1:-1 for one missing).
    void DeclareReport(TReportSheet& sheet) override;
};
