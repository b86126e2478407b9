// Sprite corners, texture coordinates, mirroring and engine references. Without a texture the
// texture is 1 x 1, so texture coordinates read in texels.
#include "DrawingFixture.h"

#include "engine/CFrameAnimation.h"

namespace sprite_test {

namespace {

struct Corners
{
    float x[4], y[4];
};

// Copies the corners out of the sprite, because the next draw call overwrites the same quad.
Corners CornersOf(const CSprite& s)
{
    Corners c;
    for (int i = 0; i < 4; ++i) {
        c.x[i] = s.quad.v[i].x;
        c.y[i] = s.quad.v[i].y;
    }
    return c;
}

// Corners run clockwise from the top left: 0 top left, 1 top right, 2 bottom right, 3 bottom left.
void ExpectUV(const CSprite& s, float uL, float vT, float uR, float vB)
{
    EXPECT_FLOAT_EQ(s.quad.v[0].tx, uL); EXPECT_FLOAT_EQ(s.quad.v[0].ty, vT);
    EXPECT_FLOAT_EQ(s.quad.v[1].tx, uR); EXPECT_FLOAT_EQ(s.quad.v[1].ty, vT);
    EXPECT_FLOAT_EQ(s.quad.v[2].tx, uR); EXPECT_FLOAT_EQ(s.quad.v[2].ty, vB);
    EXPECT_FLOAT_EQ(s.quad.v[3].tx, uL); EXPECT_FLOAT_EQ(s.quad.v[3].ty, vB);
}

} // namespace

using SpriteTest = DrawingTest;

TEST_F(SpriteTest, EveryLiveSpriteHoldsOneEngineReference)
{
    // The count is global, so the test compares with its starting value instead of assuming zero.
    const int before = g_EngineRefCount;
    {
        CSprite a(nullptr, 0, 0, 8, 8);
        CSprite b(a);
        CFrameAnimation anim(nullptr, 4, 10, 0, 0, 8, 8);
        CFrameAnimation copy(anim);
        EXPECT_EQ(g_EngineRefCount, before + 4);
        // Both sides already hold a reference, so assignment must leave the count alone.
        b = a;
        EXPECT_EQ(g_EngineRefCount, before + 4);
    }
    // Leaving the inner scope destroyed four objects, and each must have given back exactly one
    // reference.
    EXPECT_EQ(g_EngineRefCount, before);
}

TEST_F(SpriteTest, ConstructionDefaults)
{
    CSprite s(nullptr, 2, 3, 10, 20);
    // The right and bottom edges are 2 + 10 = 12 and 3 + 20 = 23, undivided because the texture
    // counts as 1 x 1.
    ExpectUV(s, 2, 3, 12, 23);
    for (const TEngineVertex& v : s.quad.v) {
        EXPECT_EQ(v.z, 0.5f);
        EXPECT_EQ(v.col, 0xFFFFFFFFu);
    }
    EXPECT_EQ(s.quad.blend, 2u);
    EXPECT_EQ(s.GetRegionWidth(), 10);
    EXPECT_EQ(s.GetRegionHeight(), 20);
}

TEST_F(SpriteTest, DrawPlacesTheAnchorAtThePoint)
{
    CSprite s(nullptr, 0, 0, 10, 20);
    s.SetAnchor(5, 10);
    s.scaleX = 2;
    // The anchor scales with the sprite: left is 100 - 5 * 2 = 90 and right is 100 + (10 - 5) * 2
    // = 110. The height is unscaled, so it runs from 100 - 10 to 100 + 10.
    s.Draw(100, 100);
    const Corners c = CornersOf(s);
    EXPECT_EQ(c.x[0], 90); EXPECT_EQ(c.y[0], 90);
    EXPECT_EQ(c.x[2], 110); EXPECT_EQ(c.y[2], 110);
    EXPECT_EQ(c.x[1], 110); EXPECT_EQ(c.y[3], 110);
}

TEST_F(SpriteTest, DrawTransformedScalesAndRotatesAroundTheAnchor)
{
    CSprite s(nullptr, 0, 0, 10, 4);
    s.SetAnchor(0, 2);
    s.scaleX = 2;
    s.scaleY = 3;
    // Vertical scale 0 takes the horizontal scale times the sprite's own factors.
    s.DrawTransformed(50, 50, 0, 1.5f, 0);
    Corners c = CornersOf(s);
    // Horizontally the factor is 1.5 * 2 = 3. The vertical factor is 3 as well, not 1.5 * 3 = 4.5,
    // so the sprite spans 44 to 56.
    EXPECT_FLOAT_EQ(c.x[0], 50); EXPECT_FLOAT_EQ(c.y[0], 50 - 2 * 3.0f);
    EXPECT_FLOAT_EQ(c.x[2], 50 + 10 * 3.0f); EXPECT_FLOAT_EQ(c.y[2], 50 + 2 * 3.0f);

    // A quarter turn clockwise on screen: the right end points down.
    s.scaleX = s.scaleY = 1;
    s.DrawTransformed(0, 0, 1.5707964f, 1, 1);
    c = CornersOf(s);
    // The angle is a float near a quarter turn, so its cosine is not exactly 0 and the corners
    // need a tolerance.
    EXPECT_NEAR(c.x[1], 2, 1e-5f);  // (10, -2) -> (2, 10)
    EXPECT_NEAR(c.y[1], 10, 1e-5f);
    EXPECT_NEAR(c.x[3], -2, 1e-5f); // (0, 2) -> (-2, 0)
    EXPECT_NEAR(c.y[3], 0, 1e-5f);

    engRect r;
    s.scaleX = 5;
    s.GetTransformedBounds(0, 0, 0, 2, 0, r); // own scale and the vs-0 rule are not applied
    // 10 * 2 = 20; with the sprite's own factor of 5 it would be 100. The vertical scale of 0 is
    // taken literally and flattens the box.
    EXPECT_EQ(r.x1, 0); EXPECT_EQ(r.x2, 20);
    EXPECT_EQ(r.y1, 0); EXPECT_EQ(r.y2, 0);
}

TEST_F(SpriteTest, EdgeInsetOnCornersAndCoordinates)
{
    CSprite s(nullptr, 0, 0, 10, 10);
    s.SetEdgeInset(true, 0.5f);
    ExpectUV(s, 0, 0, 10, 10); // coordinates follow at the next SetRegion
    // The same region is set again only to recompute the coordinates, now half a texel inside each
    // edge.
    s.SetRegion(0, 0, 10, 10, true);
    ExpectUV(s, 0.5f, 0.5f, 9.5f, 9.5f);
    // The inset is in output units and does not stretch with the sprite: the right edge is 100 -
    // 0.5 = 99.5, whatever the size.
    s.DrawStretched(0, 0, 100, 50);
    const Corners c = CornersOf(s);
    EXPECT_EQ(c.x[0], 0.5f); EXPECT_EQ(c.y[0], 0.5f);
    EXPECT_EQ(c.x[1], 99.5f); EXPECT_EQ(c.y[1], 0.5f);
    EXPECT_EQ(c.x[2], 99.5f); EXPECT_EQ(c.y[2], 49.5f);
    EXPECT_EQ(c.x[3], 0.5f); EXPECT_EQ(c.y[3], 49.5f);
}

TEST_F(SpriteTest, MirroringTwiceRestoresAndTheAnchorFollows)
{
    CSprite s(nullptr, 4, 8, 20, 10);
    // Taken before any mirroring, as the reference for the comparison at the end.
    const TEngineQuad original = s.quad;
    s.SetAnchor(3, 2);
    // The arguments are mirror across, mirror down and whether the anchor follows. The texture
    // edges 4 and 24 change places and the anchor becomes 20 - 3 = 17.
    s.SetFlip(true, false, true);
    EXPECT_EQ(s.quad.v[0].tx, 24);
    EXPECT_EQ(s.quad.v[1].tx, 4);
    EXPECT_EQ(s.anchorX, 17);
    EXPECT_EQ(s.anchorY, 2);
    s.SetFlip(true, false, false); // anchor flag off maps it back
    EXPECT_EQ(s.anchorX, 3);
    // The flags state the wanted result and do not toggle: the horizontal mirror is gone, so the
    // left edge is 4 again, and the top now shows 8 + 10 = 18.
    s.SetFlip(false, true, false);
    EXPECT_EQ(s.quad.v[0].ty, 18);
    EXPECT_EQ(s.quad.v[0].tx, 4);
    s.SetFlip(false, false, false);
    EXPECT_EQ(s.anchorX, 3);
    EXPECT_EQ(s.anchorY, 2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.quad.v[i].tx, original.v[i].tx);
        EXPECT_EQ(s.quad.v[i].ty, original.v[i].ty);
    }
}

