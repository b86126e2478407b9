#include "app/ScreenLayout.h"

#include "app/GlobalObjects.h"
#include "data/TGameParams.h"
#include "engine/FakeEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace screen_layout_test {

namespace
{
struct FitCase
{
    int desktopW, desktopH, expectW, expectH;
};

TEST(ScreenLayoutTest, WindowFitsTheDesktopInStepsOfFifty)
{
    const FitCase cases[] = {
        {1024, 768, 906, 680},   // 974 x 730 after the width loop, then 906 x 680
        {1280, 800, 1024, 768},  // both sides smaller: the height loop does not run
        {1920, 1080, 1024, 768},
        {800, 600, 640, 480},
    };
    for (const FitCase& c : cases) {
        int w = 0, h = 0;
        FitWindowSize(1024.0f, 768.0f, c.desktopW, c.desktopH, &w, &h);
        EXPECT_EQ(w, c.expectW) << c.desktopW << "x" << c.desktopH;
        EXPECT_EQ(h, c.expectH) << c.desktopW << "x" << c.desktopH;
    }
}

TEST(ScreenLayoutTest, FitWithoutADesignSizeStaysZeroInsteadOfLooping)
{
    int w = -1, h = -1;
    FitWindowSize(0.0f, 0.0f, 1024, 768, &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST(ScreenLayoutTest, FitWithAnOutOfRangeDesignSizeSaturates)
{
    int w = -1, h = -1;
    FitWindowSize(1e12f, 1e12f, 1024, 768, &w, &h);
    EXPECT_LT(w, 1024 - 8);
    EXPECT_LT(h, 768 - 70);
    FitWindowSize(std::nanf(""), 768.0f, 1024, 768, &w, &h);
    EXPECT_EQ(w, 0);
}

TEST(ScreenLayoutTest, FullScreenOnAWiderDesktopKeepsTheAspectWithBars)
{
    const TFullScreenLayout l = ComputeFullScreenLayout(1024.0f, 768.0f, 1920, 1080, false);
    EXPECT_FLOAT_EQ(l.scaleX, 1.40625f);
    EXPECT_FLOAT_EQ(l.scaleY, 1.40625f);
    EXPECT_FLOAT_EQ(l.offsetX, 240.0f);
    EXPECT_FLOAT_EQ(l.offsetY, 0.0f);
    EXPECT_NEAR(l.bar1[0], -170.67f, 0.01f);
    EXPECT_FLOAT_EQ(l.bar1[3], 768.0f);
    EXPECT_FLOAT_EQ(l.bar2[0], 1024.0f);
    EXPECT_NEAR(l.bar2[2], 1194.67f, 0.01f);
}

TEST(ScreenLayoutTest, WideScreenStretchesWithoutBars)
{
    const TFullScreenLayout l = ComputeFullScreenLayout(1024.0f, 768.0f, 1920, 1080, true);
    EXPECT_FLOAT_EQ(l.scaleX, 1.875f);
    EXPECT_FLOAT_EQ(l.scaleY, 1.40625f);
    EXPECT_FLOAT_EQ(l.offsetX, 0.0f);
    EXPECT_FLOAT_EQ(l.bar1[0], 0.0f);
    EXPECT_FLOAT_EQ(l.bar2[2], 1024.0f); // x2 of the right bar equals its x1: no width
}

TEST(ScreenLayoutTest, PortraitDesktopPutsTheBarsAboveAndBelow)
{
    const TFullScreenLayout l = ComputeFullScreenLayout(1024.0f, 768.0f, 768, 1024, false);
    EXPECT_FLOAT_EQ(l.scaleX, 0.75f);
    EXPECT_FLOAT_EQ(l.offsetY, (1024.0f - 576.0f) / 2.0f);
    EXPECT_FLOAT_EQ(l.bar1[1], -(224.0f / 0.75f));
    EXPECT_FLOAT_EQ(l.bar2[1], 768.0f);
}

TEST(ScreenLayoutTest, ADesktopNarrowerThanTheDesignFitsItsWidth)
{
    // 1280 x 1024 is landscape but narrower than 4:3: the width fits and the bars lie above and
    // below, and a point maps back through them.
    const TFullScreenLayout l = ComputeFullScreenLayout(1024.0f, 768.0f, 1280, 1024, false);
    EXPECT_FLOAT_EQ(l.scaleX, 1.25f);
    EXPECT_FLOAT_EQ(l.scaleY, 1.25f);
    EXPECT_FLOAT_EQ(l.offsetX, 0.0f);
    EXPECT_FLOAT_EQ(l.offsetY, 32.0f);
    float x = 640.0f, y = 32.0f + 300.0f * 1.25f;
    ScreenToDesignPoint(&x, &y, true, l, 1.0f);
    EXPECT_FLOAT_EQ(x, 512.0f);
    EXPECT_FLOAT_EQ(y, 300.0f);
    DesignToScreenPoint(&x, &y, true, l, 1.0f);
    EXPECT_FLOAT_EQ(x, 640.0f);
    EXPECT_FLOAT_EQ(y, 32.0f + 300.0f * 1.25f);
}

TEST(ScreenLayoutTest, MouseMapsBetweenScreenAndDesign)
{
    const TFullScreenLayout full = ComputeFullScreenLayout(1024.0f, 768.0f, 1920, 1080, false);
    float x = 0.0f, y = 540.0f;
    ScreenToDesignPoint(&x, &y, true, full, 1.0f);
    EXPECT_FLOAT_EQ(x, -171.0f); // the left edge lies left of the design screen
    EXPECT_FLOAT_EQ(y, 384.0f);

    x = 453.0f;
    y = 340.0f;
    ScreenToDesignPoint(&x, &y, false, full, 906.0f / 1024.0f);
    EXPECT_FLOAT_EQ(x, 512.0f);
    EXPECT_NEAR(y, 384.3f, 0.1f);

    x = 512.0f;
    y = 384.0f;
    DesignToScreenPoint(&x, &y, false, full, 906.0f / 1024.0f);
    EXPECT_FLOAT_EQ(x, 453.0f);
}

// A window at half the design size, no layout yet: design = window pixels x 2.
class VirtualCursorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetScreenLayout();
        savedParams = g_GameParams;
        g_GameParams.DesignWidth = 1024.0f;
        g_GameParams.DesignHeight = 768.0f;
        g_GameParams.default_window_width = 512;
        g_GameParams.default_window_height = 384;
        previous = g_Engine;
        g_Engine = &engine;
        engine.mouseX = 100.0f;
        engine.mouseY = 50.0f;
    }
    void TearDown() override
    {
        g_Engine = previous;
        g_GameParams = savedParams;
        ResetScreenLayout();
    }
    engVector Mouse()
    {
        engVector m;
        GetDesignMousePos(&m.x, &m.y);
        return m;
    }
    void Warp(float x, float y) { SetDesignMousePos(&x, &y); }

    FakeEngine engine;
    Engine* previous = nullptr;
    TGameParams savedParams;
};

TEST_F(VirtualCursorTest, AWarpIsReadBackAtOnceWhetherTheSystemMovesThePointerOrNot)
{
    EXPECT_EQ(Mouse(), engVector(200.0f, 100.0f));
    Warp(333.0f, 444.0f);
    ASSERT_EQ(engine.cursorMoves.size(), 1u) << "the system is still asked to warp";
    EXPECT_FLOAT_EQ(engine.cursorMoves[0].first, 166.5f);
    EXPECT_FLOAT_EQ(engine.cursorMoves[0].second, 222.0f);
    // Refused: the engine's mouse stays where it was.
    EXPECT_EQ(Mouse(), engVector(333.0f, 444.0f));
    EXPECT_EQ(Mouse(), engVector(333.0f, 444.0f)) << "reading is no move";
    // Granted: the engine's mouse lands on the warp's whole pixel.
    engine.mouseX = 166.0f;
    engine.mouseY = 222.0f;
    EXPECT_EQ(Mouse(), engVector(333.0f, 444.0f));
}

TEST_F(VirtualCursorTest, ARealMoveAfterTheWarpTakesOver)
{
    Warp(333.0f, 444.0f);
    engine.mouseX = 10.0f;
    engine.mouseY = 20.0f;
    EXPECT_EQ(Mouse(), engVector(20.0f, 40.0f));
    // Back where the pointer stood at the warp: the player's point, the warp forgotten.
    engine.mouseX = 100.0f;
    engine.mouseY = 50.0f;
    EXPECT_EQ(Mouse(), engVector(200.0f, 100.0f));
    // A second warp holds again, and so does one to a point not finite (nothing happens).
    Warp(1.0f, 2.0f);
    Warp(std::nanf(""), 2.0f);
    EXPECT_EQ(Mouse(), engVector(1.0f, 2.0f));
    EXPECT_EQ(engine.cursorMoves.size(), 2u);
}
} // namespace

} // namespace screen_layout_test
