// CGatherColumn2 (game type 110): pieces and blocks stand on the cells of a grid ("width" x
// "height" cells of "width_segment" x "height_segment" from "border_local_position"). A click on
// a piece lights the empty cells it reaches over empty cells (left, right, up, down) with the
// "fire_anim" picture; a click on a lit cell sends it gliding straight there ("coeff_swap");
// any other click puts it down. Solved after a move that leaves every piece on one of its
// "Points" (goal cells), or after any move when "max_count" is 0 or less.
// Roles by "mutex": 1..499 pieces (looks 1 normal, 2 under the mouse, 3 chosen), 500..999
// blocks (hovered, never chosen), above 1000 indicators whose movie plays while every piece
// named in their "vector_int" (by mutex) stands on a goal cell; others are scenery.
// Pieces and blocks give their "position" as (column, row): the load turns it into the cell's
// corner. Clicks count as the button goes down; input opens more than 700 ms after the load.
// Saved: every element's cell (a glide is ended first). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TElementMovies.h"

#include <set>
#include <vector>

class CGatherColumn2 : public CTemplateMiniGame
{
public:
    static constexpr int kChoosing = 0;
    static constexpr int kGliding = 7;
    static constexpr int kLastPiece = 499;
    static constexpr int kLastBlock = 999;
    static constexpr int kFirstIndicator = 1001;
    // More cells than this are no grid a player can play.
    static constexpr long kMaxCells = 1 << 16;

    CGatherColumn2();

    bool LoadDescription(const char* path) override;
    // The start layout back (every element on its described cell or place); nothing chosen.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Phase == kGliding; }
    int PickByGame(const engVector& point) override;
    bool DrawOrder(std::vector<int>& order) override;
    void DrawBeneath() override;
    void DrawElement(int index) override;

    static bool IsPiece(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= kLastPiece; }
    static bool IsOnGrid(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= kLastBlock; }
    static bool IsIndicator(const TSpriteStates& e) { return e.mutex >= kFirstIndicator; }

    // The grid's cell index of a column and row; -1 outside it.
    int CellIndex(int column, int row) const;
    // The cell under a design point; -1 outside the grid.
    int CellAt(const engVector& point) const;
    // The cell an element stands on, from its position (field units), as the saved text counts
    // it; not necessarily inside the grid.
    engVector CellOf(const TSpriteStates& e) const;
    engVector CornerOf(int cell) const;
    // Every piece and block whose (column, row) lies inside the grid onto its cell, its
    // position the cell's corner; the others stay out of the grid, unconverted.
    void PlacePieces();
    // The empty cells reached from `start` over empty cells, `start` itself left out.
    void FillReachable(int start);
    bool IsOnGoal(const TSpriteStates& e) const;
    bool CheckGoals() const;
    void UpdateIndicators();
    // The arrival of the gliding piece: the win test and the indicators.
    void EndGlide();

    int m_Chosen = -1;
    int m_Phase = kChoosing;
    int m_Columns = 0;
    int m_Rows = 0;
    engVector m_CellSize{1.0f, 1.0f};
    engVector m_Target;
    // The element index in each cell, -1 for none; as loaded.
    std::vector<int> m_Grid;
    std::vector<int> m_StartGrid;
    CSprite* m_CellSprite = nullptr;
    std::set<int> m_Reachable;
    TElementMovies m_Movies;

public:
    // The test hook's answers (CBaseGame::ReportForTests). "gather": columns, rows, cell (the
    // cell size w,h), corner (design x,y of cell 0), open
    // (1 while the frame takes input), phase, chosen (element index or -1),
    // reachable (cell indices joined by "+", "-" for none), count, and eK=INDEX,ROLE,COLUMN,ROW
    // per piece and block (ROLE p a piece, b a block; -1,-1 off the grid) with goalsK (its goal
    // cells as c:r joined by "+").
    std::string ReportForTests(const std::string& question) override;
};
