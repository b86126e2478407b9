/*
 * Drives the engine's drawing calls against a null device that records each draw, then compares
 * the record with what was queued. Quads, lines and triangles gather in a batch, and the batch
 * reaches the device when its key changes, it is full, the clip changes or the scene closes, so
 * the tests look at the recorded draws right after such an event. Clearing the recorded draws
 * between steps leaves the device's counters running. Further tests cover clip and view
 * transforms, render targets across a reset, and screenshots. The last test builds its own engine
 * on the null platform backend instead of using the fixture's.
 */
#include "renderer/NullEngineFixture.h"

#include "platform/ImageCodec.h"
#include "platform/PlatformWindow.h"

#include <cmath>
#include <utility>
#include <vector>

namespace batching_test {

namespace {

using Batching = NullEngineTest;

TEST_F(Batching, AThousandQuadsOfOneTextureAreOneDrawAndTheNextStartsAnother)
{
    TEngineTexture* tex = engine->Texture_MakeBlank(4, 4, 0, 1);
    ASSERT_NE(tex, nullptr);
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    const TEngineQuad q = MakeQuad(0, 0, 10, 10, 0xFFFFFFFF, tex);
    // These 1000 quads fill the batch exactly. Being full does not draw it: the draw comes when
    // one more quad needs room, so the list is still empty after the loop.
    for (int i = 0; i < 1000; ++i)
        engine->Gfx_DrawTexturedQuad(&q);
    EXPECT_TRUE(device.Draws().empty()) << "a batch is drawn only when its key changes or it is full";
    engine->Gfx_DrawTexturedQuad(&q);
    ASSERT_EQ(device.Draws().size(), 1u);
    EXPECT_EQ(device.Draws()[0].count, 1000);
    EXPECT_EQ(device.Draws()[0].texture, tex->deviceTexture);
    // Closing the scene draws what is left, here the single quad that did not fit, and then
    // presents once.
    engine->Gfx_CloseScene();
    ASSERT_EQ(device.Draws().size(), 2u);
    EXPECT_EQ(device.Draws()[1].count, 1);
    EXPECT_EQ(device.Stats().presents, 1u);
    // The vertices arrive as given.
    EXPECT_FLOAT_EQ(device.Draws()[0].vertices[2].x, 10.0f);
    // Vertex 2 is the bottom right corner, so it carries the quad's far edge in both position and
    // texture.
    EXPECT_FLOAT_EQ(device.Draws()[0].vertices[2].ty, 1.0f);
}

TEST_F(Batching, AStraightQuadReachingPastTheScreenIsCutToItWithItsTextureCoordinates)
{
    // The screen is 800 x 600; the cut keeps the texel under each pixel where it was.
    struct TCutCase
    {
        // The name goes to SCOPED_TRACE, since the same assertions run for each case and a failure
        // would not tell them apart.
        const char* what;
        TEngineQuad quad;
        float viewScale;     // 0: no view transform
        float x0, x1, y0, y1; // the corners drawn: left and right of v0 and v1, top and bottom of v0 and v3
        float u0, u1, v0, v1;
    };
    TEngineTexture* tex = engine->Texture_MakeBlank(4, 4, 0, 1);
    ASSERT_NE(tex, nullptr);
    const auto quad = [&](float x, float y, float w, float h) { return MakeQuad(x, y, w, h, 0xFFFFFFFF, tex); };
    TEngineQuad mirrored = quad(-400, 100, 800, 100);
    // Swapping the left and right texture coordinates on both the top edge (0, 1) and the bottom
    // edge (3, 2) mirrors the picture while the corners stay where they are.
    std::swap(mirrored.v[0].tx, mirrored.v[1].tx);
    std::swap(mirrored.v[3].tx, mirrored.v[2].tx);
    TEngineQuad turned = quad(-100, 100, 1000, 100);
    turned.v[1].y = 50; // no longer a rectangle: left to the device's own clipping
    TEngineQuad shaded = quad(0, 0, 1600, 100);
    // One corner with another colour makes a gradient. Moving the corners without working out new
    // colours would shift that gradient, so such a quad is expected to arrive uncut.
    shaded.v[2].col = 0x80FFFFFF;
    // Worked values: the quad from 0 to 1600 loses its right half at 800, so its right texture
    // edge becomes 0.5; from 300 to 900 it loses the lower half at 600 likewise. The mirrored one
    // runs from -400 to 400 with texture 1 to 0, so the cut at 0 leaves 0.5 on the left. Under a
    // scale of 2 the screen's edge at 800 lies at 400 in the quad's own coordinates, so the cut
    // falls there.
    const TCutCase cases[] = {
        {"within the screen: as given", quad(10, 20, 100, 50), 0, 10, 110, 20, 70, 0, 1, 0, 1},
        {"past the right and the bottom", quad(0, 300, 1600, 600), 0, 0, 800, 300, 600, 0, 0.5f, 0, 0.5f},
        {"past the left, mirrored", mirrored, 0, 0, 400, 100, 200, 0.5f, 0, 0, 1},
        {"wholly outside: as given", quad(900, 10, 100, 50), 0, 900, 1000, 10, 60, 0, 1, 0, 1},
        {"not a rectangle: as given", turned, 0, -100, 900, 100, 200, 0, 1, 0, 1},
        {"corners of two colours: as given", shaded, 0, 0, 1600, 0, 100, 0, 1, 0, 1},
        {"under a view scaled by 2, past half the screen", quad(0, 0, 800, 100), 2, 0, 400, 0, 100, 0, 0.5f, 0, 1},
    };
    for (const TCutCase& c : cases) {
        SCOPED_TRACE(c.what);
        device.ClearDraws();
        ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
        // The last case alone sets a view, so none of the others runs under a scale left behind by
        // an earlier one.
        if (c.viewScale != 0)
            engine->Gfx_SetViewTransform(0, 0, 0, 0, 0, c.viewScale, c.viewScale);
        engine->Gfx_DrawTexturedQuad(&c.quad);
        engine->Gfx_CloseScene();
        // A quad wholly outside the screen is still handed on, so each case, that one too, gives
        // one draw.
        ASSERT_EQ(device.Draws().size(), 1u);
        const std::vector<GfxVertex>& v = device.Draws()[0].vertices;
        ASSERT_GE(v.size(), 4u);
        EXPECT_FLOAT_EQ(v[0].x, c.x0);
        EXPECT_FLOAT_EQ(v[1].x, c.x1);
        EXPECT_FLOAT_EQ(v[0].y, c.y0);
        EXPECT_FLOAT_EQ(v[3].y, c.y1);
        EXPECT_FLOAT_EQ(v[0].tx, c.u0);
        EXPECT_FLOAT_EQ(v[1].tx, c.u1);
        EXPECT_FLOAT_EQ(v[0].ty, c.v0);
        EXPECT_FLOAT_EQ(v[3].ty, c.v1);
        // The corners stay a rectangle with its texture along the same edges.
        EXPECT_EQ(v[2].x, v[1].x);
        EXPECT_EQ(v[3].x, v[0].x);
        EXPECT_EQ(v[2].tx, v[1].tx);
        EXPECT_EQ(v[2].ty, v[3].ty);
    }
}

TEST_F(Batching, TextureBlendAndPrimitiveChangesSplitTheBatch)
{
    TEngineTexture* a = engine->Texture_MakeBlank(4, 4, 0, 1);
    TEngineTexture* b = engine->Texture_MakeBlank(4, 4, 0, 1);
    const TEngineQuad qa = MakeQuad(0, 0, 10, 10, 0xFFFFFFFF, a);
    const TEngineQuad qb = MakeQuad(0, 0, 10, 10, 0xFFFFFFFF, b);
    const TEngineQuad qaAdd = MakeQuad(0, 0, 10, 10, 0xFFFFFFFF, a, BLEND_COLORADD);

    // Alternating textures: one quad per draw.
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    // Each quad differs in texture from the one before, so each closes the previous batch: six
    // quads make six draws, in the order they were queued.
    for (int i = 0; i < 3; ++i) {
        engine->Gfx_DrawTexturedQuad(&qa);
        engine->Gfx_DrawTexturedQuad(&qb);
    }
    engine->Gfx_CloseScene();
    ASSERT_EQ(device.Draws().size(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(device.Draws()[i].texture, (i % 2 ? b : a)->deviceTexture);

    // A line between two quads of one texture, and a blend change.
    device.ClearDraws();
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    engine->Gfx_DrawTexturedQuad(&qa);
    // The line has another primitive kind and no texture. It ends the first quad's batch, and the
    // second quad has to start a new one although its texture is the same, because merging the two
    // would change the drawing order.
    engine->Gfx_DrawLine(0, 0, 5, 5, 0xFF00FF00, 0);
    engine->Gfx_DrawTexturedQuad(&qa);
    // Same texture and kind as the quad before; the blend mode alone makes this the fourth draw.
    engine->Gfx_DrawTexturedQuad(&qaAdd);
    engine->Gfx_CloseScene();
    ASSERT_EQ(device.Draws().size(), 4u);
    EXPECT_EQ(device.Draws()[0].kind, GfxPrimitive::Quads);
    EXPECT_EQ(device.Draws()[1].kind, GfxPrimitive::Lines);
    EXPECT_EQ(device.Draws()[1].texture, nullptr);
    EXPECT_EQ(device.Draws()[1].blendMode, BLEND_DEFAULT);
    EXPECT_EQ(device.Draws()[2].blendMode, BLEND_DEFAULT);
    EXPECT_EQ(device.Draws()[3].blendMode, BLEND_COLORADD);
    // Six draws from the first scene and four from the second: ClearDraws() empties the list but
    // does not reset this counter.
    EXPECT_EQ(device.Stats().drawCalls, 10u);
}

// A highlight faded out to alpha 0 over each of a row of sprites (as the gallery's exhibits
// have) must not cut the row's batch into one draw per sprite, nor be filled at all: it changes
// no pixel. One corner above alpha 0 draws it.
TEST_F(Batching, QuadsWithAllCornersAtAlphaZeroAreLeftOutAndKeepTheBatchWhole)
{
    TEngineTexture* a = engine->Texture_MakeBlank(4, 4, 0, 1);
    const TEngineQuad shown = MakeQuad(0, 0, 10, 10, 0xFFFFFFFF, a);
    // Three of these modes differ from the shown quad's, so a faded quad that was queued would
    // split the batch. With BLEND_DEFAULT it would join the batch instead, and the count of 3
    // rather than 6 shows that it was left out.
    for (const uint32_t blend : {BLEND_DEFAULT, 0u, BLEND_COLORADD | BLEND_ALPHABLEND, BLEND_DEFAULT | BLEND_ZWRITE}) {
        SCOPED_TRACE(blend);
        TEngineQuad faded = MakeQuad(0, 0, 10, 10, 0x00FFFFFF, a, blend);
        device.ClearDraws();
        ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
        for (int i = 0; i < 3; ++i) {
            engine->Gfx_DrawTexturedQuad(&shown);
            engine->Gfx_DrawTexturedQuad(&faded);
        }
        engine->Gfx_CloseScene();
        ASSERT_EQ(device.Draws().size(), 1u);
        EXPECT_EQ(device.Draws()[0].count, 3);

        // Alpha 1 in a single corner is enough for the quad to be drawn, so the test for leaving
        // out has to look at all four corners.
        faded.v[2].col = 0x01FFFFFF;
        device.ClearDraws();
        ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
        engine->Gfx_DrawTexturedQuad(&shown);
        engine->Gfx_DrawTexturedQuad(&faded);
        engine->Gfx_CloseScene();
        // With the same blend both quads share one draw of 2. With any other, the faded quad gets
        // a second draw of its own, which is the last in the list and has a count of 1.
        const size_t draws = blend == BLEND_DEFAULT ? 1u : 2u;
        ASSERT_EQ(device.Draws().size(), draws);
        EXPECT_EQ(device.Draws().back().count, blend == BLEND_DEFAULT ? 2 : 1);
    }
}

TEST_F(Batching, LinesAndTrianglesFillTheirOwnBatches)
{
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    // One line more than the batch holds: the 2001st forces out the first 2000 and waits in the
    // next batch.
    for (int i = 0; i < 2001; ++i)
        engine->Gfx_DrawLine(0, float(i), 10, float(i), 0xFF0000FF, 0.5f);
    ASSERT_EQ(device.Draws().size(), 1u);
    EXPECT_EQ(device.Draws()[0].count, 2000);
    EXPECT_EQ(device.Draws()[0].vertices[1].colour, 0xFF0000FFu);
    EXPECT_FLOAT_EQ(device.Draws()[0].vertices[1].z, 0.5f);

    TEngineTexture* tex = engine->Texture_MakeBlank(4, 4, 0, 1);
    TEngineTriangle t;
    t.tex = tex->deviceTexture; // triangles take a device texture, unchanged
    t.blend = BLEND_ALPHABLEND | BLEND_ZWRITE;
    // A batch holds 1333 triangles, so 1334 leave one over. The first triangle also pushes out the
    // waiting line, giving four draws in all: 2000 lines, 1 line, 1333 triangles and 1 triangle.
    for (int i = 0; i < 1334; ++i)
        engine->Gfx_DrawTriangle(&t);
    engine->Gfx_CloseScene();
    ASSERT_EQ(device.Draws().size(), 4u);
    EXPECT_EQ(device.Draws()[1].kind, GfxPrimitive::Lines);
    EXPECT_EQ(device.Draws()[2].kind, GfxPrimitive::Triangles);
    EXPECT_EQ(device.Draws()[2].count, 1333);
    EXPECT_EQ(device.Draws()[2].texture, tex->deviceTexture);
    EXPECT_EQ(device.Draws()[2].blendMode, BLEND_ALPHABLEND | BLEND_ZWRITE);
    EXPECT_EQ(device.Draws()[3].count, 1);
}

TEST_F(Batching, CallerFilledBatches)
{
    int max = -1;
    // Without an open scene there is no array to fill, so a caller must check for null before
    // writing.
    EXPECT_EQ(engine->Gfx_OpenBatch(ENGINE_PRIM_QUADS, nullptr, BLEND_DEFAULT, &max), nullptr) << "outside a scene";
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    // The three limits fit one array of 4000 vertices: 2000 lines of 2, 1333 triangles of 3 (3999
    // used) and 1000 quads of 4.
    const struct
    {
        int kind, max;
        GfxPrimitive primitive;
    } kinds[] = {{ENGINE_PRIM_LINES, 2000, GfxPrimitive::Lines},
                 {ENGINE_PRIM_TRIPLES, 1333, GfxPrimitive::Triangles},
                 {ENGINE_PRIM_QUADS, 1000, GfxPrimitive::Quads}};
    for (const auto& k : kinds) {
        device.ClearDraws();
        // The caller writes vertices straight into the returned array and reports the number of
        // primitives, not vertices, through Gfx_SetBatchCount.
        TEngineVertex* v = engine->Gfx_OpenBatch(k.kind, nullptr, BLEND_ALPHABLEND, &max);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(max, k.max);
        v[0].x = 7.0f;
        engine->Gfx_SetBatchCount(5);
        engine->Gfx_SetBatchCount(k.max + 50); // clamped to what the array holds
        // Opening a batch draws the one before it, even though kind, texture and blend are the
        // same. This is what sends the filled array to the device.
        engine->Gfx_OpenBatch(k.kind, nullptr, BLEND_ALPHABLEND, &max);
        ASSERT_EQ(device.Draws().size(), 1u);
        EXPECT_EQ(device.Draws()[0].kind, k.primitive);
        EXPECT_EQ(device.Draws()[0].count, k.max);
        EXPECT_FLOAT_EQ(device.Draws()[0].vertices[0].x, 7.0f);
        // Leaves the batch just opened empty. If it held anything, the next round's first
        // Gfx_OpenBatch would draw it after ClearDraws() and spoil the expected single draw.
        engine->Gfx_SetBatchCount(0);
    }
    // A kind that is none of the three gives null even inside a scene.
    EXPECT_EQ(engine->Gfx_OpenBatch(5, nullptr, BLEND_DEFAULT, &max), nullptr);
    engine->Gfx_CloseScene();
}

TEST_F(Batching, QueuingOutsideAScene_AndASecondBeginScene)
{
    const TEngineQuad q = MakeQuad(0, 0, 10, 10, 0xFFFFFFFF);
    // Outside a scene these calls queue nothing, and closing a scene that was not opened neither
    // draws nor presents.
    engine->Gfx_DrawTexturedQuad(&q);
    engine->Gfx_DrawLine(0, 0, 1, 1, 0, 0);
    engine->Gfx_CloseScene();
    EXPECT_TRUE(device.Draws().empty());
    EXPECT_EQ(device.Stats().presents, 0u);

    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    engine->Gfx_DrawTexturedQuad(&q);
    // The second begin fails and puts the same message in the log and in the error text, but keeps
    // the open scene and its queued quad. The quad before and the one after therefore end up in
    // one draw of 2.
    EXPECT_FALSE(engine->Gfx_BeginScene(nullptr));
    EXPECT_NE(Log().find("Gfx_BeginScene: Scene is already being rendered"), std::string::npos);
    EXPECT_EQ(engine->System_GetErrorText(), "Gfx_BeginScene: Scene is already being rendered");
    engine->Gfx_DrawTexturedQuad(&q);
    engine->Gfx_CloseScene();
    ASSERT_EQ(device.Draws().size(), 1u);
    EXPECT_EQ(device.Draws()[0].count, 2) << "the open scene went on as it was";
}

// The device's transform maps a point the way the GL shader does.
void Project(const NullGfxDevice& d, float x, float y, float* nx, float* ny)
{
    // Both matrices are 16 floats for a row vector, so the translation sits at index 12 and up.
    // The point has z = 0, which is why the view's third row (index 8 to 11) does not appear.
    const float* v = d.View();
    const float* p = d.Projection();
    float t[4];
    for (int c = 0; c < 4; ++c)
        t[c] = x * v[c] + y * v[4 + c] + v[12 + c];
    float o[4];
    for (int c = 0; c < 4; ++c)
        o[c] = t[0] * p[c] + t[1] * p[4 + c] + t[2] * p[8 + c] + t[3] * p[12 + c];
    *nx = o[0] / o[3];
    *ny = o[1] / o[3];
}

TEST_F(Batching, ClipRectangles)
{
    // A size of 0 x 0 stands for the whole screen. A negative start is cut off the size as well: x
    // = -10 with width 50 becomes x = 0 with width 40. A far edge past the screen shortens the
    // rectangle, so 50 x 50 at 790, 590 becomes 10 x 10.
    const struct
    {
        int x, y, w, h;
        GfxRect expect;
    } cases[] = {
        {10, 20, 100, 50, {10, 20, 100, 50}},
        {0, 0, 0, 0, {0, 0, 800, 600}},
        {-10, 0, 50, 30, {0, 0, 40, 30}},
        {0, -5, 20, 10, {0, 0, 20, 5}},
        {790, 590, 50, 50, {790, 590, 10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
        engine->Gfx_SetClipRect(c.x, c.y, c.w, c.h);
        EXPECT_EQ(device.Viewport(), c.expect);
        // The engine keeps its own copy of the clip, which has to agree with the device's viewport
        // after the cutting.
        const EngineClipViewport& clip = engine->Gfx().clip;
        EXPECT_EQ((GfxRect{clip.x, clip.y, clip.width, clip.height}), c.expect);
        // The clip's corners are the viewport's corners.
        float nx, ny;
        // The projection has to follow the clip: without that, scene coordinates would be squeezed
        // into the smaller viewport. The top edge maps to +1 because y grows downwards on the
        // screen and upwards in device coordinates.
        Project(device, float(c.expect.x), float(c.expect.y), &nx, &ny);
        EXPECT_NEAR(nx, -1.0f, 1e-5);
        EXPECT_NEAR(ny, 1.0f, 1e-5);
        Project(device, float(c.expect.x + c.expect.w), float(c.expect.y + c.expect.h), &nx, &ny);
        EXPECT_NEAR(nx, 1.0f, 1e-5);
        EXPECT_NEAR(ny, -1.0f, 1e-5);
    }
    // Starting at the screen's edge, or wholly off it, changes nothing.
    engine->Gfx_SetClipRect(5, 5, 10, 10);
    // 800 is the first column past the screen and 600 the first row past it. The rectangle from
    // -100 with width 50 ends at -50. All three are ignored, so the clip of 5, 5, 10, 10 stays.
    engine->Gfx_SetClipRect(800, 0, 10, 10);
    engine->Gfx_SetClipRect(0, 600, 10, 10);
    engine->Gfx_SetClipRect(-100, 0, 50, 10);
    EXPECT_EQ(device.Viewport(), (GfxRect{5, 5, 10, 10}));

    // A change draws what was queued under the old clip first.
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    const TEngineQuad q = MakeQuad(0, 0, 10, 10, 0xFFFFFFFF);
    engine->Gfx_DrawTexturedQuad(&q);
    engine->Gfx_SetClipRect(5, 5, 10, 10);
    EXPECT_TRUE(device.Draws().empty()) << "an unchanged clip draws nothing";
    // The queued quad has to be drawn before the viewport changes, so its draw still records the
    // old clip.
    engine->Gfx_SetClipRect(0, 0, 0, 0);
    ASSERT_EQ(device.Draws().size(), 1u);
    EXPECT_EQ(device.Draws()[0].viewport, (GfxRect{5, 5, 10, 10}));
    engine->Gfx_CloseScene();
}

TEST_F(Batching, ViewTransformScalesAndRotatesAboutAPointAndResets)
{
    // The projection without a half-pixel shift: pixel edges land on NDC edges.
    engine->Gfx_SetViewTransform(0, 0, 0, 0, 0, 1, 0);
    float nx, ny;
    Project(device, 0, 0, &nx, &ny);
    EXPECT_NEAR(nx, -1.0f, 1e-6);
    EXPECT_NEAR(ny, 1.0f, 1e-6);

    auto toScreen = [&](float x, float y, float* sx, float* sy) {
        // Turns device coordinates from -1 to 1 into pixels of the 800 x 600 screen: half the
        // width is 400, half the height 300, and y is flipped.
        Project(device, x, y, &nx, &ny);
        *sx = (nx + 1.0f) * 400.0f;
        *sy = (1.0f - ny) * 300.0f;
    };
    float sx, sy;
    // Pivot 100, 100, shift 10, -5, scale 2 and 3. The point 101, 102 lies 1, 2 from the pivot, so
    // it lands at 100 + 2 + 10 = 112 and 100 + 6 - 5 = 101.
    engine->Gfx_SetViewTransform(100, 100, 10, -5, 0, 2, 3);
    toScreen(101, 102, &sx, &sy);
    EXPECT_NEAR(sx, 100 + 2 * 1 + 10, 1e-3);
    EXPECT_NEAR(sy, 100 + 3 * 2 - 5, 1e-3);

    const float r = 0.5f;
    // A positive angle turns the point upwards on the screen: 10 to the right of the pivot becomes
    // about 108.8, 95.2.
    engine->Gfx_SetViewTransform(100, 100, 0, 0, r, 1, 1);
    toScreen(110, 100, &sx, &sy);
    EXPECT_NEAR(sx, 100 + 10 * std::cos(-r), 1e-3);
    EXPECT_NEAR(sy, 100 + 10 * std::sin(-r), 1e-3);

    // A vertical scale of 0 means reset: pivot, shift, angle and the other scale are all ignored,
    // and points map to themselves.
    engine->Gfx_SetViewTransform(100, 100, 50, 50, 1.0f, 5, 0);
    toScreen(123, 45, &sx, &sy);
    EXPECT_NEAR(sx, 123, 1e-3);
    EXPECT_NEAR(sy, 45, 1e-3);
}

TEST_F(Batching, RenderTargetsRedirectDrawingAndGetNewTexturesAfterAReset)
{
    TEngineRenderTarget* rt = engine->RenderTarget_Make(64, 32, true, false);
    ASSERT_NE(rt, nullptr);
    // Kept to compare with the record after the reset. The target stays the same object, but its
    // texture record is replaced, so a caller has to ask for the texture again.
    TEngineTexture* before = engine->RenderTarget_Texture(rt);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(engine->Texture_Width(&before, true), 64);
    EXPECT_EQ(engine->RenderTarget_Texture(nullptr), nullptr);

    // A whole scene into the target: nothing presented.
    ASSERT_TRUE(engine->Gfx_BeginScene(rt));
    EXPECT_EQ(device.RenderTarget(), before->deviceTexture);
    engine->Gfx_Clear(0xFF112233);
    engine->Gfx_CloseScene();
    EXPECT_EQ(device.Stats().presents, 0u);
    // The null device keeps pixels in memory, so the clear can be seen in the target's first
    // pixel.
    EXPECT_EQ(reinterpret_cast<const uint32_t*>(before->deviceTexture->memory.data())[0], 0xFF112233u);

    // Switching inside a screen scene saves and restores the transforms.
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    EXPECT_EQ(device.RenderTarget(), nullptr);
    engine->Gfx_SetViewTransform(0, 0, 30, 0, 0, 1, 1);
    // The shift of 30 makes the screen's view differ from the target's, whose value here is 0.
    // Otherwise a missing save or restore would go unnoticed.
    const float screenView = device.View()[12];
    EXPECT_FALSE(engine->Gfx_SwitchToTarget(nullptr));
    ASSERT_TRUE(engine->Gfx_SwitchToTarget(rt));
    EXPECT_FALSE(engine->Gfx_SwitchToTarget(rt)) << "a target is already current";
    EXPECT_FLOAT_EQ(device.View()[12], 0.0f);
    EXPECT_EQ(engine->Gfx_SwitchToScreen(), ENGINE_RESULT_OK);
    EXPECT_FLOAT_EQ(device.View()[12], screenView);
    engine->Gfx_CloseScene();
    EXPECT_EQ(device.Stats().presents, 1u);

    engine->m_windowed = true;
    engine->m_screenWidth = 800;
    engine->m_screenHeight = 600;
    ASSERT_TRUE(Gfx_Restore(*engine));
    TEngineTexture* after = engine->RenderTarget_Texture(rt);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after->deviceTexture, nullptr);
    EXPECT_FALSE(Texture_IsKnown(*engine, before)) << "the old record was freed";
    // One live texture proves that the old one was released and not just replaced.
    EXPECT_EQ(device.LiveTextures(), 1);

    engine->RenderTarget_Destroy(rt);
    engine->RenderTarget_Destroy(rt); // not in the list any more: ignored
    EXPECT_EQ(device.LiveTextures(), 0);
    EXPECT_EQ(engine->Gfx().targets, nullptr);
}

TEST_F(Batching, ScreenshotsNumberPastExistingFilesAndKeepTheDesignBand)
{
    // 1280 x 720 is wider than the 4:3 design size, so a shot keeps the band of the full height:
    // 720 * 1024 / 768 = 960 pixels wide.
    NullGfxDevice wide(1280, 720);
    engine->Gfx_SetDevice(&wide);
    engine->System_SetNumber(ENGINE_DESIGN_WIDTH, 1024);
    engine->System_SetNumber(ENGINE_DESIGN_HEIGHT, 768);
    wide.Clear(0xFF3060C0u, false);

    folder.Write("shot000.jpg", "old0");
    folder.Write("shot001.jpg", "old1");
    engine->System_SaveScreenshot(nullptr);
    const std::string shot = ReadText(folder.File("shot002.jpg"));
    DecodedImage img;
    ASSERT_TRUE(ImageDecode(shot.data(), shot.size(), &img));
    EXPECT_EQ(img.width, 960);
    EXPECT_EQ(img.height, 720);

    // A gap in the numbers: the new shot must not replace shot003.
    std::filesystem::remove(folder.File("shot001.jpg"));
    folder.Write("shot003.jpg", "keep me");
    // Number 001 is free again, yet the shot goes to 004, past the files that are there.
    engine->System_SaveScreenshot(nullptr);
    EXPECT_EQ(ReadText(folder.File("shot003.jpg")), "keep me");
    EXPECT_TRUE(std::filesystem::exists(folder.File("shot004.jpg")));

    // A thumbnail is the same band at half size.
    const std::wstring thumb = (folder.Path() / L"screen").wstring();
    engine->System_SaveThumbnail(thumb.c_str());
    const std::string file = ReadText(folder.File("screen"));
    ASSERT_TRUE(ImageDecode(file.data(), file.size(), &img));
    EXPECT_EQ(img.width, 480);
    EXPECT_EQ(img.height, 360);
    // The middle pixel of the 480 x 360 image: row 180, column 240. The tolerance of 8 leaves room
    // for small colour changes from encoding.
    const uint32_t p = reinterpret_cast<const uint32_t*>(img.pixels.data())[180 * 480 + 240];
    EXPECT_NEAR(int((p >> 16) & 255), 0x30, 8);
    EXPECT_NEAR(int(p & 255), 0xC0, 8);
    // The wide device is a local of this test, so the engine must get the fixture's device back
    // before it goes out of scope.
    engine->Gfx_SetDevice(&device);
}

TEST(GraphicsStart, OnTheNullBackendLogsTheDeviceAndChecksTheFullScreenSize)
{
    // The switch is global to the process, so it is set back at the end for the tests that run
    // later.
    PlatformUseNullBackend(true);
    // 1600 x 1200 has no full screen mode here. In a window that is logged and the start still
    // succeeds; in full screen the same message comes with a failed start.
    const struct
    {
        bool windowed;
        int width, height;
        bool ok;
        const char* logged;
    } cases[] = {
        {true, 800, 600, true, "Mode: 800 x 600 x X8R8G8B8"},
        {false, 1024, 768, true, "Mode: 1024 x 768 x X8R8G8B8"},
        {true, 1600, 1200, true, "Can't find appropriate full screen video mode"},
        {false, 1600, 1200, false, "Can't find appropriate full screen video mode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        // A new folder and engine for each case, so the log holds the lines of this start and no
        // other.
        ScratchFolder folder;
        RendererEngine engine;
        const std::string log = folder.File("engine.log");
        engine.System_SetText(ENGINE_LOG_FILE, log.c_str());
        engine.m_windowed = c.windowed;
        engine.System_SetNumber(ENGINE_SCREEN_WIDTH, c.width);
        engine.System_SetNumber(ENGINE_SCREEN_HEIGHT, c.height);
        EXPECT_EQ(engine.StartGraphics(), c.ok);
        const std::string text = ReadText(log);
        EXPECT_NE(text.find(c.logged), std::string::npos) << text;
        if (c.ok) {
            EXPECT_NE(text.find("D3D Driver: null"), std::string::npos);
            ASSERT_NE(engine.Gfx_GetDevice(), nullptr);
            EXPECT_EQ(engine.Gfx_GetDirect3D(), engine.Gfx_GetDevice());
            // The cast relies on the null backend chosen above, which makes the device a
            // NullGfxDevice.
            auto* dev = static_cast<NullGfxDevice*>(engine.Gfx_GetDevice());
            EXPECT_EQ(dev->BackBufferWidth(), c.width);
            EXPECT_EQ(dev->Stats().clears, 1u);
        }
        // Also called after a failed start; either way no device is left.
        engine.StopGraphics();
        EXPECT_EQ(engine.Gfx_GetDevice(), nullptr);
    }
    PlatformUseNullBackend(false);
}

} // namespace

} // namespace batching_test
