/*
 * Decides whether a tile or block may slide into the gap, and moves a place toward its target
 * frame by frame. OneCell and Block only compute the two targets and change no position; a refusal
 * is a default TGapSlide with taken false. The caller then passes each place and its target to
 * Glide.
 */
#include "games/framework/TGapSlide.h"

#include "engine/engMotion.h"

#include <cmath>

namespace
{
// Two values of 16 or more pass only when equal, as neighbouring floats there lie further apart
// than kSameLine.
bool Same(float a, float b)
{
    return std::fabs(a - b) < TGapSlide::kSameLine;
}

TGapSlide Taken(const engVector& tile, const engVector& gap)
{
    TGapSlide slide;
    slide.taken = true;
    slide.tileTarget = tile;
    slide.gapTarget = gap;
    return slide;
}
} // namespace

TGapSlide TGapSlide::OneCell(const engVector& tile, const engVector& gap, float width, float height)
{
    const bool column = Same(tile.x, gap.x) && std::fabs(tile.y - gap.y) <= height;
    const bool row = Same(tile.y, gap.y) && std::fabs(tile.x - gap.x) <= width;
    if (!column && !row)
        return {};
    return Taken(gap, tile);
}

TGapSlide TGapSlide::Block(const engVector& block, const engVector& blockCells, const engVector& gap,
                           const engVector& gapCells, float width, float height)
{
    const engVector& b = block;
    const engVector& g = gap;
    if (Same(b.y, g.y))
    {
        if (!Same(blockCells.y, gapCells.y))
            return {};
        // With cells 10 wide, a three-cell block at 10 and the gap at 0: the block goes to 0, the
        // gap to 10 + 2 * 10 = 30.
        if (b.x > g.x)
            return b.x - g.x <= width ? Taken(g, engVector(b.x + (blockCells.x - 1.0f) * width, b.y)) : TGapSlide{};
        // With the same block at 0 and a one-cell gap at 30, the block goes to 10 and the gap to
        // 0.
        return g.x - b.x <= blockCells.x * width ? Taken(engVector(b.x + gapCells.x * width, b.y), b) : TGapSlide{};
    }
    if (Same(b.x, g.x))
    {
        if (!Same(blockCells.x, gapCells.x))
            return {};
        if (b.y > g.y)
            return b.y - g.y <= height ? Taken(g, engVector(b.x, b.y + (blockCells.y - 1.0f) * height)) : TGapSlide{};
        return g.y - b.y <= blockCells.y * height ? Taken(engVector(b.x, b.y + gapCells.y * height), b) : TGapSlide{};
    }
    return {};
}

bool TGapSlide::IsPlaced(const engVector& place, const engVector& target)
{
    const float dx = place.x - target.x;
    const float dy = place.y - target.y;
    return std::sqrt(dx * dx + dy * dy) < kPlacedWithin;
}

bool TGapSlide::Glide(engVector& place, const engVector& target, float speed, float dt)
{
    // Negated so that a NaN speed also lands on the target.
    if (!(speed > 0.0f))
    {
        place = target;
        return false;
    }
    return MovePointToward(place, target, speed, dt);
}
