// The sound and music manager over a real engine whose audio renders into memory:
// settings and categories, plays and their bookkeeping, music fades and track changes
// driven by a controlled frame time, focus pause and resume, and the loader thread.
#include "AudioFixtures.h"

#include "shell/CSoundManager.h"
#include "shell/CVfs.h"
#include "data/TGameParams.h"
#include "engine/EngineSoundState.h"
#include "engine/Engine_Impl.h"
#include "platform/AudioDevice.h"
#include "platform/AudioMixer.h"
#include "profiles/CProfileManager.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <thread>

namespace sound_manager_test {

using namespace audiotest;

namespace {

// An engine with its real sound, timers and frame stepping, whose hooks for window, input and
// system state do nothing or give fixed answers. Tests reach its mixer directly, to count samples
// and playbacks and to run the audio forward by rendering.
class ManagerEngine : public Engine_Impl
{
public:
    using Engine_Impl::StartSound;
    AudioMixer& Mixer() { return *m_soundState->mixer; }
    // Both timers get the step written into them, so elapsed time is what the test names and not
    // what has really passed.
    void SetSteps(float dt)
    {
        m_timers[0].step = dt;
        m_timers[1].step = dt;
    }
    // The engine's stepped frames (StepFrame) without a window behind them.
    void StandInForAWindow(bool on) { m_window = on ? reinterpret_cast<EngineWindowHandle>(this) : nullptr; }
    bool System_PumpMessage() override { return true; }

protected:
    void UpdateMouseOverWindow() override {}
    void ClearInputQueue() override {}
    float MouseScale() override { return 1.0f; }
    void EvictIdleTextures(uint32_t) override {}
    void DeclareExecutionState(bool) override {}
    int QueryPowerStatus() override { return ENGINE_POWER_MAINS; }
};

// The frame callback takes no argument, so the manager it updates is passed through this pointer.
// It has to be set before a frame is stepped, since ManagerPass uses it without a null check.
CSoundManager* g_steppedManager = nullptr;

bool ManagerPass()
{
    g_steppedManager->Update(g_EngineImpl->Timer_GetStep(0));
    return false;
}

// The endings _env, _voc and _mus decide the category over the Group value, so wind_env is 2 in
// spite of Group 1. A group is read past leading blanks and a sign up to the first character that
// is no digit: "  +7x" is 7. plain appears twice to show that the later path wins.
const char* const kSettings = R"(<?xml version="1.0"?>
<Settings>
  <Item><Name>click</Name><Value>Data/Sounds/short.wav</Value><Group>1</Group></Item>
  <Item><Name>wind_env</Name><Value>Data/Sounds/long.wav</Value><Group>1</Group></Item>
  <Item><Name>hello_voc</Name><Value>Data/Sounds/short.wav</Value><Group>1</Group></Item>
  <Item><Name>theme_mus</Name><Value>Data/Sounds/music1.wav</Value></Item>
  <Item><Name>theme2_mus</Name><Value>Data/Sounds/music2.wav</Value></Item>
  <Item><Name>odd</Name><Value>Data/Sounds/short.wav</Value><Group>  +7x</Group></Item>
  <Item><Name>plain</Name><Value>Data/Sounds/first.wav</Value></Item>
  <Item><Name>plain</Name><Value>data/sounds/LONG.wav</Value></Item>
  <Item><Name>novalue</Name></Item>
  <Item><Name></Name><Value>Data/Sounds/short.wav</Value></Item>
  <Item><Name>broken</Name><Value>Data/Sounds/broken.wav</Value></Item>
</Settings>
)";

int g_chooserCalls = 0;
std::string g_nextTrack;

// An empty g_nextTrack means there is nothing to play and leaves key and delay untouched. The call
// is counted either way, so a test can tell that the manager asked even when it got no track.
bool ChooseTrack(std::string* key, float* delay)
{
    ++g_chooserCalls;
    if (g_nextTrack.empty())
        return false;
    *key = g_nextTrack;
    *delay = 0.0f;
    return true;
}

// Builds an engine, file system and profile in a scratch folder for each test, so the manager
// reads real files and plays on real mixer channels. Frame advances timers, fades and bookkeeping,
// while rendering the mixer advances the audio itself; a test built on Frame has to do both to see
// a finished sound cleared away.
class SoundManagerTest : public ::testing::Test
{
protected:
    // m_cwd takes the path of m_scratch. Members are built in the order of their declaration, so
    // m_scratch has to stay declared before m_cwd.
    SoundManagerTest() : m_cwd(m_scratch.Path()) {}

