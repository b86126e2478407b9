// The animated object: rectangle tests with both edges in, track selection, the state
// swap that restores on a second use, and drawing under the object's alpha.
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "gui/CAnimObject.h"

#include <gtest/gtest.h>

namespace c_anim_object_test {

namespace
{
// The rectangle runs from pos to pos plus width and height, so here x spans 10 to 40 and y spans
// 20 to 60. A point exactly on 40 or 60 still counts as inside.
TEST(AnimObject, RectangleTestsHoldBothEdgesOfTheFrameRectangle)
{
    CAnimObject object;
    object.pos = engVector(10.0f, 20.0f);
    object.width = 30;
    object.height = 40;
    object.hitWidth = 5; // the hit rectangle is not this test's
    // Scale must not stretch the tested rectangle: doubled, it would reach 70 and 100, and the
    // last row's point (60, 80) would fall inside.
    object.scale = 2.0f;
    struct Row
    {
        float x, y;
        bool inside;
    };
    const Row rows[] = {
        {10.0f, 20.0f, true}, {40.0f, 60.0f, true},  {40.0f, 20.0f, true},  {25.0f, 40.0f, true},
        {9.9f, 30.0f, false}, {40.1f, 30.0f, false}, {20.0f, 60.1f, false}, {60.0f, 80.0f, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(object.HitTestRect(row.x, row.y), row.inside) << row.x << ", " << row.y;
    EXPECT_TRUE(object.IsInsideX(40.0f));
    EXPECT_FALSE(object.IsInsideY(19.0f));
}

TEST(AnimObject, TracksChangeOnlyThroughValidIndexes)
{
    EngineRef engine;
    CAnimObject object;
    EXPECT_EQ(object.GetCurrentSprite(), nullptr);
    CSprite a(nullptr, 0.0f, 0.0f, 8.0f, 8.0f);
    CSprite b(nullptr, 0.0f, 0.0f, 16.0f, 4.0f);

    // SetSprite takes the object's size from the sprite's region, 16 by 4, and makes track 0
    // current.
    object.SetSprite(&b); // the frame index stays -1: nothing to draw yet
    EXPECT_EQ(object.width, 16);
    EXPECT_EQ(object.height, 4);
    EXPECT_EQ(object.currentTrack, 0);
    EXPECT_EQ(object.GetCurrentSprite(), nullptr);
    object.currentFrame = 0;
    ASSERT_NE(object.GetCurrentSprite(), nullptr);

    // A frame without a sprite is refused with -1. A successful add returns the new track count,
    // not an index: b is track 0 and a becomes track 1, yet the result is 2.
    EXPECT_EQ(object.AddAnimation(TAnimFrame(), nullptr), -1);
    EXPECT_EQ(object.AddAnimation(TAnimFrame(a), nullptr), 2);
    EXPECT_EQ(object.currentTrack, 0);
    object.currentFrame = 5; // out of range: no sprite
    // Index 0 is refused because it is already current, -1 and 2 because only tracks 0 and 1
    // exist. A refused call leaves the frame index at 5, while the real change to track 1 below
    // rewinds it to 0.
    for (int index : {0, -1, 2})
    {
        EXPECT_EQ(object.SetAnimation(index), 0);
        EXPECT_EQ(object.currentFrame, 5) << index;
    }
    EXPECT_EQ(object.SetAnimation(1), 1);
    EXPECT_EQ(object.currentFrame, 0);
    EXPECT_FLOAT_EQ(object.GetCurrentSprite()->GetRegionWidth(), 8.0f);
    EXPECT_NE(object.GetCurrentSprite(), &a); // the object's own copy
}

TEST(AnimObject, ApplyingAStateTwiceRestoresBothObjects)
{
    EngineRef engine;
    CSprite sprite(nullptr, 0.0f, 0.0f, 8.0f, 8.0f);
    CAnimObject object;
    object.pos = engVector(1.0f, 2.0f);
    object.SetSize(10, 20);
    object.alpha = 100;
    object.basePos = engVector(7.0f, 7.0f);
    object.currentTrack = 0;
    CAnimObject state;
    state.pos = engVector(50.0f, 60.0f);
    state.SetSize(3, 4);
    state.scale = 2.0f;
    state.AddTrack(sprite);

    // The call exchanges values instead of copying them, so state now holds the object's alpha of
    // 100 and its empty track list. A second call with the same state can therefore put everything
    // back.
    object.ApplyStateFrom(&state, 1);
    EXPECT_EQ(object.pos, engVector(50.0f, 60.0f));
    EXPECT_EQ(object.width, 3);
    EXPECT_EQ(object.GetTrackCount(), 1);
    EXPECT_EQ(object.basePos, engVector(7.0f, 7.0f)); // not exchanged
    EXPECT_EQ(state.alpha, 100);

    object.ApplyStateFrom(&state, 1);
    EXPECT_EQ(object.pos, engVector(1.0f, 2.0f));
    EXPECT_EQ(object.width, 10);
    EXPECT_EQ(object.alpha, 100);
    EXPECT_EQ(object.GetTrackCount(), 0);
    EXPECT_EQ(state.pos, engVector(50.0f, 60.0f));
    EXPECT_FLOAT_EQ(state.scale, 2.0f);
    EXPECT_EQ(state.GetTrackCount(), 1);
}

TEST(AnimObject, DrawingUnderAlphaLeavesTheSpriteColour)
{
    EngineRef engine;
    CSprite sprite(nullptr, 0.0f, 0.0f, 8.0f, 8.0f);
    sprite.SetVertexColor(0xFF336699u);
    CAnimObject object;
    object.AddTrack(sprite);
    object.SelectTrack(0);
    // Even at alpha 0, Render has to record drawnPos. The sprite's own colour must read the same
    // afterwards, with its alpha byte still FF.
    object.SetAlpha(0);
    object.pos = engVector(4.0f, 5.0f);
    object.Render();
    EXPECT_EQ(object.drawnPos, engVector(4.0f, 5.0f));
    EXPECT_EQ(object.GetCurrentSprite()->GetColor(), 0xFF336699u);
}
} // namespace

} // namespace c_anim_object_test
