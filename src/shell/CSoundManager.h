// The one place through which the game plays sounds and music. Named sounds come from
// "Data/Scripts/Sounds/SettingsSounds.xml" with a volume category; each plays at the
// current profile's volume of its category, its sample loaded on first use and freed
// when its last channel is gone. On top runs the background music: one current track
// with fades, a fade-out list, a delay between tracks and an automatically chosen next
// track, loaded (only loaded) on a short-lived thread. Game thread, except where noted.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class Engine;

// Sound categories and the profile volume each one plays at.
enum : int {
    SOUND_CATEGORY_GENERAL = 0,
    SOUND_CATEGORY_EFFECTS = 1,
    SOUND_CATEGORY_ENVIRONMENT = 2,
    SOUND_CATEGORY_VOICE = 3,
    SOUND_CATEGORY_MUSIC = 4,
};

// The game flow's choice of the next background track: true with a key and the delay
// to wait after it when a track should start.
using NextMusicTrackChooser = bool (*)(std::string* key, float* delay);

// Volumes 0..100 by SOUND_CATEGORY_*.
struct TSoundVolumes
{
    int byCategory[5] = {};
};
// The current profile's volumes; false while no profile is current.
using ProfileVolumesSource = bool (*)(TSoundVolumes* out);
// The game's default volumes, played while no profile is current.
using DefaultVolumesSource = void (*)(TSoundVolumes* out);

class CSoundManager
{
public:
    CSoundManager() = default;
    ~CSoundManager();
    CSoundManager(const CSoundManager&) = delete;
    CSoundManager& operator=(const CSoundManager&) = delete;

    // What the manager reads outside its module; start-up installs them before Init.
    // A null window flag counts as active; without a chooser no track starts by itself;
    // without volume sources no profile is current and the default volumes are 0.
    void SetWindowActiveFlag(const bool* windowActive) { m_WindowActive = windowActive; }
    void SetNextTrackChooser(NextMusicTrackChooser chooser) { m_ChooseNextTrack = chooser; }
    // Frames on a stepped clock (tests): the next track is loaded within the frame pass that
    // chooses it, so that the frame it starts at does not hang on how fast a thread runs.
    void LoadMusicOnFramePass(bool on) { m_MusicOnFramePass = on; }
    // The volume sources are the class's, as GetCategoryVolume is.
    static void SetVolumeSources(ProfileVolumesSource profile, DefaultVolumesSource defaults)
    {
        s_ProfileVolumes = profile;
        s_DefaultVolumes = defaults;
    }

    // After the engine's audio is up: the sound lock, an engine reference, the settings.
    void Init();
    // False for a null path, an unreadable file or one without a "Settings" root.
    bool LoadSettings(const char* path);
    // Frees every sample, waits for the loader, drops the lock and forgets every key.
    void Release();

    // Plays the key at its category's volume; -1 while g_SoundsMuted is set, else the
    // channel or 0 when nothing played.
    int32_t Play(const std::string& key, bool loop);
    // Plays at the given volume (0-100); 0 while the window is inactive or nothing played.
    int32_t PlayWithVolume(const std::string& key, bool loop, int volume, bool onlyFree);
    // Starts a track with a fade-in; true also when that track already plays; false
    // while the music delay runs or the reserved channel plays (unless forced).
    bool PlayMusic(const std::string& key, float delay, bool loop, bool force);
    void Stop(uint32_t channel);
    void StopWithFade(uint32_t channel);
    bool IsPlaying(const std::string& key);
    void PauseSound(const std::string& key);
    void ResumeSound(const std::string& key);
    bool HasSound(const std::string& key); // any thread
    int GetSoundCategory(const std::string& key) const;
    const char* GetSoundFilePath(const std::string& key) const; // null for an unknown key
    // The keys the settings declared, in name order (the editor lists them).
    std::vector<std::string> SoundNames() const;
    // The current profile's volume for the category; without a profile the game
    // parameters' default settings.
    static int GetCategoryVolume(int category);
    void ApplyCategoryVolume(int general, int effects, int environment, int voice);
    // Sets the channel to the current volume of its sound's category.
    void RefreshChannelVolume(uint32_t channel);
    void PauseAll(int unused);
    void ResumeAll(int unused);
    // 2 while PauseAll holds the sounds paused.
    int32_t GetPauseState() const { return m_PauseState; }
    uint32_t GetMusicChannel();
    void PauseMusic();
    void SwitchMusicChannel(uint32_t channel);
    void FadeOutCurrentMusic();
    // Modes: 1 fade in to the profile's music volume, 2 fade to the level, 3 set at
    // once, 4 stop, 5 drop into the fade-out list. A non-null volume becomes the level.
    void SetMusicFade(int mode, const float* volume);
    // Modes: 1 to the profile's environment volume, 2 fade to the level, 3 set at once.
    void SetEnvironmentFade(int mode, const float* volume);
    void SetMusicDelay(float seconds) { m_MusicDelay = seconds; }
    void SuspendPlaylist() { m_PlaylistSuspended = true; }
    void ResumePlaylist(int unused);
    // The per-frame pass, dt in seconds.
    void Update(float dt);

