/*
 * Plays sounds by key and runs music, fades and focus pauses from one frame pass. LoadSettings
 * fills the key maps; Play and PlayMusic turn a key into an engine channel recorded in
 * m_LiveChannels, and stopping, pausing and volume changes look channels up there. Samples are
 * loaded when first played and freed once no channel of their key is recorded. Update collects a
 * finished music load, picks the next track when the music has ended, then advances the fades. The
 * loader thread shares the sample map and the hand-over variables with the game thread, under the
 * sound lock.
 */
#include "shell/CSoundManager.h"

#include "shell/TextRoutines.h"
#include "engine/CMutex.h"
#include "engine/Engine.h"
#include "engine/engMotion.h"
#include "platform/SaturateCast.h"
#include "engine/engParse.h"

#include <tinyxml.h>

#include <algorithm>
#include <thread>

namespace {

const char* const kSettingsPath = "Data/Scripts/Sounds/SettingsSounds.xml";
const char* const kDefaultBackMusic2 = "DefaultBackMusic2";
constexpr float kMusicFadeSpeed = 30.0f;
constexpr float kStopFadeSpeed = 50.0f;
constexpr float kPauseFadeSpeed = 300.0f;

// The sound lock (recursive); absent before Init and after Release.
CMutex* s_SoundLock = nullptr;
// The music loader: its thread, its done flag and the track handed to it and back.
std::thread s_Loader;
// Also true while no load is under way. Update clears it before starting the loader, and the
// loader sets it in the same locked block as the handle, so a reader that sees true finds the
// final s_LoadedSample.
bool s_LoaderDone = true;
std::string s_NextTrackKey;
float s_NextTrackDelay = 0.0f;
// 0 when nothing is waiting. A nonzero handle belongs to this variable until TakeLoadedTrack moves
// it out or Release frees it.
uint32_t s_LoadedSample = 0;

// Holds the sound lock for one scope. With no lock created it does nothing, so guarded methods
// still run before Init and after Release. Scopes may nest: ReleaseFinishedOneShots holds the lock
// while it calls Stop, which takes it again.
class SoundLockGuard
{
public:
    SoundLockGuard() : m_lock(s_SoundLock)
    {
        if (m_lock)
            m_lock->Lock();
    }
    ~SoundLockGuard()
    {
        if (m_lock)
            m_lock->Unlock();
    }
    // A copy would unlock the same mutex a second time.
    SoundLockGuard(const SoundLockGuard&) = delete;
    SoundLockGuard& operator=(const SoundLockGuard&) = delete;

private:
    CMutex* m_lock;
};

// Leading blanks and a sign allowed, the leading digits read, 0 when there are none.
int ParseGroup(const char* text)
{
    return engParseInt<int>(text);
}

// An unknown category plays at the general volume.
int VolumeOf(const TSoundVolumes& volumes, int category)
{
    // The check also protects the array index, because a Group number from the settings file
    // reaches this point unchecked.
    const bool known = category > SOUND_CATEGORY_GENERAL && category <= SOUND_CATEGORY_MUSIC;
    return volumes.byCategory[known ? category : SOUND_CATEGORY_GENERAL];
}

} // namespace

// After the loader's state, so that it is destroyed first and can still wait for it.
CSoundManager g_SoundManager;
// Play tests this flag; PlayWithVolume and PlayMusic do not, so music keeps running while it is
// set.
bool g_SoundsMuted = false;

// Loads the next track's sample off the game thread. It starts nothing: the frame pass
// takes the sample and starts the track, so channels and fades stay on one thread.
void MusicLoaderThreadProc(CSoundManager* manager)
{
    std::string path;
    {
        SoundLockGuard guard;
        auto sample = manager->m_Samples.find(s_NextTrackKey);
        auto file = manager->m_Files.find(s_NextTrackKey);
        // The path stays empty when the key is unknown, has no file or is already loaded. The
        // handle is then 0, and PlayMusic later works with whatever the maps hold.
        if (sample != manager->m_Samples.end() && sample->second == 0 && file != manager->m_Files.end())
            path = file->second;
    }
    uint32_t handle = 0;
    // Loaded without the lock, so that a long file read does not hold up game-thread calls that
    // need it.
    if (!path.empty() && manager->m_Engine)
        handle = manager->m_Engine->Sound_LoadSample(path.c_str());
    SoundLockGuard guard;
    s_LoadedSample = handle;
    s_LoaderDone = true;
}

