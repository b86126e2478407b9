// The engine's sound operations over the mixer with a null output device: handles,
// the results without a device or without sound, the decoding path of effects, the
// playback limits and the log lines of bad files.
#include "AudioFixtures.h"

#include "engine/EngineSoundState.h"
#include "engine/Engine_Impl.h"
#include "platform/AudioDevice.h"
#include "platform/AudioMixer.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <thread>

namespace engine_sound_test {

using namespace audiotest;

namespace {

// Files the load hook serves, and what the free hook was handed back.
std::map<std::string, std::string> g_files;
// Counts only loads that found a file, so it can be compared directly with g_releases.
int g_reads = 0;
int g_releases = 0;

// Hands out a fresh copy on each call, and the receiver gives it back through FreeHook. A null
// name is looked up as an empty one, and an unknown name answers null.
void* LoadHook(const char* name, uint32_t* size)
{
    auto it = g_files.find(name ? name : "");
    if (it == g_files.end())
        return nullptr;
    ++g_reads;
    // The extra byte holds a terminating zero that *size leaves out. It also means an empty file
    // still gets a real buffer, distinct from the null of a missing one.
    char* buffer = new char[it->second.size() + 1];
    std::memcpy(buffer, it->second.data(), it->second.size());
    buffer[it->second.size()] = 0;
    if (size)
        *size = static_cast<uint32_t>(it->second.size());
    return buffer;
}

// Must match the new char[] in LoadHook. The count lets tests see when the engine lets go of a
// file buffer.
void FreeHook(void* buffer)
{
    ++g_releases;
    delete[] static_cast<char*>(buffer);
}

// Opens up the engine's start and stop calls and its mixer, so tests can render by hand and look
// at channel state that the engine's own calls don't report.
class SoundEngine : public Engine_Impl
{
public:
    using Engine_Impl::StartSound;
    using Engine_Impl::StopSound;

    // Null when the engine runs without sound and after StopSound, so Render may be called only
    // while a mixer exists.
    AudioMixer* Mixer() { return m_soundState->mixer.get(); }
    // The qualified name is needed: a plain Render would find this member and not the fixture
    // function.
    std::vector<float> Render(size_t frames) { return audiotest::Render(*Mixer(), frames); }
};

// SetUp prepares the engine but does not start sound, so each test can change flags, volumes or
// devices before it calls StartSound.
class EngineSound : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before StartSound, which opens the device. With the null device, time moves
        // only when a test calls Render, so positions are exact.
        UseNullAudioDevices(true);
        // The file table and the counters are globals that outlive a test, so leftovers would
        // upset the next one's counts.
        g_files.clear();
        g_reads = g_releases = 0;
        m_log = m_scratch.File("engine.log");
        engine.System_SetText(ENGINE_LOG_FILE, m_log.c_str());
        engine.System_SetLoadHook(ENGINE_LOAD_HOOK, &LoadHook);
        engine.System_SetFreeHook(ENGINE_FREE_HOOK, &FreeHook);
    }
    void TearDown() override
    {
        // Some tests have already stopped the sound themselves, so StopSound must bear a second
        // call.
        engine.StopSound();
        UseNullAudioDevices(false);
    }

    std::string Log() const { return ScratchFolder::Read(m_log); }

    ScratchFolder m_scratch;
    std::string m_log;
    // Declared last and so destroyed first, while the log path and the scratch folder still exist.
    SoundEngine engine;
};

// Half of full scale: 16384 / 32768 = 0.5. At volume 50 the output is therefore 0.25.
constexpr int16_t kLevel = 16384;

} // namespace

