// The fade-to-black blender against a scripted frame step: its reports on the event
// dispatcher, its speeds, and the overlay it draws.
#include "drawing/DrawingFixture.h"
#include "media/CBlackBlender.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "shell/CSceneCamera.h"

#include <utility>
#include <vector>

namespace black_blender_test {

namespace
{
struct Report
{
    int id;
    int update;
};

class BlackBlenderTest : public DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        engine.step = 0.1f;
        const uintptr_t source = reinterpret_cast<uintptr_t>(&blender);
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, 0, source, this, &OnBlack, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, 1, source, this, &OnFinished, false);
    }
    void TearDown() override
    {
        g_EventDispatcher.RemoveListener(this);
        DrawingTest::TearDown();
    }
    static void OnBlack(uintptr_t, void* listener) { static_cast<BlackBlenderTest*>(listener)->Record(0); }
    static void OnFinished(uintptr_t, void* listener) { static_cast<BlackBlenderTest*>(listener)->Record(1); }
    void Record(int id) { reports.push_back({id, updates}); }

    // Updates until idle (at most `limit` updates).
    void RunUntilIdle(int limit = 100)
    {
        do
        {
            ++updates;
            blender.Update();
        } while (blender.blenderState != 0 && updates < limit);
    }

    CBlackBlender blender;
    std::vector<Report> reports;
    int updates = 0;
};
} // namespace

TEST_F(BlackBlenderTest, FullFadeReportsBlackOnceWhenFadingInBeginsThenFinished)
{
    blender.Start(false, false, false);
    EXPECT_EQ(blender.blenderState, 1);
    EXPECT_TRUE(reports.empty());
    // 300 per second at 0.1 s a step: 30 a step, 255 on the ninth update.
    for (int i = 0; i < 8; ++i)
    {
        ++updates;
        blender.Update();
    }
    EXPECT_EQ(blender.blenderState, 1);
    EXPECT_NEAR(blender.alpha, 240.0f, 1e-3f);
    RunUntilIdle();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].id, 0);
    EXPECT_EQ(reports[0].update, 10); // the update after 255 was reached, which starts fading in
    EXPECT_EQ(reports[1].id, 1);
    EXPECT_EQ(reports[1].update, 19); // the update after 0 was reached (on the eighth step down)
    EXPECT_EQ(blender.alpha, 0.0f);
    EXPECT_FALSE(blender.blackPending);
}

TEST_F(BlackBlenderTest, StartsFromBlackReportAsTheirFlagsSay)
{
    struct Case
    {
        bool silent;
        bool keepAlpha;
        float alphaBefore;
        float alphaAfterStart;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {true, false, 0.0f, 255.0f, {1}},      // the scenes' start: only finished
        {false, false, 0.0f, 255.0f, {0, 1}},  // black at once, then finished
        {true, true, 90.0f, 90.0f, {1}},       // keeps a partial overlay
    };
    for (const Case& c : cases)
    {
        reports.clear();
        updates = 0;
        blender.Reset();
        blender.alpha = c.alphaBefore;
        blender.Start(true, c.silent, c.keepAlpha);
        EXPECT_EQ(blender.blenderState, 2);
        EXPECT_EQ(blender.alpha, c.alphaAfterStart);
        RunUntilIdle();
        std::vector<int> ids;
        for (const Report& r : reports)
            ids.push_back(r.id);
        EXPECT_EQ(ids, c.ids) << "silent " << c.silent << " keep " << c.keepAlpha;
        if (!c.silent)
        {
            EXPECT_EQ(reports.front().update, 0); // sent by Start itself
        }
    }
}

TEST_F(BlackBlenderTest, FadeOutContinuesFromAPartialOverlayAtTheGivenSpeed)
{
    blender.alpha = 200.0f;
    const float fast = 600.0f;
    blender.Start(false, true, false, &fast);
    EXPECT_EQ(blender.speed, 600.0f);
    ++updates;
    blender.Update(); // 260 would pass 255
    EXPECT_EQ(blender.alpha, 255.0f);
    EXPECT_EQ(blender.blenderState, 2);
    EXPECT_TRUE(blender.blackPending);
    RunUntilIdle();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].update, 2);

    blender.Start(false, false, false);
    EXPECT_EQ(blender.speed, 300.0f); // no speed: the default again
    blender.Reset();
    EXPECT_EQ(blender.blenderState, 0);
    EXPECT_EQ(blender.alpha, 0.0f);
    const size_t before = reports.size();
    RunUntilIdle();
    EXPECT_EQ(reports.size(), before); // a reset fade reports nothing
}

TEST_F(BlackBlenderTest, OverlayCoversTheScreenAndRaisesTheDrawnBlackAlpha)
{
    BlackAlphaDrawnThisFrame = 0;
    blender.Render();
    EXPECT_TRUE(engine.quads.empty()); // alpha 0 draws nothing
    EXPECT_EQ(BlackAlphaDrawnThisFrame, 0);

    const engSceneView saved = g_SceneCamera;
    g_SceneCamera.offsetX = 100.0f;
    SetSceneView(&g_SceneCamera);
    blender.alpha = 127.9f;
    blender.Render();
    CBlackBlender dimmer;
    dimmer.alpha = 40.0f;
    dimmer.Render(); // a lower overlay does not lower the level
    SetSceneView(nullptr);
    static_cast<engSceneView&>(g_SceneCamera) = saved;

    EXPECT_EQ(BlackAlphaDrawnThisFrame, 127);
    ASSERT_EQ(engine.quads.size(), 2u);
    const TEngineQuad& quad = engine.quads[0];
    EXPECT_EQ(quad.tex, nullptr);
    EXPECT_EQ(quad.blend, 2u);
    const float w = static_cast<float>(engine.System_GetNumber(ENGINE_SCREEN_WIDTH));
    const float xs[4] = {-512.0f, w + 512.0f, w + 512.0f, -512.0f};
    const float ys[4] = {0.0f, 0.0f, 1024.0f, 1024.0f};
    for (int i = 0; i < 4; ++i)
    {
        // Mapped to the scene and back: the screen corners whatever the camera's scroll.
        EXPECT_FLOAT_EQ(quad.v[i].x, xs[i]) << i;
        EXPECT_FLOAT_EQ(quad.v[i].y, ys[i]) << i;
        EXPECT_EQ(quad.v[i].col, 127u << 24) << i;
    }
}

TEST_F(BlackBlenderTest, InitNeedsTheMainResources)
{
    CResourceManager* saved = g_MainResources;
    g_MainResources = nullptr;
    blender.alpha = 80.0f;
    EXPECT_FALSE(blender.Init());
    EXPECT_EQ(blender.alpha, 80.0f);
    CResourceManager main(nullptr);
    g_MainResources = &main;
    EXPECT_TRUE(blender.Init());
    EXPECT_EQ(blender.alpha, 0.0f);
    g_MainResources = saved;
}

} // namespace black_blender_test
