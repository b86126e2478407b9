// CStrangePuzzleGame: the jigsaw (game type 19). Every element is a piece with a target
// ("need_position") and a tolerance ("min_length"); the player picks a piece up, carries it and
// drops it, and a piece whose picture overlaps its target picture snaps home. With
// "type_no_demo" a piece released where it was picked up turns a quarter instead; with "words"
// set a click picks up and the next click drops (else press and release); "coeff_swap" sends a
// wrongly dropped piece back. Solved when every piece lies within its tolerance. Pieces with a
// "mutex" other than 0 stay put. Saved as (element index, position) pairs. Base of the glide
// swaps. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CStrangePuzzleGame : public CTemplateMiniGame
{
public:
    enum EDragState : int
    {
        kDragIdle = 0,
        kDragCarry = 1,
        kDragReturn = 3,
    };
    // A quarter turn and the full circle as the game counts them.
    static constexpr float kQuarterTurn = 1.57f;
    static constexpr float kFullTurn = 6.28f;

    CStrangePuzzleGame() = default;

    bool Init() override;
    int Update(float dt) override;
    void Render() override;
    // The start layout back, the carry cancelled.
    void Reset() override;
    // (elementIndex, position) per element in list order.
    char* Serialize() override;
    // False, nothing changed, for a bad text, a count other than the element count, an index
    // that names no element or names one twice, or a position that is not a finite number.
    bool Deserialize(const char* text) override;

    bool IsSolved() override;
    bool OnElementClick(int index) override;
    bool IsExclusiveInput() override { return true; }
    bool ShouldDrawElement(TSpriteStates* element) override { return element != m_HeldElement; }

    // The topmost movable piece under the design point, its turn undone; a piece lying exactly
    // home unturned is passed over. Null when none.
    TSpriteStates* PieceAt(const engVector& point);
    // Placed pieces that have finished their fade turn finished (mode 3).
    void SnapCheck();
    static bool IsWithinTolerance(const TSpriteStates& element);
    static bool IsExactlyHome(const TSpriteStates& element);

    int DragState() const { return m_DragState; }

    engVector m_LastMouse;
    engVector m_HintPositions[2];
    bool m_BlinkArmed = false;
    float m_BlinkClock = 0.0f;
    float m_BlinkPeriod = 3.0f;
    int m_DragState = kDragIdle;
    engVector m_PickUpPosition;

protected:
    // The carry ends: the raised flag, the drag state and both held elements cleared.
    void EndCarry();
    // The carried piece is let go: home when its picture overlaps its target, else back or
    // where it lies.
    void Drop();
    void UpdateBlink(float dt);

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