TEST_F(EngineSound, WithoutSoundEveryOperationIsInert)
{
    engine.System_SetFlag(ENGINE_USE_SOUND, false);
    // Starting succeeds although no mixer is made: sound that is switched off is not an error.
    ASSERT_TRUE(engine.StartSound());
    EXPECT_EQ(engine.Mixer(), nullptr);
    const std::string wav = MakeWav(Ramp(100), 1, 44100);
    g_files["a.wav"] = wav;
    EXPECT_EQ(engine.Sound_LoadEffect(wav.data(), static_cast<uint32_t>(wav.size())), 0u);
    EXPECT_EQ(engine.Sound_LoadSample("a.wav"), 0u);
    EXPECT_EQ(engine.Sound_LoadMusic("a.wav", 0), 0u);
    EXPECT_EQ(engine.Sound_OpenStream("a.wav", 0), 0u);
    // The loads gave up before calling the load hook, so no file was read for nothing.
    EXPECT_EQ(g_reads, 0);
    // No channel 5 exists. Queries answer -1 here and not 0, which would be a valid position or
    // volume.
    EXPECT_EQ(engine.Sound_GetChannelLength(5), -1.0f);
    EXPECT_EQ(engine.Sound_GetChannelPosition(5), -1.0f);
    EXPECT_EQ(engine.Sound_GetChannelVolume(5), -1);
    EXPECT_EQ(engine.Sound_GetMusicAmplify(5), -1);
    EXPECT_EQ(engine.Sound_GetMusicOrders(5), -1);
    EXPECT_EQ(engine.Sound_GetInstrumentVolume(5, 0), -1);
    EXPECT_EQ(engine.Sound_GetMusicChannelVolume(5, 0), -1);
    EXPECT_FALSE(engine.Sound_IsChannelPlaying(5));
    // The flag reports a device that failed to open, not sound switched off by choice.
    EXPECT_FALSE(engine.System_GetFlag(ENGINE_NO_SOUND_DEVICE));
}

TEST_F(EngineSound, WithoutAnOutputDeviceLoadsAnswerOne)
{
    // Takes back the choice made in SetUp, so that StartSound really tries to open a device
    // through SDL.
    UseNullAudioDevices(false);
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    // SDL has no driver of this name, so opening fails on a machine with a sound card as well.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    ASSERT_TRUE(engine.StartSound()) << "the game never refuses to start over audio";
    // The variable belongs to the whole process and a later test opens an SDL device, so the
    // former state comes back. One that was not set is removed, not left empty.
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_TRUE(engine.System_GetFlag(ENGINE_NO_SOUND_DEVICE));
    EXPECT_NE(Log().find("BASS Init failed, using no sound"), std::string::npos);
    g_files["a.wav"] = MakeWav(Ramp(100), 1, 44100);
    // Without a device loads answer 1, not the 0 they give with sound switched off or for a bad
    // file. A caller that checks for 0 carries on, and playing that handle does nothing.
    EXPECT_EQ(engine.Sound_LoadSample("a.wav"), 1u);
    EXPECT_EQ(engine.Sound_LoadEffect("a.wav", 0), 1u);
    EXPECT_EQ(engine.Sound_LoadMusic("a.wav", 0), 1u);
    EXPECT_EQ(engine.Sound_OpenStream("a.wav", 0), 1u);
    EXPECT_EQ(engine.Sound_PlaySample(1, false, 100, true), 0u);
    EXPECT_FALSE(engine.Sound_IsChannelPlaying(1));
}

TEST_F(EngineSound, StartLogsTheDeviceAndAppliesVolumes)
{
    // Set before the mixer exists, so StartSound has to apply it. The three volumes set further
    // down must reach the running mixer at once.
    engine.System_SetNumber(ENGINE_FX_VOLUME, 30);
    ASSERT_TRUE(engine.StartSound());
    ASSERT_NE(engine.Mixer(), nullptr);
    EXPECT_FALSE(engine.System_GetFlag(ENGINE_NO_SOUND_DEVICE));
    const std::string log = Log();
    EXPECT_NE(log.find("Sound Device: Null audio device"), std::string::npos);
    EXPECT_NE(log.find("Sample rate: 44100\n"), std::string::npos);
    EXPECT_EQ(engine.Mixer()->GetGlobalVolume(AudioVolumeClass::Sample), 30);
    engine.System_SetNumber(ENGINE_FX_VOLUME, 50);
    engine.System_SetNumber(ENGINE_MUSIC_VOLUME, 40);
    engine.System_SetNumber(ENGINE_STREAM_VOLUME, 20);
    EXPECT_EQ(engine.Mixer()->GetGlobalVolume(AudioVolumeClass::Sample), 50);
    EXPECT_EQ(engine.Mixer()->GetGlobalVolume(AudioVolumeClass::Music), 40);
    EXPECT_EQ(engine.Mixer()->GetGlobalVolume(AudioVolumeClass::Stream), 20);
}

