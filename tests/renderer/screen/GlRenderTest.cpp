// The engine drawing through the OpenGL device into a real window, checked by
// reading the pixels back.
#include "renderer/RendererFixture.h"
#include "renderer/ScreenWindow.h"

#include "platform/GlDevice.h"
#include "platform/ImageCodec.h"
#include "platform/PlatformWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace gl_render_test {

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

class GlRender : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The software rasteriser draws in the caller's thread and keeps no shader cache: its
        // worker threads and the cache's writer, which live as long as the driver, were still
        // ending when LeakSanitizer stopped the process at exit, and its tracer crashed on them
        // on a loaded machine. With both, the driver starts no thread.
        setenv("LP_NUM_THREADS", "0", 1);
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
        s_Window = OpenScreenWindow("renderer test", kWidth, kHeight);
    }

    static void TearDownTestSuite()
    {
        delete s_Window;
        s_Window = nullptr;
    }

    // Starts graphics on the window; with a depth buffer when asked.
    void Start(bool zBuffer = false)
    {
        ASSERT_NE(s_Window, nullptr);
        engine = std::make_unique<RendererEngine>();
        logPath = folder.File("engine.log");
        PrepareScreenEngine(*engine, folder, logPath, kWidth, kHeight);
        engine->System_SetFlag(ENGINE_ZBUFFER, zBuffer);
        ASSERT_TRUE(engine->StartGraphics()) << ReadText(logPath);
        device = static_cast<GfxDevice*>(engine->Gfx_GetDevice());
        ASSERT_NE(device, nullptr);
    }

    void TearDown() override
    {
        if (engine)
            engine->StopGraphics();
        engine.reset();
    }

    // The back buffer after the scene was presented.
    uint32_t Pixel(int x, int y) { return ReadScreenPixel(device, x, y); }

    // A blank texture filled with pixels (w x h, ARGB).
    TEngineTexture* Texture(int w, int h, const std::vector<uint32_t>& pixels)
    {
        TEngineTexture* t = engine->Texture_MakeBlank(w, h, 0, 1);
        EXPECT_NE(t, nullptr);
        uint32_t* p = engine->Texture_LockPixels(t, false, 0, 0, 0, 0);
        EXPECT_NE(p, nullptr);
        std::copy(pixels.begin(), pixels.end(), p);
        engine->Texture_UnlockPixels(t);
        return t;
    }

    void Draw(const TEngineQuad& q) { engine->Gfx_DrawTexturedQuad(&q); }

    static PlatformWindow* s_Window;
    ScratchFolder folder;
    std::unique_ptr<RendererEngine> engine;
    GfxDevice* device = nullptr;
    std::string logPath;
};

PlatformWindow* GlRender::s_Window = nullptr;

::testing::AssertionResult Near(uint32_t actual, uint32_t expected, int tolerance = 2)
{
    for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(int((actual >> shift) & 255) - int((expected >> shift) & 255)) > tolerance)
        {
            char text[64];
            std::snprintf(text, sizeof text, "0x%06X is not near 0x%06X", unsigned(actual), unsigned(expected));
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(GlRender, StartsAndLogsTheDevice)
{
    Start();
    const std::string log = ReadText(logPath);
    EXPECT_NE(log.find("D3D Driver: "), std::string::npos);
    EXPECT_NE(log.find("Mode: 320 x 240 x "), std::string::npos);
    EXPECT_FALSE(device->HasDepthBuffer());
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    engine->Gfx_Clear(0xFF336699);
    engine->Gfx_CloseScene();
    EXPECT_TRUE(Near(Pixel(0, 0), 0x336699));
    EXPECT_TRUE(Near(Pixel(kWidth - 1, kHeight - 1), 0x336699));
}

// Each blend bit: colour added or multiplied, alpha blending or additive.
TEST_F(GlRender, BlendBits)
{
    Start();
    const uint32_t texel = 0x80C08000, vertex = 0xFF808080, background = 0xFF404040;
    TEngineTexture* tex = Texture(2, 2, std::vector<uint32_t>(4, texel));
    for (uint32_t mode : {0u, 1u, 2u, 3u}) {
        SCOPED_TRACE(testing::Message() << "blend " << mode);
        ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
        engine->Gfx_Clear(background);
        Draw(MakeQuad(10, 10, 40, 40, vertex, tex, mode));
        engine->Gfx_CloseScene();
        const float a = 0x80 / 255.0f;
        uint32_t expected = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const float t = ((texel >> shift) & 255) / 255.0f, v = ((vertex >> shift) & 255) / 255.0f;
            const float d = ((background >> shift) & 255) / 255.0f;
            const float src = (mode & BLEND_COLORADD) ? std::min(t + v, 1.0f) : t * v;
            const float out = std::min(src * a + ((mode & BLEND_ALPHABLEND) ? d * (1 - a) : d), 1.0f);
            expected |= uint32_t(std::lround(out * 255)) << shift;
        }
        EXPECT_TRUE(Near(Pixel(30, 30), expected, 3));
        EXPECT_TRUE(Near(Pixel(60, 30), 0x404040)) << "outside the quad";
    }
}

