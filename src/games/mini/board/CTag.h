// CTag (game type 10): the sliding tile puzzle on the picture puzzle's cells ("Puzzle"
// description, "field_data" width, height and segments). Tile 15 is the gap; a click (the
// button's release) on a tile beside the gap in its row or column slides it into the gap (the
// two cells trade tiles, "mini_games_operations" playing for the click and again for the move);
// any other click only sounds. Nothing is selected first and no move scores. Solved as every
// picture puzzle is, with every tile on its home cell. The start is random slides of the gap from
// the solved board, so that it can always be slid back; a field without tile 15 is dealt as the
// picture puzzle deals (and never moves). Saved: the picture puzzle's cell map. Game thread only.
#pragma once

#include "games/framework/CPuzzleGame.h"

class CTag : public CPuzzleGame
{
public:
    static constexpr int kGap = 15;

    CTag();

    // The sliding start, then the cells' pictures.
    void InitCells() override;
    // The click sound, then the base's exchange when b lies beside the gap; else 0.
    int ApplyMove(int pieceA, int pieceB, const TMiniGameField& field) override;
    bool CellsDiffer(int, int) override { return true; }
    bool CanSwapWithSelected(int) override { return true; }
    bool AwardsScore() override { return false; }

    // The cell map after random slides of the gap from the solved board; the base's deal for a
    // field without tile 15.
    std::map<TCellKey, int> SlidingCells();
};
