// Rectangles, polygons and segment crossings.
#include "engine/VMPolygon.h"
#include "engine/engRect.h"

#include <gtest/gtest.h>

namespace geometry_test {

namespace {

// Points go in by list order, and the last one joins back to the first. The order therefore
// decides which edge is the closing edge and which corner an overlap search meets first.
VMPolygon Poly(std::initializer_list<engVector> pts)
{
    VMPolygon p;
    for (const engVector& v : pts)
        p.AddPoint(v);
    return p;
}

// With y pointing down, index 0 is the top left corner and index 1 the top right. The left side,
// from (x1, y2) back to (x1, y1), is the closing edge.
VMPolygon Box(float x1, float y1, float x2, float y2)
{
    return Poly({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}

} // namespace

TEST(EngRect, ContainmentIsHalfOpen)
{
    const engRect r(0, 0, 10, 10);
    // The low edges belong to the rectangle and the high edges do not: 0 is inside, 9.99 is
    // inside, 10 is out. Rectangles side by side therefore never both claim a point on their
    // common edge.
    struct Case { float x, y; bool inside; } cases[] = {
        {0, 0, true}, {9.99f, 9.99f, true}, {10, 5, false}, {5, 10, false}, {-0.01f, 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.ContainsPoint(c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(EngRect, ExtendAfterEmptyStartsAtThePoint)
{
    // The rectangle starts large on purpose. If the old bounds survived MakeEmpty, (3, 4) would
    // lie within -5..50 and the extension would change nothing.
    engRect r(-5, -5, 50, 50);
    r.MakeEmpty();
    r.ExtendToPoint(3, 4);
    EXPECT_EQ(r.x1, 3); EXPECT_EQ(r.x2, 3); EXPECT_EQ(r.y1, 4); EXPECT_EQ(r.y2, 4);
    // One bound per axis moves: x1 falls from 3 to -1 and y2 rises from 4 to 8, while x2 and y1
    // stay.
    r.ExtendToPoint(-1, 8);
    EXPECT_EQ(r.x1, -1); EXPECT_EQ(r.x2, 3); EXPECT_EQ(r.y1, 4); EXPECT_EQ(r.y2, 8);
}

TEST(EngRect, TouchingRectanglesDoNotIntersect)
{
    const engRect a(0, 0, 10, 10);
    // A common edge at x = 10 has no area, so it is no intersection. The next case overlaps by
    // half a unit on both axes, which is enough.
    EXPECT_FALSE(a.Intersects(engRect(10, 0, 20, 10)));
    EXPECT_TRUE(a.Intersects(engRect(9.5f, 9.5f, 20, 20)));
    EXPECT_FALSE(a.Intersects(engRect(0, 10, 10, 20)));
}

TEST(Polygon, SquareEdgeRules)
{
    const VMPolygon sq = Box(0, 0, 10, 10);
    // On the left, right and bottom edges these rules are the reverse of engRect's or differ by
    // axis: left is out and right is in here, while engRect takes left and refuses right.
    // Replacing one test by the other changes hits on the border.
    struct Case { float x, y; bool inside; } cases[] = {
        {0, 5, false},  // left edge outside
        {10, 5, true},  // right edge inside
        {5, 0, true},   // top edge inside
        {5, 10, false}, // bottom edge outside
        {5, 5, true},
        {11, 5, false}, // outside the box
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sq.ContainsPoint(c.x, c.y), c.inside) << c.x << "," << c.y;
        // Asks again through a base reference, so the answer may not depend on the type the caller
        // holds.
        EXPECT_EQ(static_cast<const VPolygon&>(sq).ContainsPoint(c.x, c.y), c.inside);
    }
    // The box test includes its borders. It accepts the corner (0, 10), although points on the
    // left and bottom edges fail the exact test above.
    EXPECT_TRUE(sq.BoxContainsPoint(0, 10));
}

TEST(Polygon, TransformsMoveOnlyTheWorkingPoints)
{
    VMPolygon sq = Box(0, 0, 10, 10);
    // Hit tests and the bounds follow the working points: left becomes 100 and (5, 5) is no longer
    // inside. GetPoint(1) still gives the stored 10.
    sq.TranslateWorking(100, 0);
    EXPECT_TRUE(sq.ContainsPoint(105, 5));
    EXPECT_FALSE(sq.ContainsPoint(5, 5));
    EXPECT_EQ(sq.GetPoint(1).x, 10);
    EXPECT_EQ(sq.GetWorkingPoint(1).x, 110);
    EXPECT_EQ(sq.left, 100);

    // Copies the stored points back and brings the bounds along, so the next transform starts from
    // 0..10 again.
    sq.ResetWorkingPoints();
    EXPECT_TRUE(sq.ContainsPoint(5, 5));
    EXPECT_EQ(sq.left, 0);

    // A second factor of 0 does not flatten the shape: bottom goes from 10 to 20, just as right
    // does with the factor 2.
    sq.ScaleWorking(2, 0);
    EXPECT_EQ(sq.right, 20);
    EXPECT_EQ(sq.bottom, 20);
    // Mirroring turns 0..20 into -20..0, so the smallest and largest x change roles and the bounds
    // must be worked out anew. It builds on the scaled points, as there is no reset in between.
    sq.MirrorWorkingX();
    EXPECT_EQ(sq.left, -20);
    EXPECT_EQ(sq.right, 0);
    sq.MirrorWorkingY();
    EXPECT_EQ(sq.top, -20);
}

TEST(Polygon, PointOutsideTheListReadsZero)
{
    // The box starts at 1 so that none of its corners is (0, 0), and a zero result cannot be taken
    // for a real point. Valid indices are 0 to 3.
    const VMPolygon sq = Box(1, 1, 2, 2);
    EXPECT_EQ(sq.GetPoint(4), engVector(0, 0));
    EXPECT_EQ(sq.GetPoint(-1), engVector(0, 0));
    EXPECT_EQ(sq.GetWorkingPoint(9), engVector(0, 0));
    EXPECT_FALSE(VMPolygon().ContainsPoint(0, 0));
}

TEST(Polygon, BandAroundASegment)
{
    // The width w reaches to each side of the segment: w = 2 around y = 0 gives -2..2, four units
    // in all. The ends are not lengthened, and swapping p and q gives the same bounds.
    struct Case { engVector p, q; float w; float l, t, r, b; } cases[] = {
        {{0, 0}, {10, 0}, 2, 0, -2, 10, 2},
        {{10, 0}, {0, 0}, 2, 0, -2, 10, 2},
        {{0, 0}, {0, 10}, 1, -1, 0, 1, 10},
        {{5, 5}, {5, -5}, 3, 2, -5, 8, 5},
    };
    for (const Case& c : cases) {
        const VMPolygon band(c.p, c.q, c.w);
        ASSERT_EQ(band.GetPointCount(), 4);
        EXPECT_NEAR(band.left, c.l, 1e-3f);
        EXPECT_NEAR(band.top, c.t, 1e-3f);
        EXPECT_NEAR(band.right, c.r, 1e-3f);
        EXPECT_NEAR(band.bottom, c.b, 1e-3f);
        // The bounds say nothing about the inside, so the middle of the segment is tested against
        // the shape itself.
        const engVector mid = (c.p + c.q) * 0.5f;
        EXPECT_TRUE(band.ContainsPoint(mid.x, mid.y));
    }
}

TEST(Segments, Crossings)
{
    struct Case { float a[4], b[4]; bool hit; float x, y; } cases[] = {
        {{0, 0, 10, 0}, {10, 0, 10, 10}, true, 10, 0},   // shared end point counts
        {{0, 0, 10, 10}, {0, 10, 10, 0}, true, 5, 5},
        {{0, 0, 10, 0}, {5, 0, 15, 0}, false, 0, 0},     // collinear: parallel
        {{0, 0, 10, 0}, {0, 1, 10, 1}, false, 0, 0},
        {{0, 0, 4, 0}, {5, -1, 5, 1}, false, 0, 0},      // lines cross beyond segment a
        {{0, 0, 10, 0}, {5, 1, 5, 3}, false, 0, 0},      // beyond segment b
    };
    for (const Case& c : cases) {
        // No case expects -7, so a hit that forgets to write the point fails. After a miss the
        // contents of out are not checked.
        engVector out(-7, -7);
        const bool hit = SegmentsIntersect(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3], out);
        EXPECT_EQ(hit, c.hit);
        if (c.hit) {
            EXPECT_FLOAT_EQ(out.x, c.x);
            EXPECT_FLOAT_EQ(out.y, c.y);
        }
    }
}

TEST(PolygonOverlap, VerticesAndBoxes)
{
    engVector out;
    // Only touching: the strict box test fails already.
    EXPECT_FALSE(Box(0, 0, 10, 10).Overlaps(Box(10, 0, 20, 10), out, true));
    // A corner of the first inside the second is found first.
    EXPECT_TRUE(Box(0, 0, 10, 10).Overlaps(Box(5, 5, 20, 20), out, false));
    // (10, 10) is the one corner of the first box that lies within 5..20 on both axes.
    EXPECT_EQ(out, engVector(10, 10));
    // A corner of the second inside the first.
    EXPECT_TRUE(Box(0, 0, 10, 10).Overlaps(Box(4, 4, 6, 6), out, false));
    // All four corners of the small box are inside; the reported one is the first in its list.
    EXPECT_EQ(out, engVector(4, 4));
    // Boxes overlap but the shapes do not.
    const VMPolygon tri = Poly({{0, 0}, {10, 0}, {0, 10}});
    // The boxes share 8..10 on both axes, but the slanted side runs along x + y = 10 and the
    // nearest box corner, (8, 8), adds up to 16.
    EXPECT_FALSE(tri.Overlaps(Box(8, 8, 12, 12), out, true));
}

TEST(PolygonOverlap, CrossingBarsNeedTheEdgeSearch)
{
    const VMPolygon h = Box(-10, -1, 10, 1);
    const VMPolygon v = Box(-1, -10, 1, 10);
    engVector out;
    // No corner of either bar lies in the other, so without the edge search the overlap goes
    // unnoticed. False with the third argument false does not prove that the shapes are apart.
    EXPECT_FALSE(h.Overlaps(v, out, false));
    EXPECT_TRUE(h.Overlaps(v, out, true));
    // The edges cross at four places, (±1, ±1). Which one is reported is left open, hence the
    // absolute values.
    EXPECT_NEAR(std::fabs(out.x), 1, 1e-5f);
    EXPECT_NEAR(std::fabs(out.y), 1, 1e-5f);
}

TEST(PolygonOverlap, HintFindsCrossingsOnClosingEdges)
{
    // The long bottom edge of the horizontal bar is its closing edge; the crossing nearest to
    // the hint lies on it and on a non-closing edge of the vertical bar.
    const VMPolygon h = Poly({{-10, 1}, {-10, -1}, {10, -1}, {10, 1}});
    const VMPolygon v = Poly({{-1, -10}, {-1, 10}, {1, 10}, {1, -10}});
    const engVector hint(1, 1.2f);
    engVector out;
    // The hint is 0.2 away from (1, 1) and about 2 from the next crossing, (-1, 1), so the
    // expected answer is clear.
    ASSERT_TRUE(h.Overlaps(v, out, true, &hint));
    EXPECT_FLOAT_EQ(out.x, 1);
    EXPECT_FLOAT_EQ(out.y, 1);
    // And the other way round: the closing edge of the vertical bar is its top.
    const engVector hint2(-0.8f, -1.1f);
    // With the polygons exchanged the hint still decides: (-1, -1) is about 0.22 away, and the
    // next crossing, (1, -1), about 1.8.
    ASSERT_TRUE(v.Overlaps(h, out, true, &hint2));
    EXPECT_FLOAT_EQ(out.x, -1);
    EXPECT_FLOAT_EQ(out.y, -1);
}

TEST(PolygonOverlap, TooFewPointsHaveNoEdges)
{
    // The single point lies outside the box, so no corner test can succeed first.
    const VMPolygon one = Poly({{-5, 0}});
    engVector out;
    EXPECT_FALSE(one.Overlaps(Box(-1, -1, 1, 1), out, true));
    EXPECT_FALSE(VMPolygon().Overlaps(Box(-1, -1, 1, 1), out, true));
}

} // namespace geometry_test
