// Video objects over clips made by the test: frames at their times, catching up, draining
// at the end, loops and rewinds, the alpha companion, device loss, and clips that cannot
// play, which end at once with a log line.
#include "engine/Engine.h"
#include "engine/TEngineTexture.h"
#include "media/CAVIObject.h"
#include "media/CVideoDecoder.h"
#include "media/CVideoDecoderPool.h"
#include "media/CVideoPlayer.h"
#include "media/FfmpegLockManager.h"
#include "media/VideoTestClips.h"
#include "platform/NullGfxDevice.h"
#include "platform/VideoStream.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

namespace video_object_test {

namespace {

// Plays small clips, written by the tests themselves, and checks which frame is shown at which
// time and with which pixels. Most clips give each frame its own flat grey, so one pixel read back
// from the texture or a converted row tells the frame's index. The fixture's tests go through
// CAVIObject or CVideoDecoder with an engine on a null device: open, play, update by a time step,
// then read the texture. The stream tests below them call VideoStream directly, reading a frame
// before they convert it or ask for its planes. Patterned clips are compared with a conversion of
// the whole frame.
class VideoObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        logPath = folder.File("engine.log");
        // The log goes into this test's own folder, so Log() finds only lines written during this
        // test.
        engine->System_SetText(ENGINE_LOG_FILE, logPath.c_str());
        engine->Gfx_SetDevice(&device);
    }
    void TearDown() override
    {
        // The device is a member of the fixture and is destroyed after TearDown, so the engine has
        // to let go of it first. The reference dropped last is the one AcquireEngine gave.
        engine->Gfx_SetDevice(nullptr);
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        engine->System_DropReference();
    }

    std::string Clip(const std::string& name, const TestClip& clip)
    {
        const std::string path = folder.File(name);
        EXPECT_TRUE(WriteTestClip(path, clip)) << path;
        return path;
    }

    std::string Log() const
    {
        // The file is opened anew on each call, so lines logged since the previous call are seen.
        std::ifstream in(logPath);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The texture's pixel (x, y) as ARGB; 0 without a texture.
    uint32_t Pixel(const CAVIObject& video, int x = 0, int y = 0)
    {
        TEngineTexture* t = video.GetTexture();
        if (!t)
            return 0;
        // Rows are stepped by the texture's width and not the clip's, since the texture may be the
        // wider of the two.
        const int pitch = engine->Texture_Width(&t, false);
        const uint32_t* p = engine->Texture_LockPixels(t, true, 0, 0, 0, 0);
        const uint32_t v = p ? p[y * pitch + x] : 0;
        engine->Texture_UnlockPixels(t);
        return v;
    }

    // One byte is enough because the clip's frames are flat grey. Encoding can shift the grey a
    // little, so the nearest frame is taken instead of an exact match.
    int Shown(const CAVIObject& video, const TestClip& clip) { return NearestFrame(Pixel(video) & 0xFF, clip); }

    Engine* engine = nullptr;
    ScratchFolder folder;
    NullGfxDevice device{800, 600};
    std::string logPath;
};

// Whether t / step lies within a thousandth of a frame of a frame boundary.
bool NearBoundary(double t, double step)
{
    // At 25 fps t = 0.1 is 2.5 frames and can be judged, but t = 0.2 is frame 5 exactly, where
    // float rounding may put the sum on either side. Callers skip such times.
    const double frames = t / step;
    return std::fabs(frames - std::round(frames)) < 1e-3;
}

} // namespace

TEST_F(VideoObjectTest, FramesFallDueByTheClipRateAndTheLastIsShownBeforeTheEnd)
{
    struct Case
    {
        int fps;
        float dt;
    };
    // Slower updates than frames (the frames between are decoded and dropped), about one
    // update a frame, and several updates a frame.
    for (const Case c : {Case{25, 0.1f}, Case{25, 0.035f}, Case{10, 0.25f}, Case{10, 0.03f}}) {
        SCOPED_TRACE(::testing::Message() << c.fps << " fps, dt " << c.dt);
        TestClip clip;
        clip.fps = c.fps;
        const std::string path = Clip("paced.avi", clip);
        CAVIObject video;
        ASSERT_TRUE(video.Open(path));
        video.Play();
        // With ten frames at 25 fps a step is 0.04 s and the clip lasts 0.4 s; at 10 fps it lasts
        // 1 s.
        const double step = 1.0 / c.fps, length = clip.frames * step;
        float t = 0.0f;
        int last = -1, drawn = -1;
        for (int n = 0; n < 1000 && !video.IsEnded(); ++n) {
            video.Update(c.dt);
            t += c.dt;
            if (!video.IsEnded())
                drawn = Shown(video, clip);
            // This comes after the frame was noted in drawn, so the last picture is known even
            // when the update that showed it falls on a boundary and is not judged.
            if (NearBoundary(t, step))
                continue;
            if (t < length) {
                ASSERT_FALSE(video.IsEnded()) << "t " << t;
                // Each frame is due from its index times the step. With updates of 0.1 s at 25 fps
                // the first one shows floor(2.5) = 2, so frames 0 and 1 are passed over.
                const int expected = static_cast<int>(std::floor(t / step));
                ASSERT_EQ(Shown(video, clip), expected) << "t " << t;
                last = expected;
            } else {
                EXPECT_TRUE(video.IsEnded()) << "t " << t;
            }
        }
        EXPECT_TRUE(video.IsEnded());
        // Updates finer than frames see the last frame, which the decoder gives only when drained.
        if (c.dt < step) {
            EXPECT_EQ(last, clip.frames - 1);
        }
        EXPECT_EQ(Shown(video, clip), drawn); // the frame shown last stays drawn
        // Clears earlier draws so that the single one counted is the Render of the ended video.
        device.ClearDraws();
        ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
        video.Render(128);
        engine->Gfx_CloseScene();
        ASSERT_EQ(device.Draws().size(), 1u);
        EXPECT_EQ(device.Draws()[0].texture, video.GetTexture()->deviceTexture);
    }
}