    // The order matters: files exist before Init reads the settings, null devices are chosen
    // before StartSound, and the chooser and volume sources are in place before the manager starts
    // work.
    void SetUp() override
    {
        m_scratch.Write("Data/Scripts/Sounds/SettingsSounds.xml", kSettings);
        m_scratch.Write("Data/Sounds/short.wav", MakeWav(Constant(4410, 1, 8000), 1, 44100));   // 0.1 s
        m_scratch.Write("Data/Sounds/long.wav", MakeWav(Constant(88200, 1, 8000), 1, 44100));   // 2 s
        m_scratch.Write("Data/Sounds/music1.wav", MakeWav(Constant(88200, 1, 8000), 1, 44100)); // 2 s
        m_scratch.Write("Data/Sounds/music2.wav", MakeWav(Constant(88200, 1, 8000), 1, 44100));
        m_scratch.Write("Data/Sounds/broken.wav", "RIFF....WAVEfmt ");
        UseNullAudioDevices(true);
        engine = new ManagerEngine;
        g_EngineImpl = engine;
        // With a count of 1, the single System_DropReference in TearDown gives up the last
        // reference.
        g_EngineRefCount = 1;
        ASSERT_TRUE(engine->StartSound());
        g_Vfs = CreateVfs();
        // Five different levels, so a volume read back tells which category it came from.
        SetProfile(100, 80, 60, 40, 20);
        g_SoundsMuted = false;
        g_chooserCalls = 0;
        g_nextTrack.clear();
        // The manager gets the address of the flag, so a test can flip windowActive at any time.
        manager.SetWindowActiveFlag(&windowActive);
        manager.SetNextTrackChooser(&ChooseTrack);
        manager.SetVolumeSources(&CurrentProfileSoundVolumes, &DefaultSoundVolumes);
        manager.Init();
    }

    // The manager is released first, while the engine and file system it works with still exist.
    // Profiles and default settings are global and are cleared, so a level changed by one test
    // does not reach the next.
    void TearDown() override
    {
        manager.Release();
        delete g_Vfs;
        g_Vfs = nullptr;
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
        g_GameParams.default_settings = TDefSettings{};
        engine->System_DropReference();
        UseNullAudioDevices(false);
    }

    void SetProfile(int music, int sound, int effects, int environment, int voice)
    {
        // operator[] creates the profile on the first call and finds it on later ones, so a test
        // can call this again to change the volumes while sounds play.
        CProfile& p = g_ProfileManager.m_Profiles[L"player"];
        p.m_Name = L"player";
        p.m_Settings.music_volume = music;
        p.m_Settings.sound_volume = sound;
        p.m_Settings.sound_effects_volume = effects;
        p.m_Settings.sound_environment_volume = environment;
        p.m_Settings.sound_voice_volume = voice;
    }

    // One frame of dt seconds: the timers and the manager's pass. Audio is mixed only
    // where a test needs channels to run to their end.
    void Frame(float dt = 1.0f / 60.0f)
    {
        engine->SetSteps(dt);
        manager.Update(dt);
    }
    void Frames(float seconds, float dt = 1.0f / 60.0f)
    {
        // t adds up in float, so the count can be a frame off from seconds / dt. At 60 frames a
        // second a music fade moves 30 / 60 = 0.5 in a frame, well inside the tolerance of 2 used
        // on fading volumes.
        for (float t = 0.0f; t < seconds; t += dt)
            Frame(dt);
    }
    int Volume(uint32_t channel) { return engine->Sound_GetChannelVolume(channel); }

    ScratchFolder m_scratch;
    ScopedWorkingFolder m_cwd;
    ManagerEngine* engine = nullptr;
    bool windowActive = true;
    CSoundManager manager;
};

} // namespace

