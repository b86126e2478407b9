// Catmull-Rom points and lengths, nearest points and the mover at both ends.
#include "shell/CRSpline.h"
#include "shell/CRSplineMoveable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace spline_test {

namespace
{
// A straight track along x: P0..P(n-1) at x = 0, 100, 200, ...
CRSpline StraightTrack(int n)
{
    CRSpline s;
    for (int i = 0; i < n; ++i)
        s.AddPoint(engVector(100.0f * i, 50.0f));
    s.ComputeSegmentLengths();
    return s;
}
} // namespace

TEST(Spline, SegmentsEndAtTheirInnerControlPoints)
{
    CRSpline s;
    s.AddPoint(engVector(0, 0));
    s.AddPoint(engVector(10, 0));
    s.AddPoint(engVector(10, 10));
    s.ComputeSegmentLengths(); // too few points: nothing
    EXPECT_EQ(s.GetSegmentCount(), 0.0f);
    s.AddPoint(engVector(0, 10));
    s.ComputeSegmentLengths();
    EXPECT_EQ(s.GetSegmentCount(), 2.0f); // a leading 0 and one segment
    EXPECT_EQ(s.GetPoint(0, 0.0f), engVector(10, 0));
    EXPECT_EQ(s.GetPoint(0, -1.0f), engVector(10, 0));
    EXPECT_EQ(s.GetPoint(0, 1.0f), engVector(10, 10));
    EXPECT_EQ(s.GetPoint(5, 0.5f), engVector()); // no such segment
    const engVector mid = s.GetPoint(0, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 11.25f);
    EXPECT_FLOAT_EQ(mid.y, 5.0f);
    EXPECT_GT(s.SegmentLengths()[1], 10.0f); // the curve bulges out

    CRSpline line = StraightTrack(5);
    ASSERT_EQ(line.SegmentLengths().size(), 3u);
    EXPECT_NEAR(line.SegmentLengths()[1], 100.0f, 0.01f);
    const std::vector<float> once = line.SegmentLengths();
    line.ComputeSegmentLengths(); // a second call starts afresh
    EXPECT_EQ(line.SegmentLengths(), once);
    line.AddPoint(engVector(500.0f, 50.0f));
    line.ComputeSegmentLengths();
    EXPECT_EQ(line.GetSegmentCount(), 4.0f);
}

TEST(Spline, NearestPointStaysOnThePath)
{
    CRSpline line = StraightTrack(5);
    const engVector p = CRSpline::FindNearestPoint(line, 151.0f, 80.0f);
    EXPECT_NEAR(p.x, 150.0f, 0.01f);
    EXPECT_FLOAT_EQ(p.y, 50.0f);
    EXPECT_EQ(CRSpline::FindNearestPoint(line, 5000.0f, 5000.0f), engVector()); // farther than 1280
    EXPECT_EQ(CRSpline::FindNearestPoint(CRSpline(), 0.0f, 0.0f), engVector());

    // Lengths computed twice must not send the search past the last segment.
    line.ComputeSegmentLengths();
    const engVector q = CRSpline::FindNearestPoint(line, 290.0f, 50.0f);
    EXPECT_NEAR(q.x, 290.0f, 5.1f);
}

TEST(Spline, MoverStopsAtBothEnds)
{
    CRSpline line = StraightTrack(5); // segments 0 (100..200) and 1 (200..300)
    CRSplineMoveable mover(&line);
    EXPECT_TRUE(mover.IsAtStart());
    engVector p = mover.Advance(50.0f, 1.0f);
    EXPECT_NEAR(p.x, 150.0f, 0.1f);
    p = mover.Advance(100.0f, 1.0f); // spills into segment 1
    EXPECT_EQ(mover.Segment(), 1);
    EXPECT_NEAR(p.x, 250.0f, 0.1f);

    p = mover.Advance(1000.0f, 1.0f); // overshoots: the last control point at once
    EXPECT_EQ(p, engVector(400.0f, 50.0f));
    EXPECT_TRUE(mover.IsAtEnd());
    p = mover.Advance(0.0f, 1.0f);
    EXPECT_EQ(p, engVector(300.0f, 50.0f)); // then the end of the last segment

    p = mover.Advance(-10000.0f, 1.0f);
    EXPECT_EQ(p, engVector(100.0f, 50.0f));
    EXPECT_TRUE(mover.IsAtStart());

    CRSplineMoveable none(nullptr);
    EXPECT_EQ(none.Advance(10.0f, 1.0f), engVector());
    EXPECT_FALSE(none.IsAtEnd());
    EXPECT_FALSE(none.IsAtStart());
}

TEST(Spline, MoverCrossesSegmentsWithoutLength)
{
    CRSpline s;
    for (int i = 0; i < 4; ++i)
        s.AddPoint(engVector(0, 0)); // segment 0 has length 0
    s.AddPoint(engVector(100, 0));
    s.AddPoint(engVector(200, 0));
    s.ComputeSegmentLengths();
    ASSERT_EQ(s.SegmentLengths()[1], 0.0f);
    CRSplineMoveable mover(&s);
    engVector p = mover.Advance(10.0f, 1.0f);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_EQ(mover.Segment(), 1);
    p = mover.Advance(100000.0f, 1.0f);
    EXPECT_TRUE(mover.IsAtEnd());
    EXPECT_EQ(p, engVector(200, 0));
}

TEST(Spline, PointsFollowTheUniformCatmullRomFormula)
{
    // The same curve in its Hermite form: from P1 to P2 with the tangents (P2 - P0) / 2 and
    // (P3 - P1) / 2.
    const engVector p[] = {{-40, 10}, {0, 0}, {120, 60}, {90, 200}, {300, 150}};
    CRSpline s;
    for (const engVector& v : p)
        s.AddPoint(v);
    s.ComputeSegmentLengths();
    const auto hermite = [&](int i, float t) {
        const engVector m1 = (p[i + 2] - p[i]) * 0.5f;
        const engVector m2 = (p[i + 3] - p[i + 1]) * 0.5f;
        const float t2 = t * t, t3 = t2 * t;
        return p[i + 1] * (2 * t3 - 3 * t2 + 1) + m1 * (t3 - 2 * t2 + t) + p[i + 2] * (-2 * t3 + 3 * t2) + m2 * (t3 - t2);
    };
    for (int segment : {0, 1})
        for (float t : {0.05f, 0.25f, 0.5f, 0.8f, 0.95f})
        {
            SCOPED_TRACE(testing::Message() << "segment " << segment << ", t " << t);
            const engVector got = s.GetPoint(segment, t);
            const engVector want = hermite(segment, t);
            EXPECT_NEAR(got.x, want.x, 1e-3f);
            EXPECT_NEAR(got.y, want.y, 1e-3f);
        }
}

} // namespace spline_test