TEST_F(VideoObjectTest, LoopingClipStartsAgainWithItsFirstFrameAndNeverEnds)
{
    TestClip clip;
    const std::string path = Clip("loop.avi", clip);
    CAVIObject video;
    video.SetLooping(true);
    ASSERT_TRUE(video.Open(path));
    video.Play();
    const float dt = 0.035f;
    const double step = 0.04, length = clip.frames * step;
    float t = 0.0f;
    int wraps = 0, previous = -1;
    // 40 updates of 0.035 s make 1.4 s, three and a half rounds of the 0.4 s clip, so at least two
    // wraps are certain to be seen.
    for (int n = 0; n < 40; ++n) {
        video.Update(dt);
        t += dt;
        ASSERT_FALSE(video.IsEnded());
        // The time within the current round: after 12 updates t is 0.42, which is 0.02 into the
        // second round and so frame 0 again. The time left over at the end of a round must carry
        // into the next, or the shown frame would drift.
        const double inLoop = std::fmod(static_cast<double>(t), length);
        if (NearBoundary(inLoop, step) || NearBoundary(t, length))
            continue;
        const int shown = Shown(video, clip);
        ASSERT_EQ(shown, static_cast<int>(std::floor(inLoop / step))) << "t " << t;
        if (shown < previous)
            ++wraps;
        previous = shown;
    }
    EXPECT_GE(wraps, 2);
}

TEST_F(VideoObjectTest, RewindAfterTheEndPlaysFromTheFirstFrame)
{
    TestClip clip;
    const std::string path = Clip("rewind.avi", clip);
    CAVIObject video;
    ASSERT_TRUE(video.Open(path));
    video.Play();
    for (int n = 0; n < 20 && !video.IsEnded(); ++n)
        video.Update(0.1f);
    ASSERT_TRUE(video.IsEnded());
    // No second Play follows: Rewind alone has to clear the end and the elapsed time and leave the
    // video running.
    video.Rewind();
    EXPECT_FALSE(video.IsEnded());
    EXPECT_EQ(video.GetElapsed(), 0.0f);
    video.Update(0.01f);
    EXPECT_EQ(Shown(video, clip), 0);
    video.Update(0.04f);
    EXPECT_EQ(Shown(video, clip), 1);
}

TEST_F(VideoObjectTest, FramesTakeAlphaFromTheCompanionOrTheirOwnFormatElseAreOpaque)
{
    TestClip clip;
    TestClip alpha = clip;
    alpha.luma = [](int i) { return 220 - 20 * i; };
    const std::string path = Clip("ghost.avi", clip);
    // The companion is found by its name next to the clip; Open is not told of it.
    Clip("ghost_alpha.avi", alpha);
    CAVIObject video;
    ASSERT_TRUE(video.Open(path));
    ASSERT_TRUE(video.GetPlayer()->Decoder()->HasAlpha());
    video.Play();
    for (int n = 0; n < 4; ++n) {
        // The first step of 0.01 s puts each later reading 0.01 s past a frame's due time, at
        // 0.05, 0.09 and 0.13, well away from the boundaries. Other tests here use the same steps.
        video.Update(n == 0 ? 0.01f : 0.04f);
        const uint32_t p = Pixel(video, 5, 7);
        EXPECT_EQ(NearestFrame(p & 0xFF, clip), n);
        // The companion is an encoded clip of its own, so its grey is matched to the nearest frame
        // too. Its levels fall by 20 a frame, from 220.
        EXPECT_EQ(NearestFrame(p >> 24, alpha), n) << std::hex << p;
        EXPECT_FALSE(video.GetPlayer()->Decoder()->FrameOpaque());
    }

    TestClip small = alpha;
    small.width = 16;
    small.height = 16;
    const std::string other = Clip("solid.avi", clip);
    // This companion is 16 x 16, unlike its clip. It must be turned down without failing the clip,
    // which then plays opaque.
    Clip("solid_alpha.avi", small);
    CAVIObject opaque;
    ASSERT_TRUE(opaque.Open(other));
    EXPECT_FALSE(opaque.GetPlayer()->Decoder()->HasAlpha());
    opaque.Play();
    opaque.Update(0.01f);
    EXPECT_EQ(Pixel(opaque) >> 24, 0xFFu);
    EXPECT_TRUE(opaque.GetPlayer()->Decoder()->FrameOpaque());

    // Alpha of the clip's own frames, without a companion, reaches the texture as it is.
    TestClip own = clip;
    own.alpha = [](int i) { return 200 - 30 * i; };
    CAVIObject ghost;
    ASSERT_TRUE(ghost.Open(Clip("own.avi", own)));
    ghost.Play();
    for (int n = 0; n < 3; ++n) {
        ghost.Update(n == 0 ? 0.01f : 0.04f);
        // Alpha from the clip's own plane is compared exactly: 200, 170 and 140 for the first
        // three frames.
        EXPECT_EQ(Pixel(ghost, 5, 7) >> 24, static_cast<uint32_t>(own.alpha(n)));
        EXPECT_FALSE(ghost.GetPlayer()->Decoder()->FrameOpaque());
    }
}