CSoundManager::~CSoundManager()
{
    // Destroying a std::thread that is still joinable ends the program through std::terminate, and
    // s_Loader is destroyed after the manager.
    if (s_Loader.joinable())
        s_Loader.join();
}

// A repeated call keeps the existing lock and engine reference and only reads the settings again.
// The lock has to exist before the first load can start, since the loader relies on it.
void CSoundManager::Init()
{
    if (!s_SoundLock) {
        s_SoundLock = CreateLock();
        if (s_SoundLock)
            s_SoundLock->Init();
    }
    if (!m_Engine)
        m_Engine = AcquireEngine(ENGINE_VERSION);
    LoadSettings(kSettingsPath);
}

bool CSoundManager::LoadSettings(const char* path)
{
    if (!path)
        return false;
    {
        SoundLockGuard guard;
        m_Samples.clear(); // loaded samples are not freed here
    }
    TiXmlDocument doc;
    // A document that does not parse is refused whole rather than read in part.
    const TiXmlElement* root = VfsParseXmlRoot(path, &doc, "Settings", true);
    if (!root)
        return false;
    for (const TiXmlElement* item = root->FirstChildElement("Item"); item; item = item->NextSiblingElement("Item")) {
        const TiXmlElement* name = item->FirstChildElement("Name");
        const TiXmlElement* value = item->FirstChildElement("Value");
        // An item with a missing or empty name or value is passed over and the rest of the list is
        // still read; GetText gives null for an empty element.
        if (!name || !value || !name->GetText() || !value->GetText())
            continue;
        const std::string key = name->GetText();
        const std::string file = value->GetText();
        // Every sample, the menu's music too, is read when first played.
        {
            SoundLockGuard guard;
            // 0 means known but not loaded. The key must be present even so, because
            // PlayWithVolume refuses keys that are not in m_Samples.
            m_Samples[key] = 0;
            m_Files[key] = file;
        }
        if (key == kDefaultBackMusic2)
            m_SwitchedChannel = m_CurrentMusic;

        // The suffix wins over the Group element: "rain_env" is an environment sound whatever its
        // Group says. An item with neither adds no entry, and GetSoundCategory answers general for
        // a key without one.
        if (EndsWith(key, "_env"))
            m_Categories[key] = SOUND_CATEGORY_ENVIRONMENT;
        else if (EndsWith(key, "_voc"))
            m_Categories[key] = SOUND_CATEGORY_VOICE;
        else if (EndsWith(key, "_mus"))
            m_Categories[key] = SOUND_CATEGORY_MUSIC;
        else if (const TiXmlElement* group = item->FirstChildElement("Group"); group && group->GetText())
            m_Categories[key] = ParseGroup(group->GetText());
    }
    return true;
}

// The order matters: the loader is joined before the lock is deleted, because its last step takes
// that lock, and the engine reference is dropped last, because freeing samples needs the engine.
void CSoundManager::Release()
{
    {
        SoundLockGuard guard;
        for (auto& [key, handle] : m_Samples) {
            if (m_Engine)
                m_Engine->Sound_FreeSample(handle);
            handle = 0;
        }
    }
    // Outside the lock, so that the loader can finish.
    if (s_Loader.joinable())
        s_Loader.join();
    // A track that was loaded but never collected by Update is not in m_Samples, so the loop above
    // has not freed it.
    if (s_LoadedSample && m_Engine)
        m_Engine->Sound_FreeSample(s_LoadedSample);
    s_LoadedSample = 0;
    if (s_SoundLock) {
        s_SoundLock->Destroy();
        delete s_SoundLock;
        s_SoundLock = nullptr;
    }
    s_LoaderDone = true;
    m_Samples.clear();
    m_StoppingChannels.clear();
    m_Files.clear();
    m_LiveChannels.clear();
    m_OneShotChannels.clear();
    m_Categories.clear();
    m_FadeLevels.clear();
    if (m_Engine) {
        m_Engine->System_DropReference();
        m_Engine = nullptr;
    }
}

// ---------------------------------------------------------------------------------------
// Named sounds

int32_t CSoundManager::Play(const std::string& key, bool loop)
{
    // Muted gives -1, while a sound that could not be started gives 0; callers that test only for
    // 0 would take -1 for a channel.
    if (g_SoundsMuted)
        return -1;
    return PlayWithVolume(key, loop, GetCategoryVolume(GetSoundCategory(key)), true);
}

