// The nine-slice frame of a game window: the corners keep the texture's size less one texel, the
// middle column and row are two texels of the texture, the pieces follow the box's place, size
// and scale, and only a changed value asks for a rebuild.
#include "games/TNineSliceBox.h"

#include "platform/NullGfxDevice.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace nine_slice_box_test {

namespace
{
// Checks the box by reading its nine quads and its dirty flag, not by looking at drawn pixels. The
// fixture puts a null graphics device into the engine, so a blank texture can be made and Render
// called without a window. Setters only store values and mark the box dirty; Render or
// RebuildQuads then computes the quads and clears the mark.
class NineSliceBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        previousDevice = engine->Gfx_GetDevice();
        engine->Gfx_SetDevice(&device);
        // At 32 by 16, taking off two middle texels and halving gives corners of 15 and 7.
        texture = engine->Texture_MakeBlank(32, 16, 0, 1);
        ASSERT_NE(texture, nullptr);
    }
    void TearDown() override
    {
        // The texture is released while the device it was made with is still set; the engine
        // reference goes last because both calls before it need the engine.
        engine->Texture_Release(texture, 0);
        engine->Gfx_SetDevice(previousDevice);
        engine->System_DropReference();
    }

    Engine* engine = nullptr;
    EngineDeviceHandle previousDevice = nullptr;
    NullGfxDevice device{800, 600};
    TEngineTexture* texture = nullptr;
};

TEST_F(NineSliceBoxTest, PiecesSplitTheTextureAndStretchTheMiddleToTheBox)
{
    TNineSliceBox box(texture);
    EXPECT_FLOAT_EQ(box.corner_width, 15.0f);
    EXPECT_FLOAT_EQ(box.corner_height, 7.0f);
    box.SetPosition(10.0f, 20.0f);
    box.SetWidth(100.0f);
    box.SetHeight(50.0f);
    box.SetScale(2.0f);
    box.SetAlpha(128);
    // Called directly so the quads can be read without drawing.
    box.RebuildQuads();

    // Columns at 10, 10+2*15, 10+2*(100-15), 10+2*100; rows at 20, 20+2*7, 20+2*(50-7), 20+2*50.
    const float xs[4] = {10.0f, 40.0f, 180.0f, 210.0f};
    const float ys[4] = {20.0f, 34.0f, 106.0f, 120.0f};
    const float us[4] = {0.0f, 15.0f / 32.0f, 17.0f / 32.0f, 1.0f};
    const float vs[4] = {0.0f, 7.0f / 16.0f, 9.0f / 16.0f, 1.0f};
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            // Pieces are stored row by row, so row 1, column 2 is quad 5. Vertex 0 is its top left
            // corner and vertex 2 the bottom right.
            const TEngineQuad& quad = box.quads[row * 3 + column];
            SCOPED_TRACE(testing::Message() << "piece " << row << "," << column);
            EXPECT_EQ(quad.tex, texture);
            EXPECT_EQ(quad.blend, BLEND_ALPHABLEND);
            EXPECT_FLOAT_EQ(quad.v[0].x, xs[column]);
            EXPECT_FLOAT_EQ(quad.v[2].x, xs[column + 1]);
            EXPECT_FLOAT_EQ(quad.v[0].y, ys[row]);
            EXPECT_FLOAT_EQ(quad.v[2].y, ys[row + 1]);
            EXPECT_FLOAT_EQ(quad.v[0].tx, us[column]);
            EXPECT_FLOAT_EQ(quad.v[2].tx, us[column + 1]);
            EXPECT_FLOAT_EQ(quad.v[0].ty, vs[row]);
            EXPECT_FLOAT_EQ(quad.v[2].ty, vs[row + 1]);
            // Alpha 128 is 0x80 in the top byte; the colour stays white.
            EXPECT_EQ(quad.v[1].col, 0x80FFFFFFu);
            EXPECT_FLOAT_EQ(quad.v[3].z, 0.5f);
        }
    }
}

TEST_F(NineSliceBoxTest, OnlyAChangedValueAsksForARebuild)
{
    TNineSliceBox box(texture);
    box.SetPosition(5.0f, 6.0f);
    box.Render();
    EXPECT_FALSE(box.dirty);
    box.SetPosition(5.0f, 6.0f);
    box.SetScale(1.0f);
    box.SetAlpha(255);
    box.SetAlpha(300); // clamped to the same 255
    EXPECT_FALSE(box.dirty);
    box.SetWidth(40.0f);
    EXPECT_TRUE(box.dirty);
    box.Render();
    EXPECT_FALSE(box.dirty);
    // Quad 2 is the top right piece, so its right edge is 5 + 40 = 45.
    EXPECT_FLOAT_EQ(box.quads[2].v[2].x, 45.0f);
}

TEST_F(NineSliceBoxTest, ATextureWithoutSizeOrNoneCutsNothing)
{
    // The cast picks the constructor, since a bare nullptr would fit both the texture and the
    // sprite one.
    TNineSliceBox none(static_cast<TEngineTexture*>(nullptr));
    EXPECT_FLOAT_EQ(none.corner_width, 0.0f);
    none.Render(); // neither texture nor sprite: draws nothing
    TNineSliceBox plain(static_cast<CSprite*>(nullptr));
    plain.Render();
    EXPECT_EQ(plain.texture, nullptr);
}
} // namespace

} // namespace nine_slice_box_test