// Depth writes (blend bit 4) and the alpha test: a pixel of alpha 0 writes no depth.
TEST_F(GlRender, DepthWritesAndAlphaTest)
{
    Start(true);
    ASSERT_TRUE(device->HasDepthBuffer());
    // Left half clear, right half opaque red.
    TEngineTexture* half = Texture(2, 1, {0x00FF0000, 0xFFFF0000});
    const struct
    {
        uint32_t frontBlend;
        uint32_t expectLeft, expectRight;
    } cases[] = {
        {BLEND_DEFAULT | BLEND_ZWRITE, 0x00FF00, 0xFF0000}, // near quad's depth hides the far one where drawn
        {BLEND_DEFAULT, 0x00FF00, 0x00FF00},                // no depth written: the far quad covers both
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "blend " << c.frontBlend);
        ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
        engine->Gfx_Clear(0xFF000000);
        Draw(MakeQuad(0, 0, 100, 50, 0xFFFFFFFF, half, c.frontBlend, 0.2f));
        Draw(MakeQuad(0, 0, 100, 50, 0xFF00FF00, nullptr, BLEND_DEFAULT, 0.5f));
        engine->Gfx_CloseScene();
        EXPECT_TRUE(Near(Pixel(20, 25), c.expectLeft));
        EXPECT_TRUE(Near(Pixel(80, 25), c.expectRight));
    }
}

TEST_F(GlRender, ClipRectangleLimitsDrawingAndClearing)
{
    Start();
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    engine->Gfx_Clear(0xFF000000);
    engine->Gfx_SetClipRect(40, 30, 100, 50);
    engine->Gfx_Clear(0xFF0000FF);
    Draw(MakeQuad(0, 0, 90, 55, 0xFF00FF00));
    engine->Gfx_SetClipRect(0, 0, 0, 0);
    Draw(MakeQuad(300, 200, 10, 10, 0xFFFF0000));
    engine->Gfx_CloseScene();
    EXPECT_TRUE(Near(Pixel(40, 30), 0x00FF00)) << "the clip's top-left pixel";
    EXPECT_TRUE(Near(Pixel(89, 54), 0x00FF00));
    EXPECT_TRUE(Near(Pixel(90, 54), 0x0000FF)) << "cleared inside the clip, not drawn";
    EXPECT_TRUE(Near(Pixel(139, 79), 0x0000FF));
    EXPECT_TRUE(Near(Pixel(140, 79), 0x000000)) << "outside the clip";
    EXPECT_TRUE(Near(Pixel(39, 40), 0x000000));
    EXPECT_TRUE(Near(Pixel(41, 29), 0x000000));
    EXPECT_TRUE(Near(Pixel(305, 205), 0xFF0000)) << "the whole screen again";
}

TEST_F(GlRender, ViewTransformMovesAndScalesTheScene)
{
    Start();
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    engine->Gfx_Clear(0xFF000000);
    engine->Gfx_SetViewTransform(10, 10, 50, 20, 0, 2, 2);
    Draw(MakeQuad(10, 10, 10, 5, 0xFFFFFFFF)); // becomes (60, 30) to (80, 40)
    engine->Gfx_SetViewTransform(0, 0, 0, 0, 0, 0, 0);
    Draw(MakeQuad(200, 200, 4, 4, 0xFFFF0000));
    engine->Gfx_CloseScene();
    EXPECT_TRUE(Near(Pixel(60, 30), 0xFFFFFF));
    EXPECT_TRUE(Near(Pixel(79, 39), 0xFFFFFF));
    EXPECT_TRUE(Near(Pixel(80, 39), 0x000000));
    EXPECT_TRUE(Near(Pixel(59, 30), 0x000000));
    EXPECT_TRUE(Near(Pixel(15, 12), 0x000000));
    EXPECT_TRUE(Near(Pixel(201, 201), 0xFF0000));
}