// Returns the channel, or 0 when the window is inactive, the key is empty or unknown, there is no
// engine, or the engine finds no channel. The first play of a key loads its file on the calling
// thread with the lock held, so a large file delays that call.
int32_t CSoundManager::PlayWithVolume(const std::string& key, bool loop, int volume, bool onlyFree)
{
    if (m_WindowActive && !*m_WindowActive)
        return 0;
    if (key.empty() || !m_Engine)
        return 0;
    SoundLockGuard guard;
    auto sample = m_Samples.find(key);
    if (sample == m_Samples.end())
        return 0;
    if (sample->second == 0) {
        auto file = m_Files.find(key);
        if (file != m_Files.end())
            sample->second = m_Engine->Sound_LoadSample(file->second.c_str());
    }
    uint32_t channel = m_Engine->Sound_PlaySample(sample->second, loop, volume, onlyFree);
    // onlyFree is a preference, not a limit: when the first attempt yields no channel, the sound
    // is tried again with it off.
    if (channel == 0)
        channel = m_Engine->Sound_PlaySample(sample->second, loop, volume, false);
    if (channel != 0) {
        // A one-shot is recorded in both maps: m_OneShotChannels lets ReleaseFinishedOneShots
        // notice its end, m_LiveChannels serves look-ups by key or channel. A looping channel is
        // only in the second and stays until Stop.
        if (!loop)
            m_OneShotChannels[key].push_back(channel);
        m_LiveChannels[key].insert(channel);
    }
    return static_cast<int32_t>(channel);
}

// Starts a track at volume 0 and lets UpdateMusicFade raise it while the previous one sinks in
// m_FadeOutList, which gives a crossfade. Returns true when the key is already the playing music,
// and false when it is refused or cannot start.
bool CSoundManager::PlayMusic(const std::string& key, float delay, bool loop, bool force)
{
    // The delay given with a track is the silence after it. Update counts it down only while no
    // music plays or is paused, so with a delay of 5 every call is refused until the track has
    // ended and 5 has run off.
    if (m_MusicDelay > 0.0f || key.empty())
        return false;
    if (GetChannelSoundName(m_CurrentMusic) == key && IsChannelPlaying(m_CurrentMusic))
        return true;
    // A reserved channel keeps its place as current music unless the caller forces the change.
    if (m_ReservedMusicChannel != 0 && m_ReservedMusicChannel == m_CurrentMusic && !force)
        return false;
    const uint32_t channel = static_cast<uint32_t>(PlayWithVolume(key, loop, 0, true));
    if (channel == 0)
        return false;
    // Done only after the new channel exists, so a failed start leaves the old music playing.
    if (m_CurrentMusic != 0)
        m_FadeOutList.push_back(m_CurrentMusic);
    ReleaseFinishedOneShots();
    m_CurrentMusic = channel;
    m_MusicName = key;
    m_MusicDelay = delay;
    m_MusicFadeMode = 1;
    m_MusicLevel = 0.0f;
    SetChannelVolume(channel, 0, 0);
    return true;
}

// Stops a channel, forgets it and frees its sample if no other channel of the same key is
// recorded. Does not touch m_CurrentMusic, m_FadeOutList or m_StoppingChannels; their owners
// update those themselves.
void CSoundManager::Stop(uint32_t channel)
{
    std::string key;
    bool found = false;
    for (auto it = m_LiveChannels.begin(); it != m_LiveChannels.end();) {
        if (it->second.erase(channel)) {
            // The scan goes on past the first match so that no key keeps the channel, but the
            // first key found is the one whose sample is considered for freeing.
            if (!found)
                key = it->first;
            found = true;
        }
        if (it->second.empty())
            it = m_LiveChannels.erase(it);
        else
            ++it;
    }
    if (!found) {
        for (const auto& [name, channels] : m_OneShotChannels) {
            if (std::find(channels.begin(), channels.end(), channel) != channels.end()) {
                key = name;
                found = true;
                break;
            }
        }
    }
    if (m_Engine)
        m_Engine->Sound_StopChannel(channel);
    m_FadeLevels.erase(channel);
    if (!found)
        return;
    auto oneShots = m_OneShotChannels.find(key);
    // A one-shot stopped early is still listed in m_OneShotChannels, so its sample survives this
    // call and is freed by ReleaseFinishedOneShots in a later pass.
    if (m_LiveChannels.count(key) || (oneShots != m_OneShotChannels.end() && !oneShots->second.empty()))
        return;
    SoundLockGuard guard;
    auto sample = m_Samples.find(key);
    if (sample != m_Samples.end()) {
        if (m_Engine)
            m_Engine->Sound_FreeSample(sample->second);
        // Back to 0, so that the next play loads the file again instead of using a freed handle.
        sample->second = 0;
    }
}

