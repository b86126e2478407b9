// The drawing helpers, judged by what they submit to the engine.
#include "DrawingFixture.h"

#include "engine/CSprite.h"
#include "engine/VMPolygon.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "engine/engSceneView.h"

#include <cmath>

namespace helpers_test {

namespace {

// googletest builds a new fixture for each test, so each starts with its own view in default
// state, and changes to the view cannot leak into the next test.
class HelpersTest : public DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        // The helpers keep using this object rather than a snapshot: tests change offsets and
        // scale after this call and the next draw shows it.
        SetSceneView(&view);
    }
    void TearDown() override
    {
        // The view dies with the fixture, so it must be taken out here, or a later draw would read
        // a destroyed object.
        SetSceneView(nullptr);
        DrawingTest::TearDown();
    }
    engSceneView view;
};

// Measured on the recorded end points, so any scaling done before the line reached the engine is
// included.
float Length(const RecordedLine& l)
{
    return std::hypot(l.x2 - l.x1, l.y2 - l.y1);
}

} // namespace

TEST_F(HelpersTest, TintIsTemporary)
{
    CSprite s(nullptr, 0, 0, 10, 10);
    // Index -1 colours all four vertices. Vertex 3 then gets another colour, so that the restoring
    // from vertex 0 becomes visible.
    s.SetVertexColor(0xFF00FF00u, -1);
    s.SetVertexColor(0x11111111u, 3);
    DrawSpriteTinted(&s, 5, 5, 0, 1, 0, 0x80FFFFFFu);
    ASSERT_EQ(engine.quads.size(), 1u);
    for (const TEngineVertex& v : engine.quads[0].v)
        EXPECT_EQ(v.col, 0x80FFFFFFu);
    // Vertex 0's colour comes back on all four.
    for (const TEngineVertex& v : s.quad.v)
        EXPECT_EQ(v.col, 0xFF00FF00u);
    // Without a tint argument the sprite's own colours are submitted.
    DrawSpriteTinted(&s, 5, 5, 0, 1, 0);
    EXPECT_EQ(engine.quads[1].v[0].col, 0xFF00FF00u);
    // A null sprite submits nothing; the quad count stays at 2 in the check below.
    DrawSpriteTinted(nullptr, 0, 0, 0, 1, 0, 0u);
    EXPECT_EQ(engine.quads.size(), 2u);
}

TEST_F(HelpersTest, SceneCoordinatesGoThroughTheInstalledView)
{
    // The two offsets work in opposite directions: X is subtracted and Y is added, both after
    // scaling. Scene (60, 10) therefore lands at (20, 70).
    view.offsetX = 100;
    view.offsetY = 50;
    view.scale = 2;
    CSprite s(nullptr, 0, 0, 10, 10);
    DrawSpriteInScene(&s, 60, 10, 0, 1, 0);
    ASSERT_EQ(engine.quads.size(), 1u);
    EXPECT_EQ(engine.quads[0].v[0].x, 60 * 2 - 100);
    EXPECT_EQ(engine.quads[0].v[0].y, 10 * 2 + 50);
    EXPECT_EQ(engine.quads[0].v[2].x, 20 + 20); // 10 pixels at scale 2 on both axes
    EXPECT_EQ(engine.quads[0].v[2].y, 70 + 20);

    TEngineQuad q;
    q.v[1].x = 10;
    q.v[1].y = 5;
    // The vertices of a ready-made quad take the same path: 10 * 2 - 100 = -80 and 5 * 2 + 50 =
    // 60.
    DrawQuadInScene(q);
    EXPECT_EQ(engine.quads[1].v[1].x, -80);
    EXPECT_EQ(engine.quads[1].v[1].y, 60);

    // Without an installed view the engine's own one maps scene to screen 1:1.
    SetSceneView(nullptr);
    DrawSpriteInScene(&s, 60, 10, 0, 1, 0);
    ASSERT_EQ(engine.quads.size(), 3u);
    EXPECT_EQ(engine.quads[2].v[0].x, 60);
    EXPECT_EQ(engine.quads[2].v[2].y, 20);
}

