// Scene background, scene draw queue, looping strip and the particle-system pool.
#include "DrawingFixture.h"
#include "support/TestPaths.h"

#include "engine/CEngineParticlePool.h"
#include "engine/CLoopingStrip.h"
#include "engine/CSceneDrawQueue.h"
#include "engine/CSpriteParticleSystem.h"
#include "engine/IEngineResources.h"
#include "engine/engSceneView.h"
#include "shell/CResourceManager.h"

#include <memory>
#include <string>

namespace scene_test {

namespace {

// Scrolls takes no arguments, so the flag it reads has to live outside the fixture. The background
// test ends with it true, and SetUp clears it for the next test.
bool g_boardLayout = false;
bool Scrolls()
{
    return !g_boardLayout;
}

class SceneTest : public DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        // The scene code reaches the view through this registered pointer, so it must be set
        // before a test draws and cleared in TearDown, before the fixture's view is destroyed.
        SetSceneView(&view);
        // The screen size fixes the centre at 512, 384, the point the scaled background cases are
        // worked out from.
        engine.System_SetNumber(ENGINE_SCREEN_WIDTH, 1024);
        engine.System_SetNumber(ENGINE_SCREEN_HEIGHT, 768);
        view.offsetX = 100;
        view.offsetY = 40;
        g_boardLayout = false;
    }
    void TearDown() override
    {
        SetSceneView(nullptr);
        DrawingTest::TearDown();
    }
    engSceneView view;
};

} // namespace

TEST_F(SceneTest, BackgroundFollowsTheCameraAroundTheScreenCentre)
{
    CSprite main(nullptr, 0, 0, 2048, 768);
    main.SetAnchor(30, 30);
    CSceneBackground bg;
    bg.scrollsWithCamera = &Scrolls;
    // The fraction is cut off, not rounded: 128.6 becomes 128, which is the 0x80 alpha in the
    // drawn colour. Rounding would give 0x81.
    float alpha = 128.6f;
    bg.backgroundAlpha = &alpha;
    bg.SetSprites(&main, nullptr, 3, nullptr);
    // SetSprites has moved the anchor from 30 to 0, so the expected corners below need no anchor
    // term.
    EXPECT_EQ(main.anchorX, 0);

    // Scaling works around the screen centre. At scale 2, x is 512 + 2 * (-100 - 512) = -712 and y
    // is 384 + 2 * (40 - 384) = -304. The board case switches scrolling off, so the camera offset
    // drops out and the corner is 0, 0.
    struct Case { float scale; bool board; float x, y, right; } cases[] = {
        {1, false, -100, 40, -100 + 2048},
        {2, false, -200 - 512, 80 - 384, -712 + 4096},
        {1, true, 0, 0, 2048},
    };
    for (const Case& c : cases) {
        engine.quads.clear();
        bg.backgroundScale = c.scale;
        g_boardLayout = c.board;
        bg.Render(false);
        ASSERT_EQ(engine.quads.size(), 1u);
        EXPECT_EQ(engine.quads[0].v[0].x, c.x) << c.scale << c.board;
        EXPECT_EQ(engine.quads[0].v[0].y, c.y) << c.scale << c.board;
        EXPECT_EQ(engine.quads[0].v[1].x, c.right);
        EXPECT_EQ(engine.quads[0].v[0].col, 0x80FFFFFFu);
        EXPECT_EQ(view.offsetX, 100); // the view is restored
    }
    // The alpha was applied only for drawing; the sprite has its opaque white back.
    EXPECT_EQ(main.GetColor(), 0xFFFFFFFFu);
}

TEST_F(SceneTest, OverlayAndExtraSprites)
{
    CSprite main(nullptr, 0, 0, 10, 10), overlay(nullptr, 0, 0, 5, 5), extra(nullptr, 0, 0, 3, 3);
    extra.SetVertexColor(0xFF0000FFu, -1);
    CSceneBackground bg;
    std::vector<CSprite*> extras{&extra};
    bg.SetSprites(&main, &overlay, 0, &extras);
    bg.SetSprites(&main, nullptr, 0, nullptr); // keeps the overlay and the extras
    EXPECT_EQ(bg.overlaySprite, &overlay);
    ASSERT_EQ(bg.extraSprites.size(), 1u);

    bg.Render(true);
    // Render(true) draws just the 5 wide overlay, and its top stays at 0 although the view offset
    // is 40.
    ASSERT_EQ(engine.quads.size(), 1u);
    EXPECT_EQ(engine.quads[0].v[1].x, 5);
    EXPECT_EQ(engine.quads[0].v[0].y, 0);
    engine.quads.clear();
    bg.Render(false);
    ASSERT_EQ(engine.quads.size(), 2u);
    // The test sets no scrollsWithCamera callback, and this pass still follows the camera: 0 - 100
    // = -100.
    EXPECT_EQ(engine.quads[1].v[0].x, -100);
    EXPECT_EQ(engine.quads[1].v[0].col, 0xFFFFFFFFu);
    // The extra sprite keeps its own colour after the pass, although the quad above went out
    // white.
    EXPECT_EQ(extra.GetColor(), 0xFF0000FFu);
}