TEST_F(SpriteTest, AnchorStaysMirroredOnlyWhileTheImageIs)
{
    CSprite s(nullptr, 0, 0, 20, 10);
    s.SetAnchor(3, 2);
    s.SetFlip(false, true, true);
    // 10 - 2 = 8, measured from the opposite edge.
    EXPECT_EQ(s.anchorY, 8);
    // The region has to be rebuilt without mirroring the anchor a second time, which would turn 8
    // back into 2.
    s.SetRegion(0, 0, 20, 10, true); // keeps mirror and anchor
    EXPECT_EQ(s.anchorY, 8);
    EXPECT_EQ(s.quad.v[0].ty, 10);
    s.SetFlip(false, false, true); // unmirrored image: the anchor comes back
    EXPECT_EQ(s.anchorY, 2);
    EXPECT_EQ(s.anchorX, 3);
}

TEST_F(SpriteTest, SetRegionKeepsTheMirror)
{
    CSprite s(nullptr, 0, 0, 10, 10);
    s.SetFlip(true, true, false);
    // The last argument keeps the stored size at 10 while the coordinates use the new 5 x 6 area:
    // 20 + 5 = 25 and 30 + 6 = 36.
    s.SetRegion(20, 30, 5, 6, false);
    EXPECT_EQ(s.GetRegionWidth(), 10); // size kept
    EXPECT_TRUE(s.mirrorX);
    EXPECT_TRUE(s.mirrorY);
    // Mirrored both ways: top-left shows the bottom-right texel.
    EXPECT_EQ(s.quad.v[0].tx, 25); EXPECT_EQ(s.quad.v[0].ty, 36);
    EXPECT_EQ(s.quad.v[2].tx, 20); EXPECT_EQ(s.quad.v[2].ty, 30);
}

TEST_F(SpriteTest, VertexColourAndDepth)
{
    CSprite s(nullptr, 0, 0, 1, 1);
    s.SetVertexColor(0x11223344u, 2);
    EXPECT_EQ(s.quad.v[2].col, 0x11223344u);
    // Only corner 2 was recoloured, and GetColor does not read that corner.
    EXPECT_EQ(s.GetColor(), 0xFFFFFFFFu);
    // An index of -1 addresses all four corners.
    s.SetVertexColor(0x80FF0000u, -1);
    for (const TEngineVertex& v : s.quad.v)
        EXPECT_EQ(v.col, 0x80FF0000u);
    s.SetVertexDepth(0.25f, -1);
    s.SetVertexDepth(0.75f, 7); // outside: ignored
    for (const TEngineVertex& v : s.quad.v)
        EXPECT_EQ(v.z, 0.25f);
}

} // namespace sprite_test