TEST_F(GlRender, RenderTargetsKeepTheirTopRowOnTop)
{
    Start();
    TEngineRenderTarget* rt = engine->RenderTarget_Make(64, 64, false, false);
    ASSERT_NE(rt, nullptr);
    ASSERT_TRUE(engine->Gfx_BeginScene(rt));
    engine->Gfx_Clear(0xFF0000FF);
    Draw(MakeQuad(0, 0, 64, 16, 0xFFFF0000));
    engine->Gfx_SetClipRect(0, 48, 32, 16);
    engine->Gfx_Clear(0xFF00FF00);
    engine->Gfx_CloseScene();
    EXPECT_EQ(device->Stats().presents, 0u);

    // Read back from the target: memory row 0 is the top.
    TEngineTexture* tex = engine->RenderTarget_Texture(rt);
    std::vector<uint32_t> p;
    ASSERT_TRUE(device->ReadPixels(tex->deviceTexture, GfxRect{0, 0, 64, 64}, p));
    EXPECT_TRUE(Near(p[5 * 64 + 5], 0xFF0000));
    EXPECT_TRUE(Near(p[30 * 64 + 5], 0x0000FF));
    EXPECT_TRUE(Near(p[60 * 64 + 5], 0x00FF00));
    EXPECT_TRUE(Near(p[60 * 64 + 40], 0x0000FF));

    // Drawn onto the screen as a texture, and switched into within a screen scene.
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    engine->Gfx_Clear(0xFF000000);
    ASSERT_TRUE(engine->Gfx_SwitchToTarget(rt));
    Draw(MakeQuad(0, 16, 8, 8, 0xFFFFFFFF));
    EXPECT_EQ(engine->Gfx_SwitchToScreen(), ENGINE_RESULT_OK);
    Draw(MakeQuad(100, 100, 64, 64, 0xFFFFFFFF, tex));
    engine->Gfx_CloseScene();
    EXPECT_TRUE(Near(Pixel(110, 105), 0xFF0000));
    EXPECT_TRUE(Near(Pixel(103, 119), 0xFFFFFF)) << "drawn into the target mid-scene";
    EXPECT_TRUE(Near(Pixel(110, 130), 0x0000FF));
    EXPECT_TRUE(Near(Pixel(110, 160), 0x00FF00));
    EXPECT_TRUE(Near(Pixel(150, 160), 0x0000FF));
    EXPECT_TRUE(Near(Pixel(50, 50), 0x000000)) << "the screen's projection came back";

    // A locked target gives its pixels as ARGB values.
    const uint32_t* locked = engine->Texture_LockPixels(tex, true, 0, 0, 0, 0);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(Near(locked[2 * 64 + 30], 0xFF0000));
    engine->Texture_UnlockPixels(tex);
    engine->RenderTarget_Destroy(rt);
}

TEST_F(GlRender, BatchesCountedByTheDevice)
{
    Start();
    TEngineTexture* a = Texture(1, 1, {0xFFFFFFFF});
    TEngineTexture* b = Texture(1, 1, {0xFFFF0000});
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    device->ResetStats();
    for (int i = 0; i < 1000; ++i)
        Draw(MakeQuad(float(i % 300), float(i / 300) * 10, 8, 8, 0xFFFFFFFF, a));
    Gfx_FlushBatch(*engine, false);
    EXPECT_EQ(device->Stats().drawCalls, 1u);
    EXPECT_EQ(device->Stats().primitives, 1000u);
    for (int i = 0; i < 4; ++i)
        Draw(MakeQuad(0, 0, 8, 8, 0xFFFFFFFF, i % 2 ? b : a));
    Draw(MakeQuad(0, 0, 8, 8, 0xFFFFFFFF, b, BLEND_COLORADD | BLEND_ALPHABLEND));
    engine->Gfx_CloseScene();
    EXPECT_EQ(device->Stats().drawCalls, 6u);
}

