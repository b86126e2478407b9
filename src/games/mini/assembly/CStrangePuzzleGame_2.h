// CStrangePuzzleGame_2 (game type 80): pieces carried onto their places and turned there. A
// press on a piece picks it up, it follows the pointer, and the next press puts it down; a
// press with the pointer where it picked the piece up turns it by an eighth of a turn first
// (when its "angles" is nonzero). A piece put down closer than its "min_length" to its
// "need_position" at angle exactly 0 snaps onto it (look 4) and stays; any other piece stays
// where it was put, or with "accept_good_state" glides back to its start at "step" (0 read as
// 100; a speed times the update's step, scaled by that step again, in steps of 1/60 s).
// Pieces: every element of a nonzero "mutex" ("first_angle" its start angle in degrees;
// "user_sound1" at pick-up, "user_sound_rotate", "user_sound2" placed, "user_sound3" gliding
// back; looks 1 idle, 2 under the pointer, 3 carried, 4 placed). A placed piece cannot be
// picked up again. Won when every piece lies exactly on its place at angle exactly 0.
// Input waits 700 ms of play from every load; nothing runs under a dialog; the hint button is
// set unless the start delay holds. Shown elements are drawn, turned, the carried piece once
// more on top. Saved: every element's position and angle (a carry or a glide ended first); a
// restore puts a piece back in place with look 4, and a layout restored whole is won.
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCarry.h"
#include "games/framework/TFixedStep.h"

class CStrangePuzzleGame_2 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kCarrying = 1;
    static constexpr int kGlidingBack = 6;
    static constexpr int kWon = 10;
    static constexpr int kNormal = 1;
    static constexpr int kOver = 2;
    static constexpr int kCarried = 3;
    static constexpr int kPlaced = 4;
    // One turn of a press, and how close below a full turn an angle counts as none.
    static constexpr float kTurnStep = 0.7853982f;
    static constexpr float kFullTurnSnap = 0.1f;
    static constexpr float kDefaultGlideSpeed = 100.0f;

    CStrangePuzzleGame_2();

    // The field's start only (not the word game's), the opening click forgotten.
    bool Init() override;
    bool LoadDescription(const char* path) override;
    // Every element at its start in look 1, every piece at its first angle, nothing carried;
    // the solved flag keeps its value.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_Phase == kCarrying || m_Phase == kGlidingBack; }
    void KeepState(TStateKeeper& keep) override;
    void DrawExtras() override;
    // "placing": kind=placing, open, ready, solved, busy, phase, carried (its index, -1 for
    // none), pK=INDEX,CX,CY,X,Y,NX,NY,SX,SY,MRAD,ANGLES,BACK,LOOK per piece (where a press
    // reaches it turned, its place, its "need_position" and its start on the design screen, its
    // angle in milliradians, its "angles", "accept_good_state", its look) and pieces.
    void DeclareReport(TReportSheet& sheet) override;

    static bool IsPiece(const TSpriteStates& e) { return e.mutex != 0; }
    static bool IsInPlace(const TSpriteStates& e);
    // A piece's first angle in radians (degrees x pi / 180, in double).
    static float FirstAngle(const TSpriteStates& e);
    // The angle one press on: an eighth of a turn added, a full turn taken off at 2pi, and an
    // angle within 0.1 of 2pi made 0.
    static float TurnedOnce(float angle);

    // The topmost piece under the design point that is not yet in place, its turn undone; -1.
    int FindPieceAt(const engVector& point);
    // Every piece exactly in place at angle exactly 0.
    bool CheckPieces() const;

    int Phase() const { return m_Phase; }
    int Carried() const { return m_Phase == kGlidingBack ? m_Gliding : m_Carry.Carried(); }

    // The search finds only pieces not yet in place.
    bool IsPickable(const TSpriteStates& e) override { return !IsInPlace(e); }

private:
    void Hover(const TMiniInput& input);
    void PutDown(const TMiniInput& input);
    void GlideBack(float dt);
    // The move ended: nothing carried, won when every piece is in place.
    void EndMove();
    void ForgetMove();

    int m_Phase = kIdle;
    TCarry m_Carry;
    int m_Gliding = -1;
    int m_LastHovered = -1;
    float m_GlideSpeed = kDefaultGlideSpeed;
    TFixedStep m_GlideSteps;
};
