// CRotationAround_8 (game type 177): a wheel ("mutex" 10) carries slots round its rim (its
// "Points", in the wheel sprite's own pixels); pieces ("mutex" 50) rest in the wheel's slots or in
// the fixed slots where they stood at the load. The wheel is dragged round by the held button
// (only while its slots are all empty or all full, over all wheels) and on release turns on at
// 5 rad/s to the nearest of its "sequence" allowed angles from "first_angle" (a release just past
// one snaps back at once). The button held on a piece sends it to the facing slot on the other
// side (out of the wheel to the nearest fixed slot; into the wheel only where that wheel slot's
// own nearest fixed slot is the piece's), exchanging it with a piece there. Won when every piece
// stands exactly on its "need_position" (look 3 then); with the description's "type_no_demo",
// when pieces 1-5 lie right of the first wheel, each mirrored with its "parent" about the
// wheel's y within 20 pixels, and every other piece left of it.
// Other numbered elements only hover; 0 is scenery. Looks: 1 normal, 2 under the pointer, 3 a
// piece on its goal. Input opens 700 ms after each load. Saved: each element's position and
// angle; a save ends a drag, a turn or a move first. The drag's loop ("press_sound" of the
// wheel) stops at the release, a save's finish, Reset and the game's end. With "type_no_demo"
// a piece 1-5 whose "parent" names no element is logged and the game takes no input.
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CRotationAround_8 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kDragged = 2;
    static constexpr int kTurningOn = 3;
    static constexpr int kPiecesMove = 7;
    static constexpr int kWon = 10;

    static constexpr int kWheel = 10;
    static constexpr int kPiece = 50;
    static constexpr int kOnGoal = 3;

    // A slot: on a wheel (its place in the wheel sprite's pixels) or fixed (its place on the
    // field); the piece resting in it and the wheel of a wheel slot, as element indices (-1 none).
    struct sSlot
    {
        bool onWheel = false;
        engVector place;
        int piece = -1;
        int wheel = -1;

        // A fixed slot's place; a wheel slot's place turned with the drawn wheel about the hot
        // spot of its first look ((0, 0) without one), on the field.
        engVector GetWorldPosition(const CTemplateMiniGame& game) const;
    };

    CRotationAround_8();

    bool LoadDescription(const char* path) override;
    // The start layout, the wheels at their first angles, the pieces in the slots they stand
    // in, their looks by the win test; idle, nothing moving.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Phase == kDragged || m_Phase == kTurningOn || m_Phase == kPiecesMove; }

    // The allowed angle nearest to the wheel's: "first_angle" plus i turns of 2pi / "sequence"
    // (the step in double), each in [0, 2pi); the first of equal distances. The wheel's own
    // angle with a "sequence" of 0 or less.
    static float GetNearestAllowedAngle(const TSpriteStates& wheel);
    sSlot* FindSlotOfPiece(int piece);
    // The slot of the list nearest to the slot (a later one only when strictly nearer, none at
    // 9999 or more).
    sSlot* FindNearestSlot(const sSlot& slot, std::vector<sSlot>& list);
    // The wheel slot, then the fixed slot, nearest to the point (under 999).
    sSlot* FindSlotAtPoint(const engVector& point);
    void AssignPiecesToSlots();
    // The win test; with the first rule set the pieces' looks follow it.
    bool CheckWin();
    // Every wheel slot's piece at the slot's world position.
    void RidePieces();

    int m_Phase = kIdle;
    bool m_Playable = true;
    int m_Dragged = -1;
    engVector m_DragVector;
    float m_TargetAngle = 0.0f;
    bool m_Backward = false;
    int m_MovingA = -1;
    int m_MovingB = -1;
    engVector m_TargetA;
    engVector m_TargetB;
    sSlot* m_DestA = nullptr;
    sSlot* m_DestB = nullptr;
    std::vector<sSlot> m_WheelSlots;
    std::vector<sSlot> m_FixedSlots;

    // "slotwheel": kind=slotwheel, phase, open, ready, solved, busy, playable; the first wheel
    // ("wheel": INDEX,X,Y,MILLIRADIANS, "-" for none), a point on it the pointer presses it by
    // ("grab": X,Y, -1,-1 for none), its allowed angles ("allowed": MILLIRADIANS+...); wheel
    // slots "wK" and fixed slots "fK": X,Y,PIECE (world positions on the screen, -1 for none);
    // pieces "pK": INDEX,CLICKX,CLICKY,NEEDX,NEEDY,LOOK.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void StepIdle(const TMiniInput& input);
    void StepDragged(const TMiniInput& input);
    void Release(bool atOnce);
    void StepTurningOn(float dt, bool atOnce);
    void StepPieces(float dt, bool atOnce);
    bool CanDrag() const;
    void SendPiece(int piece);
    engVector DragVectorOf(const engVector& mouse) const;
    void EndMotion();
};
