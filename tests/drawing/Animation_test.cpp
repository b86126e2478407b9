// Frame grid and play modes of CFrameAnimation.
#include "DrawingFixture.h"

#include "engine/CFrameAnimation.h"

#include <vector>

namespace animation_test {

namespace {

// A texture-less animation: coordinates read in texels, the grid width set by hand (without a
// texture the image is 1 texel wide, and the construction clamped the cell to it).
CFrameAnimation Grid(int frames, float x, float cell, int imageWidth)
{
    CFrameAnimation a(nullptr, frames, 4, x, 0, cell, 50);
    a.textureImageWidth = imageWidth;
    a.regionW = cell;
    a.ShowFrame(0);
    return a;
}

// Frames shown by successive updates of one frame time each (fps 4), from StartPlayback.
std::vector<int> Play(CFrameAnimation& a, int updates)
{
    std::vector<int> shown{a.currentFrame};
    a.Update(0.25f); // the first update of a run only starts the clock
    for (int i = 0; i < updates; ++i) {
        a.Update(0.25f);
        if (!a.playing)
            break;
        shown.push_back(a.currentFrame);
    }
    return shown;
}

} // namespace

using AnimationTest = DrawingTest;

TEST_F(AnimationTest, FramesWrapToTheNextRowOfCells)
{
    CFrameAnimation a = Grid(10, 300, 100, 512);
    struct Case { int frame; float x, y; } cases[] = {
        {0, 300, 0}, {1, 400, 0}, {2, 0, 50}, {6, 400, 50}, {7, 0, 100}, {-1, 200, 100}, {10, 300, 0},
    };
    for (const Case& c : cases) {
        a.ShowFrame(c.frame);
        EXPECT_EQ(a.quad.v[0].tx, c.x) << c.frame;
        EXPECT_EQ(a.quad.v[0].ty, c.y) << c.frame;
        EXPECT_EQ(a.quad.v[2].tx, c.x + 100) << c.frame;
        EXPECT_EQ(a.quad.v[2].ty, c.y + 50) << c.frame;
    }
    a.ShowFrame(-1);
    EXPECT_EQ(a.currentFrame, 9);
}

TEST_F(AnimationTest, DegenerateGrids)
{
    // A cell wider than the image is clamped to it; beyond the first row nothing moves.
    CFrameAnimation wide = Grid(3, 0, 600, 512);
    EXPECT_EQ(wide.GetRegionWidth(), 512);
    // A region narrower than one texel makes ShowFrame a no-op.
    CFrameAnimation thin = Grid(3, 0, 0.5f, 512);
    thin.ShowFrame(2);
    EXPECT_EQ(thin.currentFrame, 0);
    // No frames at all must not divide by zero.
    CFrameAnimation none = Grid(0, 0, 10, 512);
    none.ShowFrame(5);
    EXPECT_EQ(none.currentFrame, 0);
}

TEST_F(AnimationTest, PlayModes)
{
    struct Case { int mode; std::vector<int> frames; bool stillPlaying; } cases[] = {
        {0, {0, 1, 2}, false},
        {1, {2, 1, 0}, false},
        {2, {0, 1, 2, 1, 0}, false},
        {3, {2, 1, 0, 1, 2}, false},
        {4, {0, 1, 2, 0, 1, 2, 0}, true},
        {5, {2, 1, 0, 2, 1, 0, 2}, true},
        {6, {0, 1, 2, 1, 0, 1, 2}, true},
        {7, {2, 1, 0, 1, 2, 1, 0}, true},
    };
    for (const Case& c : cases) {
        CFrameAnimation a = Grid(3, 0, 10, 512);
        a.SetPlayMode(c.mode, true);
        a.StartPlayback();
        const std::vector<int> shown = Play(a, 6);
        EXPECT_EQ(shown, c.frames) << "mode " << c.mode;
        EXPECT_EQ(a.playing, c.stillPlaying) << "mode " << c.mode;
    }
}

TEST_F(AnimationTest, LongFrameTimeAdvancesSeveralFramesAndKeepsTheRest)
{
    CFrameAnimation a = Grid(10, 0, 10, 512);
    a.StartPlayback();
    a.Update(0.25f);
    a.Update(0.625f); // 2.5 frames
    EXPECT_EQ(a.currentFrame, 2);
    EXPECT_FLOAT_EQ(a.time, 0.125f);
}

TEST_F(AnimationTest, LoopedFlagAndStartDelay)
{
    CFrameAnimation a = Grid(2, 0, 10, 512);
    a.SetStartDelay(1.0f, 1.0f);
    EXPECT_EQ(a.delayLeft, 1.0f);
    a.StartPlayback();
    a.Update(0.5f);
    EXPECT_EQ(a.time, -1.0f); // still waiting
    a.Update(0.5f);           // delay over: the clock starts and a fresh delay is drawn
    EXPECT_EQ(a.time, 0.0f);
    EXPECT_EQ(a.delayLeft, 1.0f);
    a.Update(1.0f); // the fresh delay runs out: nothing more
    EXPECT_EQ(a.currentFrame, 0);
    a.Update(0.25f);
    EXPECT_EQ(a.currentFrame, 1);
    EXPECT_FALSE(a.looped);
    a.Update(0.25f);
    EXPECT_EQ(a.currentFrame, 0);
    EXPECT_TRUE(a.looped);
}

} // namespace animation_test
