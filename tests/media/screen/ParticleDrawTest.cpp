// Particles drawn through the engine into a real window and read back: intense types add
// their light, the others blend, and an alpha cap lowers what is drawn.
#include "media/CParticleManager.h"
#include "renderer/RendererFixture.h"
#include "renderer/ScreenWindow.h"

#include "platform/GlDevice.h"
#include "platform/PlatformWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace particle_draw_test {

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// The window is shared by the whole suite, while each test gets its own engine, device pointer,
// scratch folder and particle manager. SetUp starts graphics, writes the effect files and declares
// them to the manager; a test then makes emitters, draws them inside one scene and reads pixels
// after the scene is closed.
class ParticleDraw : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_Window = OpenScreenWindow("particle draw test", kWidth, kHeight); }

    static void TearDownTestSuite()
    {
        delete s_Window;
        s_Window = nullptr;
    }

    void SetUp() override
    {
        // A failed ASSERT here returns from SetUp and skips the test body, but TearDown still
        // runs, so it can meet an engine that was never made.
        ASSERT_NE(s_Window, nullptr);
        engine = std::make_unique<RendererEngine>();
        PrepareScreenEngine(*engine, folder, folder.File("engine.log"), kWidth, kHeight);
        ASSERT_TRUE(engine->StartGraphics());
        device = static_cast<GfxDevice*>(engine->Gfx_GetDevice());
        ASSERT_NE(device, nullptr);

        // One half-transparent grey square of 40 pixels each, soft or intense.
        const std::string type = "rate 0\nburst 1\nlife 100 100\nsize 40 40\ncolor 808080 808080\nalpha 128 128\n";
        const std::string soft = folder.Write("soft.fx", "particles 1\nemitter s\ntype t\n" + type + "end\nend\n");
        // The "intense 1" line stands before the first "end", inside the type block; it is the
        // sole difference from the soft effect.
        const std::string glow =
            folder.Write("glow.fx", "particles 1\nemitter g\ntype t\n" + type + "intense 1\nend\nend\n");
        const std::string decl = folder.Write("magic.xml", "<magic_particles><array>"
                                                           "<particle><name>soft</name><dir>" + soft + "</dir></particle>"
                                                           "<particle><name>glow</name><dir>" + glow + "</dir></particle>"
                                                           "</array></magic_particles>");
        ASSERT_TRUE(manager.ReadDeclarationsFile(decl.c_str()));
        manager.CreateDevice(engine.get());
    }

    void TearDown() override
    {
        // The manager holds a raw pointer to the engine from CreateDevice, so it lets go of its
        // emitters and device before the engine is stopped and destroyed.
        manager.DestroyAll();
        manager.ReleaseDevice();
        if (engine)
            engine->StopGraphics();
        engine.reset();
    }

    // A started emitter of the kind at (x, y) with a plain white image.
    int Emitter(const char* kind, float x, float y)
    {
        // EXPECT is used because ASSERT cannot return from a function with a result; after a
        // failure the calls below still run, with -1.
        const int h = manager.CreateEmitter(kind);
        EXPECT_NE(h, -1);
        const uint8_t white[4] = {255, 255, 255, 255};
        manager.Runtime().ChangeImage(h, -1, 2, 2, white, 1);
        manager.SetEmitterPosition(h, engVector(x, y), true);
        manager.StartEmitter(h);
        // The tests do not update again before drawing, so this small step is the only time the
        // emitter gets.
        manager.UpdateEmitter(0.001f, h);
        return h;
    }

    uint32_t Pixel(int x, int y) { return ReadScreenPixel(device, x, y); }

    static PlatformWindow* s_Window;
    // Declared before the engine and the manager, so it is destroyed after them; the engine's log
    // and the effect files lie in it.
    ScratchFolder folder;
    std::unique_ptr<RendererEngine> engine;
    // Borrowed from the engine and never deleted here; it must not be used once the engine is
    // reset.
    GfxDevice* device = nullptr;
    CParticleManager manager;
};

PlatformWindow* ParticleDraw::s_Window = nullptr;

::testing::AssertionResult Near(uint32_t actual, uint32_t expected, int tolerance = 3)
{
    // Compares blue, green and red at shifts 0, 8 and 16 and leaves out the top byte, so
    // 0xFF606060 matches 0x606060. With the default tolerance, a channel expected at 0x60 (96)
    // passes from 93 to 99. The casts to int keep a negative difference from wrapping.
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int((actual >> shift) & 255) - int((expected >> shift) & 255)) > tolerance) {
            char text[64];
            std::snprintf(text, sizeof text, "0x%06X is not near 0x%06X", unsigned(actual), unsigned(expected));
            return ::testing::AssertionFailure() << text;
        }
    return ::testing::AssertionSuccess();
}

TEST_F(ParticleDraw, IntenseParticlesAddTheOthersBlend)
{
    const int soft = Emitter("soft", 60.0f, 60.0f);
    const int glow = Emitter("glow", 160.0f, 60.0f);
    const int capped = Emitter("glow", 260.0f, 60.0f);
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    engine->Gfx_Clear(0xFF404040);
    manager.RenderEmitter(soft, nullptr, false);
    manager.RenderEmitter(glow, nullptr, false);
    // The cap goes in by pointer, and null means no cap. This emitter is of the same kind as the
    // one before it, so the drop from 0x80 to 0x60 comes from the cap alone.
    const int cap = 64;
    manager.RenderEmitter(capped, &cap, false);
    engine->Gfx_CloseScene();
    // Grey 0x80 at alpha 128 over 0x40: blended 0x40 * 0.5 + 0x80 * 0.5, added 0x40 + 0x80 * 0.5,
    // and with the cap at 64: 0x40 + 0x80 * 0.25.
    EXPECT_TRUE(Near(Pixel(60, 60), 0x606060));
    EXPECT_TRUE(Near(Pixel(160, 60), 0x808080));
    EXPECT_TRUE(Near(Pixel(260, 60), 0x606060));
    // Squares 40 wide centred on 60 and 160 end at 80 and start at 140, so 110 shows the clear
    // colour.
    EXPECT_TRUE(Near(Pixel(110, 60), 0x404040)) << "between the particles";
    EXPECT_TRUE(Near(Pixel(60, 150), 0x404040)) << "below them";
}

TEST_F(ParticleDraw, BrokenEffectFileDrawsNothing)
{
    // The emitter has no name, type or closing "end". Reading the declarations still succeeds, as
    // they only name the file; the failure comes at CreateEmitter, which returns -1 and names the
    // file on stderr.
    const std::string broken = folder.Write("broken.fx", "particles 1\nemitter\n");
    const std::string decl = folder.Write("magic2.xml", "<magic_particles><array><particle><name>b</name><dir>" + broken +
                                                            "</dir></particle></array></magic_particles>");
    ASSERT_TRUE(manager.ReadDeclarationsFile(decl.c_str()));
    testing::internal::CaptureStderr();
    int h = manager.CreateEmitter("b");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(h, -1);
    EXPECT_NE(log.find("broken.fx"), std::string::npos) << log;
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    engine->Gfx_Clear(0xFF404040);
    // The failed handle, -1, is passed on purpose through start, update and render: each must
    // accept it and leave the cleared picture as it was.
    manager.StartEmitter(h);
    manager.UpdateEmitter(0.1f, h);
    manager.RenderEmitter(h, nullptr, false);
    engine->Gfx_CloseScene();
    EXPECT_TRUE(Near(Pixel(0, 0), 0x404040));
}

} // namespace

} // namespace particle_draw_test
