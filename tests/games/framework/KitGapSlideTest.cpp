// The kit's slide into the gap by cell sizes: a tile beside the gap (one cell) and a block of
// several cells beside a gap of several, against the places each takes; the placement within
// 2 pixels; a glide without speed that ends at once.
#include "games/framework/TGapSlide.h"

#include <gtest/gtest.h>

#include <limits>

namespace kit_gap_slide_test {

namespace
{
// Width and height differ on purpose of the checks below: Cell(1, 1) is (40, 30), so a slide that
// mixed up the axes would miss its place.
constexpr float kW = 40.0f;
constexpr float kH = 30.0f;

// Gives the place of a cell's first corner. A block of several cells is placed by its leftmost and
// topmost cell, so a two-cell block at Cell(2, 0) covers columns 2 and 3.
engVector Cell(float column, float row)
{
    return engVector(column * kW, row * kH);
}
} // namespace

TEST(KitGapSlideTest, AOneCellTileIsBesideTheGapOnlyInItsRowOrColumnWithinOneSegment)
{
    struct Case
    {
        const char* what;
        engVector tile;
        bool taken;
    };
    const engVector gap = Cell(1, 1);
    // Taken needs one coordinate equal to the gap's and the other at most one cell away. The gap's
    // own place, at distance 0, passes too, while an offset of 0.001 from the row is already
    // refused.
    const Case cases[] = {
        {"left", Cell(0, 1), true},
        {"right", Cell(2, 1), true},
        {"above", Cell(1, 0), true},
        {"below", Cell(1, 2), true},
        {"the gap itself", Cell(1, 1), true},
        {"two cells right", Cell(3, 1), false},
        {"two cells below", Cell(1, 3), false},
        {"diagonal", Cell(2, 2), false},
        {"a hair off the row", engVector(2 * kW, kH + 0.001f), false},
    };
    for (const Case& c : cases)
    {
        const TGapSlide slide = TGapSlide::OneCell(c.tile, gap, kW, kH);
        EXPECT_EQ(slide.taken, c.taken) << c.what;
        if (!slide.taken)
            continue;
        // Tile and gap trade places: the left tile at (0, 30) is sent to (40, 30) and the gap to
        // (0, 30).
        EXPECT_FLOAT_EQ(slide.tileTarget.x, gap.x) << c.what;
        EXPECT_FLOAT_EQ(slide.tileTarget.y, gap.y) << c.what;
        EXPECT_FLOAT_EQ(slide.gapTarget.x, c.tile.x) << c.what;
        EXPECT_FLOAT_EQ(slide.gapTarget.y, c.tile.y) << c.what;
    }
}

TEST(KitGapSlideTest, ABlockSlidesIntoTheGapByItsCellsAndDifferentSizesNeverMove)
{
    struct Case
    {
        const char* what;
        engVector block;
        engVector blockCells;
        engVector gap;
        engVector gapCells;
        bool taken;
        engVector blockTo;
        engVector gapTo;
    };
    // The block moves by the gap's size and the gap by the block's. In the first case the block
    // goes from x 80 to 40, one gap cell, and the gap from 40 to 120, two block cells. In a row
    // the heights must match, in a column the widths.
    const Case cases[] = {
        {"a two-cell block right of a one-cell gap moves one cell, the gap to its right cell", Cell(2, 0), {2, 1}, Cell(1, 0),
         {1, 1}, true, Cell(1, 0), Cell(3, 0)},
        {"a block left of a two-cell gap moves two cells, the gap to its first cell", Cell(0, 0), {1, 1}, Cell(1, 0), {2, 1},
         true, Cell(2, 0), Cell(0, 0)},
        {"a two-cell block left of a gap moves one cell", Cell(0, 2), {2, 1}, Cell(2, 2), {1, 1}, true, Cell(1, 2), Cell(0, 2)},
        {"a tall block below a gap moves up one cell", Cell(1, 1), {1, 2}, Cell(1, 0), {1, 1}, true, Cell(1, 0), Cell(1, 2)},
        {"a tall block above a gap moves down one cell", Cell(3, 0), {1, 2}, Cell(3, 2), {1, 1}, true, Cell(3, 1), Cell(3, 0)},
        {"different heights in a row never move", Cell(2, 0), {1, 2}, Cell(1, 0), {1, 1}, false, {}, {}},
        {"different heights, the block left", Cell(0, 0), {1, 1}, Cell(1, 0), {1, 2}, false, {}, {}},
        {"different widths in a column never move", Cell(0, 1), {2, 1}, Cell(0, 0), {1, 1}, false, {}, {}},
        {"a cell apart on the right", Cell(3, 0), {1, 1}, Cell(1, 0), {1, 1}, false, {}, {}},
        {"a cell apart on the left", Cell(0, 0), {1, 1}, Cell(2, 0), {1, 1}, false, {}, {}},
        {"neither row nor column", Cell(1, 1), {1, 1}, Cell(0, 0), {1, 1}, false, {}, {}},
    };
    for (const Case& c : cases)
    {
        const TGapSlide slide = TGapSlide::Block(c.block, c.blockCells, c.gap, c.gapCells, kW, kH);
        EXPECT_EQ(slide.taken, c.taken) << c.what;
        // The targets are compared when both sides say taken; a disagreement is already reported,
        // and refused cases carry empty places.
        if (!slide.taken || !c.taken)
            continue;
        EXPECT_FLOAT_EQ(slide.tileTarget.x, c.blockTo.x) << c.what;
        EXPECT_FLOAT_EQ(slide.tileTarget.y, c.blockTo.y) << c.what;
        EXPECT_FLOAT_EQ(slide.gapTarget.x, c.gapTo.x) << c.what;
        EXPECT_FLOAT_EQ(slide.gapTarget.y, c.gapTo.y) << c.what;
    }
}

TEST(KitGapSlideTest, APlaceCountsPlacedWithinTwoPixelsAndAGlideWithoutSpeedEndsAtOnce)
{
    const engVector target(100.0f, 50.0f);
    EXPECT_TRUE(TGapSlide::IsPlaced(engVector(101.9f, 50.0f), target)) << "1.9 px off is placed";
    EXPECT_FALSE(TGapSlide::IsPlaced(engVector(102.0f, 50.0f), target)) << "2.0 px off is not";
    // Off by 1.5 on both axes is about 2.12 px in a straight line, so it fails although each axis
    // alone is within 2.
    EXPECT_FALSE(TGapSlide::IsPlaced(engVector(101.5f, 51.5f), target)) << "the distance counts, not each axis";

    // False means the glide is over. Zero, negative and NaN speeds must all put the place on the
    // target, or an element would hang short of it for good.
    for (const float speed : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()})
    {
        engVector place(0.0f, 0.0f);
        EXPECT_FALSE(TGapSlide::Glide(place, target, speed, 1.0f / 60.0f)) << speed;
        EXPECT_FLOAT_EQ(place.x, target.x) << speed;
        EXPECT_FLOAT_EQ(place.y, target.y) << speed;
    }
    // The place is moved by reference and true says the glide goes on. Its y already equals the
    // target's, so the whole 100 px lie along x.
    engVector place(0.0f, 50.0f);
    EXPECT_TRUE(TGapSlide::Glide(place, target, 1.0f, 0.1f)) << "33 px of 100 a step";
    EXPECT_NEAR(place.x, 33.3f, 0.05f);
}

} // namespace kit_gap_slide_test
