// Video frames converted on the GL device from their planes, drawn into a real window and read
// back by locks: the pixels are those of the processor's conversion of the same frames, with
// the alpha of the frame's own plane or of its companion's blue; frames the device does not
// take, and every frame while the device leaves video to the processor, still arrive whole.
#include "engine/Engine.h"
#include "engine/TEngineTexture.h"
#include "media/CAVIObject.h"
#include "media/CVideoDecoder.h"
#include "media/CVideoPlayer.h"
#include "media/VideoTestClips.h"
#include "platform/GlDevice.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace video_draw_test {

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// Every sample value from 0 to 255 in each plane (below and above the limited range too, where
// the conversion clamps), the chroma of neighbouring blocks apart, all moving with the frame.
void PaintFullRange(AVFrame* f, int i)
{
    const AVPixFmtDescriptor* d = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(f->format));
    for (int p = 0; p < 4 && f->data[p]; ++p) {
        const bool chroma = p == 1 || p == 2;
        const int w = chroma ? AV_CEIL_RSHIFT(f->width, d->log2_chroma_w) : f->width;
        const int h = chroma ? AV_CEIL_RSHIFT(f->height, d->log2_chroma_h) : f->height;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                f->data[p][y * f->linesize[p] + x] =
                    static_cast<uint8_t>(x * (5 + 4 * p) + y * (3 + 2 * p) * 17 + i * 29 + p * 71);
    }
}

class VideoDraw : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_Engine = AcquireEngine(ENGINE_VERSION);
        s_Engine->System_SetFlag(ENGINE_WINDOWED, true);
        s_Engine->System_SetFlag(ENGINE_USE_SOUND, false);
        s_Engine->System_SetFlag(ENGINE_SHOW_SPLASH, false);
        s_Engine->System_SetFlag(ENGINE_TEXTURE_FILTER, false);
        s_Engine->System_SetNumber(ENGINE_SCREEN_WIDTH, kWidth);
        s_Engine->System_SetNumber(ENGINE_SCREEN_HEIGHT, kHeight);
        s_Engine->System_SetNumber(ENGINE_DESIGN_WIDTH, kWidth);
        s_Engine->System_SetNumber(ENGINE_DESIGN_HEIGHT, kHeight);
        s_Engine->System_SetText(ENGINE_TITLE, "video draw test");
        s_Started = s_Engine->System_Initiate();
    }

    static void TearDownTestSuite()
    {
        if (s_Started)
            s_Engine->System_Terminate();
        s_Engine->System_DropReference();
        s_Engine = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_Started) << s_Engine->System_GetErrorText();
        device = dynamic_cast<GlDevice*>(static_cast<GfxDevice*>(s_Engine->Gfx_GetDevice()));
        ASSERT_NE(device, nullptr);
        device->SetVideoOnDevice(true);
    }

    void TearDown() override
    {
        if (device)
            device->SetVideoOnDevice(!GlDevice::IsSoftwareRenderer(device->DriverName()));
    }

    std::string Clip(const std::string& name, const TestClip& clip)
    {
        const std::string path = folder.File(name);
        EXPECT_TRUE(WriteTestClip(path, clip)) << path;
        return path;
    }

    // The texture's pixels as ARGB, read back by a lock.
    std::vector<uint32_t> Locked(const CAVIObject& video)
    {
        TEngineTexture* t = video.GetTexture();
        std::vector<uint32_t> out;
        if (!t)
            return out;
        const int pitch = s_Engine->Texture_Width(&t, false);
        const int w = s_Engine->Texture_Width(&t, true), h = s_Engine->Texture_Height(&t, true);
        const uint32_t* p = s_Engine->Texture_LockPixels(t, true, 0, 0, 0, 0);
        if (!p)
            return out;
        for (int y = 0; y < h; ++y)
            out.insert(out.end(), p + static_cast<size_t>(y) * pitch, p + static_cast<size_t>(y) * pitch + w);
        s_Engine->Texture_UnlockPixels(t);
        return out;
    }

    // The video drawn at the top left over black, read back from the screen (RGB).
    std::vector<uint32_t> Drawn(CAVIObject& video, int w, int h)
    {
        std::vector<uint32_t> out;
        if (!s_Engine->Gfx_BeginScene(nullptr))
            return out;
        s_Engine->Gfx_Clear(0xFF000000);
        video.SetPosition(0.0f, 0.0f);
        video.Render(255);
        s_Engine->Gfx_CloseScene();
        EXPECT_TRUE(device->ReadPixels(nullptr, GfxRect{0, 0, w, h}, out));
        for (uint32_t& p : out)
            p &= 0xFFFFFF;
        return out;
    }

    static Engine* s_Engine;
    static bool s_Started;
    GlDevice* device = nullptr;
    ScratchFolder folder;
};

Engine* VideoDraw::s_Engine = nullptr;
bool VideoDraw::s_Started = false;

// How far the pixels lie from the BGRA rows of the processor's conversion: the largest
// difference of a channel (alpha too when `alpha`, taken from `alphas` when given), and the
// first pixel where it is found.
struct TDistance
{
    int most = 0;
    int at = -1;
};

