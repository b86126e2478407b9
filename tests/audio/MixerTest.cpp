// The mixer rendered offline: levels, pan, slides, playback limits, pause, streams,
// tracker music and the decoder, asserted on the mixed samples.
#include "AudioFixtures.h"

#include "platform/AudioDecoder.h"
#include "platform/AudioMixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <set>
#include <thread>

namespace mixer_test {

using namespace audiotest;

namespace {

constexpr int kRate = 44100;
constexpr int16_t kLevel = 16384; // 0.5 of full scale

// A constant level means any output frame shows the gain, whatever source frame it came from. The
// default of kRate frames is one second at 44100 Hz, longer than the tests using it render. max is
// how many playbacks the sample may have at once.
uint32_t ConstantSample(AudioMixer& mixer, int channels = 1, size_t frames = kRate, int max = 4, uint32_t flags = 0)
{
    return mixer.CreateSample(MakePcm(Constant(frames, channels, kLevel), channels), max, flags);
}

// Attributes are set before Play, so the first rendered frame already has the wanted volume and
// pan. The checks are EXPECT because gtest's ASSERT macros return without a value and do not
// compile in a function that returns a handle.
uint32_t StartConstant(AudioMixer& mixer, int volume, int pan)
{
    const uint32_t sample = ConstantSample(mixer);
    const uint32_t ch = mixer.GetSampleChannel(sample, false);
    EXPECT_TRUE(mixer.SetAttributes(ch, kAudioKeepFrequency, volume, pan));
    EXPECT_TRUE(mixer.Play(ch, true));
    return ch;
}

} // namespace

// Output is interleaved stereo: frame n has its left value at n * 2 and its right one at n * 2 +
// 1. The source level is 0.5, so volume 25 gives 0.5 * 25 / 100 = 0.125.
TEST(Mixer, VolumeScalesAmplitudeLinearly)
{
    struct Case
    {
        int volume;
        float expected;
    };
    for (const Case c : {Case{100, 0.5f}, Case{50, 0.25f}, Case{25, 0.125f}, Case{0, 0.0f}}) {
        AudioMixer mixer(kRate);
        StartConstant(mixer, c.volume, 0);
        const auto out = Render(mixer, 1024);
        EXPECT_NEAR(out[1000 * 2], c.expected, 1e-4) << "volume " << c.volume;
        EXPECT_NEAR(out[1000 * 2 + 1], c.expected, 1e-4) << "volume " << c.volume;
    }
}

// Pan works as a balance: the side it points to keeps its full level and the other is scaled by 1
// - |pan| / 100. Pan -50 leaves the left at 0.5 and makes the right 0.5 * 0.5 = 0.25.
TEST(Mixer, PanMovesEnergyBetweenSides)
{
    struct Case
    {
        int pan;
        float left, right;
    };
    for (const Case c : {Case{0, 0.5f, 0.5f}, Case{-100, 0.5f, 0.0f}, Case{100, 0.0f, 0.5f}, Case{-50, 0.5f, 0.25f},
                         Case{50, 0.25f, 0.5f}}) {
        AudioMixer mixer(kRate);
        StartConstant(mixer, 100, c.pan);
        const auto out = Render(mixer, 1024);
        EXPECT_NEAR(out[500 * 2], c.left, 1e-4) << "pan " << c.pan;
        EXPECT_NEAR(out[500 * 2 + 1], c.right, 1e-4) << "pan " << c.pan;
    }
}

// The sides differ in size and sign, so a swap, a downmix or a lost sign would show. No attributes
// are set, so this also fixes that a new channel starts at full volume and centre pan.
TEST(Mixer, StereoSourceKeepsItsSides)
{
    AudioMixer mixer(kRate);
    std::vector<int16_t> values;
    for (int i = 0; i < 2048; ++i) {
        values.push_back(8192);
        values.push_back(-16384);
    }
    const uint32_t sample = mixer.CreateSample(MakePcm(values, 2), 1, 0);
    const uint32_t ch = mixer.GetSampleChannel(sample, false);
    mixer.Play(ch, true);
    const auto out = Render(mixer, 512);
    EXPECT_NEAR(out[100 * 2], 0.25f, 1e-4);
    EXPECT_NEAR(out[100 * 2 + 1], -0.5f, 1e-4);
}

TEST(Mixer, SlideReachesItsTargetAtItsTime)
{
    AudioMixer mixer(kRate);
    const uint32_t ch = StartConstant(mixer, 100, 0);
    Render(mixer, 256);
    ASSERT_TRUE(mixer.SlideAttributes(ch, kAudioKeepFrequency, 0, kAudioKeepPan, 200)); // 8820 frames
    EXPECT_EQ(mixer.IsSliding(ch), kAudioSlideVolume);

    const auto half = Render(mixer, 4410);
    EXPECT_NEAR(half[4409 * 2], 0.25f, 0.01f); // halfway: half the volume
    EXPECT_NE(mixer.IsSliding(ch), 0u);
    int volume = -1;
    mixer.GetAttributes(ch, nullptr, &volume, nullptr);
    EXPECT_NEAR(volume, 50, 2);

    // The second half of the slide and 256 frames beyond it, so the slide's end falls inside this
    // render.
    const auto rest = Render(mixer, 4410 + 256);
    EXPECT_EQ(mixer.IsSliding(ch), 0u);
    mixer.GetAttributes(ch, nullptr, &volume, nullptr);
    EXPECT_EQ(volume, 0);
    // Frame 4400 is 10 frames before the end: 100 * 10 / 8820 = 0.11 percent of volume is left,
    // about 0.0006 in the output.
    EXPECT_NEAR(rest[4400 * 2], 0.0f, 0.003f);
    EXPECT_EQ(Peak(rest, 0, 4410 + 10), 0.0f);
}

// 100 ms at 44100 Hz are 4410 frames, so the render passes the end and both values must land
// exactly on their targets. IsSliding returns a bit mask, hence the two bits joined for two
// running slides.
TEST(Mixer, SlideOfPanAndFrequencyAndSetEndsIt)
{
    AudioMixer mixer(kRate);
    const uint32_t ch = StartConstant(mixer, 100, 0);
    mixer.SlideAttributes(ch, 22050, kAudioKeepVolume, 100, 100);
    EXPECT_EQ(mixer.IsSliding(ch), kAudioSlideFrequency | kAudioSlidePan);
    Render(mixer, 4410 + 256);
    int freq = 0, pan = 0;
    mixer.GetAttributes(ch, &freq, nullptr, &pan);
    EXPECT_EQ(freq, 22050);
    EXPECT_EQ(pan, 100);
    EXPECT_EQ(mixer.IsSliding(ch), 0u);

    mixer.SlideAttributes(ch, kAudioKeepFrequency, 0, kAudioKeepPan, 1000);
    // Setting the volume directly cancels the slide on it, without a render in between; otherwise
    // the slide would go on and overwrite the 80.
    mixer.SetAttributes(ch, kAudioKeepFrequency, 80, kAudioKeepPan);
    EXPECT_EQ(mixer.IsSliding(ch), 0u);
}

// The ramp's value at frame i is i, so an output value tells which source frame was read. At 88200
// Hz output frame 999 comes from source frame 1998; at 22050 Hz it falls on 499.5, between two
// frames. At most 2000 of the 30000 frames are used, so no case reaches the end.
TEST(Mixer, FrequencySetsPlaybackSpeed)
{
    struct Case
    {
        int frequency;
        int64_t expectedFrames;
    };
    for (const Case c : {Case{44100, 1000}, Case{88200, 2000}, Case{22050, 500}}) {
        AudioMixer mixer(kRate);
        const uint32_t sample = mixer.CreateSample(MakePcm(Ramp(30000), 1), 1, 0);
        const uint32_t ch = mixer.GetSampleChannel(sample, false);
        mixer.SetAttributes(ch, c.frequency, 100, 0);
        mixer.Play(ch, true);
        const auto out = Render(mixer, 1000);
        // Positions are bytes of source data, 2 per frame for 16-bit mono: at double speed 1000
        // output frames move the position by 2000 * 2 = 4000.
        EXPECT_EQ(mixer.GetPosition(ch), c.expectedFrames * 2) << c.frequency;
        // The output follows the ramp at that speed (linear interpolation in between).
        EXPECT_NEAR(out[999 * 2] * 32768.0f, 999.0f * c.frequency / kRate, 0.6f) << c.frequency;
    }
}

// The second argument of GetSampleChannel decides what happens at the limit of 2: true gives 0
// unless a playback is free, false takes over one in use. The playback taken over gets a new
// handle, so the holder of the old one can no longer reach it.
TEST(Mixer, MaxPlaybacksAndTakeOver)
{
    AudioMixer mixer(kRate);
    const uint32_t sample = ConstantSample(mixer, 1, kRate, 2);
    const uint32_t first = mixer.GetSampleChannel(sample, false);
    mixer.Play(first, true);
    // Gives the first playback a lead of 256 frames, which decides that it is the one taken over.
    Render(mixer, 256);
    const uint32_t second = mixer.GetSampleChannel(sample, false);
    mixer.Play(second, true);
    Render(mixer, 256);

    EXPECT_EQ(mixer.GetSampleChannel(sample, true), 0u) << "only a free playback was asked for";
    const uint32_t third = mixer.GetSampleChannel(sample, false);
    ASSERT_NE(third, 0u);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    // The playback that has played longest was taken over; the other keeps playing.
    EXPECT_EQ(mixer.IsActive(first), kAudioStopped);
    EXPECT_EQ(mixer.GetPosition(first), -1);
    EXPECT_EQ(mixer.IsActive(second), kAudioPlaying);
    EXPECT_EQ(mixer.GetPosition(third), 0);
    mixer.Play(third, true);
    const auto out = Render(mixer, 512);
    EXPECT_NEAR(out[300 * 2], 1.0f, 1e-4) << "two playbacks sound at once";

    // A stopped playback is free again.
    mixer.Stop(second);
    EXPECT_NE(mixer.GetSampleChannel(sample, true), 0u);
}

// The ramp makes a skipped or repeated frame visible: after 3000 frames the next value must be
// 3000 and the tenth 3009. Play without restart continues a paused channel; with restart it goes
// back to frame 0.
TEST(Mixer, PauseAndResumeKeepThePosition)
{
    AudioMixer mixer(kRate);
    const uint32_t sample = mixer.CreateSample(MakePcm(Ramp(20000), 1), 1, 0);
    const uint32_t ch = mixer.GetSampleChannel(sample, false);
    mixer.Play(ch, true);
    Render(mixer, 3000);
    ASSERT_TRUE(mixer.Pause(ch));
    EXPECT_EQ(mixer.IsActive(ch), kAudioPaused);
    const auto paused = Render(mixer, 2000);
    EXPECT_EQ(Peak(paused, 0), 0.0f);
    EXPECT_EQ(mixer.GetPosition(ch), 3000 * 2);

    mixer.Play(ch, false);
    const auto resumed = Render(mixer, 10);
    EXPECT_NEAR(resumed[0] * 32768.0f, 3000.0f, 0.5f);
    EXPECT_NEAR(resumed[9 * 2] * 32768.0f, 3009.0f, 0.5f);

    mixer.Play(ch, true); // restart
    const auto restarted = Render(mixer, 2);
    EXPECT_NEAR(restarted[0] * 32768.0f, 0.0f, 0.5f);
}

// PauseOutput holds the whole mixer: Render still returns its frames, but as silence, and the
// channel stays at frame 1000. StartOutput goes on without another Play, while StopAll ends the
// channels themselves.
TEST(Mixer, OutputPauseHoldsEveryChannel)
{
    AudioMixer mixer(kRate);
    const uint32_t ch = StartConstant(mixer, 100, 0);
    Render(mixer, 1000);
    mixer.PauseOutput();
    EXPECT_EQ(Peak(Render(mixer, 1000), 0), 0.0f);
    EXPECT_EQ(mixer.GetPosition(ch), 1000 * 2);
    mixer.StartOutput();
    EXPECT_NEAR(Render(mixer, 10)[0], 0.5f, 1e-4);
    mixer.StopAll();
    EXPECT_EQ(mixer.IsActive(ch), kAudioStopped);
    EXPECT_EQ(Peak(Render(mixer, 100), 0), 0.0f);
}

// A limit of 2 lets one playback end and another loop from the same sample. In 2500 frames the
// loop makes two passes of 1000 and stands at frame 500; output frame 2100 therefore carries ramp
// value 100.
TEST(Mixer, LoopingAndEnding)
{
    AudioMixer mixer(kRate);
    const uint32_t sample = mixer.CreateSample(MakePcm(Ramp(1000), 1), 2, 0);
    const uint32_t once = mixer.GetSampleChannel(sample, false);
    mixer.Play(once, true);
    const uint32_t looped = mixer.GetSampleChannel(sample, false);
    // The flag belongs to this channel and not to the sample, so the other playback still ends.
    mixer.SetFlags(looped, kAudioFlagLoop);
    mixer.Play(looped, true);
    const auto out = Render(mixer, 2500);
    EXPECT_EQ(mixer.IsActive(once), kAudioStopped);
    EXPECT_EQ(mixer.IsActive(looped), kAudioPlaying);
    EXPECT_EQ(mixer.GetPosition(looped), 500 * 2);
    // Past the end only the looping playback sounds, from its start again.
    EXPECT_NEAR(out[2100 * 2] * 32768.0f, 100.0f, 0.5f);
    // Playing a finished channel without restart starts it from the beginning.
    mixer.Play(once, false);
    EXPECT_EQ(mixer.GetPosition(once), 0);
}

// Lengths and positions count bytes of the source at its own rate. 22050 frames at 22050 Hz are
// 44100 bytes and one second, although the mixer runs at 44100 Hz; a conversion by the mixer's
// rate would give 0.5.
TEST(Mixer, LengthsPositionsAndConversions)
{
    AudioMixer mixer(kRate);
    const uint32_t mono = mixer.CreateSample(MakePcm(Ramp(22050), 1, 22050), 1, 0);
    const uint32_t ch = mixer.GetSampleChannel(mono, false);
    EXPECT_EQ(mixer.GetLength(ch), 22050 * 2);
    EXPECT_DOUBLE_EQ(mixer.BytesToSeconds(ch, mixer.GetLength(ch)), 1.0);
    EXPECT_EQ(mixer.SecondsToBytes(ch, 0.5), 11025 * 2);
    EXPECT_TRUE(mixer.SetPosition(ch, mixer.SecondsToBytes(ch, 0.5)));
    EXPECT_EQ(mixer.GetPosition(ch), 11025 * 2);
    EXPECT_FALSE(mixer.SetPosition(ch, 22051 * 2));

    const uint32_t stereo = mixer.CreateSample(MakePcm(Constant(100, 2, 1), 2), 1, 0);
    const uint32_t ch2 = mixer.GetSampleChannel(stereo, false);
    EXPECT_EQ(mixer.GetLength(ch2), 400);

    // Dead handles answer errors, never crash.
    for (uint32_t bad : {0u, 12345u, mono}) {
        // The list holds 0, a made-up number and a sample's handle, which is not accepted where a
        // channel is expected.
        EXPECT_EQ(mixer.GetLength(bad), -1);
        EXPECT_LT(mixer.BytesToSeconds(bad, 10), 0.0);
        EXPECT_FALSE(mixer.Play(bad, true));
        EXPECT_EQ(mixer.IsActive(bad), kAudioStopped);
    }
    EXPECT_TRUE(mixer.FreeSample(mono));
    EXPECT_EQ(mixer.GetLength(ch), -1) << "freeing a sample frees its channels";
    EXPECT_FALSE(mixer.FreeSample(mono));
}

// Seconds that no byte count holds saturate (frame-aligned); NaN and negatives are refused.
TEST(Mixer, SecondsBeyondAnyByteCountSaturate)
{
    AudioMixer mixer(kRate);
    // Stereo 16-bit data has 4 bytes in a frame, so a saturated result has to be cut to a multiple
    // of 4.
    const uint32_t ch = mixer.GetSampleChannel(mixer.CreateSample(MakePcm(Ramp(2000), 2), 1, 0), false);
    const double inf = std::numeric_limits<double>::infinity();
    for (double seconds : {inf, 1e300, std::numeric_limits<double>::max(), 1e15}) {
        const int64_t bytes = mixer.SecondsToBytes(ch, seconds);
        // Even the smallest of these, 1e15 s, would need 1e15 * 44100 * 4 = 1.8e20 bytes, more
        // than the 9.2e18 an int64_t holds.
        EXPECT_GT(bytes, int64_t{1} << 52) << seconds;
        EXPECT_EQ(bytes % 4, 0) << seconds;
        EXPECT_FALSE(mixer.SetPosition(ch, bytes)) << seconds;
    }
    EXPECT_EQ(mixer.SecondsToBytes(ch, inf), INT64_MAX / 4 * 4);
    for (double seconds : {-inf, -1.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(mixer.SecondsToBytes(ch, seconds), -1) << seconds;
    EXPECT_EQ(mixer.GetPosition(ch), 0);
}

// After the serial part of handles wraps, the handles still in use are passed over, so
// a live sample or channel is never given a second time and keeps its own state.
TEST(Mixer, HandlesInUseAreNotGivenAgainAfterTheWrap)
{
    AudioMixer mixer(kRate);
    mixer.SetNextSerialForTests(0x0ffffffe);
    // The limit of 8 has room for each playback asked for here: last, a, b, three fresh ones, c
    // and the final one. With a lower limit a live playback would be taken over, and its handle
    // would die instead of being passed over.
    const uint32_t sample = ConstantSample(mixer, 1, kRate, 8);
    const uint32_t last = mixer.GetSampleChannel(sample, false);
    // Moving the counter back gives a and b low serials, while sample and last hold those just
    // before the wrap. The handles to be passed over thus lie on both sides of it.
    mixer.SetNextSerialForTests(1);
    const uint32_t a = mixer.GetSampleChannel(sample, false);
    const uint32_t b = mixer.GetSampleChannel(sample, false);
    mixer.SetAttributes(a, kAudioKeepFrequency, 30, 0);
    mixer.SetAttributes(b, kAudioKeepFrequency, 50, 0);
    mixer.Play(a, true);
    mixer.Play(b, true);

    mixer.SetNextSerialForTests(0x0ffffffe); // just before the wrap again
    std::set<uint32_t> handles = {sample, last, a, b};
    std::vector<uint32_t> fresh;
    for (int i = 0; i < 3; ++i)
        fresh.push_back(mixer.GetSampleChannel(sample, false));
    for (uint32_t h : fresh) {
        ASSERT_NE(h, 0u);
        EXPECT_TRUE(handles.insert(h).second) << std::hex << h << " was given twice";
    }
    const uint32_t otherSample = ConstantSample(mixer);
    EXPECT_NE(otherSample, 0u);
    EXPECT_TRUE(handles.insert(otherSample).second) << "a live sample's handle was given again";

    int volume = 0;
    ASSERT_TRUE(mixer.GetAttributes(a, nullptr, &volume, nullptr));
    EXPECT_EQ(volume, 30);
    ASSERT_TRUE(mixer.GetAttributes(b, nullptr, &volume, nullptr));
    EXPECT_EQ(volume, 50);
    // Just a and b were played; the other channels are idle, so the mix is 30 + 50 = 80 percent of
    // 0.5.
    EXPECT_EQ(mixer.PlayingChannels(), 2);
    EXPECT_NEAR(Render(mixer, 512)[300 * 2], 0.5f * 0.8f, 1e-4);

    // Plays do not use up serials: the next handle follows on.
    mixer.SetNextSerialForTests(100);
    const uint32_t c = mixer.GetSampleChannel(sample, false);
    for (int i = 0; i < 5; ++i)
        mixer.Play(c, true);
    EXPECT_EQ(mixer.GetSampleChannel(sample, false), c + 1);
}

// The global volume is picked by the kind of channel and multiplies the channel's own. Setting
// streams to 20 gives 0.5 * 0.2 = 0.1 on the playback already running, without a new Play.
TEST(Mixer, GlobalVolumesApplyByClass)
{
    AudioMixer mixer(kRate);
    const std::string wav = MakeWav(Constant(kRate, 1, kLevel), 1, kRate);
    const uint32_t stream = mixer.CreateStream(wav.data(), wav.size(), 0);
    ASSERT_NE(stream, 0u);
    mixer.Play(stream, true);
    mixer.SetGlobalVolume(AudioVolumeClass::Sample, 50);
    EXPECT_NEAR(Render(mixer, 300)[200 * 2], 0.5f, 1e-4) << "streams ignore the sample volume";
    mixer.SetGlobalVolume(AudioVolumeClass::Stream, 20);
    EXPECT_NEAR(Render(mixer, 600)[500 * 2], 0.1f, 1e-4);
    EXPECT_EQ(mixer.GetGlobalVolume(AudioVolumeClass::Stream), 20);
}

// The mono file must appear unchanged on both sides. The render of 5000 frames runs past its 4000,
// so the stream stops by itself; its handle stays valid until FreeStream, whose second call finds
// nothing to free.
TEST(Mixer, StreamPlaysTheDecodedFile)
{
    AudioMixer mixer(kRate);
    const std::string wav = MakeWav(Ramp(4000), 1, kRate);
    const uint32_t stream = mixer.CreateStream(wav.data(), wav.size(), 0);
    ASSERT_NE(stream, 0u);
    AudioChannelInfo info;
    ASSERT_TRUE(mixer.GetChannelInfo(stream, &info));
    EXPECT_EQ(info.frequency, kRate);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(mixer.GetLength(stream), 8000);
    mixer.Play(stream, true);
    const auto out = Render(mixer, 5000);
    EXPECT_NEAR(out[1234 * 2] * 32768.0f, 1234.0f, 0.5f);
    EXPECT_NEAR(out[1234 * 2 + 1] * 32768.0f, 1234.0f, 0.5f);
    EXPECT_EQ(mixer.IsActive(stream), kAudioStopped);
    EXPECT_TRUE(mixer.FreeStream(stream));
    EXPECT_FALSE(mixer.FreeStream(stream));

    const std::string junk = "RIFF\x10\0\0\0WAVEjunk";
    EXPECT_EQ(mixer.CreateStream(junk.data(), junk.size(), 0), 0u);
}

// The module is sent back to a known order and row before each measurement, because its position
// runs on with every render and peaks compare only when they come from the same notes.
TEST(Mixer, TrackerModulePlaysWithOrdersAndVolumes)
{
    const std::string mod = MakeMod();
    AudioMixer mixer(kRate);
    const uint32_t music = mixer.LoadMusic(mod.data(), mod.size(), 0);
    ASSERT_NE(music, 0u);
    EXPECT_EQ(mixer.GetMusicOrders(music), 2);
    EXPECT_EQ(mixer.GetMusicOrderPosition(music), 0);
    EXPECT_GT(mixer.GetLength(music), 0);
    mixer.Play(music, true);
    const auto out = Render(mixer, kRate / 2);
    EXPECT_GT(Peak(out, 0), 0.01f);
    EXPECT_GT(Peak(out, 1), 0.01f);
    // The order is in the low 16 bits and the row above them: after half a second the song is
    // still in order 0 but past row 0. Order 1, row 8 reads as 1 | (8 << 16) = 524289.
    const int64_t packed = mixer.GetMusicOrderPosition(music);
    EXPECT_EQ(packed & 0xffff, 0);
    EXPECT_GT(packed >> 16, 0) << "rows advance";

    ASSERT_TRUE(mixer.SetMusicOrderPosition(music, 1, 8));
    EXPECT_EQ(mixer.GetMusicOrderPosition(music), 1 | (8 << 16));

    // Amplification: 50 is unity; the instrument "volume" mutes at 0.
    EXPECT_EQ(mixer.GetMusicAmplify(music), 50);
    mixer.SetMusicOrderPosition(music, 0, 0);
    const float loud = Peak(Render(mixer, 4096), 0);
    mixer.SetMusicAmplify(music, 25);
    mixer.SetMusicOrderPosition(music, 0, 0);
    const float quiet = Peak(Render(mixer, 4096), 0, 512);
    EXPECT_NEAR(quiet, loud / 2, loud * 0.1f);

    // Back to unity, so the silence checked next can come from the instrument's volume alone.
    mixer.SetMusicAmplify(music, 50);
    ASSERT_TRUE(mixer.SetMusicInstrumentVolume(music, 0, 0));
    EXPECT_EQ(mixer.GetMusicInstrumentVolume(music, 0), 0);
    mixer.SetMusicOrderPosition(music, 0, 0);
    Render(mixer, 2048);
    EXPECT_EQ(Peak(Render(mixer, 4096), 0), 0.0f) << "a muted instrument is silent";
    // The instrument volume acts as a switch: 70 reads back as 100. It is turned on again so that
    // it cannot hide the effect of the channel volume tested next.
    mixer.SetMusicInstrumentVolume(music, 0, 70);
    EXPECT_EQ(mixer.GetMusicInstrumentVolume(music, 0), 100);

    // Channel volumes: the note of pattern 0 is on channel 0 only.
    ASSERT_TRUE(mixer.SetMusicChannelVolume(music, 0, 0));
    EXPECT_EQ(mixer.GetMusicChannelVolume(music, 0), 0);
    EXPECT_EQ(mixer.GetMusicChannelVolume(music, 1), 100);
    EXPECT_EQ(mixer.GetMusicChannelVolume(music, 99), -1);
    mixer.SetMusicOrderPosition(music, 0, 0);
    Render(mixer, 2048);
    EXPECT_EQ(Peak(Render(mixer, 4096), 0), 0.0f);

    EXPECT_TRUE(mixer.FreeMusic(music));
    EXPECT_EQ(mixer.GetMusicOrders(music), -1);
}

// Jumping to 0.1 s before the end and rendering 0.5 s crosses the end without mixing the whole
// song. The lower bound on the length keeps the jump target above zero.
TEST(Mixer, TrackerModuleEndsUnlessLooped)
{
    const std::string mod = MakeMod();
    AudioMixer mixer(kRate);
    const uint32_t music = mixer.LoadMusic(mod.data(), mod.size(), 0);
    ASSERT_NE(music, 0u);
    const double seconds = mixer.BytesToSeconds(music, mixer.GetLength(music));
    ASSERT_GT(seconds, 1.0);
    ASSERT_LT(seconds, 30.0);
    mixer.SetPosition(music, mixer.SecondsToBytes(music, seconds - 0.1));
    mixer.Play(music, false);
    Render(mixer, kRate / 2);
    EXPECT_EQ(mixer.IsActive(music), kAudioStopped);

    mixer.SetFlags(music, kAudioFlagLoop);
    mixer.Play(music, false); // ran out: starts again
    // The jump follows Play here, since Play sends a channel that ran out back to the beginning.
    mixer.SetPosition(music, mixer.SecondsToBytes(music, seconds - 0.1));
    Render(mixer, kRate / 2);
    EXPECT_EQ(mixer.IsActive(music), kAudioPlaying);
}

// Tracker music renders outside the state lock while the game thread plays, jumps,
// stops and frees modules; the mixer stays consistent and nothing is used after free.
TEST(Mixer, TrackerMusicRendersWhileTheGameStopsAndFreesIt)
{
    const std::string mod = MakeMod();
    AudioMixer mixer(kRate);
    const uint32_t kept = mixer.LoadMusic(mod.data(), mod.size(), kAudioFlagLoop);
    ASSERT_NE(kept, 0u);
    mixer.Play(kept, true);
    std::atomic<bool> done{false};
    std::atomic<int> blocks{0};
    // This thread takes the part of the audio device: it renders blocks of 700 frames without a
    // break and counts them, so the loop below can tell that mixing went on in the meantime.
    std::thread device([&] {
        std::vector<float> out(700 * 2);
        while (!done) {
            mixer.Render(out.data(), 700);
            ++blocks;
        }
    });
    for (int i = 0; i < 60; ++i) {
        const uint32_t music = mixer.LoadMusic(mod.data(), mod.size(), 0);
        ASSERT_NE(music, 0u);
        mixer.Play(music, true);
        mixer.SlideAttributes(music, kRate * 2, 50, 0, 20);
        const int seen = blocks;
        // Waits for one to three more blocks, depending on i, so the calls below meet the renderer
        // at different points.
        while (blocks < seen + 1 + i % 3)
            std::this_thread::yield();
        mixer.SetMusicOrderPosition(music, 1, i % 64);
        // Channels 0 to 3 of the looping module take turns. Their last values are 56 to 59, so it
        // is still audible for the check at the end.
        mixer.SetMusicChannelVolume(kept, i % 4, i % 100);
        // Odd passes stop the module before freeing it; even ones free it without a stop.
        if (i % 2)
            mixer.Stop(music);
        mixer.GetMusicOrderPosition(music);
        EXPECT_TRUE(mixer.FreeMusic(music));
    }
    done = true;
    // Joined before the checks, because the last of them renders the same mixer on this thread.
    device.join();
    EXPECT_EQ(mixer.IsActive(kept), kAudioPlaying);
    EXPECT_EQ(mixer.PlayingChannels(), 1);
    EXPECT_GT(Peak(Render(mixer, 4096), 0), 0.0f);
}

// The loaders accept different formats, so each buffer is tried on all three; 0 is the answer for
// failure.
TEST(Mixer, BadInputGivesNoHandle)
{
    AudioMixer mixer(kRate);
    const std::string wav = MakeWav(Ramp(1000), 1, kRate);
    const std::string mod = MakeMod();
    const std::vector<std::string> bad = {
        std::string(),
        std::string("RIFF"),
        wav.substr(0, 30),                        // header cut off
        std::string(500, '\x7f'),                 // noise
        "RIFF" + std::string(40, '\0'),           // zeroed header
        mod.substr(0, 100),                       // truncated module
    };
    for (const std::string& data : bad) {
        EXPECT_EQ(mixer.LoadSample(data.data(), data.size(), 1, 0), 0u) << data.size();
        EXPECT_EQ(mixer.CreateStream(data.data(), data.size(), 0), 0u) << data.size();
        EXPECT_EQ(mixer.LoadMusic(data.data(), data.size(), 0), 0u) << data.size();
    }
    EXPECT_EQ(mixer.CreateSample(AudioPcm{}, 1, 0), 0u);
    EXPECT_EQ(mixer.CreateSample(MakePcm(Ramp(10), 3), 1, 0), 0u);
    EXPECT_EQ(mixer.PlayingChannels(), 0);
}

// The same AU bytes open as a stream, so LoadSample refuses them for their format and not because
// they are damaged.
TEST(Mixer, SampleLoadTakesOnlySampleFormats)
{
    AudioMixer mixer(kRate);
    const std::string wav = MakeWav(Ramp(100), 1, kRate);
    const std::string au = MakeAu(Ramp(100), 1, kRate);
    EXPECT_NE(mixer.LoadSample(wav.data(), wav.size(), 1, 0), 0u);
    EXPECT_EQ(mixer.LoadSample(au.data(), au.size(), 1, 0), 0u);
    EXPECT_NE(mixer.CreateStream(au.data(), au.size(), 0), 0u);
}

} // namespace mixer_test