TEST_F(EngineSound, DecodedEffectKeepsMonoAndItsWholeLength)
{
    ASSERT_TRUE(engine.StartSound());
    // A mono file that only the decoding path takes: 0.5 s at 22050 Hz.
    const std::string au = MakeAu(Ramp(11025), 1, 22050);
    g_files["ramp.au"] = au;
    // With size 0 the first argument is a file name that goes through the load hook. With a size
    // it is the file's bytes in memory.
    const uint32_t effect = engine.Sound_LoadEffect("ramp.au", 0);
    ASSERT_NE(effect, 0u);
    EXPECT_EQ(g_releases, 1) << "the file buffer goes back";
    AudioChannelInfo info;
    // Mono and 22050 Hz show that decoding neither widened the channels nor converted to the
    // output rate.
    ASSERT_TRUE(engine.Mixer()->GetSampleInfo(effect, &info));
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.frequency, 22050);

    const uint32_t ch = engine.Sound_PlayEffect(effect);
    ASSERT_NE(ch, 0u);
    EXPECT_FLOAT_EQ(engine.Sound_GetChannelLength(ch), 0.5f);
    // At 22050 Hz on a 44100 Hz output each source frame spans two output frames.
    const auto out = engine.Render(44100);
    // Output frame 2000 plays source frame 1000, whose ramp value is 1000. Neighbouring frames
    // differ by 1, so the tolerance of 0.6 still catches a slip of one source frame.
    EXPECT_NEAR(out[2000 * 2] * 32768.0f, 1000.0f, 0.6f);
    EXPECT_NEAR(out[2000 * 2 + 1] * 32768.0f, 1000.0f, 0.6f);
    EXPECT_NEAR(out[22040 * 2] * 32768.0f, 11020.0f, 0.6f) << "the end of the data is played too";
    // The sound fills 22050 of the 44100 rendered frames, so it has run out by now.
    EXPECT_FALSE(engine.Sound_IsChannelPlaying(ch));

    // Direct sample formats load without the decoding path.
    const std::string wav = MakeWav(Constant(100, 2, kLevel), 2, 44100);
    EXPECT_NE(engine.Sound_LoadEffect(wav.data(), static_cast<uint32_t>(wav.size())), 0u);
}

TEST_F(EngineSound, DecodedEffectStopsAtTheDecodeCap)
{
    ASSERT_TRUE(engine.StartSound());
    SmallDecodeCap cap(2205);
    const std::string au = MakeAu(Ramp(11025), 1, 22050);
    const uint32_t effect = engine.Sound_LoadEffect(au.data(), static_cast<uint32_t>(au.size()));
    ASSERT_NE(effect, 0u);
    // 2205 frames at 22050 Hz last 0.1 s, against 0.5 s for the whole file.
    EXPECT_FLOAT_EQ(engine.Sound_GetChannelLength(engine.Sound_PlayEffect(effect)), 0.1f);
    EXPECT_EQ(SmallDecodeCap::Count("stopped at 2205 frames"), 1);
}