TEST_F(SceneTest, TilingFollowsTheCamera)
{
    view.viewWidth = 1024;
    view.viewHeight = 512;
    view.scale = 2;
    CSceneBackground bg;
    bg.UpdateTiling();
    // The start is the camera offset over 1024, with the sign of y turned. The span is the view
    // size over the scale: 1024 / 2 / 1024 = 0.5 across and 512 / 2 / 1024 = 0.25 down.
    EXPECT_FLOAT_EQ(bg.tilingQuad.v[0].tx, 100.0f / 1024);
    EXPECT_FLOAT_EQ(bg.tilingQuad.v[0].ty, -40.0f / 1024);
    EXPECT_FLOAT_EQ(bg.tilingQuad.v[2].tx, 100.0f / 1024 + 0.5f);
    EXPECT_FLOAT_EQ(bg.tilingQuad.v[2].ty, -40.0f / 1024 + 0.25f);
}

TEST_F(SceneTest, QueueDrawsInSceneCoordinatesAndEmpties)
{
    CSceneDrawQueue queue;
    CSprite s(nullptr, 0, 0, 10, 10);
    // The trailing arguments replace parts of the sprite's region for this one draw: left edge 4
    // and width 2. The nullopt leaves its value as the sprite has it.
    queue.QueueSprite(&s, 200, 100, 0, 1, 0, 0x80FFFFFFu, 4.0f, std::nullopt, 2.0f);
    TParticleSystemInfo info;
    info.sprite = &s;
    CSpriteParticleSystem ps(info);
    queue.QueueParticleSystem(&ps, 50, 60, 77, 9);
    queue.Flush();
    ASSERT_EQ(engine.quads.size(), 1u);
    // The camera offset is applied at drawing time: 200 - 100 = 100 across and 100 + 40 = 140
    // down.
    EXPECT_EQ(engine.quads[0].v[0].x, 100);
    EXPECT_EQ(engine.quads[0].v[0].y, 140);
    EXPECT_EQ(engine.quads[0].v[1].x, 102); // the queued region width
    EXPECT_EQ(engine.quads[0].v[0].tx, 4);
    EXPECT_EQ(s.GetRegionWidth(), 10);      // and the sprite's own region back
    EXPECT_EQ(s.quad.v[0].tx, 0);
    EXPECT_EQ(ps.info.emission, 77);
    // The system keeps the plain scene point; the camera offset is not added to its location.
    EXPECT_EQ(ps.location, engVector(50, 60));
    EXPECT_TRUE(queue.sprites.empty());
    EXPECT_TRUE(queue.particles.empty());

    queue.enabled = false;
    queue.QueueSprite(&s, 0, 0, 0, 1, 0, 0);
    // A disabled flush returns without emptying, so the entry queued while disabled is still
    // there.
    queue.Flush();
    EXPECT_EQ(queue.sprites.size(), 1u);
}

TEST_F(SceneTest, LoopingStripScrollsAndWraps)
{
    CSprite s(nullptr, 0, 0, 2048, 768);
    CLoopingStrip strip;
    strip.Render(); // no sprite: nothing
    EXPECT_TRUE(engine.quads.empty());
    strip.sprite = &s;
    engine.step = 1.0f;
    // The argument is 0 and the strip still moves, so the time comes from the engine's step: one
    // unit moves it by -30.
    strip.Update(0);
    EXPECT_FLOAT_EQ(strip.offset, -30);
    strip.Render();
    EXPECT_EQ(engine.quads.size(), 1u);
    // At -1500 the sprite's right edge is at -1500 + 2048 = 548, inside the 1024 wide screen, so a
    // second copy starts there. At -30 the edge was at 2018 and one quad was enough.
    strip.offset = -1500;
    strip.Render();
    ASSERT_EQ(engine.quads.size(), 3u);
    EXPECT_EQ(engine.quads[2].v[0].x, 548);
    // The update subtracts 30 first, giving -2047.5, which is within 1 of -2048.
    strip.offset = -2047.5f + 30;
    strip.Update(0); // within 1 of the end: back to the start
    EXPECT_EQ(strip.offset, 0);
    // Without the pause this update would move the offset to -30.
    strip.paused = 1;
    strip.Update(0);
    EXPECT_EQ(strip.offset, 0);
}