// The texture gets each frame as the scaler converts it whole, though it is written strip by
// strip (the last strip shorter), with the companion's blue as its alpha when there is one.
TEST_F(VideoObjectTest, TheTextureGetsEachFrameAsConvertedWhole)
{
    TestClip clip;
    clip.width = 48;
    // Two full strips and one of six rows, so that the short strip at the bottom is covered as
    // well.
    clip.height = CVideoDecoder::kStripRows * 2 + 6;
    clip.frames = 3;
    clip.paint = PaintPattern;
    TestClip alpha = clip;
    // The pattern is moved on by four frames, so the companion's frames 0 to 2 match none of the
    // clip's three and a mix-up of the two shows.
    alpha.paint = [](AVFrame* f, int i) { PaintPattern(f, i + 4); };
    const std::string plain = Clip("strips.avi", clip);
    const std::string ghost = Clip("ghost.avi", clip);
    Clip("ghost_alpha.avi", alpha);
    const std::vector<std::vector<uint8_t>> frames = WholeFrames(plain);
    const std::vector<std::vector<uint8_t>> alphas = WholeFrames(folder.File("ghost_alpha.avi"));
    ASSERT_EQ(frames.size(), 3u);
    ASSERT_EQ(alphas.size(), 3u);
    for (const bool companion : {false, true}) {
        SCOPED_TRACE(companion ? "with its alpha companion" : "alone");
        CAVIObject video;
        ASSERT_TRUE(video.Open(companion ? ghost : plain));
        ASSERT_EQ(video.GetPlayer()->Decoder()->HasAlpha(), companion);
        video.Play();
        for (int n = 0; n < clip.frames; ++n) {
            video.Update(n == 0 ? 0.01f : 0.04f);
            TEngineTexture* t = video.GetTexture();
            ASSERT_NE(t, nullptr);
            const int pitch = engine->Texture_Width(&t, false);
            const uint32_t* p = engine->Texture_LockPixels(t, true, 0, 0, 0, 0);
            ASSERT_NE(p, nullptr);
            int wrong = 0, firstWrong = -1;
            for (int k = 0; k < clip.width * clip.height; ++k) {
                const uint8_t* bgra = &frames[n][static_cast<size_t>(k) * 4];
                // The converted bytes lie in the order blue, green, red, alpha, and a companion
                // gives its byte 0, the blue. They are packed as ARGB: the bytes 10, 20, 30, 255
                // become 0xFF1E140A.
                const uint32_t a = companion ? alphas[n][static_cast<size_t>(k) * 4] : bgra[3];
                const uint32_t expected = a << 24 | uint32_t(bgra[2]) << 16 | uint32_t(bgra[1]) << 8 | bgra[0];
                // Pixel k lies at row k / width in a texture whose rows are pitch wide. The
                // counter is raised only on a mismatch, so firstWrong keeps the first one.
                if (p[(k / clip.width) * pitch + k % clip.width] != expected && wrong++ == 0)
                    firstWrong = k;
            }
            engine->Texture_UnlockPixels(t);
            EXPECT_EQ(wrong, 0) << "frame " << n << ", first at row " << firstWrong / clip.width;
            EXPECT_EQ(video.GetPlayer()->Decoder()->FrameOpaque(), !companion);
        }
    }
}

TEST_F(VideoObjectTest, ClipsThatCannotPlayLogAndEndAtOnce)
{
    TestClip clip;
    const std::string good = Clip("good.avi", clip);
    const std::vector<char> bytes = ReadBytes(good);
    // Makes sure that the cut to 300 bytes below really shortens the file.
    ASSERT_GT(bytes.size(), 400u);

    // The MPEG-4 tag renamed to one no decoder knows.
    std::vector<char> unknown = bytes;
    // The search goes on after a match, since the tag can stand in more than one place in the
    // file.
    for (size_t i = 0; i + 4 <= unknown.size(); ++i)
        if (std::equal(unknown.begin() + long(i), unknown.begin() + long(i) + 4, "FMP4"))
            std::copy_n("QQQQ", 4, unknown.begin() + long(i));
    WriteBytes(folder.File("nodecoder.avi"), unknown);
    WriteBytes(folder.File("truncated.avi"), std::vector<char>(bytes.begin(), bytes.begin() + 300));
    WriteBytes(folder.File("empty.avi"), {});
    WriteBytes(folder.File("text.avi"), std::vector<char>(500, 'x'));

    for (const char* name : {"missing.avi", "nodecoder.avi", "truncated.avi", "empty.avi", "text.avi"}) {
        SCOPED_TRACE(name);
        const std::string path = folder.File(name);
        CAVIObject video;
        EXPECT_FALSE(video.Open(path));
        // A failed open still counts as opened, so the second call returns false without another
        // attempt.
        EXPECT_TRUE(video.IsOpened());
        EXPECT_FALSE(video.Open(path)); // opens once
        // The log gathers the lines of all the names tried, so the path is part of the text looked
        // for.
        EXPECT_NE(Log().find("[video] Error: can't open file: " + path), std::string::npos) << Log();
        video.Play();
        // The end comes with the first Update and not with Play. An owner that waits for IsEnded
        // is therefore released only if it keeps updating the video.
        EXPECT_FALSE(video.IsEnded());
        video.Update(0.01f);
        EXPECT_TRUE(video.IsEnded());
        EXPECT_EQ(video.GetTexture(), nullptr);
        video.Render(255); // draws nothing, and does not fail
    }
}