TEST_F(EngineSound, BadFilesGiveZeroAndTheirLogLines)
{
    ASSERT_TRUE(engine.StartSound());
    const std::string wav = MakeWav(Ramp(1000), 1, 44100);
    const std::string junk(300, '\x55');
    struct Case
    {
        std::string data;
        const char* line;
    };
    // Plain junk, and a WAV cut inside its format fields, must fail alike, whether they come by
    // name or from memory.
    for (const Case& c : {Case{junk, "Can't create sound effect"}, Case{wav.substr(0, 30), "Can't create sound effect"}}) {
        g_files["bad"] = c.data;
        EXPECT_EQ(engine.Sound_LoadEffect("bad", 0), 0u);
        EXPECT_EQ(engine.Sound_LoadEffect(c.data.data(), static_cast<uint32_t>(c.data.size())), 0u);
        EXPECT_EQ(engine.System_GetErrorText(), c.line);
        EXPECT_EQ(engine.Sound_LoadMusic("bad", 0), 0u);
        EXPECT_EQ(engine.System_GetErrorText(), "Can't load music");
        EXPECT_EQ(engine.Sound_OpenStream("bad", 0), 0u);
        EXPECT_EQ(engine.System_GetErrorText(), "Can't load stream");
        EXPECT_EQ(engine.Sound_LoadSample("bad"), 0u);
    }
    // Covers the failing loads, where a forgotten release would be easy to miss.
    EXPECT_EQ(g_reads, g_releases) << "every buffer read goes back";
    // The hook itself answers null here, so there is no buffer to decode or give back.
    EXPECT_EQ(engine.Sound_LoadSample("missing"), 0u);
    EXPECT_EQ(engine.Sound_LoadEffect("missing", 0), 0u);
}

TEST_F(EngineSound, PlaySampleOnlyFreeAndTakeOver)
{
    ASSERT_TRUE(engine.StartSound());
    // A full second, so no playback ends by itself during the roughly 1150 frames rendered here.
    g_files["click.wav"] = MakeWav(Constant(44100, 1, kLevel), 1, 44100);
    const uint32_t sample = engine.Sound_LoadSample("click.wav");
    ASSERT_NE(sample, 0u);
    std::vector<uint32_t> channels;
    for (int i = 0; i < 10; ++i) {
        channels.push_back(engine.Sound_PlaySample(sample, false, 10, true));
        ASSERT_NE(channels.back(), 0u) << i;
        // Rendering between the starts gives each playback a different age. After the loop the
        // first has played 640 frames and the last 64, so it is clear which one is the
        // longest-playing.
        engine.Render(64);
    }
    // All ten playbacks are busy, and with true as the last argument the call answers 0 and takes
    // none over.
    EXPECT_EQ(engine.Sound_PlaySample(sample, false, 10, true), 0u);
    const uint32_t taken = engine.Sound_PlaySample(sample, true, 10, false);
    ASSERT_NE(taken, 0u);
    EXPECT_FALSE(engine.Sound_IsChannelPlaying(channels[0])) << "the longest-playing one was taken over";
    EXPECT_TRUE(engine.Sound_IsChannelPlaying(channels[1]));
    EXPECT_EQ(engine.Sound_GetChannelVolume(taken), 10);
    AudioChannelInfo info;
    engine.Mixer()->GetChannelInfo(taken, &info);
    EXPECT_EQ(info.flags, 12u);
    // Ten playbacks at volume 10 of a 0.5 level: 0.5 in all.
    EXPECT_NEAR(engine.Render(512)[400 * 2], 0.5f, 1e-3);
}

