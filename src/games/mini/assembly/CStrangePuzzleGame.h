// CStrangePuzzleGame: the jigsaw (game type 19). Every element is a piece with a target
// ("need_position") and a tolerance ("min_length"); the player picks a piece up, carries it and
// drops it, and a piece whose picture overlaps its target picture snaps home. With
// "type_no_demo" a piece released where it was picked up turns a quarter instead; with "words"
// set a click picks up and the next click drops (else press and release); "coeff_swap" sends a
// wrongly dropped piece back. Solved when every piece lies within its tolerance. Pieces with a
// "mutex" other than 0 stay put. A press is the button going down, a release its coming up; no
// start delay; the hint button is set on every frame. Saved as (element index, position) pairs,
// taken whole or not at all. Base of the glide swaps. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <functional>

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

    CStrangePuzzleGame();

    // The field's start only (not the word game's), and the click that opened the game is not
    // the game's.
    bool Init() override;
    // The carry forgotten, then the template's load; "coeff_swap" checked once.
    bool LoadDescription(const char* path) override;
    // The blinking hint, the carry and the hint emitters' time, then the pieces' looks.
    void Step(const TMiniInput& input, float dt) override;
    // The hint emitters and the carried piece over everything.
    void DrawExtras() override;
    // The start layout back, the carry cancelled.
    void ResetPlay() override;
    // (elementIndex, position) per element in list order. Read: refused, nothing changed, for a
    // count other than the element count, an index that names no element or names one twice,
    // or a position that is not a finite number.
    void KeepState(TStateKeeper& keep) override;

    bool IsSolved() override;
    bool IsElementDrawn(int index) override { return m_HeldIndex < 0 || index != m_HeldIndex; }

    // The topmost movable piece under the design point, its turn undone; a piece lying exactly
    // home unturned is passed over. Null when none.
    TSpriteStates* PieceAt(const engVector& point);
    // Placed pieces that have finished their fade turn finished (mode 3).
    void SnapCheck();
    static bool IsWithinTolerance(const TSpriteStates& element);
    static bool IsExactlyHome(const TSpriteStates& element);

    int DragState() const { return m_DragState; }
    // The carried piece (also the glide swaps' selection); null for none.
    TSpriteStates* HeldPiece() { return ElementAt(m_HeldIndex); }

    // The pointer at the carry's last step (the glide swaps: at the first pick).
    engVector m_CarryMouse;
    engVector m_HintPositions[2];
    bool m_BlinkArmed = false;
    float m_BlinkClock = 0.0f;
    float m_BlinkPeriod = 3.0f;
    int m_DragState = kDragIdle;
    engVector m_PickUpPosition;
    // The carried piece and the piece a subclass prefers for the next pick-up, by index; -1
    // for none.
    int m_HeldIndex = -1;
    int m_SecondIndex = -1;
    // The speed of a wrongly dropped piece's way back, from "coeff_swap" (0: none).
    float m_ReturnSpeed = 0.0f;

protected:
    // A subclass's own frame.
    explicit CStrangePuzzleGame(const TMiniGameRow& row);
    // The carry ends: the raised flag, the drag state and both held pieces cleared.
    void EndCarry();
    // The carried piece is let go: home when its picture overlaps its target, else back or
    // where it lies.
    void Drop();
    void UpdateBlink(float dt);
    // The pieces' looks by mode for one frame: the running effects and the fades go on; a piece
    // lights only while every other one shows its normal look (`exclusive`; else whatever the
    // others show), and a press that ends finishes a piece within its tolerance, with its effect,
    // or shows it over or normal by the pointer, and is then told to `ended` (its index).
    void StepPieceLooks(const TMiniInput& input, float dt, bool exclusive = true,
                        const std::function<void(int)>& ended = {});

public:
    // "pieces" (kind "jigsaw"): busy while a piece is carried or flies; a piece counts done
    // within its tolerance of its place.
    void DeclareReport(TReportSheet& sheet) override;
};