TEST_F(HelpersTest, SpriteAlongASegmentKeepsItsRegion)
{
    CSprite s(nullptr, 3, 4, 10, 6);
    // The anchor is the middle of the region's left side, as 3 is half of the height 6. That puts
    // the segment on the picture's centre line, with 3 pixels to either side of it.
    s.SetAnchor(0, 3);
    DrawSpriteAlongSegment(&s, 0, 0, 0, 50);
    ASSERT_EQ(engine.quads.size(), 1u);
    const TEngineQuad& q = engine.quads[0];
    // 50 long and pointing down: the right end of the region lies at (0, 50).
    EXPECT_NEAR(q.v[1].x, 3, 1e-4f);
    // The quarter turn takes (x, y) to (-y, x), so the upper right corner (50, -3) becomes (3, 50)
    // and the lower right one (50, 3) becomes (-3, 50).
    EXPECT_NEAR(q.v[1].y, 50, 1e-4f);
    EXPECT_NEAR(q.v[2].x, -3, 1e-4f);
    // The stretching to 50 must not stay in the sprite: width, region start and right texture
    // edge, 3 + 10 = 13, are as before.
    EXPECT_EQ(s.GetRegionWidth(), 10);
    EXPECT_EQ(s.regionX, 3);
    EXPECT_FLOAT_EQ(s.quad.v[1].tx, 13);
    // Widened to 50 the picture repeats: the texture wraps for this draw only.
    EXPECT_FLOAT_EQ(q.v[1].tx, 53);
    EXPECT_EQ(q.blend, BLEND_DEFAULT | BLEND_TEXWRAP);
    EXPECT_EQ(s.quad.blend, BLEND_DEFAULT);
}

TEST_F(HelpersTest, CircleOutlineIsTenClosedPieces)
{
    DrawCircleOutline(100, 50, 20, 0xFFFFFFFFu);
    ASSERT_EQ(engine.lines.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        const RecordedLine& l = engine.lines[i];
        // The remainder makes the first piece follow the tenth, so the closing joint is checked
        // like the others.
        const RecordedLine& next = engine.lines[(i + 1) % 10];
        EXPECT_NEAR(std::hypot(l.x1 - 100, l.y1 - 50), 20, 1e-3f) << i;
        EXPECT_NEAR(std::hypot(l.x2 - 100, l.y2 - 50), 20, 1e-3f) << i;
        // The chord over a tenth of a turn is 2 r sin(pi / 10), about 12.36 for radius 20.
        EXPECT_NEAR(Length(l), 2 * 20 * std::sin(3.1415927f / 10), 1e-3f) << "2 pi / 10 apart";
        // Exact equality is meant. An end point worked out afresh from the full angle could miss
        // the start by a rounding error.
        EXPECT_EQ(l.x2, next.x1) << "each piece starts where the last ended, the tenth back at the first";
        EXPECT_EQ(l.y2, next.y1);
        EXPECT_EQ(l.color, 0xFFFFFFFFu);
    }
    EXPECT_EQ(engine.lines[0].x1, 120);
    EXPECT_EQ(engine.lines[0].y1, 50);
}

TEST_F(HelpersTest, ThickLinesAndCaps)
{
    view.scale = 2;
    // A positive thickness gives two lines instead of one, and a positive cap adds two more; zero
    // and negative values add nothing. Keep {2, 4} last, because the checks after the loop read
    // its lines.
    struct Case { float thickness, cap; std::size_t lines; } cases[] = {
        {0, 0, 1}, {0, 4, 3}, {2, 0, 2}, {-1, -1, 1}, {2, 4, 4},
    };
    for (const Case& c : cases) {
        // Cleared in each round so that the count belongs to one case.
        engine.lines.clear();
        DrawThickLine(10, 10, 110, 10, 0xFFFF0000u, c.thickness, c.cap);
        ASSERT_EQ(engine.lines.size(), c.lines) << c.thickness << "," << c.cap;
        for (const RecordedLine& l : engine.lines) {
            EXPECT_EQ(l.color, 0xFFFF0000u);
            EXPECT_EQ(l.z, 0.5f);
        }
    }
    // Thickness 2 and cap 4: two lines 2 * scale apart, caps 4 * scale long, no centre line.
    EXPECT_NEAR(std::fabs(engine.lines[0].y1 - engine.lines[1].y1), 4, 0.02f);
    EXPECT_NEAR(Length(engine.lines[2]), 8, 0.02f);
    EXPECT_NEAR(Length(engine.lines[3]), 8, 0.02f);
    EXPECT_NE(engine.lines[0].y1, 10);
}

