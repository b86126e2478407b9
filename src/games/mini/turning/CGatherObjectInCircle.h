// CGatherObjectInCircle (game type 95): concentric rings carry tokens at slot angles. A ring is
// dragged round its centre and snaps to its nearest slot on release; two tokens of neighbouring
// rings standing close together inside one swap zone are picked one after the other and glide
// along their ray to each other's ring. Solved when every goal's tokens stand at the goal's
// angle on the goal's radius.
// Roles by "mutex": 1-99 rings (turning about their position; "angles" their slot count,
// "min_height" their radius, "first_angle" their start slot; ring 1's "angles" gives every slot
// its step), 100-199 tokens ("sequence" their ring's mutex, "paint" the ring at the start,
// "first_angle" the start slot, "angles" the current slot, "min_height" the current radius,
// "max_height" the radius a swap glides to, "min_length" the farthest partner), 300 swap zones
// (both tokens on their opaque pixels), 400 goals ("angles" degrees, "Points" pairs of a token's
// mutex and the radius it needs; look 3 met, 1 not).
// Looks: 1 idle, 2 under the pointer, 3 pressed or chosen. Input opens more than 700 ms of play
// after the load. Saved: two points per element, (angle, "sequence") and ("angles",
// "min_height"); a swap or a snap under way ends before the state is written. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TFixedStep.h"

#include <string>

class CGatherObjectInCircle : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kTurning = 2;
    static constexpr int kSwapping = 7;
    static constexpr int kSnapping = 9;
    static constexpr int kRingLow = 1;
    static constexpr int kRingHigh = 99;
    static constexpr int kTokenLow = 100;
    static constexpr int kTokenHigh = 199;
    static constexpr int kZoneMutex = 300;
    static constexpr int kGoalMutex = 400;

    CGatherObjectInCircle();

    // The start layout (rings at their start slot, tokens on their start ring and slot), every
    // element idle; waiting. The chosen tokens stay.
    void ResetPlay() override;
    bool LoadDescription(const char* path) override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_State == kSwapping || m_State == kSnapping; }
    bool HoversByRole(const TSpriteStates& element) override { return IsRing(element) || IsToken(element); }

    static bool IsRing(const TSpriteStates& e) { return e.mutex >= kRingLow && e.mutex <= kRingHigh; }
    static bool IsToken(const TSpriteStates& e) { return e.mutex >= kTokenLow && e.mutex <= kTokenHigh; }

    // Every token on a ring stands at its slot and radius of that ring.
    void PlaceTokens();
    // Marks each goal met or not; true when all are met.
    bool CheckGoals();

    int m_State = kWaiting;
    int m_Grabbed = -1;
    int m_FirstToken = -1;
    int m_SecondToken = -1;
    float m_SlotStep = 0.0f;
    float m_SnapSpeed = 1.0f;
    float m_SwapSpeed = 1.0f;
    engVector m_PreviousMouse;
    TFixedStep m_SwapSteps;

public:
    // "rings": count, kind=rings, state, open, solved and eK per ring, token, zone and goal,
    // places on the design screen: r,INDEX,MUTEX,RADIUS,ANGLE,SLOTS,CX,CY (a ring and its
    // centre), t,INDEX,MUTEX,RING,SLOT,RADIUS,X,Y,ANGLE,LOOK (a token), z,INDEX,X,Y (a zone's
    // place) or g,INDEX,ANGLE,LOOK,MUTEX:RADIUS+... (a goal, its angle in radians; "-" for no
    // points).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void PressOn(int index);
    void StepSwap(float dt, bool finishing);
    void StepSnap(float dt, bool finishing);
    void ClearChosen();
    TSpriteStates* RingOf(const TSpriteStates& token);
};
