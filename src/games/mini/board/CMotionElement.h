// CMotionElement (game type 53): pieces gliding between linked cells. Cells ("mutex" 0) carry
// their number in "first_state", the numbers they link to in "neighbors" and a piece's angle on
// them in "first_angle" (whole degrees); pieces (any other "mutex" but 1000) stand on the cell
// at exactly their "position" and aim at the cell "need_state" names; "mutex" 1000 is fixed: it
// holds no cell, is never taken and never counts for the win. A press on a piece sends it to the
// first cell, in element order, that no piece stands on and that its own cell links to, gliding
// at "speed" x 333 px a second and turning to that cell's angle at "speed" x 5 radians a second
// ("user_sound1" as it starts); one piece moves at a time. The win is told when a move ends with
// every piece on its target ("sound_win" once). Looks: 1 plain, 2 under the pointer, 3 taken.
// Input opens 700 ms of game time after each load. Saved as one point (the place) per element,
// a glide saved at its end; a restored piece takes the angle of the cell it stands on. Game
// thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CMotionElement : public CTemplateMiniGame
{
public:
    static constexpr int kFixed = 1000;
    static constexpr int kWaiting = 0;
    static constexpr int kMoving = 5;
    static constexpr int kHome = 10;

    CMotionElement();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsPickable(const TSpriteStates& e) override { return IsPiece(e); }
    bool IsMidMove() override { return m_Phase == kMoving; }
    void KeepState(TStateKeeper& keep) override;

    static bool IsCell(const TSpriteStates& e) { return e.mutex == 0; }
    static bool IsPiece(const TSpriteStates& e) { return e.mutex != 0 && e.mutex != kFixed; }

    // Some cell at exactly the piece's place links to the number.
    bool IsLinkedToPieceCell(int piece, int number) const;
    // A cell no piece stands on exactly (a fixed element leaves it free).
    bool IsCellFree(int cell) const;
    // The first cell in element order at exactly the place; -1 for none.
    int CellAt(const engVector& place) const;
    // Every piece's cell number is its target's.
    bool AllPiecesHome() const;
    // The first free cell its cell links to, in element order; -1 for none.
    int DestinationOf(int piece) const;

    int m_Phase = kWaiting;
    int m_Selected = -1;
    // Each element's "neighbors", read at the load, by element index.
    std::vector<std::vector<int>> m_Links;

private:
    // Every numbered element takes the number of the cell it stands on and, with `turn`, its angle.
    void TakeCells(bool turn);
    void EndMove();

public:
    // "motion": ready, solved, phase, selected (index, -1 for none); per cell
    // "c<i>=number,x,y,links" (links "a+b", "-" for none) at its design place, per piece
    // "p<i>=cell,target,x,y" its cell and target numbers and where a click reaches it.
    void DeclareReport(TReportSheet& sheet) override;
};
