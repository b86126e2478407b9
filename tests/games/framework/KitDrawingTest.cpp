// The kit's drawing and geometry for the rope, beam and shot games: a rope picture repeats
// along its segment as the device draws it, and the segment-circle test agrees with a
// brute-force sampling of the segment.
#include "FrameworkFixture.h"

#include "engine/engDrawHelpers.h"
#include "games/framework/MiniGameGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace kit_drawing_test {

using framework_fixture::DrivenEngine;
using framework_fixture::PaintedSprite;

TEST(KitDrawingTest, ARopePictureRepeatsAlongItsSegmentOnTheDevice)
{
    DrivenEngine engine;
    PaintedSprite rope{16, 0, 0, 16, 16};
    Engine_Impl& e = engine.driver.Engine();
    ASSERT_TRUE(e.Gfx_BeginScene(nullptr));
    engine.device.ClearDraws();
    DrawSpriteAlongSegment(rope.sprite.get(), 10.0f, 20.0f, 50.0f, 20.0f);
    DrawSpriteTinted(rope.sprite.get(), 0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
    e.Gfx_CloseScene();

    const auto& draws = engine.device.Draws();
    ASSERT_EQ(draws.size(), 2u) << "the repeat is the rope's draw alone";
    const GfxDrawRecord& ropeDraw = draws[0];
    EXPECT_NE(ropeDraw.blendMode & kGfxBlendRepeat, 0u);
    ASSERT_EQ(ropeDraw.count, 1);
    float left = 1e9f, right = -1e9f, uLeft = 0.0f, uRight = 0.0f;
    for (int i = 0; i < 4; ++i)
    {
        const GfxVertex& v = ropeDraw.vertices[static_cast<size_t>(i)];
        if (v.x < left)
            left = v.x, uLeft = v.tx;
        if (v.x > right)
            right = v.x, uRight = v.tx;
    }
    EXPECT_FLOAT_EQ(right - left, 40.0f) << "as long as the segment";
    EXPECT_FLOAT_EQ(uLeft, 0.0f);
    EXPECT_FLOAT_EQ(uRight, 2.5f) << "40 pixels of a 16-pixel picture: it repeats two and a half times, not stretched";

    const GfxDrawRecord& plain = draws[1];
    EXPECT_EQ(plain.blendMode & kGfxBlendRepeat, 0u) << "the sprite's next draw clamps again";
    float uMax = 0.0f;
    for (const GfxVertex& v : plain.vertices)
        uMax = std::max(uMax, v.tx);
    EXPECT_FLOAT_EQ(uMax, 1.0f) << "its region back";
}

namespace
{
// The least distance from the centre of points sampled along the segment (ends included).
float SampledDistance(const engVector& p0, const engVector& p1, const engVector& c)
{
    constexpr int kSamples = 4000;
    float best = 1e30f;
    for (int i = 0; i <= kSamples; ++i)
    {
        const float t = static_cast<float>(i) / kSamples;
        best = std::min(best, std::hypot(p0.x + t * (p1.x - p0.x) - c.x, p0.y + t * (p1.y - p0.y) - c.y));
    }
    return best;
}
} // namespace

TEST(KitGeometryTest, SegmentTouchesCircleAgreesWithASampledSegment)
{
    std::mt19937 random(19141);
    std::uniform_real_distribution<float> coordinate(-100.0f, 100.0f);
    std::uniform_real_distribution<float> radius(0.5f, 60.0f);
    int touching = 0, compared = 0;
    for (int i = 0; i < 3000; ++i)
    {
        const engVector p0(coordinate(random), coordinate(random));
        // Some segments of no length, some short, most long.
        const engVector p1 = i % 10 == 0 ? p0 : engVector(coordinate(random), coordinate(random));
        const engVector c(coordinate(random), coordinate(random));
        const float r = radius(random);
        const float distance = SampledDistance(p0, p1, c);
        if (std::fabs(distance - r) < 0.1f)
            continue; // too near the rim for the sampling to tell
        ++compared;
        touching += distance < r ? 1 : 0;
        EXPECT_EQ(SegmentTouchesCircle(p0, p1, c, r), distance < r)
            << "(" << p0.x << ", " << p0.y << ") - (" << p1.x << ", " << p1.y << "), centre (" << c.x << ", " << c.y
            << "), radius " << r << ", sampled distance " << distance;
    }
    EXPECT_GT(touching, compared / 10) << "both answers were tried";
    EXPECT_LT(touching, compared * 9 / 10);
}

TEST(KitGeometryTest, SegmentTouchesCircleAtItsEdges)
{
    const struct
    {
        const char* name;
        engVector p0, p1, centre;
        float radius;
        bool touches;
    } cases[] = {
        {"exactly the radius away from the middle", {0, 0}, {10, 0}, {5, 3}, 3, false},
        {"just inside at the middle", {0, 0}, {10, 0}, {5, 2.99f}, 3, true},
        {"before the start: the start counts", {0, 0}, {10, 0}, {-2, 0}, 2.5f, true},
        {"before the start, out of reach", {0, 0}, {10, 0}, {-3, 0}, 2.5f, false},
        {"beyond the end: the end counts", {0, 0}, {10, 0}, {12, 1}, 2.5f, true},
        {"beyond the end, out of reach", {0, 0}, {10, 0}, {13, 0}, 2.5f, false},
        {"the line passes, the segment does not", {0, 0}, {10, 0}, {20, 0.5f}, 2, false},
        {"a segment of no length inside", {4, 4}, {4, 4}, {5, 4}, 2, true},
        {"a segment of no length outside", {4, 4}, {4, 4}, {9, 4}, 2, false},
        {"a radius of 0 touches nothing", {0, 0}, {10, 0}, {5, 0}, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SegmentTouchesCircle(c.p0, c.p1, c.centre, c.radius), c.touches) << c.name;
}

} // namespace kit_drawing_test
