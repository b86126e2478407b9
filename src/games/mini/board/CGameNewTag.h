// CGameNewTag (game type 57): the sliding puzzle of a picture cut into a grid of tiles, the last
// (bottom right) the empty tile. The tiles are cut from the "Puzzle" images: "inactive_image"
// (a tile at home; without it no tiles), "active_image" (a tile elsewhere) and "over_image" (the
// hovered and the gliding tiles); a missing one leaves its picture out, the later ones moving
// up. "field_data" "width" and "height" are the columns and rows; the grid's corner is the
// origin plus "back_position". A press on a tile beside the empty tile (same row or column, one
// cell apart) makes the two glide past each other ("step" × 150 when 0, MovePointToward's, in
// fixed steps of 1/60 s; "user_sound1" as it starts); the puzzle is solved at the end of a slide
// that leaves every tile home. The start is "points" (tile i on the cell it names) when given,
// else random slides from the solved picture, so that it can always be slid back. Input opens
// 300 ms after every load. Saved: each tile's place (points), a slide ended first; a list that
// does not put each tile on a cell of its own is refused; a restored layout home is solved. Game
// thread only.
#pragma once

#include "data/TSpriteStates.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/PictureTiles.h"

#include <optional>
#include <vector>

// One tile: its pictures (0 home, 1 elsewhere, 2 hovered), its place and its home, in screen
// coordinates, and where it glides to.
struct TTagTile : TTilePictures
{
    engVector position;
    engVector home;
    engVector target;
    bool isEmpty = false;
};

class CGameNewTag : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kSliding = 7;
    static constexpr float kDefaultStep = 150.0f;

    CGameNewTag();

    // The template's load; the first load that finds "inactive_image" cuts the tiles and deals
    // the start; a later one cuts their pictures again from its own images (the last load's are
    // freed with its resources), the tiles staying where they stand.
    bool LoadDescription(const char* path) override;
    // Every tile home, then the start dealt again; no slide; the solved flag down.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_MovePhase == kSliding; }
    void KeepState(TStateKeeper& keep) override;
    void DrawExtras() override;
    // The tiles are the game's own: no element is drawn.
    bool DrawOrder(std::vector<int>&) override { return true; }

    // The first tile whose shown picture holds the point; null for none.
    TTagTile* FindTileAt(const engVector& point);
    TTagTile* FindEmptyTile();
    // The tile shares the empty tile's row or column exactly and lies one cell from it.
    bool IsNextToGap(const TTagTile* tile);
    bool AllTilesHome() const;
    // Tiles a and b trade places (nothing for one index twice or one outside).
    void SwapTiles(int a, int b);
    // The start: "points", else the sliding scramble.
    void Arrange();
    void RefreshPicture(TTagTile* tile);

    const std::vector<TTagTile>& Tiles() const { return m_Tiles; }
    int MovePhase() const { return m_MovePhase; }

    // "tiles": kind=new_tag, open, ready, solved, busy, phase, columns, rows, cell=W,H, count and
    // tK=X,Y,HX,HY,EMPTY,PICTURE per tile (its place and home, design units, rounded).
    void DeclareReport(TReportSheet& sheet) override;

private:
    // The grid's measures and each tile's pictures (by its home cell); the tiles made first.
    void TakeTiles(TCutPictures&& cut);
    engVector CellPlace(int column, int row) const;
    void EndSlide();

    std::vector<TTagTile> m_Tiles;
    int m_MovePhase = kWaiting;
    int m_Columns = 0;
    int m_Rows = 0;
    unsigned m_CellWidth = 0;
    unsigned m_CellHeight = 0;
    int m_Moving = -1;
    int m_MovingGap = -1;
    int m_Hovered = -1;
    TSpriteStates m_CursorCarrier;
    TFixedStep m_Glide;
};
