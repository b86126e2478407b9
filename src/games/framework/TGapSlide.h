// TGapSlide: a sliding puzzle's move of a tile or block into the gap beside it, by cell sizes.
// A move is taken or refused from the two places alone (relative to the field origin, as the
// elements keep them); a taken move says where the tile and the gap each glide to. Places are
// compared as floats: "the same row" is y within kSameLine, and a tile is "placed" closer than
// kPlacedWithin to its target. No state of its own. Game thread only.
#pragma once

#include "engine/engVector.h"

struct TGapSlide
{
    static constexpr float kSameLine = 0.000001f;
    static constexpr float kPlacedWithin = 2.0f;

    bool taken = false;
    engVector tileTarget;
    engVector gapTarget;

    // One-cell tiles: the tile is beside the gap when it shares its column and lies at most
    // `height` above or below it, or shares its row and lies at most `width` left or right of
    // it (the gap itself included); tile and gap then trade places.
    static TGapSlide OneCell(const engVector& tile, const engVector& gap, float width, float height);
    // Blocks of several cells (`blockCells`, `gapCells`: columns and rows): the block must share
    // the gap's row with the same height in cells, or its column with the same width, and touch
    // it: a block right of (below) the gap lies at most one cell from it and takes the gap's
    // place, the gap going to the block's last cell; a block left of (above) it lies at most its
    // own length from it and moves on by the gap's length, the gap taking the block's first
    // cell. Anything else is refused.
    static TGapSlide Block(const engVector& block, const engVector& blockCells, const engVector& gap,
                           const engVector& gapCells, float width, float height);
    // The place lies closer than kPlacedWithin to the target.
    static bool IsPlaced(const engVector& place, const engVector& target);
    // One step of a glide toward the target at `speed` (MovePointToward's, over dt); false once
    // the place stands on it. A speed not above 0 (or none) ends the glide at once.
    static bool Glide(engVector& place, const engVector& target, float speed, float dt);
};