TEST_F(EngineSound, ChannelAttributesPauseAndPosition)
{
    ASSERT_TRUE(engine.StartSound());
    const std::string wav = MakeWav(Constant(44100, 1, kLevel), 1, 22050);
    const uint32_t effect = engine.Sound_LoadEffect(wav.data(), static_cast<uint32_t>(wav.size()));
    // Pitch multiplies the effect's own rate: 2.0 * 22050 = 44100.
    const uint32_t ch = engine.Sound_PlayEffectWithParams(effect, 50, -100, 2.0f, true);
    ASSERT_NE(ch, 0u);
    int freq = 0, volume = 0, pan = 0;
    engine.Mixer()->GetAttributes(ch, &freq, &volume, &pan);
    EXPECT_EQ(freq, 44100);
    EXPECT_EQ(volume, 50);
    EXPECT_EQ(pan, -100);
    auto out = engine.Render(1024);
    // Half level at volume 50 gives 0.25, all of it on the left, as pan -100 silences the right.
    EXPECT_NEAR(out[600 * 2], 0.25f, 1e-4);
    EXPECT_NEAR(out[600 * 2 + 1], 0.0f, 1e-6);

    engine.Sound_SetChannelPan(ch, 0);
    engine.Sound_SetChannelVolume(ch, 100);
    // Counted from the effect's own rate again, not from the current 44100, so the result is
    // 11025.
    engine.Sound_SetChannelPitch(ch, 0.5f);
    engine.Mixer()->GetAttributes(ch, &freq, &volume, &pan);
    EXPECT_EQ(freq, 11025);
    EXPECT_EQ(volume, 100);
    EXPECT_EQ(pan, 0);

    engine.Sound_SetChannelPosition(ch, 1.0f);
    EXPECT_FLOAT_EQ(engine.Sound_GetChannelPosition(ch), 1.0f);
    engine.Sound_PauseChannel(ch);
    EXPECT_TRUE(engine.Sound_IsChannelPaused(ch));
    // Time passes for the mixer, but a paused channel must stay where it is.
    engine.Render(4096);
    EXPECT_FLOAT_EQ(engine.Sound_GetChannelPosition(ch), 1.0f);
    engine.Sound_ResumeChannel(ch);
    EXPECT_TRUE(engine.Sound_IsChannelPlaying(ch));
    engine.Sound_RewindChannel(ch);
    EXPECT_FLOAT_EQ(engine.Sound_GetChannelPosition(ch), 0.0f);

    engine.Sound_SlideChannel(ch, 0.1f, 0, -1, -1.0f);
    EXPECT_TRUE(engine.Sound_IsChannelSliding(ch));
    // 4410 frames at 44100 Hz are exactly the 0.1 s of the slide, so it must be finished and the
    // volume at its target.
    engine.Render(4410);
    EXPECT_FALSE(engine.Sound_IsChannelSliding(ch));
    EXPECT_EQ(engine.Sound_GetChannelVolume(ch), 0);
    engine.Mixer()->GetAttributes(ch, &freq, nullptr, &pan);
    EXPECT_EQ(freq, 11025) << "pitch -1 keeps the frequency";

    engine.Sound_StopOutput();
    // Stopping the output ends the channels, while pausing it, checked next, shows in a state of
    // the mixer itself.
    EXPECT_FALSE(engine.Sound_IsChannelPlaying(ch));
    engine.Sound_PauseOutput();
    EXPECT_TRUE(engine.Mixer()->OutputPaused());
    engine.Sound_ResumeOutput();
    EXPECT_FALSE(engine.Mixer()->OutputPaused());
}