TEST_F(GlRender, FileTexturesLoadOnDrawAndComeBackAfterRelease)
{
    Start();
    // 4 x 4 PNG: top half red, bottom half blue; a DXT1 file of the same picture.
    std::vector<uint32_t> pixels(16);
    for (int i = 0; i < 16; ++i)
        pixels[i] = i < 8 ? 0xFFFF0000u : 0xFF0000FFu;
    const std::string png = folder.Write("t.png", EncodeImage(TestImageKind::Png, 4, 4, pixels));
    const std::string dds = folder.Write("t.dds", MakeDxtDds(4, 4, pixels, "DXT1"));
    TEngineTexture* a = engine->Texture_Open(png.c_str(), 0, false);
    TEngineTexture* b = engine->Texture_Open(dds.c_str(), 0, false);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round ? "reloaded" : "first load");
        ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
        engine->Gfx_Clear(0xFF000000);
        Draw(MakeQuad(0, 0, 40, 40, 0xFFFFFFFF, a));
        Draw(MakeQuad(50, 0, 40, 40, 0xFFFFFFFF, b));
        engine->Gfx_CloseScene();
        EXPECT_TRUE(Near(Pixel(20, 5), 0xFF0000));
        EXPECT_TRUE(Near(Pixel(20, 35), 0x0000FF));
        EXPECT_TRUE(Near(Pixel(70, 5), 0xFF0000));
        EXPECT_TRUE(Near(Pixel(70, 35), 0x0000FF));
        engine->EvictIdleTextures(engine->m_passCounter + 181);
        EXPECT_EQ(a->deviceTexture, nullptr);
        EXPECT_EQ(b->deviceTexture, nullptr);
        engine->m_passCounter += 181;
    }
}

// A file picture lives in the driver only, hit-tested before it is first drawn too; its
// opacity mask, a lock and a write through a lock still see and change the very pixels of
// the file.
TEST_F(GlRender, FilePicturesKeepNoCopyYetLocksReadAndWriteThem)
{
    Start();
    // 4 x 2: a transparent corner, half-transparent and opaque colours.
    const std::vector<uint32_t> pixels = {0x00000000u, 0x80FF0000u, 0xFF00FF00u, 0xFF0000FFu,
                                          0xFFFFFFFFu, 0x01123456u, 0xFF808080u, 0x00FFFFFFu};
    const std::string png = folder.Write("p.png", EncodeImage(TestImageKind::Png, 4, 2, pixels));
    TEngineTexture* t = engine->Texture_Open(png.c_str(), 0, false);
    ASSERT_NE(t, nullptr);
    const bool opaque[8] = {false, true, true, true, true, true, true, false};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(engine->Texture_IsPixelOpaque(t, i % 4, i / 4, false, 0), opaque[i]) << "pixel " << i;
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    Draw(MakeQuad(0, 0, 40, 20, 0xFFFFFFFF, t));
    engine->Gfx_CloseScene();
    ASSERT_NE(t->deviceTexture, nullptr);
    EXPECT_TRUE(t->deviceTexture->memory.empty());

    uint32_t* p = engine->Texture_LockPixels(t, false, 0, 0, 0, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::vector<uint32_t>(p, p + 8), pixels);
    p[4] = 0xFFFF00FFu;
    engine->Texture_UnlockPixels(t);
    const uint32_t* again = engine->Texture_LockPixels(t, true, 0, 0, 0, 0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again[4], 0xFFFF00FFu);
    engine->Texture_UnlockPixels(t);

    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    engine->Gfx_Clear(0xFF000000);
    Draw(MakeQuad(0, 0, 40, 20, 0xFFFFFFFF, t));
    engine->Gfx_CloseScene();
    EXPECT_TRUE(Near(Pixel(5, 15), 0xFF00FF)) << "the written pixel is drawn";
    EXPECT_TRUE(Near(Pixel(35, 5), 0x0000FF));
}

