// The magnifier game's window drawn through the OpenGL device into a real window under Xvfb:
// a known picture in the scene's copy "LupaEmulation", the magnified window around the mouse,
// and the pixels read back.
#include "games/hidden/variants/CLupaFinding.h"
#include "data/TGame.h"
#include "engine/CSprite.h"
#include "engine/Engine_Impl.h"
#include "platform/GfxDevice.h"
#include "platform/PlatformWindow.h"
#include "renderer/ScreenWindow.h"
#include "shell/CRenderTargetList.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <memory>
#include <string>
#include <vector>

namespace magnifier_screen_test {

namespace
{
constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;

class ScreenEngine : public Engine_Impl
{
public:
    ScreenEngine() { m_showSplash = false; }
    using Engine_Impl::StartGraphics;
    using Engine_Impl::StopGraphics;
};

void AppendBytes(void* context, void* data, int size)
{
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

// The scene's copy: black, a red square over (150, 110)-(170, 130) and a green one below it
// over (150, 130)-(170, 150).
std::string ScenePng()
{
    std::vector<uint8_t> rgba(static_cast<size_t>(kWidth) * kHeight * 4, 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
        {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * kWidth + x) * 4];
            p[3] = 255;
            if (x >= 150 && x < 170 && y >= 110 && y < 130)
                p[0] = 255;
            else if (x >= 150 && x < 170 && y >= 130 && y < 150)
                p[1] = 255;
        }
    std::string out;
    stbi_write_png_to_func(AppendBytes, &out, kWidth, kHeight, 4, rgba.data(), kWidth * 4);
    return out;
}

class MagnifierScreen : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_Window = OpenScreenWindow("magnifier test", kWidth, kHeight); }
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
        g_EngineRefCount = 1;
        logPath = folder.File("engine.log");
        PrepareScreenEngine(*engine, folder, logPath, kWidth, kHeight);
        ASSERT_TRUE(engine->StartGraphics()) << ScratchFolder::Read(logPath);
        device = static_cast<GfxDevice*>(engine->Gfx_GetDevice());
        ASSERT_NE(device, nullptr);
        target = g_RenderTargetList.Create("LupaEmulation", kWidth, kHeight, false);
        ASSERT_NE(target, nullptr);
        // The scene's copy is drawn once, as the game's update does every frame.
        const std::string path = folder.Write("scene.png", ScenePng());
        texture = engine->Texture_Open(path.c_str(), 0, false);
        ASSERT_NE(texture, nullptr) << ScratchFolder::Read(logPath);
        CSprite scene(texture, 0.0f, 0.0f, static_cast<float>(kWidth), static_cast<float>(kHeight));
        ASSERT_TRUE(engine->Gfx_BeginScene(target->target));
        engine->Gfx_Clear(kBlack);
        scene.Draw(0.0f, 0.0f);
        engine->Gfx_CloseScene();
    }

    void TearDown() override
    {
        g_RenderTargetList.Remove(g_RenderTargetList.Find("LupaEmulation"));
        if (texture)
            engine->Texture_Release(texture, 0);
        EXPECT_EQ(g_EngineRefCount, 1) << "a drawing object kept its engine reference";
        if (engine)
            engine->StopGraphics();
        g_EngineImpl = nullptr;
        g_EngineRefCount = 0;
        engine.reset();
    }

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
    TRenderTargetInfo* target = nullptr;
    TEngineTexture* texture = nullptr;
};

PlatformWindow* MagnifierScreen::s_Window = nullptr;

struct Probe
{
    int x;
    int y;
    uint32_t colour;
};

} // namespace

// The window is 100 x 100 round the mouse at (160, 130) ("width" and "height" 100, "dx" and
// "dy" 50); a scale of 0 or less, or one that is no number, shows the scene as it is.
TEST_F(MagnifierScreen, TheWindowShowsTheSceneMagnifiedAboutTheMouse)
{
    const std::vector<Probe> twice = {
        {105, 130, kBlue},  // left of the window: the screen
        {115, 130, kBlack}, // inside the window, off the squares
        {145, 120, kRed},   // the red square spans 140..180 x 90..130 magnified
        {175, 95, kRed},
        {145, 140, kGreen}, // the green one below it, 130..170
        {175, 165, kGreen},
        {160, 176, kBlack},
        {160, 185, kBlue},  // below the window
    };
    const std::vector<Probe> once = {
        {105, 130, kBlue},
        {145, 120, kBlack}, // the squares at their own size: 150..170
        {155, 115, kRed},
        {165, 145, kGreen},
        {160, 100, kBlack},
        {160, 185, kBlue},
    };
    struct Case
    {
        const char* scale;
        const std::vector<Probe>* probes;
    };
    const Case cases[] = {{"scale:2", &twice}, {"scale:0", &once}, {"scale:-3", &once}, {"scale:large", &once}, {"", &once}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.scale);
        TGame desc;
        CLupaFinding game;
        game.m_Desc = &desc;
        std::vector<std::string> params = {"width:100", "height:100", "dx:50", "dy:50"};
        if (c.scale[0])
            params.push_back(c.scale);
        game.SetParams(params);
        game.Init();
        ASSERT_EQ(game.m_Target, target);
        ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
        engine->Gfx_Clear(kBlue);
        game.RenderMagnified(160.0f, 130.0f);
        engine->Gfx_CloseScene();
        for (const Probe& p : *c.probes)
            EXPECT_EQ(Pixel(p.x, p.y), p.colour) << "at " << p.x << "," << p.y;
        // The target's sprite keeps its whole region for the next frame.
        EXPECT_FLOAT_EQ(target->sprite->regionW, static_cast<float>(kWidth));
        EXPECT_FLOAT_EQ(target->sprite->regionH, static_cast<float>(kHeight));
    }
}

} // namespace magnifier_screen_test