// Pitches, slide times and positions of the caller that no integer holds saturate:
// frequencies to the mixer's range, times to the longest slide or none, positions to
// a refused one.
TEST_F(EngineSound, OutOfRangeFloatsOfTheCallerSaturate)
{
    ASSERT_TRUE(engine.StartSound());
    const std::string wav = MakeWav(Constant(44100, 1, kLevel), 1, 22050);
    const uint32_t effect = engine.Sound_LoadEffect(wav.data(), static_cast<uint32_t>(wav.size()));
    ASSERT_NE(effect, 0u);
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Reads the frequency back from the mixer, where the clamped result can be seen.
    auto frequencyOf = [&](uint32_t ch) {
        int frequency = 0;
        engine.Mixer()->GetAttributes(ch, &frequency, nullptr, nullptr);
        return frequency;
    };
    struct PitchCase
    {
        float pitch;
        int frequency;
    };
    // The mixer's range is 100 to 200000 Hz. Huge or infinite pitches land on its ends by sign,
    // and NaN gives the effect's own 22050.
    for (const PitchCase c : {PitchCase{inf, 200000}, PitchCase{-inf, 100}, PitchCase{1e30f, 200000},
                              PitchCase{-1e30f, 100}, PitchCase{nan, 22050}}) {
        const uint32_t ch = engine.Sound_PlayEffectWithParams(effect, 50, 0, c.pitch, true);
        ASSERT_NE(ch, 0u);
        EXPECT_EQ(frequencyOf(ch), c.frequency) << c.pitch;
        // Going back to pitch 1 first makes sure the next reading comes from the call under test
        // and not from the one before.
        engine.Sound_SetChannelPitch(ch, 1.0f);
        engine.Sound_SetChannelPitch(ch, c.pitch);
        EXPECT_EQ(frequencyOf(ch), c.frequency) << c.pitch;
        engine.Sound_SetChannelPitch(ch, 1.0f);
        // A slide of 0 seconds takes effect at once, so the frequency can be read without
        // rendering.
        engine.Sound_SlideChannel(ch, 0.0f, -1, -1, c.pitch);
        EXPECT_EQ(frequencyOf(ch), c.frequency) << c.pitch;
    }

    const uint32_t ch = engine.Sound_PlayEffect(effect);
    struct TimeCase
    {
        float seconds;
        bool slides;
    };
    // Endless and huge times become a very long slide, while negative ones and NaN mean no slide
    // at all.
    for (const TimeCase c : {TimeCase{inf, true}, TimeCase{1e30f, true}, TimeCase{-inf, false}, TimeCase{nan, false},
                             TimeCase{-1.0f, false}}) {
        engine.Sound_SetChannelVolume(ch, 100);
        engine.Sound_SlideChannel(ch, c.seconds, 0, -1, -1.0f);
        EXPECT_EQ(engine.Sound_IsChannelSliding(ch), c.slides) << c.seconds;
        // Nothing is rendered in between, so a running slide still shows 100, while one without
        // duration has already jumped to 0.
        EXPECT_EQ(engine.Sound_GetChannelVolume(ch), c.slides ? 100 : 0) << c.seconds;
    }

    for (float seconds : {inf, -inf, 1e30f, nan}) {
        // Gives each round a known position, so a refused call shows as 0.5 left unchanged.
        engine.Sound_SetChannelPosition(ch, 0.5f);
        engine.Sound_SetChannelPosition(ch, seconds);
        EXPECT_FLOAT_EQ(engine.Sound_GetChannelPosition(ch), 0.5f) << seconds;
    }
}

TEST_F(EngineSound, MusicPositionsAndVolumes)
{
    ASSERT_TRUE(engine.StartSound());
    g_files["song.mod"] = MakeMod();
    const uint32_t music = engine.Sound_LoadMusic("song.mod", 0);
    ASSERT_NE(music, 0u);
    // The file buffer goes back right after loading, so the music does not depend on it while
    // playing.
    EXPECT_EQ(g_releases, 1);
    EXPECT_EQ(engine.Sound_GetMusicOrders(music), 2);
    // Music plays on its own handle, unlike effects, where each playback gets a new channel. The
    // last two arguments are the starting order and row.
    EXPECT_EQ(engine.Sound_PlayMusic(music, true, 80, 1, 4), music);
    int order = -1, row = -1;
    ASSERT_TRUE(engine.Sound_GetMusicPosition(music, &order, &row));
    EXPECT_EQ(order, 1);
    EXPECT_EQ(row, 4);
    EXPECT_EQ(engine.Sound_GetChannelVolume(music), 80);
    // A quarter of a second is about two rows at ProTracker's default of 120 ms per row: enough to
    // leave row 4, far from the end of the 64-row pattern.
    engine.Render(44100 / 4);
    engine.Sound_PauseChannel(music);
    ASSERT_TRUE(engine.Sound_GetMusicPosition(music, &order, &row));
    // Kept so that the next PlayMusic call can be shown to resume at this row and not at row 4 or
    // 0.
    const int pausedRow = row;
    EXPECT_GT(pausedRow, 4);
    // -1 and -1 play on from where it is.
    engine.Sound_PlayMusic(music, true, 80, -1, -1);
    ASSERT_TRUE(engine.Sound_GetMusicPosition(music, &order, &row));
    EXPECT_EQ(order, 1);
    EXPECT_EQ(row, pausedRow);
    EXPECT_TRUE(engine.Sound_IsChannelPlaying(music));

    engine.Sound_SetMusicAmplify(music, 70);
    EXPECT_EQ(engine.Sound_GetMusicAmplify(music), 70);
    engine.Sound_SetMusicChannelVolume(music, 2, 30);
    EXPECT_EQ(engine.Sound_GetMusicChannelVolume(music, 2), 30);
    engine.Sound_SetInstrumentVolume(music, 0, 0);
    EXPECT_EQ(engine.Sound_GetInstrumentVolume(music, 0), 0);
    engine.Sound_SetMusicPosition(music, 0, 2);
    ASSERT_TRUE(engine.Sound_GetMusicPosition(music, &order, &row));
    EXPECT_EQ(order, 0);
    EXPECT_EQ(row, 2);
    engine.Sound_FreeMusic(music);
    // A freed handle must be refused, not answered with the last known position.
    EXPECT_FALSE(engine.Sound_GetMusicPosition(music, &order, &row));
}