// A blank texture starts clear in the driver alone; a rectangle written into it without a
// lock is drawn, and a later lock sees it beside the clear rest.
TEST_F(GlRender, BlankTexturesStartClearAndTakeRectanglesWithoutACopy)
{
    Start();
    TEngineTexture* t = engine->Texture_MakeBlank(4, 4, 0, 1);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->deviceTexture->memory.empty());
    const uint32_t red[4] = {0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u};
    ASSERT_TRUE(engine->Texture_WriteRect(t, 2, 0, 2, 2, red, 2));
    EXPECT_TRUE(t->deviceTexture->memory.empty());

    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    engine->Gfx_Clear(0xFF0000FF);
    Draw(MakeQuad(0, 0, 40, 40, 0xFFFFFFFF, t));
    engine->Gfx_CloseScene();
    EXPECT_TRUE(Near(Pixel(35, 5), 0xFF0000)) << "the written corner";
    EXPECT_TRUE(Near(Pixel(5, 5), 0x0000FF)) << "clear: the background shows";
    EXPECT_TRUE(Near(Pixel(35, 35), 0x0000FF));

    const uint32_t* p = engine->Texture_LockPixels(t, true, 0, 0, 0, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[3], 0xFFFF0000u);
    EXPECT_EQ(p[6], 0xFFFF0000u);
    EXPECT_EQ(p[0], 0u);
    EXPECT_EQ(p[15], 0u);
    engine->Texture_UnlockPixels(t);
}