TEST_F(SoundManagerTest, SettingsGiveKeysPathsAndCategories)
{
    struct Case
    {
        const char* key;
        int category;
    };
    for (const Case c : {Case{"click", 1}, Case{"wind_env", 2}, Case{"hello_voc", 3}, Case{"theme_mus", 4},
                         Case{"odd", 7}, Case{"plain", 0}, Case{"", 0}, Case{"unknown", 0}})
        EXPECT_EQ(manager.GetSoundCategory(c.key), c.category) << c.key;
    EXPECT_TRUE(manager.HasSound("click"));
    EXPECT_FALSE(manager.HasSound("novalue"));
    EXPECT_FALSE(manager.HasSound(""));
    ASSERT_NE(manager.GetSoundFilePath("plain"), nullptr);
    EXPECT_STREQ(manager.GetSoundFilePath("plain"), "data/sounds/LONG.wav") << "a later item overwrites the path";
    EXPECT_EQ(manager.GetSoundFilePath("unknown"), nullptr);

    // Category 7 plays at the general sound volume.
    const int32_t ch = manager.Play("odd", false);
    ASSERT_GT(ch, 0);
    EXPECT_EQ(Volume(static_cast<uint32_t>(ch)), 80);
}

// A failed load does not bring the earlier sounds back, whether the file is missing, has another
// root element or breaks off in the middle. The frames in between run on the empty manager, and a
// good file fills it again.
TEST_F(SoundManagerTest, MissingOrWrongSettingsLeaveTheManagerEmpty)
{
    EXPECT_FALSE(manager.LoadSettings(nullptr));
    EXPECT_FALSE(manager.LoadSettings("Data/Scripts/Sounds/none.xml"));
    EXPECT_FALSE(manager.HasSound("click")) << "the samples map is emptied first";
    EXPECT_EQ(manager.Play("click", false), 0);
    m_scratch.Write("Data/other.xml", "<Sounds><Item><Name>a</Name><Value>b</Value></Item></Sounds>");
    EXPECT_FALSE(manager.LoadSettings("Data/other.xml"));
    m_scratch.Write("Data/garbage.xml", "<Settings><Item><Name>a</Nam");
    EXPECT_FALSE(manager.LoadSettings("Data/garbage.xml"));
    Frames(0.1f);
    EXPECT_TRUE(manager.LoadSettings("Data/Scripts/Sounds/SettingsSounds.xml"));
    EXPECT_TRUE(manager.HasSound("click"));
}

// Play has three kinds of result: a positive channel, 0 when nothing was started and -1 when
// sounds are muted. The first four keys cover the effects, environment, voice and general volumes
// of the profile.
TEST_F(SoundManagerTest, PlayUsesTheCategoryVolumeAndItsGuards)
{
    struct Case
    {
        const char* key;
        int volume;
    };
    for (const Case c : {Case{"click", 60}, Case{"wind_env", 40}, Case{"hello_voc", 20}, Case{"plain", 80}}) {
        const int32_t ch = manager.Play(c.key, false);
        ASSERT_GT(ch, 0) << c.key;
        EXPECT_EQ(Volume(static_cast<uint32_t>(ch)), c.volume) << c.key;
    }
    EXPECT_EQ(manager.Play("unknown", false), 0);
    EXPECT_EQ(manager.Play("broken", false), 0) << "a sample that does not load plays nothing";
    // Asked twice, since the first failure must not leave an entry behind that the second call
    // takes for a loaded sample.
    EXPECT_EQ(manager.Play("broken", false), 0);

    g_SoundsMuted = true;
    EXPECT_EQ(manager.Play("click", false), -1);
    g_SoundsMuted = false;
    windowActive = false;
    const int before = engine->Mixer().PlayingChannels();
    EXPECT_EQ(manager.Play("click", false), 0);
    EXPECT_EQ(engine->Mixer().PlayingChannels(), before);
    windowActive = true;

    // Without a profile the defaults of the game parameters apply.
    g_ProfileManager.m_Profiles.clear();
    g_GameParams.default_settings.sound_effects_volume = 33;
    EXPECT_EQ(CSoundManager::GetCategoryVolume(SOUND_CATEGORY_EFFECTS), 33);
    const int32_t ch = manager.Play("click", false);
    EXPECT_EQ(Volume(static_cast<uint32_t>(ch)), 33);
}