TEST_F(HelpersTest, SceneMarkers)
{
    view.offsetX = 10;
    // The disc is a fan of ten triangles that share the centre as vertex 0; the offset moves it
    // from x = 50 to 40.
    DrawSceneDisc(50, 50, 5, 0xFF0000FFu);
    ASSERT_EQ(engine.triangles.size(), 10u);
    for (const TEngineTriangle& t : engine.triangles) {
        EXPECT_EQ(t.v[0].x, 40);
        EXPECT_EQ(t.v[0].y, 50);
        EXPECT_NEAR(std::hypot(t.v[1].x - 40, t.v[1].y - 50), 5, 1e-4f);
        EXPECT_EQ(t.v[2].z, 1.0f);
        EXPECT_EQ(t.blend, 0u);
    }
    DrawScenePointCross(0, 0, 1);
    DrawScenePointDiamond(0, 0, 1);
    DrawSceneArrowHead(0, 0, 1, 0, 2, 1);
    ASSERT_EQ(engine.lines.size(), 10u);
    EXPECT_EQ(engine.lines[8].x2, -10 + 6); // the tip lies 3 sizes ahead
    EXPECT_NEAR(engine.lines[8].y1, 2, 1e-5f);
}

TEST_F(HelpersTest, FullScreenQuadAndPolygonOutline)
{
    engine.System_SetNumber(ENGINE_SCREEN_WIDTH, 1024);
    engine.System_SetNumber(ENGINE_SCREEN_HEIGHT, 768);
    // Called without arguments it takes the size from the engine's screen settings, half grey at
    // half alpha as colour, and no texture.
    DrawFullScreenQuad();
    ASSERT_EQ(engine.quads.size(), 1u);
    EXPECT_EQ(engine.quads[0].v[2].x, 1024);
    EXPECT_EQ(engine.quads[0].v[2].y, 768);
    EXPECT_EQ(engine.quads[0].v[0].col, 0x80808080u);
    EXPECT_EQ(engine.quads[0].tex, nullptr);

    VMPolygon tri;
    tri.AddPoint({0, 0});
    tri.AddPoint({10, 0});
    tri.AddPoint({0, 10});
    DrawPolygonOutline(tri, 7);
    ASSERT_EQ(engine.lines.size(), 3u);
    EXPECT_EQ(engine.lines[2].x1, 0); // closing edge last
    EXPECT_EQ(engine.lines[2].y1, 10);
    VMPolygon one;
    one.AddPoint({1, 1});
    // A single point has no edge to draw, so the count stays at 3.
    DrawPolygonOutline(one, 7);
    EXPECT_EQ(engine.lines.size(), 3u);
}

TEST_F(HelpersTest, MovesWithTheTimerStep)
{
    engine.step = 0.5f;
    float v = 0;
    // The distance per call is speed times the timer step, 50 * 0.5 = 25.
    EXPECT_TRUE(MoveValueToward(v, 100, 50));
    EXPECT_EQ(v, 25);
    EXPECT_TRUE(MoveValueTowardWithStep(v, 100, 50)); // absent step: timer 0
    EXPECT_EQ(v, 50);

    // The short way round across 0: the angle leaves 0..2pi, comes back by a full turn, lands.
    engine.step = 0.1f;
    // Going up from 0.1 to 6.0 is 5.9, more than pi. Going down through 0 is about 0.38, so the
    // angle must fall first.
    float a = 0.1f;
    const float target = 6.0f;
    EXPECT_TRUE(MoveAngleToward(a, target, 1.0f));
    EXPECT_FLOAT_EQ(a, 0.0f);
    int calls = 0;
    bool moving = true;
    // The limit of 100 calls keeps an angle that swings around its target from hanging the test.
    while (moving && calls < 100) {
        moving = MoveAngleToward(a, target, 1.0f);
        ++calls;
        // Below 0 the angle must soon be lifted by a full turn; otherwise it would go on falling,
        // away from 6.0.
        EXPECT_GT(a, -0.5f);
    }
    EXPECT_FALSE(moving);
    EXPECT_EQ(a, target);
    EXPECT_LT(calls, 10);

    float b = 0;
    EXPECT_TRUE(MoveAngleToward(b, 3.0f, 1.0f)); // under pi: the direct way
    EXPECT_FLOAT_EQ(b, 0.1f);
}

} // namespace helpers_test