void CSoundManager::StopWithFade(uint32_t channel)
{
    TSoundVolumes volumes;
    if (!CurrentProfileVolumes(&volumes))
        return;
    int category = GetSoundCategory(GetChannelSoundName(channel));
    if (category != SOUND_CATEGORY_EFFECTS && category != SOUND_CATEGORY_ENVIRONMENT && category != SOUND_CATEGORY_VOICE)
        category = SOUND_CATEGORY_GENERAL;
    // The fade starts from the category's volume, not from the channel's present one.
    // UpdateStoppingChannels lowers it each frame and stops the channel at the end; asking again
    // for the same channel restarts the fade.
    m_StoppingChannels[channel] = static_cast<float>(VolumeOf(volumes, category));
}

bool CSoundManager::IsPlaying(const std::string& key)
{
    auto it = m_LiveChannels.find(key);
    if (it == m_LiveChannels.end())
        return false;
    for (uint32_t channel : it->second)
        if (IsChannelPlaying(channel))
            return true;
    return false;
}

void CSoundManager::PauseSound(const std::string& key)
{
    auto it = m_LiveChannels.find(key);
    if (it != m_LiveChannels.end())
        for (uint32_t channel : it->second)
            PauseChannel(channel);
}

void CSoundManager::ResumeSound(const std::string& key)
{
    auto it = m_LiveChannels.find(key);
    if (it != m_LiveChannels.end())
        for (uint32_t channel : it->second)
            ResumeChannel(channel);
}

bool CSoundManager::HasSound(const std::string& key)
{
    SoundLockGuard guard;
    return m_Samples.count(key) != 0;
}

int CSoundManager::GetSoundCategory(const std::string& key) const
{
    if (key.empty())
        return SOUND_CATEGORY_GENERAL;
    auto it = m_Categories.find(key);
    return it == m_Categories.end() ? SOUND_CATEGORY_GENERAL : it->second;
}

// The pointer refers to the string inside m_Files: it is valid until that entry is reassigned or
// Release clears the map. Null for an unknown key.
const char* CSoundManager::GetSoundFilePath(const std::string& key) const
{
    auto it = m_Files.find(key);
    return it == m_Files.end() ? nullptr : it->second.c_str();
}

std::vector<std::string> CSoundManager::SoundNames() const
{
    std::vector<std::string> names;
    for (const auto& [key, file] : m_Files)
        names.push_back(key);
    return names;
}

int CSoundManager::GetCategoryVolume(int category)
{
    TSoundVolumes volumes;
    if (CurrentProfileVolumes(&volumes))
        return VolumeOf(volumes, category);
    // Without a profile the installed default source fills the volumes; with neither, the values
    // TSoundVolumes starts with are used.
    if (s_DefaultVolumes)
        s_DefaultVolumes(&volumes);
    return VolumeOf(volumes, category);
}

void CSoundManager::ApplyCategoryVolume(int general, int effects, int environment, int voice)
{
    for (const auto& [key, channels] : m_LiveChannels) {
        const int category = GetSoundCategory(key);
        const int volume = category == SOUND_CATEGORY_EFFECTS       ? effects
                           : category == SOUND_CATEGORY_ENVIRONMENT ? environment
                           : category == SOUND_CATEGORY_VOICE       ? voice
                                                                    : general;
        for (uint32_t channel : channels) {
            // The current music is left to UpdateMusicFade; setting it here would cut across a
            // running fade.
            if (channel == GetMusicChannel())
                continue;
            SetChannelVolume(channel, volume, 0);
        }
    }
}

void CSoundManager::RefreshChannelVolume(uint32_t channel)
{
    SetChannelVolume(channel, GetCategoryVolume(GetSoundCategory(GetChannelSoundName(channel))), 0);
}

void CSoundManager::SetCategoryChannelsVolume(int category, float volume)
{
    for (const auto& [key, channels] : m_LiveChannels)
        if (GetSoundCategory(key) == category)
            for (uint32_t channel : channels)
                SetChannelVolume(channel, SaturateCast<int>(volume), 0);
}

// Searches all live channels. A channel that is not recorded gives an empty name, which
// GetSoundCategory treats as general.
std::string CSoundManager::GetChannelSoundName(uint32_t channel) const
{
    for (const auto& [key, channels] : m_LiveChannels)
        if (channels.count(channel))
            return key;
    return std::string();
}