TEST_F(SceneTest, LoopingStripTakesItsSpriteFromTheGivenResources)
{
    class OneSprite final : public IEngineResources
    {
    public:
        CSprite* ObtainSprite(const char* name) override
        {
            // A std::string cannot be built from null, so the strip has to turn away a null name
            // before asking here.
            return std::string(name) == "spt_back_a7" ? &sprite : nullptr;
        }
        CSpriteParticleSystem* ObtainParticleSystem(const char*) override { return nullptr; }
        CSprite sprite{nullptr, 0, 0, 2048, 768};
    } resources;
    CLoopingStrip strip;
    // Missing resources, an unknown name and a null name all leave the strip without a sprite and
    // add nothing to its list.
    strip.SetDefaultSprite(nullptr);
    strip.SetSpriteByName(&resources, "spt_other");
    strip.SetSpriteByName(&resources, nullptr);
    EXPECT_EQ(strip.sprite, nullptr);
    EXPECT_TRUE(strip.sprites.empty());
    strip.SetDefaultSprite(&resources);
    EXPECT_EQ(strip.sprite, &resources.sprite);
    EXPECT_EQ(strip.sprites.size(), 1u);
}

TEST_F(SceneTest, PoolBeforeInitAndReleaseOfOwnSystems)
{
    CEngineParticlePool pool;
    // No source has been given yet, so even a cached request yields null instead of failing.
    EXPECT_EQ(pool.Get("psi_dust", 1, 2, true), nullptr);
    EXPECT_EQ(pool.Get(nullptr, 1, 2, true), nullptr);
    CSpriteParticleSystem* own = new CSpriteParticleSystem(TParticleSystemInfo{});
    // Ownership goes with the call: the test does not delete the system, and its pointer comes
    // back null. Releasing that null again, or passing no pointer at all, is accepted.
    pool.Release(&own);
    EXPECT_EQ(own, nullptr);
    pool.Release(&own);
    pool.Release(nullptr);
}

TEST_F(SceneTest, PoolHandsOutCopiesAndCachesByKey)
{
    MemoryFiles()["data/Scripts/Particles/main.res"] =
        "Sprite \"spt\" { rect = 0, 0, 8, 8 }\n"
        "Particle \"psi_dust\" { filename = \"dust.psi\" sprite = \"spt\" }\n";
    MemoryFiles()["dust.psi"] = ScratchFolder::Read(TestSourceDir() + "/Data/Scripts/Particles/dust.psi");
    // Stops here if the particle file was not read in full, since the checks below depend on its
    // contents.
    ASSERT_EQ(MemoryFiles()["dust.psi"].size(), 128u);
    CEngineParticlePool pool;
    pool.Init(std::make_unique<CResourceManager>(CEngineParticlePool::kScriptPath));
    pool.Init(std::make_unique<CResourceManager>(nullptr)); // dropped: the first source stays
    CSpriteParticleSystem* a = pool.Get("psi_dust", 7, -1, true);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->info.emission, 6);
    EXPECT_NE(a->info.sprite, nullptr);
    // Key 7 is already cached, so the system is returned without looking up the name, which
    // main.res does not declare.
    EXPECT_EQ(pool.Get("psi_other", 7, -1, true), a); // the key decides
    // With caching off the same key yields a separate copy, which belongs to the caller and is
    // deleted here.
    CSpriteParticleSystem* uncached = pool.Get("psi_dust", 7, 0, false);
    EXPECT_NE(uncached, a);
    delete uncached;
    CSpriteParticleSystem* loose1 = pool.Get("psi_dust", 8, 0, false);
    CSpriteParticleSystem* loose2 = pool.Get("psi_dust", 8, 0, false);
    ASSERT_NE(loose1, nullptr);
    EXPECT_NE(loose1, loose2);
    EXPECT_EQ(pool.Get("psi_missing", 9, 0, true), nullptr);
    // Only key 7 counts: uncached copies and the failed lookup leave no entry.
    EXPECT_EQ(pool.CacheSize(), 1u);

    pool.Release(&loose1);
    EXPECT_EQ(loose1, nullptr);
    pool.Release(&loose2);
    CSpriteParticleSystem* held = a;
    // A cached system is treated differently from the loose ones: the pointer is left as it was
    // and the caller must delete the object.
    pool.Release(&held); // only forgets the cache entry
    EXPECT_EQ(held, a);
    EXPECT_EQ(pool.CacheSize(), 0u);
    delete held;
    CSpriteParticleSystem* again = pool.Get("psi_dust", 1, 1, true);
    ASSERT_NE(again, nullptr);
    // The system in again is still cached, so the test neither deletes it nor uses it after this
    // call.
    pool.Destroy();
    EXPECT_EQ(pool.CacheSize(), 0u);
}

} // namespace scene_test
