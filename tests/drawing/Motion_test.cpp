// Moving values, points and angles toward targets; grid cells.
#include "engine/engMotion.h"

#include <gtest/gtest.h>

namespace motion_test {

// The value moves first, and the remaining distance is judged afterwards. A return of true means
// that the target is not reached yet.
TEST(MoveValueTowardWithStep, StepsSnapsAndPasses)
{
    // A step of 0 given outright counts as no time at all; it is not replaced by the timer's step.
    struct Case { float from, to, speed, step; float after; bool moving; } cases[] = {
        {0.5f, 1.0f, 0.1f, 1, 1.0f, false},  // moves to 0.6, then within 1: snaps
        {0, 100, 50, 1, 50, true},
        {50, 100, 50, 1, 100, false},        // lands within 1 of the target
        {100, 0, 30, 1, 70, true},           // downwards
        {0, 10, 100, 1, 10, false},          // passes the target
        {5, 5.005f, 1, 1, 5.005f, false},    // already there
        {0, 100, 50, 0, 0, true},            // no step: no move, still on the way
    };
    for (const Case& c : cases) {
        float v = c.from;
        EXPECT_EQ(MoveValueTowardWithStep(v, c.to, c.speed, c.step), c.moving) << c.from << "->" << c.to;
        EXPECT_FLOAT_EQ(v, c.after) << c.from << "->" << c.to;
    }
}

TEST(MoveValueToward, SnapsWithinOneUnit)
{
    // Both distances, 0.5 and 0.8, are below 1, so the result does not depend on the size of the
    // timer step.
    float v = 0.5f;
    EXPECT_FALSE(MoveValueToward(v, 1.0f, 10));
    EXPECT_EQ(v, 1.0f);
    v = -3;
    EXPECT_FALSE(MoveValueToward(v, -2.2f, 10));
    EXPECT_EQ(v, -2.2f);
}

TEST(MovePointToward, SpeedIsInUnitsOf333PixelsPerSecond)
{
    engVector p(0, 0);
    // 1.0 * 333 * 0.01 gives 3.33 pixels along the direction to the target.
    EXPECT_TRUE(MovePointToward(p, {100, 0}, 1.0f, 0.01f));
    EXPECT_NEAR(p.x, 3.33f, 1e-4f);
    EXPECT_EQ(p.y, 0);

    engVector q(0, 0);
    EXPECT_FALSE(MovePointToward(q, {30, 40}, 1.0f, 1.0f)); // 333 px overshoots 50
    EXPECT_EQ(q, engVector(30, 40));

    engVector r(10, 10);
    // Even without time the point snaps, because only about 0.71 pixels remain.
    EXPECT_FALSE(MovePointToward(r, {10.5f, 10.5f}, 1.0f, 0.0f));
    EXPECT_EQ(r, engVector(10.5f, 10.5f));
}

TEST(Grid, CellsAndIndices)
{
    // Cells are numbered row by row: 7 with three columns is row 7 / 3 = 2, column 7 % 3 = 1.
    // Indices outside 0..columns * rows - 1 give -1 for both parts.
    struct Case { int index, columns, rows; int col, row; } cells[] = {
        {7, 3, 3, 1, 2}, {0, 3, 3, 0, 0}, {9, 3, 3, -1, -1}, {-1, 3, 3, -1, -1}, {5, 4, 2, 1, 1},
    };
    for (const Case& c : cells) {
        const GridCell g = GridCellFromIndex(c.index, c.columns, c.rows);
        EXPECT_EQ(g.column, c.col) << c.index;
        EXPECT_EQ(g.row, c.row) << c.index;
    }
    // Each coordinate is checked by itself. Column 3 in row 0 would otherwise come out as 3, a
    // valid index that belongs to column 0 of row 1.
    EXPECT_EQ(GridIndexFromCell(3, 0, 3, 3), -1);
    EXPECT_EQ(GridIndexFromCell(0, 3, 3, 3), -1);
    EXPECT_EQ(GridIndexFromCell(-1, 0, 3, 3), -1);
    EXPECT_EQ(GridIndexFromCell(2, 1, 3, 3), 5);
}

TEST(WrapAngle, NegativeAnglesGetAFullTurn)
{
    // One turn is added to negative angles and nothing else happens: 7.0 stays, although it is
    // above 2 pi. Callers cannot count on a result below a full turn.
    EXPECT_FLOAT_EQ(WrapAngle(-1.0f), 6.2831855f - 1.0f);
    EXPECT_EQ(WrapAngle(0.0f), 0.0f);
    EXPECT_EQ(WrapAngle(7.0f), 7.0f);
}

} // namespace motion_test