// An opaque texture is drawn as it is, without blending, only while every pixel it was given
// is opaque: clear pixels written into it later, by either way in, let the background show
// again; a vertex alpha below 255 still blends it.
TEST_F(GlRender, AnOpaqueTextureBlendsAgainOnceItTakesClearPixels)
{
    Start();
    const uint32_t clear[4] = {0x00FF0000u, 0x00FF0000u, 0x00FF0000u, 0x00FF0000u};
    const struct
    {
        const char* way;
        std::function<void(RendererEngine&, TEngineTexture*)> makeCornerClear;
    } cases[] = {
        {"a written rectangle", [&](RendererEngine& e, TEngineTexture* t) { e.Texture_WriteRect(t, 2, 0, 2, 2, clear, 2); }},
        {"a locked rectangle",
         [](RendererEngine& e, TEngineTexture* t) {
             uint32_t* p = e.Texture_LockPixels(t, false, 2, 0, 2, 2);
             ASSERT_NE(p, nullptr);
             p[0] = p[1] = p[4] = p[5] = 0x00FF0000u;
             e.Texture_UnlockPixels(t);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        TEngineTexture* t = Texture(4, 4, std::vector<uint32_t>(16, 0xFFFF0000u));
        auto drawOverBlue = [&](uint32_t vertex) {
            ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
            engine->Gfx_Clear(0xFF0000FF);
            Draw(MakeQuad(0, 0, 40, 40, vertex, t));
            engine->Gfx_CloseScene();
        };
        drawOverBlue(0xFFFFFFFF);
        EXPECT_TRUE(Near(Pixel(35, 5), 0xFF0000));
        drawOverBlue(0x80FFFFFF);
        EXPECT_TRUE(Near(Pixel(5, 35), 0x7F0080, 3)) << "half the vertex alpha: half the background";
        c.makeCornerClear(*engine, t);
        drawOverBlue(0xFFFFFFFF);
        EXPECT_TRUE(Near(Pixel(35, 5), 0x0000FF)) << "the clear corner";
        EXPECT_TRUE(Near(Pixel(5, 35), 0xFF0000)) << "the rest";
        engine->Texture_Release(t, 0);
    }
}

// Pixels their writer knows to be opaque are not looked at, but only a whole texture of them
// makes it opaque: beside clear pixels written before, it still blends.
TEST_F(GlRender, PixelsKnownOpaqueMakeATextureOpaqueOnlyWhenTheyCoverIt)
{
    Start();
    std::vector<uint32_t> leftClear(16, 0xFFFF0000u);
    for (int i = 0; i < 16; i += 4)
        leftClear[i] = leftClear[i + 1] = 0x00FF0000u;
    TEngineTexture* t = Texture(4, 4, leftClear);
    auto drawOverBlue = [&] {
        ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
        engine->Gfx_Clear(0xFF0000FF);
        Draw(MakeQuad(0, 0, 40, 40, 0xFFFFFFFF, t));
        engine->Gfx_CloseScene();
    };
    const uint32_t red[4] = {0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u};
    ASSERT_TRUE(engine->Texture_WriteRect(t, 2, 0, 2, 2, red, 2, true));
    drawOverBlue();
    EXPECT_TRUE(Near(Pixel(5, 5), 0x0000FF)) << "the clear half";
    EXPECT_TRUE(Near(Pixel(35, 5), 0xFF0000));

    const std::vector<uint32_t> green(16, 0xFF00FF00u);
    ASSERT_TRUE(engine->Texture_WriteRect(t, 0, 0, 4, 4, green.data(), 4, true));
    EXPECT_TRUE(t->deviceTexture->Opaque());
    drawOverBlue();
    EXPECT_TRUE(Near(Pixel(5, 5), 0x00FF00));
    engine->Texture_Release(t, 0);
}

// A frame written in strips of whole rows makes its texture opaque at its last strip, when
// the strips reach from the top row to the bottom one and each was opaque (known so, or seen
// to be); a strip with a clear pixel, or rows below a clear top, leave it blending.
TEST_F(GlRender, OpaqueStripsFromTheTopMakeATextureOpaqueAtTheLast)
{
    Start();
    engine->System_SetFlag(ENGINE_TEXTURE_FILTER, false); // each row and column drawn alone
    struct Strip
    {
        int y, rows;
        bool known; // written as known opaque
        bool clear; // its first pixel is clear
    };
    const struct
    {
        const char* name;
        std::vector<Strip> strips;
        bool opaque;
    } cases[] = {
        {"known opaque strips", {{0, 1, true, false}, {1, 2, true, false}, {3, 1, true, false}}, true},
        {"strips seen to be opaque", {{0, 2, false, false}, {2, 2, false, false}}, true},
        {"a clear pixel in the last strip", {{0, 2, true, false}, {2, 2, false, true}}, false},
        {"a clear pixel in the first strip", {{0, 2, false, true}, {2, 2, true, false}}, false},
        {"the top row left clear", {{1, 3, true, false}}, false},
        {"a row between left clear", {{0, 1, true, false}, {2, 2, true, false}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TEngineTexture* t = engine->Texture_MakeBlank(4, 4, 0, 1);
        ASSERT_NE(t, nullptr);
        for (const Strip& strip : c.strips) {
            std::vector<uint32_t> red(static_cast<size_t>(strip.rows) * 4, 0xFFFF0000u);
            if (strip.clear)
                red[0] = 0x00FF0000u;
            ASSERT_TRUE(engine->Texture_WriteRect(t, 0, strip.y, 4, strip.rows, red.data(), 4, strip.known));
        }
        EXPECT_EQ(t->deviceTexture->Opaque(), c.opaque);
        ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
        engine->Gfx_Clear(0xFF0000FF);
        Draw(MakeQuad(0, 0, 40, 40, 0xFFFFFFFF, t));
        engine->Gfx_CloseScene();
        // Each row drawn: red where written opaque, the background where clear or not written.
        for (int row = 0; row < 4; ++row) {
            bool written = false, clear = false;
            for (const Strip& strip : c.strips) {
                if (row >= strip.y && row < strip.y + strip.rows) {
                    written = true;
                    clear = strip.clear && row == strip.y;
                }
            }
            SCOPED_TRACE(::testing::Message() << "row " << row);
            EXPECT_TRUE(Near(Pixel(5, row * 10 + 5), written && !clear ? 0xFF0000 : 0x0000FF));
            EXPECT_TRUE(Near(Pixel(35, row * 10 + 5), written ? 0xFF0000 : 0x0000FF));
        }
        engine->Texture_Release(t, 0);
    }
}

TEST_F(GlRender, FilterStateChoosesPointOrLinearSampling)
{
    Start();
    TEngineTexture* tex = Texture(2, 1, {0xFF000000, 0xFFFFFFFF});
    for (bool linear : {false, true}) {
        engine->System_SetFlag(ENGINE_TEXTURE_FILTER, linear);
        ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
        Draw(MakeQuad(0, 0, 200, 10, 0xFFFFFFFF, tex));
        engine->Gfx_CloseScene();
        const uint32_t middle = Pixel(100, 5);
        if (linear)
            EXPECT_TRUE(Near(middle, 0x808080, 4));
        else
            EXPECT_TRUE(Near(middle, 0xFFFFFF) || Near(middle, 0x000000));
        EXPECT_TRUE(Near(Pixel(10, 5), 0x000000));
    }
}

// Linear sampling: a picture upright at its own size on whole pixels shows each texel alone,
// mirrored too; the same picture half a pixel off, or stretched, blends its neighbours, also
// drawn in one frame after the others.
TEST_F(GlRender, LinearSamplingBlendsOnlyWhereTexelsMissThePixels)
{
    Start();
    engine->System_SetFlag(ENGINE_TEXTURE_FILTER, true);
    TEngineTexture* tex = Texture(4, 1, {0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF});
    TEngineQuad mirrored = MakeQuad(20, 10, 4, 1, 0xFFFFFFFF, tex);
    mirrored.v[0].tx = mirrored.v[3].tx = 1.0f;
    mirrored.v[1].tx = mirrored.v[2].tx = 0.0f;
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    engine->Gfx_Clear(0xFF0000FF);
    Draw(MakeQuad(10, 10, 4, 1, 0xFFFFFFFF, tex));
    Draw(mirrored);
    Draw(MakeQuad(30.5f, 10, 4, 1, 0xFFFFFFFF, tex));
    Draw(MakeQuad(40, 10, 8, 1, 0xFFFFFFFF, tex));
    Draw(MakeQuad(50, 10, 4, 1, 0xFFFFFFFF, tex));
    engine->Gfx_CloseScene();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(::testing::Message() << "texel " << k);
        EXPECT_TRUE(Near(Pixel(10 + k, 10), k % 2 ? 0xFFFFFF : 0x000000, 0));
        EXPECT_TRUE(Near(Pixel(20 + k, 10), k % 2 ? 0x000000 : 0xFFFFFF, 0));
        EXPECT_TRUE(Near(Pixel(50 + k, 10), k % 2 ? 0xFFFFFF : 0x000000, 0));
    }
    // Half a pixel off: each pixel's centre on the line between two texels.
    EXPECT_TRUE(Near(Pixel(31, 10), 0x808080, 4));
    EXPECT_TRUE(Near(Pixel(32, 10), 0x808080, 4));
    // Twice as wide: pixel 41's centre a quarter of the way from texel 0's to texel 1's.
    EXPECT_TRUE(Near(Pixel(41, 10), 0x404040, 4));
}

// Texture coordinates beyond 1 repeat the texture with the repeat bit, else its last column
// stretches; the bit is the draw's, so the next draw without it clamps again.
TEST_F(GlRender, TheRepeatBitRepeatsTheTextureElseItsEdgeStretches)
{
    Start();
    engine->System_SetFlag(ENGINE_TEXTURE_FILTER, false);
    TEngineTexture* tex = Texture(2, 1, {0xFF000000, 0xFFFFFFFF});
    for (const bool repeat : {true, false, true}) {
        SCOPED_TRACE(repeat ? "repeat" : "clamp");
        TEngineQuad q = MakeQuad(0, 0, 80, 10, 0xFFFFFFFF, tex, BLEND_DEFAULT | (repeat ? BLEND_TEXWRAP : 0u));
        q.v[1].tx = q.v[2].tx = 4.0f; // the picture four times along the quad
        ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
        engine->Gfx_Clear(0xFF0000FF);
        Draw(q);
        engine->Gfx_CloseScene();
        EXPECT_TRUE(Near(Pixel(5, 5), 0x000000));
        EXPECT_TRUE(Near(Pixel(15, 5), 0xFFFFFF));
        EXPECT_TRUE(Near(Pixel(25, 5), repeat ? 0x000000 : 0xFFFFFF)) << "the second copy's black half";
        EXPECT_TRUE(Near(Pixel(65, 5), repeat ? 0x000000 : 0xFFFFFF));
        EXPECT_TRUE(Near(Pixel(75, 5), 0xFFFFFF));
    }
}

TEST_F(GlRender, ScreenshotIsTheBackBufferTopRowFirst)
{
    Start();
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    engine->Gfx_Clear(0xFF0000FF);
    Draw(MakeQuad(0, 0, kWidth, kHeight / 2, 0xFFFF0000));
    engine->Gfx_CloseScene();
    const std::string path = folder.File("shot.jpg");
    engine->System_SaveScreenshot(path.c_str());
    const std::string file = ReadText(path);
    DecodedImage img;
    ASSERT_TRUE(ImageDecode(file.data(), file.size(), &img));
    ASSERT_EQ(img.width, kWidth);
    ASSERT_EQ(img.height, kHeight);
    const auto* p = reinterpret_cast<const uint32_t*>(img.pixels.data());
    EXPECT_TRUE(Near(p[10 * kWidth + 10], 0xFF0000, 12));
    EXPECT_TRUE(Near(p[(kHeight - 10) * kWidth + 10], 0x0000FF, 12));
}

} // namespace

} // namespace gl_render_test