// ---------------------------------------------------------------------------------------
// Focus loss and gain

void CSoundManager::PauseAll(int)
{
    if (m_PauseState == 2)
        return;
    m_PauseState = 2;
    for (const auto& [key, channels] : m_LiveChannels) {
        for (uint32_t channel : channels) {
            if (!IsChannelPlaying(channel))
                continue;
            // Channels on their way out are not paused: their fades run on during the pause and
            // stop them, and ResumeAll must not bring them back.
            if (std::find(m_FadeOutList.begin(), m_FadeOutList.end(), channel) != m_FadeOutList.end() ||
                m_StoppingChannels.count(channel))
                continue;
            const int categoryVolume = GetCategoryVolume(GetSoundCategory(key));
            const int volume = m_Engine ? m_Engine->Sound_GetChannelVolume(channel) : 0;
            // Keeps the volume relative to its category, so a change of settings during the pause
            // is respected. A channel at 40 in a category at 80 stores 0.5; if the category is 60
            // on return, it rises to 30. -1 marks a category at 0, where no ratio exists.
            const float ratio =
                categoryVolume == 0 ? -1.0f : static_cast<float>(volume) / static_cast<float>(categoryVolume);
            m_PausedChannels[channel] = {0.0f, ratio};
        }
    }
}

void CSoundManager::ResumeAll(int)
{
    m_PauseState = 1;
    for (auto& [channel, entry] : m_PausedChannels) {
        if (IsChannelPaused(channel))
            ResumeChannel(channel);
        const float categoryVolume =
            static_cast<float>(GetCategoryVolume(GetSoundCategory(GetChannelSoundName(channel))));
        // From here on the second value is a target volume and no longer a ratio; UpdatePauseFades
        // moves the first value towards it.
        entry.second = entry.second == -1.0f ? categoryVolume : entry.second * categoryVolume;
    }
}

// In state 2 recorded channels are brought to 0 and paused; in state 1 they rise to the targets
// set by ResumeAll and leave the map on arrival. State 0 returns once the map is empty.
void CSoundManager::UpdatePauseFades()
{
    const float step = TimerOneStep();
    if (m_PauseState == 2) {
        for (auto& [channel, entry] : m_PausedChannels) {
            if (IsChannelPaused(channel))
                continue;
            if (!MoveValueTowardWithStep(entry.first, 0.0f, kPauseFadeSpeed, step))
                PauseChannel(channel);
            SetChannelVolume(channel, SaturateCast<int>(entry.first), 0);
        }
    } else if (m_PauseState == 1) {
        for (auto it = m_PausedChannels.begin(); it != m_PausedChannels.end();) {
            const bool moving = MoveValueTowardWithStep(it->second.first, it->second.second, kPauseFadeSpeed, step);
            SetChannelVolume(it->first, SaturateCast<int>(it->second.first), 0);
            if (moving)
                ++it;
            else
                it = m_PausedChannels.erase(it);
        }
        if (m_PausedChannels.empty())
            m_PauseState = 0;
    }
}

// ---------------------------------------------------------------------------------------
// Music

uint32_t CSoundManager::GetMusicChannel()
{
    SoundLockGuard guard;
    return m_CurrentMusic;
}

void CSoundManager::PauseMusic()
{
    uint32_t channel;
    {
        SoundLockGuard guard;
        channel = m_CurrentMusic;
    }
    PauseChannel(channel);
}

// Pauses the channel switched to before and makes the given one the current music, with no fade.
// Channel 0 only pauses.
void CSoundManager::SwitchMusicChannel(uint32_t channel)
{
    PauseChannel(m_SwitchedChannel);
    if (channel == 0)
        return;
    // Compared before m_CurrentMusic is overwritten, so the reservation ends together with the
    // music it belonged to.
    if (m_CurrentMusic == m_ReservedMusicChannel)
        m_ReservedMusicChannel = 0;
    m_SwitchedChannel = channel;
    m_CurrentMusic = channel;
    ResumeChannel(channel);
}

void CSoundManager::FadeOutCurrentMusic()
{
    if (m_ReservedMusicChannel != 0 && m_ReservedMusicChannel == m_CurrentMusic)
        return;
    // The channel stays the current music while it sinks. When it has been stopped, Update sees
    // that no music plays and starts counting down to the next track.
    if (m_CurrentMusic != 0)
        m_FadeOutList.push_back(m_CurrentMusic);
}