// 5000 rendered frames are more than the sound's 4410, so both playbacks have ended in the mixer.
// The manager's records and the sample go in the next Update, which is why a Frame comes before
// those checks.
TEST_F(SoundManagerTest, OneShotsAreStoppedAndTheirSampleFreedWhenDone)
{
    const int samplesBefore = engine->Mixer().LoadedSamples();
    const int32_t a = manager.Play("click", false);
    const int32_t b = manager.Play("click", false);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(engine->Mixer().LoadedSamples(), samplesBefore + 1) << "one sample for both";
    EXPECT_TRUE(manager.IsPlaying("click"));
    EXPECT_EQ(manager.GetChannelSoundName(static_cast<uint32_t>(b)), "click");
    Render(engine->Mixer(), 5000); // both end (0.1 s)
    EXPECT_FALSE(manager.IsPlaying("click"));
    Frame();
    EXPECT_EQ(manager.GetChannelSoundName(static_cast<uint32_t>(a)), "");
    EXPECT_EQ(engine->Mixer().LoadedSamples(), samplesBefore);
    // The next play loads it again.
    EXPECT_GT(manager.Play("click", false), 0);
    EXPECT_EQ(engine->Mixer().LoadedSamples(), samplesBefore + 1);
}

// The loop and a one-shot share a key and so a sample, which must stay while the loop needs it.
// The other key's finished sound has to be cleared all the same: of two samples one is left.
TEST_F(SoundManagerTest, FinishedOneShotsBesideALoopOfTheSameKeyDoNotBlockOthers)
{
    const int samplesBefore = engine->Mixer().LoadedSamples();
    const int32_t loop = manager.Play("click", true);
    ASSERT_GT(manager.Play("click", false), 0);
    ASSERT_GT(manager.Play("hello_voc", false), 0);
    Render(engine->Mixer(), 5000);
    Frames(0.1f);
    EXPECT_TRUE(manager.IsPlaying("click")) << "the loop plays on";
    EXPECT_EQ(engine->Mixer().LoadedSamples(), samplesBefore + 1) << "the voice's sample went";
    // No frame runs between this and the checks: stopping the last user of a sample frees it at
    // once.
    manager.Stop(static_cast<uint32_t>(loop));
    EXPECT_FALSE(manager.IsPlaying("click"));
    EXPECT_EQ(engine->Mixer().LoadedSamples(), samplesBefore);
}

TEST_F(SoundManagerTest, StopAndStopWithFade)
{
    const int32_t ch = manager.Play("wind_env", true);
    ASSERT_GT(ch, 0);
    // The channel stays alive while it fades: after 0.4 s it has lost 0.4 * 50 = 20 of its 40, and
    // after 0.9 s in all it is gone from the manager and the mixer.
    manager.StopWithFade(static_cast<uint32_t>(ch));
    Frames(0.4f); // 40 at 50 per second: 0.8 s
    EXPECT_TRUE(manager.IsPlaying("wind_env"));
    EXPECT_NEAR(Volume(static_cast<uint32_t>(ch)), 20, 2);
    Frames(0.5f);
    EXPECT_FALSE(manager.IsPlaying("wind_env"));
    EXPECT_FALSE(engine->Sound_IsChannelPlaying(static_cast<uint32_t>(ch)));

    const int32_t other = manager.Play("plain", true);
    manager.PauseSound("plain");
    EXPECT_TRUE(manager.IsChannelPaused(static_cast<uint32_t>(other)));
    manager.ResumeSound("plain");
    EXPECT_TRUE(manager.IsPlaying("plain"));
    manager.Stop(static_cast<uint32_t>(other));
    EXPECT_FALSE(manager.IsPlaying("plain"));
}