TEST_F(EngineSound, StreamFromFileKeepsItsBufferUntilClosed)
{
    ASSERT_TRUE(engine.StartSound());
    g_files["voice.wav"] = MakeWav(Constant(4410, 1, kLevel), 1, 44100);
    const uint32_t stream = engine.Sound_OpenStream("voice.wav", 0);
    ASSERT_NE(stream, 0u);
    // Unlike effects and music, an open stream holds on to its file buffer, so nothing may have
    // been given back yet.
    EXPECT_EQ(g_releases, 0);
    EXPECT_EQ(engine.Sound_PlayStream(stream, false, 50), stream);
    EXPECT_NEAR(engine.Render(512)[300 * 2], 0.25f, 1e-4);
    EXPECT_FLOAT_EQ(engine.Sound_GetChannelLength(stream), 0.1f);
    engine.Sound_CloseStream(stream);
    EXPECT_EQ(g_releases, 1);
    EXPECT_FALSE(engine.Sound_IsChannelPlaying(stream));

    // A second one is given back at shut-down.
    ASSERT_NE(engine.Sound_OpenStream("voice.wav", 0), 0u);
    // The stream just opened is still open, so its buffer must come back here, and the mixer goes
    // as well.
    engine.StopSound();
    EXPECT_EQ(g_releases, 2);
    EXPECT_EQ(engine.Mixer(), nullptr);
}

TEST_F(EngineSound, SdlDeviceThreadMixesWhileTheGameCalls)
{
    UseNullAudioDevices(false); // SDL's dummy driver: a real audio thread, no sound card
    ASSERT_TRUE(engine.StartSound());
    if (engine.System_GetFlag(ENGINE_NO_SOUND_DEVICE))
        GTEST_SKIP() << "no SDL audio driver here";
    EXPECT_NE(Log().find("Sound Device: "), std::string::npos);
    const std::string wav = MakeWav(Constant(44100, 2, kLevel), 2, 44100);
    const uint32_t effect = engine.Sound_LoadEffect(wav.data(), static_cast<uint32_t>(wav.size()));
    std::vector<uint32_t> channels;
    for (int i = 0; i < 4; ++i)
        channels.push_back(engine.Sound_PlayEffectWithParams(effect, 50, 0, 1.0f, true));
    // The game thread keeps changing channels while the device thread mixes them.
    bool moved = false;
    // Waits at most about 400 * 5 ms = 2 s, as the audio thread may start late, and leaves as soon
    // as the position moves.
    for (int i = 0; i < 400 && !moved; ++i) {
        for (uint32_t ch : channels) {
            // Volume runs from 0 to 99 and pan from -100 to 99, so each call carries a valid
            // value.
            engine.Sound_SetChannelVolume(ch, i % 100);
            engine.Sound_SetChannelPan(ch, (i * 7) % 200 - 100);
        }
        // This test never calls Render, so only the device thread can move the position.
        moved = engine.Sound_GetChannelPosition(channels[0]) > 0.0f;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(moved) << "the device thread mixes";
    // Freed while the device thread is still running; the channels that play the effect must end
    // with it.
    engine.Sound_FreeEffect(effect);
    EXPECT_FALSE(engine.Sound_IsChannelPlaying(channels[0]));
}

} // namespace engine_sound_test
