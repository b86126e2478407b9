// CBishopsMove (game type 128): pieces on a board of square cells move like chess bishops,
// diagonally over free cells. A release on a piece selects it and shows a sign on every cell
// it can reach on the board; a release on one of them sends the piece gliding there (its
// "speed" the factor of 333 pixels a second; one that is no number or not above 0 is logged
// and taken as 1). The game is won when every piece stands on one of the cells its "Points"
// list. The board: cell (0, 0) at "border_local_position" from the field origin,
// cells of "width_segment" x "height_segment" pixels, "width" x "height" of them. Pieces are
// the elements of nonzero "mutex" other than 1000, their "position" and "Points" given in cells;
// "mutex" 1000 is the sign, drawn on every reachable cell. Looks by state index: 1 normal, 2
// under the mouse, 3 selected (for good). A click is the button coming up, once more than
// 200 ms of game time have passed since each load; the hint button is set on every frame.
// Saved as every element's position in pixels, a gliding piece's the cell it glides to (a
// Reset's glide: its start cell). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/PiecePlaces.h"

#include <vector>

class CBishopsMove : public CTemplateMiniGame
{
public:
    enum EPhase : int
    {
        kIdle = 0,
        kSelected = 1,
        kMoving = 2,
        kResetting = 3,
        kWon = 4,
    };
    static constexpr int kSignMutex = 1000;

    CBishopsMove();

    // The sign's cursor over a target cell, then the phase's step.
    void Step(const TMiniInput& input, float dt) override;
    // The sign on every target cell (in the sign's turn), the selected piece on top.
    void DrawElement(int index) override;
    void DrawExtras() override;
    // Every piece glides back to its start cell; nothing selected.
    void ResetPlay() override;
    // Positions in element order, a glide's where it ends. Read: an entry that is no number, or
    // puts a piece off the board, is passed over. A board restored with every piece placed is
    // won.
    void KeepState(TStateKeeper& keep) override;
    // The template's load, then the pieces' and the sign's cells turned into pixels and the
    // speeds checked.
    bool LoadDescription(const char* path) override;

    static bool IsPiece(const TSpriteStates& e) { return e.mutex != 0 && e.mutex != kSignMutex; }
    // Cell (i, j) in pixels from the field origin, and the cell under a pixel position.
    engVector CellPixel(const engVector& cell) const;
    engVector CellAt(const engVector& pixel) const;
    bool IsCellOnBoard(const engVector& cell) const;
    bool IsCellFree(const engVector& cell);
    // The cells the piece can reach: along each diagonal up to the first occupied cell or the
    // edge of the board.
    std::vector<engVector> ReachableCells(const TSpriteStates& piece);
    bool ArePiecesPlaced();
    const TPiecePlaces& Places() const { return m_Places; }
    int Phase() const { return m_Phase; }
    bool IsInputOpen() const { return IsStartDelayOver(); }
    bool IsBusy() const { return !IsInputOpen() || m_Phase == kMoving || m_Phase == kResetting; }
    const std::vector<engVector>& TargetCells() const { return m_Targets; }
    TSpriteStates* SelectedPiece() { return ElementAt(m_Selected); }
    // Where a gliding element goes: its draw position, which this game uses as its target.
    static engVector& Target(TSpriteStates& element) { return element.drawPosition; }

private:
    float CellWidth() const;
    float CellHeight() const;
    // One step of the element's glide toward its target; false once it has arrived.
    bool Glide(TSpriteStates& element, float dt) const;
    void ReportBadElements();

    int m_Phase = kIdle;
    bool m_WinSounded = false;
    // By element index; -1 for none.
    int m_Selected = -1;
    std::vector<engVector> m_Targets;
    std::vector<int> m_Resetting;
    // The glide speed of each element (by index), from its "speed".
    std::vector<float> m_Speeds;
    TPiecePlaces m_Places;


public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