// The mode decides what the level means: mode 1 continues from it, mode 2 moves towards it and
// mode 3 sets it at once. A null volume keeps the level already stored.
void CSoundManager::SetMusicFade(int mode, const float* volume)
{
    m_MusicFadeMode = mode;
    if (volume)
        m_MusicLevel = *volume;
}

void CSoundManager::SetEnvironmentFade(int mode, const float* volume)
{
    m_EnvironmentFadeMode = mode;
    if (volume)
        m_EnvironmentLevel = *volume;
}

void CSoundManager::ResumePlaylist(int)
{
    // Takes effect only once the delay has run below zero; an earlier call leaves the playlist
    // suspended.
    if (m_MusicDelay < 0.0f)
        m_PlaylistSuspended = false;
}

// ---------------------------------------------------------------------------------------
// The frame pass

void CSoundManager::Update(float dt)
{
    bool loaderDone;
    {
        SoundLockGuard guard;
        loaderDone = s_LoaderDone;
    }
    TSoundVolumes volumes;
    const bool profile = CurrentProfileVolumes(&volumes);

    bool loaderRunning = false;
    if (s_Loader.joinable()) {
        // Joined only after the loader has reported done, so the frame does not wait for a file to
        // load.
        if (loaderDone) {
            s_Loader.join();
            TakeLoadedTrack();
        } else {
            loaderRunning = true;
        }
    }

    // Paused music counts as present, so pausing does not bring on the next track. A running
    // loader blocks the choice too; otherwise a second track would be picked while the first is
    // loading.
    if (!loaderRunning && !(m_CurrentMusic != 0 && (IsChannelPlaying(m_CurrentMusic) || IsChannelPaused(m_CurrentMusic)))) {
        if (m_CurrentMusic == m_ReservedMusicChannel)
            m_ReservedMusicChannel = 0;
        m_MusicDelay -= dt;
        std::string key;
        float delay = 0.0f;
        if (m_MusicDelay < 0.0f && !m_PlaylistSuspended && m_ChooseNextTrack && m_ChooseNextTrack(&key, &delay)) {
            {
                SoundLockGuard guard;
                // Cleared before the thread starts. If it still read true, the next frame would
                // join a loader that is busy and stand still until it finished.
                s_LoaderDone = false;
                s_NextTrackKey = key;
                s_NextTrackDelay = delay;
                s_LoadedSample = 0;
            }
            bool threaded = false;
            if (!m_MusicOnFramePass) {
                try {
                    s_Loader = std::thread(MusicLoaderThreadProc, this);
                    threaded = true;
                } catch (const std::system_error&) {
                    // No thread: load on this one rather than lose the track.
                }
            }
            // Also the regular path when m_MusicOnFramePass is set: the same two steps run one
            // after the other on this thread.
            if (!threaded) {
                MusicLoaderThreadProc(this);
                TakeLoadedTrack();
            }
        }
    }

    ReleaseFinishedOneShots();
    UpdatePauseFades();
    UpdateStoppingChannels();
    UpdateMusicFade();
    UpdateEnvironmentFade();
    if (!m_FadeOutList.empty() && profile)
        UpdateFadeOutList();
}

// Hands the loader's sample to the samples map and starts the track here.
void CSoundManager::TakeLoadedTrack()
{
    std::string key;
    float delay;
    uint32_t loaded;
    {
        SoundLockGuard guard;
        key = s_NextTrackKey;
        delay = s_NextTrackDelay;
        loaded = s_LoadedSample;
        s_LoadedSample = 0;
        s_NextTrackKey.clear();
        s_NextTrackDelay = 0.0f;
        auto sample = m_Samples.find(key);
        if (loaded && sample != m_Samples.end() && sample->second == 0) {
            sample->second = loaded;
            // Ownership has passed to m_Samples; zeroing the local copy keeps the free below from
            // releasing a sample in use.
            loaded = 0;
        }
    }
    if (loaded && m_Engine)
        m_Engine->Sound_FreeSample(loaded); // the key went away or was loaded meanwhile
    // Started without looping, so that the track ends and Update can choose another. PlayMusic may
    // still refuse it, for instance when a delay or a reserved channel has come up during the
    // load.
    if (!key.empty())
        PlayMusic(key, delay, false, false);
}

