// CGamePuzzle (game type 55): a picture cut into a grid of tiles, dealt so that no tile stands on
// its own cell; the player presses one tile and then another, and the two glide past each other
// and trade cells ("step", 150 when 0, MovePointToward's, in fixed steps of 1/60 s; "user_sound1"
// while they glide, "user_sound2" as they land); the second press on the first tile drops it.
// Solved at the end of a swap that leaves every tile home. The tiles are cut from the "Puzzle"
// images "inactive_image" (at home), "active_image" (elsewhere) and "over_image" (hovered or
// chosen), all three needed; "field_data" "width" and "height" are the columns and rows; the
// grid's corner is the origin plus "back_position". A missing image or a grid the picture gives
// no cells for is logged and leaves no tiles. Input opens 300 ms after every load. Saved: each
// cell's tile by its home cell (integers), taken only as a permutation of the cells; a restored
// layout home is solved. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/PictureTiles.h"

#include "data/TSpriteStates.h"

#include <optional>
#include <vector>

// One cell and the tile on it: the tile's pictures (0 home, 1 elsewhere, 2 hovered or chosen),
// the cell's place (screen coordinates), its index, the tile's home cell and where it glides to.
struct TPuzzleTile : TTilePictures
{
    engVector position;
    int cell = 0;
    int homeCell = 0;
    engVector target;
};

class CGamePuzzle : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kSwapping = 7;
    static constexpr float kDefaultStep = 150.0f;

    CGamePuzzle();

    // The template's load; the first load that finds the images cuts the tiles and deals them; a
    // later one cuts their pictures again from its own images (the last load's are freed with its
    // resources), the tiles staying on their cells.
    bool LoadDescription(const char* path) override;
    // Dealt again, nothing chosen; the solved flag down.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_SwapPhase == kSwapping; }
    void KeepState(TStateKeeper& keep) override;
    void DrawExtras() override;
    // The tiles are the game's own: no element is drawn.
    bool DrawOrder(std::vector<int>&) override { return true; }

    // The cell under a design point; -1 for none.
    int CellAt(const engVector& point) const;
    bool AllHome() const;
    // The tiles of cells a and b trade cells (nothing for one cell twice or one outside).
    void SwapTiles(int a, int b);
    // Random swaps until no tile is home; a grid of one cell stays as it is.
    void Scramble();
    void RefreshPicture(int cell);

    const std::vector<TPuzzleTile>& Tiles() const { return m_Tiles; }
    int SwapPhase() const { return m_SwapPhase; }
    int FirstSelected() const { return m_First; }

    // "swaps": kind=puzzle_swaps, open, ready, solved, busy, phase, first, second, columns,
    // rows, count and cK=HOME,X,Y,PICTURE per cell (X, Y its middle, design units, rounded).
    void DeclareReport(TReportSheet& sheet) override;

private:
    // The grid's measures and each cell's pictures (its tile's home cell's); the cells made first.
    void TakeTiles(TCutPictures&& cut);
    void EndSwap();
    // Every tile onto its cell of the grid, at rest.
    void PlaceTiles();
    TPuzzleTile* At(int cell);

    std::vector<TPuzzleTile> m_Tiles;
    int m_SwapPhase = kWaiting;
    int m_Columns = 0;
    int m_Rows = 0;
    unsigned m_CellWidth = 0;
    unsigned m_CellHeight = 0;
    int m_First = -1;
    int m_Second = -1;
    int m_Hovered = -1;
    TSpriteStates m_CursorCarrier;
    TFixedStep m_Glide;
};
