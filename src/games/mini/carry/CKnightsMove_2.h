// CKnightsMove_2 (game type 127): pieces that cover a board by their moves, as knights do. Cells
// ("mutex" 1 to 99) stand on a grid: their "position" is a column and row, placed at
// "border_local_position" plus "width_segment" / "height_segment" per step; pieces ("mutex" 101
// to 999) start at their "position" in pixels and reach the cells their "Points" offsets name
// (columns, rows). A click (the button's release) picks a piece up and it follows the pointer; the
// next click puts it on the first cell closer than "step", unless another piece stands within 2 px
// of it; else it jumps back to its description place. Every cell some piece reaches is lit (look
// 3); the board is solved once all are. Looks: cells 1 plain, 2 under the pointer, 3 lit; pieces 1
// resting, 2 under the pointer, 3 carried. A piece away from its start runs its "particle_fx".
// Input waits more than 200 ms of game time after the load. Saved as one point per element, in
// description order; a save while a piece is carried stores it at its description place, and
// pieces gliding back after a reset at their starts. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCarry.h"
#include "games/framework/TOwnedEmitter.h"

#include <string>
#include <vector>

class CKnightsMove_2 : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kCarrying = 1;
    static constexpr int kGlidingBack = 6;
    static constexpr int kCovered = 10;

    CKnightsMove_2();

    bool LoadDescription(const char* path) override;
    // The pieces glide back to their description places; cells plain until the next pick-up.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // Every element, the last first.
    int PickByGame(const engVector& point) override;
    bool IsMidMove() override { return m_Carry.IsCarrying() || m_Phase == kGlidingBack; }
    void KeepState(TStateKeeper& keep) override;
    void DrawExtras() override;

    static bool IsCell(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= 99; }
    static bool IsPiece(const TSpriteStates& e) { return e.mutex >= 101 && e.mutex <= 999; }

    // The first cell, in description order, closer than `radius` to the point; -1 for none.
    int CellNear(const engVector& point, float radius);
    // Every cell some piece reaches is lit, the others plain.
    void UpdateCoverage();
    bool IsBoardCovered();
    // With a piece: its emitter ends. With -1: every piece away from its start gets one running.
    void UpdateMoveParticles(int piece);

    int m_Phase = kIdle;
    TCarry m_Carry;
    std::vector<int> m_Returning;
    int m_Hovered = -1;
    // The catch radius, "step" (above 0).
    float m_Step = 1.0f;
    // Each piece's "particle_fx" while it stands away from its start, by element index.
    std::vector<TOwnedEmitter> m_Trails;

private:
    void PutDown();

public:
    // "knights": the phase, ready (past the start delay), carried (the carried piece's index, -1
    // for none), step (the catch radius), segment (width and height); per cell "c<i>=x,y,lit" at
    // its design point; per piece "p<i>=x,y,sx,sy,moves" its design point, its description
    // place's and its "Points" ("a:b+c:d", "-" for none); <i> the element's index.
    void DeclareReport(TReportSheet& sheet) override;
};