// Music starts at volume 0 and climbs by 30 a second, so it needs about 3.3 s to reach 100. A new
// track does not cut the old one off: GetMusicChannel changes at once, while the old channel fades
// down at the same rate beside the new one.
TEST_F(SoundManagerTest, MusicFadesInAndTheReplacedTrackFadesOut)
{
    ASSERT_TRUE(manager.PlayMusic("theme_mus", 0.0f, true, false));
    const uint32_t first = manager.GetMusicChannel();
    ASSERT_NE(first, 0u);
    EXPECT_EQ(Volume(first), 0);
    Frames(1.0f);
    EXPECT_NEAR(Volume(first), 30, 2) << "30 units a second";
    Frames(2.5f);
    EXPECT_EQ(Volume(first), 100);

    EXPECT_TRUE(manager.PlayMusic("theme_mus", 0.0f, true, false)) << "already playing";
    EXPECT_EQ(manager.GetMusicChannel(), first);

    ASSERT_TRUE(manager.PlayMusic("theme2_mus", 0.0f, true, false));
    const uint32_t second = manager.GetMusicChannel();
    EXPECT_NE(second, first);
    Frames(1.0f);
    EXPECT_NEAR(Volume(first), 70, 2) << "the replaced track fades out at 30 a second";
    EXPECT_NEAR(Volume(second), 30, 2);
    Frames(2.6f);
    EXPECT_FALSE(engine->Sound_IsChannelPlaying(first));
    EXPECT_TRUE(engine->Sound_IsChannelPlaying(second));
    EXPECT_EQ(Volume(second), 100);

    // Fade to a level above and below, at any frame rate.
    const float up = 100.0f, down = 40.0f;
    // Mode 2 moves to the given level at 30 a second and stops there: from 100 to 40 takes 2 s,
    // and one second of the way back gives 40 + 30 = 70.
    manager.SetMusicFade(2, &down);
    Frames(2.1f);
    EXPECT_EQ(Volume(second), 40);
    manager.SetMusicFade(2, &up);
    Frames(1.0f);
    EXPECT_NEAR(Volume(second), 70, 2);
    Frames(1.2f);
    EXPECT_EQ(Volume(second), 100);
    const float set = 10.0f;
    // Mode 3 takes the level at the next frame, without a fade.
    manager.SetMusicFade(3, &set);
    Frame();
    EXPECT_EQ(Volume(second), 10);
    // Mode 4 ends the track at the next frame and needs no level, so the pointer is null.
    manager.SetMusicFade(4, nullptr);
    Frame();
    EXPECT_FALSE(engine->Sound_IsChannelPlaying(second));
}

TEST_F(SoundManagerTest, MusicRefusals)
{
    manager.SetMusicDelay(1.0f);
    EXPECT_FALSE(manager.PlayMusic("theme_mus", 0.0f, true, false));
    manager.SetMusicDelay(0.0f);
    EXPECT_FALSE(manager.PlayMusic("", 0.0f, true, false));
    EXPECT_FALSE(manager.PlayMusic("unknown", 0.0f, true, false));
    ASSERT_TRUE(manager.PlayMusic("theme_mus", 0.0f, true, false));
    // With the current channel reserved, a new track is refused unless the last argument is true,
    // which overrides the reservation.
    manager.m_ReservedMusicChannel = manager.GetMusicChannel();
    EXPECT_FALSE(manager.PlayMusic("theme2_mus", 0.0f, true, false));
    EXPECT_TRUE(manager.PlayMusic("theme2_mus", 0.0f, true, true));
    Frames(3.5f);

    // Drop: the track goes into the fade-out list and there is no music.
    const uint32_t dropped = manager.GetMusicChannel();
    manager.SetMusicFade(5, nullptr);
    Frame();
    EXPECT_EQ(manager.GetMusicChannel(), 0u);
    Frames(0.5f);
    EXPECT_TRUE(engine->Sound_IsChannelPlaying(dropped));
    // 100 - 0.5 * 30 = 85: a dropped track fades at the usual rate although GetMusicChannel is
    // already 0.
    EXPECT_NEAR(Volume(dropped), 85, 2);
    Frames(3.0f);
    EXPECT_FALSE(engine->Sound_IsChannelPlaying(dropped));
}