TEST_F(VideoObjectTest, BackslashPathOpensTheSameClip)
{
    TestClip clip;
    const std::string path = Clip("slashes.avi", clip);
    std::string dos = path;
    // Game paths may carry backslashes, which are ordinary characters in a file name on some
    // systems, so Open has to turn them into separators itself.
    std::replace(dos.begin(), dos.end(), '/', '\\');
    CAVIObject video;
    ASSERT_TRUE(video.Open(dos));
    video.Play();
    video.Update(0.05f);
    EXPECT_EQ(Shown(video, clip), 1);
}

TEST_F(VideoObjectTest, DeviceLossDropsTheTextureAndRestoreShowsTheFollowingFrame)
{
    TestClip clip;
    const std::string path = Clip("device.avi", clip);
    // The list is global, so sizes are compared with the count at the start and not with zero.
    const size_t liveBefore = g_LiveVideos.size();
    {
        CAVIObject video;
        ASSERT_TRUE(video.Open(path));
        EXPECT_EQ(g_LiveVideos.size(), liveBefore + 1);
        video.Play();
        video.Update(0.01f);
        ASSERT_EQ(Shown(video, clip), 0);
        for (CRenderConditionListener* v : g_LiveVideos)
            v->ReleaseDeviceResources();
        EXPECT_EQ(video.GetTexture(), nullptr);
        // The sprite outlives the loss; only its texture is given up.
        ASSERT_NE(video.GetSprite(), nullptr);
        for (CRenderConditionListener* v : g_LiveVideos)
            v->RestoreDeviceResources();
        ASSERT_NE(video.GetTexture(), nullptr);
        // Restoring reads one frame further without any time passing, so frame 1 appears although
        // the elapsed time is still 0.01 s.
        EXPECT_EQ(Shown(video, clip), 1);

        video.Close();
        EXPECT_TRUE(video.IsEnded());
        EXPECT_TRUE(video.IsStopped());
        EXPECT_EQ(video.GetTexture(), nullptr);
        // Close takes the video off the list at once. The count is checked again after the block,
        // when the destructor has run on a video already closed.
        EXPECT_EQ(g_LiveVideos.size(), liveBefore);
        EXPECT_FALSE(video.Open(path)); // closed for good
    }
    EXPECT_EQ(g_LiveVideos.size(), liveBefore);
    EXPECT_EQ(g_VideoDecoderPool.LiveCount(), 0);
}

TEST_F(VideoObjectTest, CopyTakesSettingsButStartsUnopened)
{
    TestClip clip;
    const std::string path = Clip("copy.avi", clip);
    CAVIObject video;
    video.SetLooping(true);
    ASSERT_TRUE(video.Open(path));
    CAVIObject copy(video);
    EXPECT_FALSE(copy.IsOpened());
    EXPECT_TRUE(copy.IsLooping());
    EXPECT_EQ(copy.GetPath(), path);
    EXPECT_TRUE(copy.Open(copy.GetPath()));
    // Assigning an unopened object releases the decoder that video held. The copy opened its own
    // above, so exactly one stays live.
    video = CAVIObject();
    EXPECT_FALSE(video.IsOpened());
    EXPECT_EQ(g_VideoDecoderPool.LiveCount(), 1);
}

