// CStateRelation_3 (game type 213): a grid of coloured cells dealt at random ("width" x
// "height" cells of "width_segment" x "height_segment" from "arroy_pos"). A click selects the
// clicked cell's connected region of one colour; the next click repaints the region in the
// clicked cell's colour, which then grows over its neighbours of that colour. A repaint that
// leaves one colour over the whole grid hides that colour's goal badge and deals a fresh grid;
// the game is won when no badge shows. Each repaint uses a move counter; with none left the
// out-of-moves dialog ("words", play screen) opens and a fresh grid is dealt (its close with a
// result deals one more). A winning repaint is not undone by a lack of moves.
// Roles: "mutex" 100 pieces, one colour each ("paint"; looks 1 normal, 2 under the pointer, 3
// selected; "press_sound", "cursor"); 200 goal badges (hidden by "visible" 0; "paint" their
// colour); id 11 the move element ("paint" moves a grid, "max_height" the counters' spacing,
// look 1 their picture; moved out of sight at each deal). Cells match by their piece's colour,
// whatever look they show. The move number ("%.2d") is drawn with the font "steam_def_anim" at
// "steam_position". Input waits 1000 ms after every load; a click is the press. Nothing is read
// back from a save: a restore deals a new grid. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TScreenDialog.h"

#include <memory>
#include <vector>

class CFontText;

class CStateRelation_3 : public CTemplateMiniGame
{
public:
    static constexpr int kPlaying = 0;
    static constexpr int kWon = 10;
    static constexpr int kPiece = 100;
    static constexpr int kBadge = 200;
    static constexpr int kMoveId = 11;
    static constexpr int kNormal = 1;
    static constexpr int kOver = 2;
    static constexpr int kSelected = 3;
    // The most cells a grid deals (a larger one is cut, logged).
    static constexpr int kMostColumns = 40;
    static constexpr int kMostRows = 40;

    // A grid square or a move counter: its piece (element index, -1 none), its corner on the
    // design screen, its number (from 1) and its look.
    struct sCell
    {
        int piece = -1;
        float x = 0.0f;
        float y = 0.0f;
        int number = 0;
        int state = kNormal;
        bool selected = false;
    };

    CStateRelation_3();
    ~CStateRelation_3() override;

    bool LoadDescription(const char* path) override;
    // A fresh grid, playing, nothing selected; hidden badges stay hidden.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void DrawExtras() override;

    void DealGrid();
    // The first cell whose rectangle holds the point strictly; -1 for none.
    int FindCellAt(const engVector& point) const;
    // The region of equal colour around the cell joins the selection.
    void SelectRegion(int cell);
    // No goal badge shows.
    bool CountVisibleBadges();
    TSpriteStates* FindBadge(int colour);
    // The cell's colour ("paint" of its piece); false for a cell without a piece.
    bool ColourOf(const sCell& cell, int* colour) const;
    void ClearSelection();

    int m_Phase = kPlaying;
    int m_LastHovered = -1;
    // Repaints made in the game's life (for the test hook).
    int m_Repaints = 0;
    int m_Columns = 0;
    int m_Rows = 0;
    std::vector<int> m_Pieces;
    std::vector<sCell> m_Cells;
    std::vector<sCell> m_Counters;
    // Selected cells in the order they joined.
    std::vector<int> m_Selection;
    std::unique_ptr<CFontText> m_MoveText;
    TScreenDialog m_Dialog;

private:
    void DealAfresh();
    void Repaint(int cell);

public:
    // "flood": open, phase, moves, selected, repaints, columns, rows, cell (w,h), badges (the colours
    // still shown, '+'), dialog (1 while the out-of-moves dialog shows), and cK=X,Y,COLOUR,STATE
    // per cell (X, Y its middle; COLOUR -1 without a piece).
    void DeclareReport(TReportSheet& sheet) override;
};