TEST_F(SoundManagerTest, NextTrackIsLoadedOffThreadAndStartedByTheFramePass)
{
    manager.SetMusicDelay(0.5f);
    g_nextTrack = "theme2_mus";
    Frames(0.4f);
    EXPECT_EQ(g_chooserCalls, 0) << "the delay runs first";
    // Wait for the loader, frame by frame.
    for (int i = 0; i < 2500 && manager.GetMusicChannel() == 0; ++i) {
        // The frame moves the manager's clock, and the sleep gives the loader thread real time to
        // read the file. The loop ends after 2500 rounds, some five seconds or more, so a loader
        // that delivers nothing fails the test instead of hanging it.
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const uint32_t channel = manager.GetMusicChannel();
    ASSERT_NE(channel, 0u);
    EXPECT_EQ(g_chooserCalls, 1) << "no second loader while the first runs";
    EXPECT_EQ(manager.GetChannelSoundName(channel), "theme2_mus");
    EXPECT_TRUE(engine->Sound_IsChannelPlaying(channel));
    Frames(1.0f);
    EXPECT_NEAR(Volume(channel), 30, 2) << "fades in like any track";

    // The playlist: suspended, a delay of exactly 0 keeps it so.
    manager.SetMusicFade(4, nullptr);
    manager.SuspendPlaylist();
    manager.SetMusicDelay(0.0f);
    manager.ResumePlaylist(0);
    const int calls = g_chooserCalls;
    // A step of 0 keeps the delay at exactly 0 through both updates.
    engine->SetSteps(0.0f);
    manager.Update(0.0f);
    manager.Update(0.0f);
    EXPECT_EQ(g_chooserCalls, calls);
    // A delay below 0 counts as run out, so the next frame asks the chooser. g_nextTrack is
    // emptied first, so that call is counted but brings no track.
    manager.SetMusicDelay(-1.0f);
    manager.ResumePlaylist(0);
    g_nextTrack.clear();
    Frame();
    EXPECT_EQ(g_chooserCalls, calls + 1);
}

// On the engine's stepped frames with a null device, as the game sweep runs, the playlist goes
// by the stepped clock alone: the chosen track starts in the frame that chose it, and it ends
// (the next one chosen) after its two seconds of frames, however long the frames take.
TEST_F(SoundManagerTest, OnSteppedFramesTheTracksStartAndEndOnTheSteppedClock)
{
    // Loading within the frame pass keeps the loader thread out of this test; its real speed would
    // otherwise decide in which frame a track starts.
    manager.LoadMusicOnFramePass(true);
    manager.SetMusicDelay(-1.0f);
    g_nextTrack = "theme_mus";
    g_steppedManager = &manager;
    engine->StandInForAWindow(true);
    engine->System_SetCallback(ENGINE_FRAME_FUNC, ManagerPass);
    ASSERT_TRUE(engine->StepFrame(40));
    EXPECT_EQ(g_chooserCalls, 1);
    EXPECT_EQ(manager.GetChannelSoundName(manager.GetMusicChannel()), "theme_mus") << "started in the frame that chose it";
    for (const uint32_t ms : {40u, 16u, 100u, 33u}) {
        SCOPED_TRACE(testing::Message() << "frames of " << ms << " ms");
        const int calls = g_chooserCalls;
        ASSERT_NE(manager.GetMusicChannel(), 0u);
        uint32_t stepped = 0;
        // The limit of 10000 ms ends the loop if no track ends, and the upper bound below then
        // fails.
        while (g_chooserCalls == calls && stepped < 10000) {
            ASSERT_TRUE(engine->StepFrame(ms));
            stepped += ms;
        }
        EXPECT_GE(stepped, 2000u) << "a track plays to its end";
        // With frames of 33 ms the two seconds are reached by the 61st frame at 2013 ms, inside
        // the bound of 2066.
        EXPECT_LT(stepped, 2000u + 2 * ms) << "and ends with the frame that reaches it";
        EXPECT_TRUE(engine->Sound_IsChannelPlaying(manager.GetMusicChannel())) << "the next one starts at once";
    }
    // Undone before TearDown, so the engine is not shut down with a handle that belongs to no
    // window.
    engine->StandInForAWindow(false);
    g_steppedManager = nullptr;
}

TEST_F(SoundManagerTest, PauseAllAndResumeAll)
{
    const int32_t wind = manager.Play("wind_env", true);
    const int32_t plain = manager.Play("plain", true);
    manager.SetChannelVolume(static_cast<uint32_t>(plain), 40, 0); // half its category volume
    ASSERT_TRUE(manager.PlayMusic("theme2_mus", 0.0f, true, false));
    Frames(4.0f);
    const int32_t fading = manager.Play("click", true);
    manager.StopWithFade(static_cast<uint32_t>(fading));

    // Paused twice and resumed once: the second call must not change what the first one
    // remembered.
    manager.PauseAll(0);
    manager.PauseAll(0);
    Frame();
    EXPECT_TRUE(manager.IsChannelPaused(static_cast<uint32_t>(wind)));
    EXPECT_TRUE(manager.IsChannelPaused(static_cast<uint32_t>(plain)));
    EXPECT_TRUE(manager.IsChannelPaused(manager.GetMusicChannel()));
    EXPECT_FALSE(manager.IsChannelPaused(static_cast<uint32_t>(fading))) << "a stopping channel keeps fading";

    // A new profile volume while away: the ratio to the category is kept.
    SetProfile(100, 60, 60, 20, 20);
    // wind played at its full category volume and follows it from 40 to 20. plain was at 40 of 80,
    // so with the category now at 60 it comes back at 40 / 80 * 60 = 30.
    manager.ResumeAll(0);
    EXPECT_TRUE(manager.IsChannelPlaying(static_cast<uint32_t>(wind)));
    Frames(0.5f);
    EXPECT_EQ(Volume(static_cast<uint32_t>(wind)), 20);
    EXPECT_EQ(Volume(static_cast<uint32_t>(plain)), 30);
    EXPECT_EQ(Volume(manager.GetMusicChannel()), 100);

    // Category volumes reach every channel but the music.
    manager.ApplyCategoryVolume(11, 22, 33, 44);
    // Here the ratio is dropped: plain gets the general volume 11 in full and wind the environment
    // volume 33, until RefreshChannelVolume brings back the profile's 20.
    EXPECT_EQ(Volume(static_cast<uint32_t>(wind)), 33);
    EXPECT_EQ(Volume(static_cast<uint32_t>(plain)), 11);
    EXPECT_EQ(Volume(manager.GetMusicChannel()), 100);
    manager.RefreshChannelVolume(static_cast<uint32_t>(wind));
    EXPECT_EQ(Volume(static_cast<uint32_t>(wind)), 20);
}

TEST_F(SoundManagerTest, ProgressAndRelease)
{
    EXPECT_EQ(manager.GetChannelProgressPercent(0), -1.0f);
    const int32_t ch = manager.Play("wind_env", false);
    engine->Sound_SetChannelPosition(static_cast<uint32_t>(ch), 1.0f);
    EXPECT_FLOAT_EQ(manager.GetChannelProgressPercent(static_cast<uint32_t>(ch)), 50.0f);
    manager.RewindChannel(static_cast<uint32_t>(ch));
    EXPECT_FLOAT_EQ(manager.GetChannelProgressPercent(static_cast<uint32_t>(ch)), 0.0f);

    // TearDown releases the manager again, so Release has to stand a second call, and Update has
    // to run on the emptied manager.
    manager.Release();
    EXPECT_FALSE(manager.HasSound("wind_env"));
    EXPECT_EQ(manager.Play("wind_env", false), 0);
    EXPECT_EQ(manager.GetSoundFilePath("wind_env"), nullptr);
    manager.Update(0.1f);
}

TEST_F(SoundManagerTest, ReleaseWaitsForARunningLoader)
{
    manager.SetMusicDelay(-1.0f);
    g_nextTrack = "theme2_mus";
    const int samples = engine->Mixer().LoadedSamples();
    Frame(); // the loader starts
    EXPECT_EQ(g_chooserCalls, 1);
    // Nothing waits before this call, so the loader may still be reading the file. Release has to
    // outlast it, or the thread would hand its sample to a manager already emptied.
    manager.Release();
    EXPECT_EQ(engine->Mixer().LoadedSamples(), samples) << "a sample loaded for nobody is freed";
    EXPECT_EQ(manager.GetMusicChannel(), 0u);
}

// The level is a float of any value, the volume an integer from 0 to 100. Levels out of range stop
// at the nearer limit, NaN gives 0, and 55.9 is cut to 55, not rounded to 56.
TEST_F(SoundManagerTest, FadeLevelsThatNoVolumeHoldsSaturate)
{
    ASSERT_TRUE(manager.PlayMusic("theme_mus", 0.0f, true, false));
    const uint32_t music = manager.GetMusicChannel();
    ASSERT_NE(music, 0u);
    const int32_t wind = manager.Play("wind_env", true);
    ASSERT_NE(wind, 0);
    const float inf = std::numeric_limits<float>::infinity();
    struct Case
    {
        float level;
        int volume;
    };
    for (const Case c : {Case{inf, 100}, Case{-inf, 0}, Case{1e30f, 100}, Case{-1e30f, 0},
                         Case{std::numeric_limits<float>::quiet_NaN(), 0}, Case{55.9f, 55}}) {
        // Music and environment have separate fades, so both are set and one frame applies them.
        // The level is passed by address, and c lives until after that frame.
        manager.SetMusicFade(3, &c.level);
        manager.SetEnvironmentFade(3, &c.level);
        Frame();
        EXPECT_EQ(Volume(music), c.volume) << c.level;
        EXPECT_EQ(Volume(static_cast<uint32_t>(wind)), c.volume) << c.level;
    }
}

} // namespace sound_manager_test
