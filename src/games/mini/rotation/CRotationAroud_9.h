// CRotationAroud_9 (game type 184): six pieces (ids 11-16, "mutex" 200) wait in a carousel; the
// one standing where piece 13 stood at the load (the pick-up place) can be sent. The carousel
// button (id 1) moves the waiting pieces one place on, the wheel button (id 2) turns the wheel
// (id 1000) and the pieces in it by 60 degrees, pi / its "need_delta_first_angle" each 1/60 s of
// game time. A click on the waiting piece sends it flying to the insertion point (the pick-up
// place plus the wheel's "need_position"): the wheel takes it only standing at the angle that
// fits it (11 at 120 degrees, 12 at 180, 13 at 299 or 300, 14 at 60, 15 at 0, 16 at 240, the
// angle in whole degrees as 57.2957763671875 times the radians give it), else it flies back.
// Won with all six in the wheel.
// Looks: 1 normal, 2 under the pointer (a piece away from the pick-up place does not light).
// Input opens 700 ms after each load; a click is taken on the press. Saved: the ids of the
// pieces in the wheel, which a restore shows at their resting angles round a wheel at 0; a save
// ends a turn, a carousel move or a flight first. A missing wheel, piece 13 or button is
// logged; without the wheel or piece 13 the game takes no input. A "need_delta_first_angle" of 0
// turns at once, a negative one is logged and taken by its size. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TFixedStep.h"

#include <array>
#include <vector>

class CRotationAroud_9 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kWheelTurns = 2;
    static constexpr int kCarouselMoves = 5;
    static constexpr int kPieceFlies = 8;
    static constexpr int kWon = 10;

    static constexpr int kCarouselButton = 1;
    static constexpr int kWheelButton = 2;
    static constexpr int kWheelId = 1000;
    static constexpr int kFirstPiece = 11;
    static constexpr int kLastPiece = 16;
    static constexpr int kPickUpPiece = 13;
    static constexpr int kPieceMutex = 200;

    CRotationAroud_9();

    bool LoadDescription(const char* path) override;
    // Every piece on its start, unturned, not placed; the wheel at 0; the pieces on the pick-up
    // place waiting; the wheel empty; idle. The solved flag goes down with the kit's start.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Phase == kWheelTurns || m_Phase == kCarouselMoves || m_Phase == kPieceFlies; }
    // A piece away from the pick-up place does not light.
    bool HoversByRole(const TSpriteStates& e) override;

    static bool IsPiece(const TSpriteStates& e) { return e.id >= kFirstPiece && e.id <= kLastPiece; }
    // The first id after `start` up to 16 whose piece is not placed, then from 11 up to `start`;
    // 0 for none.
    int GetNextFreePieceId(int start);
    void MoveCarousel();
    // The wheel's angle in whole degrees, as the fit is read.
    int WheelDegrees() const;
    bool DoesWheelAccept(int pieceId) const;
    bool IsWheelFull() const;
    void RestorePlacedPieces();
    // The resting angle of a piece in the wheel standing at 0 (radians).
    static float RestingAngle(int pieceId);
    bool IsWaiting(int index) const;

    int m_Phase = kIdle;
    bool m_Playable = false;
    int m_Wheel = -1;
    engVector m_PickUp;
    engVector m_InsertOffset;
    // The pieces in the wheel by id - 11, as element indices (-1 none).
    std::array<int, 6> m_InWheel{-1, -1, -1, -1, -1, -1};
    bool m_JustPlaced = false;
    int m_Selected = 0;
    bool m_Returning = false;
    // Per element: waiting on the pick-up place, and where the carousel or a refusal sends it.
    std::vector<char> m_Waiting;
    std::vector<engVector> m_MoveTarget;
    float m_TurnStep = 0.0f;
    TFixedStep m_TurnSteps;

    // "sectorwheel": kind=sectorwheel, phase, open, ready, solved, busy, playable, the wheel's
    // "degrees" (as the fit reads them) and "milliradians", the buttons' click points
    // ("carousel", "turn": X,Y, -1,-1 for none), pieces "pK": INDEX,ID,CLICKX,CLICKY,PLACED,
    // WAITING.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void Click(TSpriteStates& clicked);
    void TurnOnce();
    void EndTurn();
    void StepFlight(float dt, bool atOnce);
    void MarkWaiting(int index);
    void EnterWheel(int index);
};
