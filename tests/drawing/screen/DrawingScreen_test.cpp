// Sprites, glyphs and the distortion mesh drawn through the OpenGL device into a window under
// Xvfb, checked by reading the pixels back.
#include "engine/CEngineFont.h"
#include "engine/CSprite.h"
#include "engine/CWarpMesh.h"
#include "engine/Engine_Impl.h"
#include "platform/GfxDevice.h"
#include "platform/PlatformWindow.h"
#include "renderer/ScreenWindow.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace drawing_screen_test {

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
// Opaque black, because Pixel forces the alpha byte to FF before comparing; a background with a
// lower alpha would never match.
constexpr uint32_t kBack = 0xFF000000u;

// The using declarations let the fixture call the two graphics steps directly, so a test draws
// without running the rest of the engine.
class ScreenEngine : public Engine_Impl
{
public:
    ScreenEngine() { m_showSplash = false; }
    using Engine_Impl::StartGraphics;
    using Engine_Impl::StopGraphics;
};

// Callback for stb_image_write, with the std::string to fill as its context. It appends, so the
// PNG comes out whole however many pieces it arrives in.
void AppendBytes(void* context, void* data, int size)
{
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

// A PNG of w x h ARGB pixels, top row first.
std::string Png(int w, int h, const std::vector<uint32_t>& argb)
{
    // stb wants the bytes in R, G, B, A order, whatever the machine's byte order, so each channel
    // is shifted out by hand: 0xFFFF0000 becomes FF 00 00 FF. The vector must hold w * h pixels,
    // since the writer reads h rows of w * 4 bytes from it.
    std::vector<uint8_t> rgba(argb.size() * 4);
    for (size_t i = 0; i < argb.size(); ++i) {
        rgba[i * 4 + 0] = uint8_t(argb[i] >> 16);
        rgba[i * 4 + 1] = uint8_t(argb[i] >> 8);
        rgba[i * 4 + 2] = uint8_t(argb[i]);
        rgba[i * 4 + 3] = uint8_t(argb[i] >> 24);
    }
    std::string out;
    stbi_write_png_to_func(AppendBytes, &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

// Four 32 x 32 quadrants: red, green / blue, white.
std::vector<uint32_t> Quadrants()
{
    std::vector<uint32_t> p(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            p[size_t(y * 64 + x)] = y < 32 ? (x < 32 ? 0xFFFF0000u : 0xFF00FF00u) : (x < 32 ? 0xFF0000FFu : 0xFFFFFFFFu);
    return p;
}

// One window serves the whole suite, while each test gets a fresh engine, log and scratch folder.
// Tests draw between Begin and Gfx_CloseScene, then read the result back with Pixel.
class DrawingScreen : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_Window = OpenScreenWindow("drawing test", kWidth, kHeight); }
    static void TearDownTestSuite()
    {
        delete s_Window;
        s_Window = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(s_Window, nullptr);
        ASSERT_EQ(g_EngineImpl, nullptr);
        engine = std::make_unique<ScreenEngine>();
        g_EngineImpl = engine.get();
        // One is the fixture's own reference, and TearDown expects to find exactly that count
        // again. Tests therefore keep their sprites, fonts and meshes in an inner block, so that
        // they are gone before the count is checked.
        g_EngineRefCount = 1;
        logPath = folder.File("engine.log");
        PrepareScreenEngine(*engine, folder, logPath, kWidth, kHeight);
        ASSERT_TRUE(engine->StartGraphics()) << ScratchFolder::Read(logPath);
        device = static_cast<GfxDevice*>(engine->Gfx_GetDevice());
        ASSERT_NE(device, nullptr);
    }

    void TearDown() override
    {
        EXPECT_EQ(g_EngineRefCount, 1) << "a drawing object kept its engine reference";
        // TearDown runs even when an assertion in SetUp failed, so there may be no engine here.
        if (engine)
            engine->StopGraphics();
        g_EngineImpl = nullptr;
        g_EngineRefCount = 0;
        engine.reset();
    }

    // Goes through a real PNG file, so the decoder is part of what is tested. The caller gives the
    // texture back with Texture_Release.
    TEngineTexture* FileTexture(const std::string& name, int w, int h, const std::vector<uint32_t>& pixels)
    {
        const std::string path = folder.Write(name, Png(w, h, pixels));
        TEngineTexture* t = engine->Texture_Open(path.c_str(), 0, false);
        EXPECT_NE(t, nullptr) << ScratchFolder::Read(logPath);
        return t;
    }

    // Opens a scene on the window and clears it, so a pixel nothing has drawn on reads as kBack.
    // After true the test must call Gfx_CloseScene; after false there is no scene to close.
    bool Begin()
    {
        if (!engine->Gfx_BeginScene(nullptr))
            return false;
        engine->Gfx_Clear(kBack);
        return true;
    }

    // Compares colour alone, as the alpha read back is overwritten with FF. A failed read gives 0,
    // which matches none of the opaque colours the tests expect, kBack included.
    uint32_t Pixel(int x, int y)
    {
        std::vector<uint32_t> p;
        EXPECT_TRUE(device->ReadPixels(nullptr, GfxRect{x, y, 1, 1}, p));
        return p.empty() ? 0 : (p[0] | 0xFF000000u);
    }

    static PlatformWindow* s_Window;
    ScratchFolder folder;
    std::unique_ptr<ScreenEngine> engine;
    GfxDevice* device = nullptr;
    std::string logPath;
};

PlatformWindow* DrawingScreen::s_Window = nullptr;

} // namespace

TEST_F(DrawingScreen, RegionAnchorMirrorAndInset)
{
    TEngineTexture* t = FileTexture("quads.png", 64, 64, Quadrants());
    ASSERT_NE(t, nullptr);
    {
        CSprite green(t, 32, 0, 32, 32); // the top-right quadrant only
        CSprite whole(t, 0, 0, 64, 64);
        CSprite anchored(t, 0, 0, 64, 64);
        anchored.SetAnchor(32, 32);
        CSprite mirrored(t, 0, 0, 64, 64);
        mirrored.SetFlip(true, false, false);
        CSprite inset(t, 0, 0, 64, 64);
        // The picture would cover x 10 to 73 and y 120 to 183. With 4 pixels off each side it
        // covers 14 to 69 and 124 to 179, so (11, 121) and (72, 182) fall in the strip left out.
        inset.SetEdgeInset(true, 4);

        ASSERT_TRUE(Begin());
        green.Draw(10, 10);
        anchored.Draw(150, 60);  // centre of the picture at (150, 60)
        mirrored.Draw(200, 10);
        inset.Draw(10, 120);
        engine->Gfx_CloseScene();

        EXPECT_EQ(Pixel(10, 10), 0xFF00FF00u);
        // The right and bottom edges are exclusive: 32 pixels from 10 end at 41, and 42 is
        // background.
        EXPECT_EQ(Pixel(41, 41), 0xFF00FF00u);
        EXPECT_EQ(Pixel(42, 20), kBack);
        EXPECT_EQ(Pixel(120, 30), 0xFFFF0000u); // anchored: top-left quadrant starts at (118, 28)
        EXPECT_EQ(Pixel(117, 30), kBack);
        // White begins at the anchor itself, since 118 + 32 = 150 and 28 + 32 = 60.
        EXPECT_EQ(Pixel(151, 61), 0xFFFFFFFFu);
        EXPECT_EQ(Pixel(205, 15), 0xFF00FF00u); // mirrored: green on the left
        // Column 58 of the mirrored picture shows source column 63 - 58 = 5, which is red.
        EXPECT_EQ(Pixel(258, 15), 0xFFFF0000u);
        EXPECT_EQ(Pixel(11, 121), kBack);       // inset: 4 pixels off every side
        EXPECT_EQ(Pixel(14, 124), 0xFFFF0000u);
        EXPECT_EQ(Pixel(72, 182), kBack);
    }
    engine->Texture_Release(t, 0);
}

TEST_F(DrawingScreen, GlyphPlacementAndAlignment)
{
    // Glyph "A": 8 x 16 red; glyph "B": 4 x 16 blue, side by side in one texture.
    std::vector<uint32_t> pixels(16 * 16, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 12; ++x)
            pixels[size_t(y * 16 + x)] = x < 8 ? 0xFFFF0000u : 0xFF0000FFu;
    folder.Write("fonts/glyphs.png", Png(16, 16, pixels));
    // After the source rectangle come the space before and the space after the glyph. "A" advances
    // 2 + 8 + 1 = 11 and "B" 0 + 4 + 3 = 7, which gives the width of 18 used below.
    const std::string font = folder.Write("fonts/test.fnt",
        "[ENGFONT]\nBitmap=glyphs.png\nChar=\"A\",0,0,8,16,2,1\nChar=\"B\",8,0,4,16,0,3\n");
    {
        CEngineFont f(font.c_str(), false);
        ASSERT_NE(f.GetTexture(), nullptr) << ScratchFolder::Read(logPath);
        ASSERT_TRUE(Begin());
        f.DrawText(20, 20, 0, L"AB");   // A at 22..29, B at 31..34
        f.DrawText(300, 60, 1, L"AB");  // width 18: starts at 282
        f.DrawText(100, 100, 2, L"A\nB"); // each line centred on its own
        engine->Gfx_CloseScene();
    }
    EXPECT_EQ(Pixel(21, 25), kBack);
    EXPECT_EQ(Pixel(22, 25), 0xFFFF0000u);
    EXPECT_EQ(Pixel(29, 35), 0xFFFF0000u);
    EXPECT_EQ(Pixel(30, 25), kBack);
    EXPECT_EQ(Pixel(31, 25), 0xFF0000FFu);
    EXPECT_EQ(Pixel(34, 25), 0xFF0000FFu);
    EXPECT_EQ(Pixel(35, 25), kBack);
    // From 282 the 2 pixels before "A" put its first red column at 284. "B" starts at 282 + 11 =
    // 293.
    EXPECT_EQ(Pixel(284, 65), 0xFFFF0000u);
    EXPECT_EQ(Pixel(283, 65), kBack);
    EXPECT_EQ(Pixel(295, 65), 0xFF0000FFu);
    // "A" measures 11 (half 5), "B" 7 (half 3); the second line is 16 lower.
    EXPECT_EQ(Pixel(97, 105), 0xFFFF0000u);
    EXPECT_EQ(Pixel(96, 105), kBack);
    EXPECT_EQ(Pixel(97, 121), 0xFF0000FFu);
    EXPECT_EQ(Pixel(101, 121), kBack);
}

TEST_F(DrawingScreen, MeshDisplacementBendsTheTexture)
{
    std::vector<uint32_t> pixels(32 * 32, 0xFFFFFF00u);
    TEngineTexture* t = FileTexture("yellow.png", 32, 32, pixels);
    ASSERT_NE(t, nullptr);
    {
        // Three by three points make two cells each way, 16 pixels wide and high over this 32
        // pixel source.
        CWarpMesh m(3, 3);
        m.AssignTexture(t);
        m.SetBlending(BLEND_DEFAULT);
        m.SetSourceRect(0, 0, 32, 32);
        m.ResetGrid(0xFFFFFFFFu, 0.5f);
        m.SetDisplacement(2, 0, 30, 0, 0); // the top-right corner pulled 30 pixels right
        ASSERT_TRUE(Begin());
        m.Render(40, 40);
        engine->Gfx_CloseScene();
    }
    EXPECT_EQ(Pixel(41, 41), 0xFFFFFF00u);
    // The corner moves from (72, 40) to (102, 40), while the point below it stays at (72, 56). The
    // slanted edge between them is near x = 99 at row 41, so 90 is inside.
    EXPECT_EQ(Pixel(90, 41), 0xFFFFFF00u); // inside the stretched top row of cells
    EXPECT_EQ(Pixel(90, 70), kBack);       // the bottom-right corner stayed at (72, 72)
    EXPECT_EQ(Pixel(70, 70), 0xFFFFFF00u);
    engine->Texture_Release(t, 0);
}

} // namespace drawing_screen_test