TDistance Distance(const std::vector<uint32_t>& argb, const std::vector<uint8_t>& bgra, bool alpha,
                   const std::vector<uint8_t>* alphas = nullptr)
{
    TDistance d;
    if (argb.size() * 4 != bgra.size())
        return {256, -1};
    for (size_t k = 0; k < argb.size(); ++k) {
        const int channels = alpha ? 4 : 3;
        for (int c = 0; c < channels; ++c) {
            const int expected = c == 3 && alphas ? (*alphas)[k * 4] : bgra[k * 4 + c];
            const int got = static_cast<int>((argb[k] >> (8 * c)) & 0xFF);
            if (std::abs(got - expected) > d.most) {
                d.most = std::abs(got - expected);
                d.at = static_cast<int>(k);
            }
        }
    }
    return d;
}

} // namespace

// Frames converted by the device's shader, drawn and locked (each lock after the first one
// reads the texture back again: the copy a lock keeps must not outlive its frame), against the
// scaler's conversion of the same decoded frames: opaque, with the frame's own alpha plane, and
// with the alpha companion's blue.
TEST_F(VideoDraw, FramesConvertedOnTheDeviceHaveTheProcessorsPixels)
{
    TestClip plain;
    plain.width = 64;
    plain.height = 48;
    plain.frames = 3;
    plain.paint = PaintFullRange;
    TestClip own = plain;
    own.alpha = [](int) { return 0; }; // a format with alpha (lossless); the pattern paints it
    TestClip mask = plain;
    mask.paint = [](AVFrame* f, int i) { PaintFullRange(f, i + 5); };
    Clip("ghost_alpha.avi", mask);
    const struct
    {
        const char* name;
        const TestClip& clip;
        bool opaque;
    } cases[] = {{"plain.avi", plain, true}, {"own.avi", own, false}, {"ghost.avi", plain, false}};
    const std::vector<std::vector<uint8_t>> maskFrames = WholeFrames(folder.File("ghost_alpha.avi"));
    ASSERT_EQ(maskFrames.size(), 3u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Clip(c.name, c.clip);
        const bool companion = std::string(c.name) == "ghost.avi";
        const std::vector<std::vector<uint8_t>> frames = WholeFrames(path);
        ASSERT_EQ(frames.size(), 3u);
        CAVIObject video;
        ASSERT_TRUE(video.Open(path));
        ASSERT_EQ(video.GetPlayer()->Decoder()->HasAlpha(), companion);
        video.Play();
        for (int n = 0; n < 3; ++n) {
            SCOPED_TRACE(::testing::Message() << "frame " << n);
            const uint64_t converted = device->Stats().videoFrames;
            video.Update(n == 0 ? 0.01f : 0.04f);
            ASSERT_EQ(device->Stats().videoFrames, converted + 1) << "converted on the device";
            EXPECT_EQ(video.GetPlayer()->Decoder()->FrameOpaque(), c.opaque);
            EXPECT_EQ(video.GetTexture()->deviceTexture->Opaque(), c.opaque);
            const TDistance locked = Distance(Locked(video), frames[n], true, companion ? &maskFrames[n] : nullptr);
            EXPECT_LE(locked.most, 1) << "locked, first at pixel " << locked.at;
            if (c.opaque) {
                const TDistance drawn = Distance(Drawn(video, c.clip.width, c.clip.height), frames[n], false);
                EXPECT_LE(drawn.most, 1) << "drawn, first at pixel " << drawn.at;
            }
        }
    }
}

// A frame of odd size has no planes the device takes, and a device that leaves video to the
// processor takes none: the frames are converted here and uploaded, as exactly as before.
TEST_F(VideoDraw, FramesTheDeviceDoesNotTakeAreConvertedOnTheProcessor)
{
    const struct
    {
        const char* name;
        int width, height;
        bool onDevice;
    } cases[] = {{"odd.avi", 46, 37, true}, {"off.avi", 64, 48, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        device->SetVideoOnDevice(c.onDevice);
        TestClip clip;
        clip.width = c.width;
        clip.height = c.height;
        clip.frames = 2;
        clip.paint = PaintFullRange;
        const std::string path = Clip(c.name, clip);
        const std::vector<std::vector<uint8_t>> frames = WholeFrames(path);
        ASSERT_EQ(frames.size(), 2u);
        CAVIObject video;
        ASSERT_TRUE(video.Open(path));
        video.Play();
        for (int n = 0; n < 2; ++n) {
            const uint64_t converted = device->Stats().videoFrames;
            video.Update(n == 0 ? 0.01f : 0.04f);
            EXPECT_EQ(device->Stats().videoFrames, converted);
            EXPECT_EQ(Distance(Locked(video), frames[n], true).most, 0) << "frame " << n;
            EXPECT_EQ(Distance(Drawn(video, c.width, c.height), frames[n], false).most, 0) << "frame " << n;
        }
    }
}

} // namespace video_draw_test