TEST_F(VideoObjectTest, RewindLoopingAndCloseWaitForTheFrameDecodingAhead)
{
    // Large enough that the step decoding ahead is still under way when the next call comes.
    TestClip clip;
    clip.width = 320;
    clip.height = 240;
    const std::string path = Clip("ahead.avi", clip);
    CAVIObject video;
    ASSERT_TRUE(video.Open(path));
    video.Play();
    video.Update(0.01f);
    ASSERT_EQ(Shown(video, clip), 0);
    EXPECT_TRUE(video.GetPlayer()->Decoder()->DecodesAhead());
    video.Update(0.04f);
    ASSERT_EQ(Shown(video, clip), 1);

    // A rewind right after a frame starts again from the first one.
    video.Rewind();
    video.Update(0.01f);
    EXPECT_EQ(Shown(video, clip), 0);
    video.Update(0.04f);
    EXPECT_EQ(Shown(video, clip), 1);

    // Looping turned on while the next frame decodes: the clip plays on and wraps.
    video.SetLooping(true);
    // The video stands at 0.05 s on frame 1. Eight updates reach frame 9 at 0.37 s, the ninth is
    // at 0.41 s and shows frame 0 of the next round, and the tenth shows frame 1.
    std::vector<int> shown;
    for (int n = 0; n < clip.frames; ++n) {
        video.Update(0.04f);
        shown.push_back(Shown(video, clip));
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
    EXPECT_FALSE(video.IsEnded());

    // Closed, and copies dropped, each just after a frame: the worker is joined, the decoder freed.
    video.Close();
    EXPECT_EQ(g_VideoDecoderPool.LiveCount(), 0);
    // These videos are not closed: each goes out of scope right after its last update, so the
    // destructor has to wait for the decoding step and free the decoder.
    for (int frames = 1; frames <= 3; ++frames) {
        CAVIObject other;
        ASSERT_TRUE(other.Open(path));
        other.Play();
        for (int n = 0; n < frames; ++n)
            other.Update(0.04f);
    }
    EXPECT_EQ(g_VideoDecoderPool.LiveCount(), 0);
}

namespace {

// Each read's result and the frame it shows (-1 when it gives none), reading `reads` times
// and, with `aheads`, decoding ahead on another thread after each read while the frame is
// converted here, then feeding ahead there during the next read, `aheads` times each.
std::vector<std::pair<VideoReadResult, int>> ReadAll(const std::string& path, const TestClip& clip, bool loop,
                                                     int reads, int aheads)
{
    std::vector<std::pair<VideoReadResult, int>> seen;
    std::unique_ptr<VideoStream> s = VideoStream::OpenFile(path);
    // A clip that does not open gives an empty list, which the caller's check for 30 reads
    // catches.
    if (!s)
        return seen;
    s->SetLooping(loop);
    // Lives across the rounds, because the feeding begun after one read goes on during the next.
    // It has to be joined before it is assigned again or destroyed, as std::thread ends the
    // program otherwise.
    std::thread feeder;
    for (int i = 0; i < reads; ++i) {
        // A read beside the feeding only hands out the frame decoded ahead.
        if (feeder.joinable() && !s->FrameAhead())
            feeder.join();
        const VideoReadResult r = s->ReadFrame();
        // The feeding must be over before the decoding thread starts, so at most one other thread
        // works on the stream beside this one.
        if (feeder.joinable())
            feeder.join();
        std::thread decoder;
        // Runs while the current frame is converted below, so decoding ahead must leave the held
        // frame's pixels alone.
        if (aheads > 0)
            decoder = std::thread([&s, aheads] {
                for (int a = 0; a < aheads; ++a)
                    s->DecodeAhead();
            });
        int frame = -1;
        if (r == VideoReadResult::Frame || r == VideoReadResult::Looped) {
            std::vector<uint8_t> row(static_cast<size_t>(s->Width()) * 4);
            // One row is enough because the frame is a flat grey. A failed conversion gives -2,
            // which differs from the -1 of a read without a frame.
            frame = s->BgraRows(0, 1, row.data()) ? NearestFrame(row[0], clip) : -2;
        }
        if (decoder.joinable())
            decoder.join();
        // Started only after the decoding thread was joined; the two kinds of work ahead do not
        // overlap.
        if (aheads > 0)
            feeder = std::thread([&s, aheads] {
                for (int a = 0; a < aheads; ++a)
                    s->FeedAhead();
            });
        seen.emplace_back(r, frame);
    }
    if (feeder.joinable())
        feeder.join();
    return seen;
}

} // namespace

TEST(VideoStreamDecodeAhead, LeavesEveryReadsResultAndFrameAsWithoutIt)
{
    ScratchFolder folder;
    TestClip clip;
    const std::string path = folder.File("ahead.avi");
    ASSERT_TRUE(WriteTestClip(path, clip));
    for (const bool loop : {false, true}) {
        // The run without threads is the reference for the others, so its own results are checked
        // first. Thirty reads of ten frames give ten frames and twenty ends, or three rounds when
        // looping.
        const auto plain = ReadAll(path, clip, loop, 30, 0);
        ASSERT_EQ(plain.size(), 30u);
        // Every frame in order, then the end or the first frame again.
        for (int i = 0; i < 30; ++i) {
            SCOPED_TRACE(::testing::Message() << "loop " << loop << ", read " << i);
            if (!loop && i >= clip.frames) {
                EXPECT_EQ(plain[i].first, VideoReadResult::Ended);
                continue;
            }
            const int frame = i % clip.frames;
            EXPECT_EQ(plain[i].second, frame);
            // Looped marks only the first frame of a new round, here reads 10 and 20; the very
            // first read is a plain Frame.
            EXPECT_EQ(plain[i].first, i > 0 && frame == 0 ? VideoReadResult::Looped : VideoReadResult::Frame);
        }
        // Two or three calls in a row ask for more than one step ahead. The extra calls may
        // neither skip a frame nor change a result.
        for (const int aheads : {1, 2, 3}) {
            SCOPED_TRACE(::testing::Message() << "loop " << loop << ", " << aheads << " ahead");
            EXPECT_EQ(ReadAll(path, clip, loop, 30, aheads), plain);
        }
    }
}

// Only a frame whose format has no alpha is called opaque, and its conversion then filled
// every alpha with 255; a format with alpha keeps each frame's own.
TEST(VideoStreamBgra, CalledOpaqueOnlyWhenTheFormatHasNoAlpha)
{
    ScratchFolder folder;
    TestClip plain;
    TestClip ghost;
    // The ten frames have alphas from 20 to 245 and none reaches 255, so an alpha filled in by the
    // conversion cannot pass for a frame's own.
    ghost.alpha = [](int i) { return 20 + 25 * i; };
    const struct
    {
        const char* name;
        const TestClip& clip;
        bool opaque;
    } cases[] = {{"plain.avi", plain, true}, {"ghost.avi", ghost, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.File(c.name);
        ASSERT_TRUE(WriteTestClip(path, c.clip));
        std::unique_ptr<VideoStream> s = VideoStream::OpenFile(path);
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->BgraOpaque()) << "nothing converted yet";
        for (int i = 0; i < c.clip.frames; ++i) {
            ASSERT_EQ(s->ReadFrame(), VideoReadResult::Frame);
            // Each read takes the answer back to false: it describes the converted pixels, and the
            // new frame has none until BgraRows has run.
            EXPECT_FALSE(s->BgraOpaque()) << "not converted yet";
            std::vector<uint8_t> p(static_cast<size_t>(c.clip.width) * c.clip.height * 4);
            ASSERT_TRUE(s->BgraRows(0, c.clip.height, p.data()));
            EXPECT_EQ(s->BgraOpaque(), c.opaque);
            const int expected = c.opaque ? 255 : c.clip.alpha(i);
            int wrong = 0;
            for (int k = 0; k < c.clip.width * c.clip.height; ++k)
                wrong += p[k * 4 + 3] != expected;
            EXPECT_EQ(wrong, 0) << "frame " << i;
        }
    }
}

// A frame converted in bands, of any height and from any row, has the pixels of the scaler's
// conversion of it whole: bands of the strips the video object writes, single rows (which the
// scaler cannot give alone for 4:2:0 chroma of an even height), and odd bands off the top.
TEST(VideoStreamBgra, BandsHaveThePixelsOfTheWholeFramesConversion)
{
    ScratchFolder folder;
    const struct
    {
        const char* name;
        int width, height;
        bool alpha;
    } cases[] = {{"even.avi", 64, 80, false}, {"odd.avi", 45, 37, false}, {"alpha.avi", 40, 70, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestClip clip;
        clip.width = c.width;
        clip.height = c.height;
        clip.frames = 3;
        clip.paint = PaintPattern;
        // Setting the function at all is what picks the format with alpha; the value it returns
        // does not matter here.
        if (c.alpha)
            clip.alpha = [](int) { return 0; }; // a format with alpha; the pattern paints it
        const std::string path = folder.File(c.name);
        ASSERT_TRUE(WriteTestClip(path, clip));
        const std::vector<std::vector<uint8_t>> whole = WholeFrames(path);
        ASSERT_EQ(whole.size(), 3u);
        std::unique_ptr<VideoStream> s = VideoStream::OpenFile(path);
        ASSERT_NE(s, nullptr);
        const size_t rowBytes = static_cast<size_t>(c.width) * 4;
        // Bytes after each band, which must stay as they were.
        constexpr size_t kGuard = 256;
        // Sized for the tallest band, the whole frame, plus the guard. One buffer serves every
        // band height.
        std::vector<uint8_t> band(rowBytes * c.height + kGuard, 0xA5);
        EXPECT_FALSE(s->BgraRows(0, 1, band.data())) << "no frame yet";
        for (size_t i = 0; i < whole.size(); ++i) {
            ASSERT_EQ(s->ReadFrame(), VideoReadResult::Frame);
            for (const int rows : {c.height, CVideoDecoder::kStripRows, 1, 7}) {
                SCOPED_TRACE(::testing::Message() << "frame " << i << ", bands of " << rows);
                // Bands of 7 start at row 3, then 10, 17 and so on, so they begin on odd and even
                // rows in turn and cut through rows that share chroma. With 37 rows the last band
                // starts at row 31 and has only 6.
                const int top = rows == 7 ? 3 : 0;
                std::vector<uint8_t> frame(whole[i].size());
                for (int y = top; y < c.height; y += rows) {
                    const int n = std::min(rows, c.height - y);
                    // The guard is filled again for each band, because a shorter last band ends
                    // where the band before it wrote its pixels.
                    std::fill(band.begin() + long(n * rowBytes), band.begin() + long(n * rowBytes + kGuard), 0xA5);
                    ASSERT_TRUE(s->BgraRows(y, n, band.data()));
                    ASSERT_TRUE(std::all_of(band.begin() + long(n * rowBytes), band.begin() + long(n * rowBytes + kGuard),
                                            [](uint8_t b) { return b == 0xA5; }))
                        << "written past the band of rows " << y << " to " << y + n;
                    std::copy_n(band.begin(), n * rowBytes, frame.begin() + static_cast<long>(y * rowBytes));
                }
                int wrong = -1;
                // Starts at top, since the rows above it were not converted in this pass and are
                // still zero in frame.
                for (int y = top; y < c.height && wrong < 0; ++y)
                    if (!std::equal(frame.begin() + long(y * rowBytes), frame.begin() + long((y + 1) * rowBytes),
                                    whole[i].begin() + long(y * rowBytes)))
                        wrong = y;
                EXPECT_EQ(wrong, -1) << "first row unlike the whole frame's";
            }
        }
        // Rows outside the frame are refused and not clipped: one before the top, one past the
        // bottom, and an empty band.
        EXPECT_FALSE(s->BgraRows(-1, 2, band.data()));
        EXPECT_FALSE(s->BgraRows(c.height - 1, 2, band.data()));
        EXPECT_FALSE(s->BgraRows(0, 0, band.data()));
    }
}

// A frame's planes are handed out only where the scaler's plain path converts it (8-bit 4:2:0
// of even sides, with or without alpha), while the frame is held.
TEST(VideoStreamPlanes, GivenForEvenSided420FramesWhileHeld)
{
    ScratchFolder folder;
    TestClip plain;
    TestClip own = plain;
    own.alpha = [](int i) { return 40 + 50 * i; };
    TestClip oddWide = plain;
    // Only one side is odd in each of these two clips, so width and height are each shown to rule
    // out the planes by themselves.
    oddWide.width = 45;
    oddWide.height = 36;
    TestClip oddHigh = plain;
    oddHigh.width = 46;
    oddHigh.height = 37;
    const struct
    {
        const char* name;
        const TestClip& clip;
        bool planes;
    } cases[] = {{"plain.avi", plain, true}, {"own.avi", own, true}, {"wide.avi", oddWide, false},
                 {"high.avi", oddHigh, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.File(c.name);
        ASSERT_TRUE(WriteTestClip(path, c.clip));
        std::unique_ptr<VideoStream> s = VideoStream::OpenFile(path);
        ASSERT_NE(s, nullptr);
        VideoPlanes p;
        EXPECT_FALSE(s->HasFrame());
        EXPECT_FALSE(s->Planes(&p)) << "no frame yet";
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(s->ReadFrame(), VideoReadResult::Frame);
            EXPECT_TRUE(s->HasFrame());
            // A refusal here does not mean there is no frame: HasFrame is true for the odd clips
            // as well, and they can still be converted.
            ASSERT_EQ(s->Planes(&p), c.planes);
            if (!c.planes)
                continue;
            // A plane's rows may be padded, so the pitch is only bounded from below. The two
            // chroma planes are half as wide.
            EXPECT_GE(p.pitch[0], c.clip.width);
            EXPECT_GE(p.pitch[1], c.clip.width / 2);
            EXPECT_GE(p.pitch[2], c.clip.width / 2);
            // The flat grey of the frame, neutral chroma, and its own alpha where it has one.
            const int x = c.clip.width - 1, y = c.clip.height - 1;
            // The last pixel is read because a wrong pitch or plane size shows there first. Chroma
            // has one sample for two by two pixels, hence the halved position.
            EXPECT_NEAR(p.data[0][y * p.pitch[0] + x], c.clip.luma(i), 2);
            EXPECT_NEAR(p.data[1][y / 2 * p.pitch[1] + x / 2], 128, 2);
            EXPECT_NEAR(p.data[2][y / 2 * p.pitch[2] + x / 2], 128, 2);
            // The fourth pointer is how a caller tells whether there is an alpha plane; it is null
            // for a format without one.
            ASSERT_EQ(p.data[3] != nullptr, static_cast<bool>(c.clip.alpha));
            if (p.data[3]) {
                EXPECT_EQ(p.data[3][y * p.pitch[3] + x], c.clip.alpha(i));
            }
        }
        // The planes belong to the held frame, so pointers taken earlier must not be used after
        // this call.
        s->DropFrame();
        EXPECT_FALSE(s->HasFrame());
        EXPECT_FALSE(s->Planes(&p)) << "let go";
    }
}

// The decoder hands a frame's planes to their writer, with the alpha of its own plane or of its
// companion's luma and blue difference; a frame whose planes the writer refuses, or that has
// none to give, goes to the strips instead, converted here.
TEST_F(VideoObjectTest, FramesGoToThePlaneWriterElseToTheStrips)
{
    TestClip plain;
    TestClip own = plain;
    own.alpha = [](int i) { return 200 - 30 * i; };
    TestClip mask = plain;
    mask.luma = [](int i) { return 220 - 20 * i; };
    TestClip odd = plain;
    odd.height = 25;
    // Written once for the ghost.avi made in the loop. The other names have no companion, so their
    // alpha comes from their own format or not at all.
    Clip("ghost_alpha.avi", mask);
    const struct
    {
        const char* name;
        const TestClip& clip;
        bool planes;
        GfxYuvAlpha alpha;
    } cases[] = {{"plain.avi", plain, true, GfxYuvAlpha::None},
                 {"own.avi", own, true, GfxYuvAlpha::Plane},
                 {"ghost.avi", plain, true, GfxYuvAlpha::CompanionBlue},
                 {"odd.avi", odd, false, GfxYuvAlpha::None}};
    for (const auto& c : cases) {
        for (const bool accept : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.name << (accept ? ", taken" : ", refused"));
            CVideoDecoder decoder;
            ASSERT_TRUE(decoder.Open(Clip(c.name, c.clip), nullptr));
            int planeFrames = 0, stripRows = 0;
            // The copy holds the decoder's plane pointers and not their pixels. They are read
            // after Advance returns, which needs the decoder alive and still holding that frame.
            GfxYuvFrame seen;
            // Counts the rows over all strips, so a frame that goes this way must add up to
            // exactly its height.
            const auto strips = [&](int, int rows, const uint8_t*, bool) {
                stripRows += rows;
                return true;
            };
            const auto planes = [&](const GfxYuvFrame& f) {
                ++planeFrames;
                seen = f;
                return accept;
            };
            ASSERT_EQ(decoder.Advance(0.01f, strips, planes), true);
            // A refused frame was offered as well, so it counts once here and again in the rows
            // below. A frame with an odd side is not offered at all.
            EXPECT_EQ(planeFrames, c.planes ? 1 : 0);
            EXPECT_EQ(stripRows, c.planes && accept ? 0 : c.clip.height);
            // Whether the frame is opaque depends on its source of alpha and not on the way its
            // pixels were handed over.
            EXPECT_EQ(decoder.FrameOpaque(), c.alpha == GfxYuvAlpha::None);
            if (!c.planes)
                continue;
            EXPECT_EQ(seen.width, c.clip.width);
            EXPECT_EQ(seen.height, c.clip.height);
            ASSERT_EQ(seen.alpha, c.alpha);
            // The planes of the first frame, each of its own stream.
            EXPECT_NEAR(seen.planes[0][0], c.clip.luma(0), 2);
            if (c.alpha == GfxYuvAlpha::Plane) {
                EXPECT_EQ(seen.planes[3][0], c.clip.alpha(0));
            }
            // Blue needs two planes, the companion's luma and its blue difference. For a grey
            // companion the second is the neutral 128, so the blue follows the luma alone.
            if (c.alpha == GfxYuvAlpha::CompanionBlue) {
                EXPECT_NEAR(seen.planes[3][0], mask.luma(0), 2);
                EXPECT_NEAR(seen.planes[4][0], 128, 2);
            }
        }
    }
}

TEST(VideoFrameRate, RealRateThenAverageThenTwentyFive)
{
    struct Case
    {
        int realNum, realDen, avgNum, avgDen;
        float fps;
    };
    // 25/1 wins over the average of 30, and 0/0 or -5/1 gives way to it. A rate of 90000 is too
    // high to be believed, so the average of 24 is used. 25/0 must not be divided, and 50/2 gives
    // 25. With neither rate usable the result is 25.
    for (const Case c : {Case{25, 1, 30, 1, 25.0f}, Case{30000, 1001, 0, 0, 30000.0f / 1001.0f},
                         Case{0, 0, 30, 1, 30.0f}, Case{0, 0, 0, 0, 25.0f}, Case{-5, 1, 0, 1, 25.0f},
                         Case{90000, 1, 24, 1, 24.0f}, Case{25, 0, 50, 2, 25.0f}}) {
        SCOPED_TRACE(::testing::Message() << c.realNum << "/" << c.realDen << " " << c.avgNum << "/" << c.avgDen);
        // The result is the time of one frame, the inverse of the rate: 25 fps gives 0.04 s.
        const float d = VideoStream::FrameDurationFor(c.realNum, c.realDen, c.avgNum, c.avgDen);
        EXPECT_TRUE(std::isfinite(d));
        EXPECT_NEAR(d, 1.0f / c.fps, 1e-6f);
    }
}

TEST(VideoAlphaPath, InsertedBeforeTheLastDot)
{
    EXPECT_EQ(CVideoDecoder::AlphaPathOf("Data/Video/intro.avi"), "Data/Video/intro_alpha.avi");
    // Only the last dot counts, so the one inside a.b stays where it is.
    EXPECT_EQ(CVideoDecoder::AlphaPathOf("a.b.ogv"), "a.b_alpha.ogv");
    EXPECT_EQ(CVideoDecoder::AlphaPathOf("noextension"), "");
}

TEST(FfmpegLockManagerTest, CreatesTakesGivesBackAndDestroysOneLock)
{
    void* lock = nullptr;
    EXPECT_EQ(FfmpegLockManager(nullptr, FfmpegLockOp::Create), 1);
    // 0 means success and 1 failure. Taking a lock from an empty slot fails and does not create
    // one on the way.
    EXPECT_EQ(FfmpegLockManager(&lock, FfmpegLockOp::Obtain), 1); // no lock yet
    ASSERT_EQ(FfmpegLockManager(&lock, FfmpegLockOp::Create), 0);
    ASSERT_NE(lock, nullptr);
    // Giving back a lock that nobody holds is reported as a failure, so the manager has to keep
    // track of whether it is held.
    EXPECT_EQ(FfmpegLockManager(&lock, FfmpegLockOp::Release), 1); // not held
    EXPECT_EQ(FfmpegLockManager(&lock, FfmpegLockOp::Obtain), 0);
    EXPECT_EQ(FfmpegLockManager(&lock, FfmpegLockOp::Release), 0);
    EXPECT_EQ(FfmpegLockManager(&lock, FfmpegLockOp::Destroy), 0);
    // Destroy clears the caller's slot, so the old pointer cannot be used again by mistake.
    EXPECT_EQ(lock, nullptr);
    EXPECT_EQ(FfmpegLockManager(&lock, static_cast<FfmpegLockOp>(7)), 1);
}

} // namespace video_object_test