void CSoundManager::UpdateMusicFade()
{
    TSoundVolumes volumes;
    const bool profile = CurrentProfileVolumes(&volumes);
    switch (m_MusicFadeMode) {
    case 1:
        if (profile && m_PauseState != 2) {
            // In this mode m_MusicLevel is the running level itself, which is why PlayMusic sets
            // it to 0 to fade in from silence. A pause holds the fade, so it does not raise music
            // that is being silenced.
            if (!MoveValueToward(m_MusicLevel, static_cast<float>(volumes.byCategory[SOUND_CATEGORY_MUSIC]), kMusicFadeSpeed))
                m_MusicFadeMode = 0;
            SetChannelVolume(m_CurrentMusic, SaturateCast<int>(m_MusicLevel), 0);
        }
        break;
    case 2:
        if (profile && m_PauseState != 2) {
            // Here m_MusicLevel is the target and the running level comes from the channel: with
            // the channel at 80 and a level of 20, the music sinks to 20 and stays there.
            float level = FadeLevel(m_CurrentMusic);
            const bool moving = MoveValueToward(level, m_MusicLevel, kMusicFadeSpeed);
            if (!moving)
                m_MusicFadeMode = 0;
            SetFadeLevel(m_CurrentMusic, level);
            // Has to follow SetFadeLevel, which writes the entry again.
            if (!moving)
                m_FadeLevels.erase(m_CurrentMusic);
        }
        break;
    case 3:
        m_MusicFadeMode = 0;
        SetChannelVolume(m_CurrentMusic, SaturateCast<int>(m_MusicLevel), 0);
        break;
    case 4:
        m_MusicFadeMode = 0;
        Stop(m_CurrentMusic);
        break;
    // Hands the music to the fade-out list and forgets it at once, so Update may already count
    // towards the next track while this one sinks. With no current music the mode stays set and
    // applies to the next track that starts.
    case 5:
        if (m_CurrentMusic != 0) {
            m_FadeOutList.push_back(m_CurrentMusic);
            if (m_ReservedMusicChannel == m_CurrentMusic)
                m_ReservedMusicChannel = 0;
            m_CurrentMusic = 0;
            m_MusicFadeMode = 0;
            m_MusicName.clear();
        }
        break;
    default: break;
    }
}

void CSoundManager::UpdateEnvironmentFade()
{
    TSoundVolumes volumes;
    const bool profile = CurrentProfileVolumes(&volumes);
    switch (m_EnvironmentFadeMode) {
    case 1:
        if (profile && m_PauseState != 2) {
            const float target = static_cast<float>(volumes.byCategory[SOUND_CATEGORY_ENVIRONMENT]);
            if (!MoveValueToward(m_EnvironmentLevel, target, kMusicFadeSpeed))
                m_EnvironmentFadeMode = 0;
            SetCategoryChannelsVolume(SOUND_CATEGORY_ENVIRONMENT, target);
        }
        break;
    case 2:
        if (profile && m_PauseState != 2) {
            // Each environment channel moves from its own level towards the shared target, so they
            // may arrive in different frames. The mode ends in the first pass where none is still
            // moving, or at once when there is no such channel.
            bool anyMoving = false;
            for (const auto& [key, channels] : m_LiveChannels) {
                if (GetSoundCategory(key) != SOUND_CATEGORY_ENVIRONMENT)
                    continue;
                for (uint32_t channel : channels) {
                    float level = FadeLevel(channel);
                    const bool moving = MoveValueToward(level, m_EnvironmentLevel, kMusicFadeSpeed);
                    SetFadeLevel(channel, level);
                    if (moving)
                        anyMoving = true;
                    else
                        m_FadeLevels.erase(channel);
                }
            }
            if (!anyMoving)
                m_EnvironmentFadeMode = 0;
        }
        break;
    case 3:
        m_EnvironmentFadeMode = 0;
        SetCategoryChannelsVolume(SOUND_CATEGORY_ENVIRONMENT, m_EnvironmentLevel);
        break;
    default: break;
    }
}

