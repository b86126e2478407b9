// Where the extras screens put a picture: fitted to the frame's shorter side and centred, and
// the frame's clip rectangle in window pixels, both checked against a computation written out
// here from the letterbox rule (a window taller than wide fits the width; otherwise the height
// fits and the width is the design width at that scale, or the whole window with wide screen).
#include "extras/screen/ExtraPictureFit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace extra_picture_fit_test {

namespace
{
TEST(ExtraPictureFitTest, SpriteFitsTheFramesShorterSideCentred)
{
    struct Case
    {
        TExtraFrame frame;
        float sw, sh;
    };
    const Case cases[] = {
        {{232, 150, 560, 420}, 1024, 768}, // the demo frame and a wallpaper: the height fits
        {{232, 150, 560, 420}, 640, 480},
        {{232, 150, 560, 420}, 2000, 300}, // a wide sprite overflows the sides (the clip cuts it)
        {{10, 20, 300, 500}, 600, 200},    // a tall frame: the width fits
        {{0, 0, 400, 400}, 100, 50},       // a square frame counts as tall
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height << " " << c.sw << "x" << c.sh);
        const TExtraFit fit = FitSpriteToFrame(c.frame, c.sw, c.sh);
        const float s = c.frame.width > c.frame.height ? c.frame.height / c.sh : c.frame.width / c.sw;
        EXPECT_FLOAT_EQ(fit.scale, s);
        // Centred: the scaled sprite's middle is the frame's middle.
        EXPECT_NEAR(fit.x + c.sw * s / 2.0f, c.frame.x + c.frame.width / 2.0f, 1e-3f);
        EXPECT_NEAR(fit.y + c.sh * s / 2.0f, c.frame.y + c.frame.height / 2.0f, 1e-3f);
        // The side it fits is filled exactly.
        if (c.frame.width > c.frame.height)
            EXPECT_NEAR(c.sh * s, c.frame.height, 1e-3f);
        else
            EXPECT_NEAR(c.sw * s, c.frame.width, 1e-3f);
    }
}

TEST(ExtraPictureFitTest, EmptySpriteOrFrameKeepsScaleOneAtTheCorner)
{
    for (const auto& [frame, sw, sh] : {std::tuple{TExtraFrame{5, 6, 100, 80}, 0.0f, 10.0f},
                                        std::tuple{TExtraFrame{5, 6, 100, 80}, 10.0f, -1.0f},
                                        std::tuple{TExtraFrame{5, 6, 0, 80}, 10.0f, 10.0f}})
    {
        const TExtraFit fit = FitSpriteToFrame(frame, sw, sh);
        EXPECT_FLOAT_EQ(fit.scale, 1.0f);
        EXPECT_FLOAT_EQ(fit.x, 5.0f);
        EXPECT_FLOAT_EQ(fit.y, 6.0f);
        EXPECT_TRUE(std::isfinite(fit.x) && std::isfinite(fit.y));
    }
}

TEST(ExtraPictureFitTest, ClipRectangleFollowsTheLetterbox)
{
    struct Case
    {
        float W, H;
        bool wide;
    };
    const TExtraFrame frame{232, 150, 560, 420};
    const float W0 = 1024, H0 = 768;
    const Case cases[] = {
        {1024, 768, false}, {1280, 800, false}, {1280, 800, true}, {800, 600, false},
        {600, 900, false},  {1920, 1080, true}, {1000, 768, true}, {1366, 768, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << (c.wide ? " wide" : ""));
        float sx, sy, ox = 0, oy = 0;
        if (c.W < c.H)
        {
            sx = sy = c.W / W0;
            oy = (c.H - H0 * sx) / 2;
        }
        else
        {
            sy = c.H / H0;
            const float t = c.wide ? c.W : W0 * sy;
            sx = c.W >= t ? t / W0 : c.W / W0;
            ox = c.W >= t ? (c.W - t) / 2 : 0;
        }
        const TWindowClip clip = ExtraFrameToWindow(frame, c.W, c.H, W0, H0, c.wide);
        EXPECT_EQ(clip.x, static_cast<int>(sx * frame.x) + static_cast<int>(ox));
        EXPECT_EQ(clip.y, static_cast<int>(sy * frame.y) + static_cast<int>(oy));
        EXPECT_EQ(clip.width, static_cast<int>(sx * frame.width));
        EXPECT_EQ(clip.height, static_cast<int>(sy * frame.height));
    }
}
} // namespace

} // namespace extra_picture_fit_test