    // Channel pass-throughs to the engine.
    bool IsChannelPlaying(uint32_t channel);
    bool IsChannelPaused(uint32_t channel);
    void PauseChannel(uint32_t channel);
    void ResumeChannel(uint32_t channel);
    void SetChannelVolume(uint32_t channel, int volume, int unused);
    void RewindChannel(uint32_t channel);
    float GetChannelProgressPercent(uint32_t channel); // -1 for channel 0

    std::string GetChannelSoundName(uint32_t channel) const;

    // Read and written directly by the movie player and a mini-game: a music channel
    // that PlayMusic does not replace unless forced.
    uint32_t m_ReservedMusicChannel = 0;

private:
    void SetCategoryChannelsVolume(int category, float volume);
    void UpdatePauseFades();
    void UpdateStoppingChannels();
    void UpdateEnvironmentFade();
    void ReleaseFinishedOneShots();
    void UpdateMusicFade();
    void UpdateFadeOutList();
    void TakeLoadedTrack();
    float FadeLevel(uint32_t channel);
    void SetFadeLevel(uint32_t channel, float level);
    float TimerOneStep();
    friend void MusicLoaderThreadProc(CSoundManager* manager);

    std::map<uint32_t, float> m_StoppingChannels;
    std::map<std::string, uint32_t> m_Samples;
    std::map<std::string, std::string> m_Files;
    std::map<std::string, std::set<uint32_t>> m_LiveChannels;
    std::map<std::string, std::vector<uint32_t>> m_OneShotChannels;
    uint32_t m_SwitchedChannel = 0;
    std::string m_MusicName;
    float m_MusicDelay = 0.0f;
    std::map<std::string, int> m_Categories;
    std::vector<uint32_t> m_FadeOutList;
    int32_t m_MusicFadeMode = 0;
    int32_t m_EnvironmentFadeMode = 0;
    float m_MusicLevel = 0.0f;
    float m_EnvironmentLevel = 0.0f;
    uint32_t m_CurrentMusic = 0;
    bool m_PlaylistSuspended = false;
    int32_t m_PauseState = 0;
    std::map<uint32_t, std::pair<float, float>> m_PausedChannels;

    // Float levels of channels being faded, so that steps below one volume unit add up.
    std::map<uint32_t, float> m_FadeLevels;
    Engine* m_Engine = nullptr;
    const bool* m_WindowActive = nullptr;
    NextMusicTrackChooser m_ChooseNextTrack = nullptr;
    bool m_MusicOnFramePass = false;
    static inline ProfileVolumesSource s_ProfileVolumes = nullptr;
    static inline DefaultVolumesSource s_DefaultVolumes = nullptr;
    // The profile source's answer; false without a source.
    static bool CurrentProfileVolumes(TSoundVolumes* out) { return s_ProfileVolumes && s_ProfileVolumes(out); }
};

// The one sound manager of the process.
extern CSoundManager g_SoundManager;
// While set, CSoundManager::Play plays nothing (screens loading, zero-time GUI updates).
extern bool g_SoundsMuted;