void CSoundManager::UpdateFadeOutList()
{
    const float step = TimerOneStep();
    for (size_t i = 0; i < m_FadeOutList.size();) {
        const uint32_t channel = m_FadeOutList[i];
        float level = FadeLevel(channel);
        if (MoveValueTowardWithStep(level, 0.0f, kMusicFadeSpeed, step)) {
            SetFadeLevel(channel, level);
            ++i;
        } else {
            Stop(channel);
            // The index stays put, because the next channel has moved into this place.
            m_FadeOutList.erase(m_FadeOutList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void CSoundManager::UpdateStoppingChannels()
{
    const float step = TimerOneStep();
    // Arrivals are erased after the loop; erasing from the map while the range loop walks it would
    // invalidate its iterator.
    std::vector<uint32_t> arrived;
    for (auto& [channel, level] : m_StoppingChannels) {
        const bool moving = MoveValueTowardWithStep(level, 0.0f, kStopFadeSpeed, step);
        SetChannelVolume(channel, SaturateCast<int>(level), 0);
        if (!moving) {
            Stop(channel);
            arrived.push_back(channel);
        }
    }
    for (uint32_t channel : arrived)
        m_StoppingChannels.erase(channel);
}

// Drops one-shots that are neither playing nor paused and frees the sample of a key that has no
// channel left. At most one emptied key is removed per call; others wait for the next pass.
void CSoundManager::ReleaseFinishedOneShots()
{
    SoundLockGuard guard;
    for (auto entry = m_OneShotChannels.begin(); entry != m_OneShotChannels.end(); ++entry) {
        std::vector<uint32_t>& channels = entry->second;
        for (size_t i = 0; i < channels.size();) {
            const uint32_t channel = channels[i];
            if (IsChannelPlaying(channel) || IsChannelPaused(channel)) {
                ++i;
                continue;
            }
            // Called while the channel is still in the list, so Stop sees the key as used and
            // leaves the sample to the code below.
            Stop(channel);
            channels.erase(channels.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        }
        if (!channels.empty())
            continue;
        // An emptied entry goes in any case: left behind beside a looping channel of the
        // same key it would end every later pass here and keep the keys after it forever.
        const std::string key = entry->first;
        m_OneShotChannels.erase(entry);
        // A looping channel of the same key still needs the sample; Stop frees it when that
        // channel goes.
        if (!m_LiveChannels.count(key)) {
            auto sample = m_Samples.find(key);
            if (sample != m_Samples.end() && sample->second != 0) {
                if (m_Engine)
                    m_Engine->Sound_FreeSample(sample->second);
                sample->second = 0;
            }
        }
        // The erase has invalidated the loop's iterator, so the walk cannot go on.
        return;
    }
}

// The level a fade continues from: its own float while the channel keeps the volume
// the fade last gave it, else the channel's volume.
float CSoundManager::FadeLevel(uint32_t channel)
{
    const int volume = m_Engine ? m_Engine->Sound_GetChannelVolume(channel) : 0;
    auto it = m_FadeLevels.find(channel);
    // The engine keeps whole volumes, so a fade that read its level back each frame would lose the
    // fractions and could stall on steps smaller than 1. If something else has set the volume
    // meanwhile, the two differ and the fade goes on from the new volume.
    if (it != m_FadeLevels.end() && SaturateCast<int>(it->second) == volume)
        return it->second;
    return static_cast<float>(volume < 0 ? 0 : volume);
}

void CSoundManager::SetFadeLevel(uint32_t channel, float level)
{
    m_FadeLevels[channel] = level;
    SetChannelVolume(channel, SaturateCast<int>(level), 0);
}

// Without an engine the step is 0.
float CSoundManager::TimerOneStep()
{
    return m_Engine ? m_Engine->Timer_GetStep(1) : 0.0f;
}

// ---------------------------------------------------------------------------------------
// Channel pass-throughs

bool CSoundManager::IsChannelPlaying(uint32_t channel)
{
    return m_Engine && m_Engine->Sound_IsChannelPlaying(channel);
}

bool CSoundManager::IsChannelPaused(uint32_t channel)
{
    return m_Engine && m_Engine->Sound_IsChannelPaused(channel);
}

void CSoundManager::PauseChannel(uint32_t channel)
{
    if (m_Engine)
        m_Engine->Sound_PauseChannel(channel);
}

void CSoundManager::ResumeChannel(uint32_t channel)
{
    if (m_Engine)
        m_Engine->Sound_ResumeChannel(channel);
}

// The last parameter is ignored; the volume takes effect at once.
void CSoundManager::SetChannelVolume(uint32_t channel, int volume, int)
{
    if (m_Engine)
        m_Engine->Sound_SetChannelVolume(channel, volume);
}

void CSoundManager::RewindChannel(uint32_t channel)
{
    if (m_Engine)
        m_Engine->Sound_SetChannelPosition(channel, 0.0f);
}

float CSoundManager::GetChannelProgressPercent(uint32_t channel)
{
    if (channel == 0 || !m_Engine)
        return -1.0f;
    // A channel at 30 of a length of 120 gives 25. The -1 above cannot be mistaken for a channel
    // at its start, which gives 0.
    return m_Engine->Sound_GetChannelPosition(channel) * 100.0f / m_Engine->Sound_GetChannelLength(channel);
}
