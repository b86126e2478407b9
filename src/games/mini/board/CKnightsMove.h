// CKnightsMove (game type 89): pieces that move as chess knights on a grid of square cells. The
// grid stands at "border_local_position" of the field, "width" x "height" cells of
// "width_segment" x "height_segment" pixels; every element's "position" is a cell (column, row).
// Pieces ("mutex" 100 and 200, two kinds) list their goal cells in "Points"; a release on a piece
// selects it (its "user_sound1") when one of its eight knight moves lands on a free cell inside
// the grid, and shows those moves by the marker of its kind ("mutex" 300 for kind 100, 400 for
// 200); a release on a shown move puts it there (its "user_sound2"), a release anywhere else
// without an element drops the selection. Other nonzero "mutex": obstacles, lit under the
// pointer, never selected; "mutex" 0: decoration. Looks: 1 plain, 2 under the pointer, 3
// selected. Solved once a move leaves every piece exactly on one of its goals. Input opens 700
// ms of game time after each load; the cursor turns to index 8 over a shown move. Saved as one
// point (the cell) per element, in element order. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <utility>
#include <vector>

class CKnightsMove : public CTemplateMiniGame
{
public:
    static constexpr int kKindA = 100;
    static constexpr int kKindB = 200;
    static constexpr int kMarkA = 300;
    static constexpr int kMarkB = 400;
    static constexpr int kMoveCursor = 8;

    CKnightsMove();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // The element standing on the cell under the point (the last in list order with a nonzero
    // "mutex"); -1 for none.
    int PickByGame(const engVector& point) override;
    void KeepState(TStateKeeper& keep) override;
    void DrawElement(int index) override;

    static bool IsPiece(const TSpriteStates& e) { return e.mutex == kKindA || e.mutex == kKindB; }

    // The cell under a design point; false off the grid (or on a grid of no size).
    bool CellAt(const engVector& point, int& column, int& row) const;
    // The element whose position, cut to whole numbers, is the cell; -1 for none.
    int ElementOnCell(int column, int row, bool numberedOnly) const;
    // The knight moves from the cell, in their fixed order, inside the grid onto free cells.
    std::vector<std::pair<int, int>> FreeMovesFrom(int column, int row) const;
    // Every piece stands exactly on one of its "Points".
    bool EveryPieceOnGoal() const;
    bool IsMoveCell(int column, int row) const;

    int m_Selected = -1;
    int m_Hovered = -1;
    std::vector<std::pair<int, int>> m_MoveCells;

private:
    void Deselect();

public:
    // "knightmoves": ready, solved, selected (the piece's index, -1 for none), grid (columns,
    // rows), origin (the grid's top left, design units), segment (a cell's size), moves
    // ("c:r+c:r", "-" for none); per piece "p<i>=column,row,mutex,goals" (goals "x:y+..."), per
    // other numbered element "o<i>=column,row"; <i> the element's index.
    void DeclareReport(TReportSheet& sheet) override;
};
