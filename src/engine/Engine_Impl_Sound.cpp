// Sound family of the engine: samples, tracker music, streams and channels over the
// platform mixer. Without a loaded mixer every operation does nothing and answers 0 (or
// -1 where a level is asked for); without an output device the loads answer 1.
#include "engine/Engine_Impl.h"
#include "engine/EngineSoundState.h"
#include "platform/SaturateCast.h"

#include "platform/AudioDecoder.h"
#include "platform/AudioDevice.h"
#include "platform/AudioMixer.h"

#include <new>
#include <string>

// Defaulted here, after the device and mixer headers, because destroying the owned objects needs
// their complete types.
EngineSoundState::EngineSoundState() = default;
EngineSoundState::~EngineSoundState() = default;

namespace {

// Values the engine hands the mixer.
constexpr int kEffectPlaybacks = 4;
constexpr int kSamplePlaybacks = 10;
constexpr uint32_t kEffectFlags = 0x10000;  // take over the longest-playing playback
constexpr uint32_t kMusicFlags = 0x420200;
constexpr uint32_t kLoopedSampleFlags = 12; // loop bit with its companion
// Not 0, so a caller that tests a load for 0 takes it as a success on a machine without sound
// output.
constexpr int kNoDeviceHandle = 1;

// The frequency for a pitch factor of the caller (NaN and infinities saturate; the mixer
// clamps what it gets to its range).
int PitchedFrequency(int frequency, float pitch)
{
    // The factor multiplies a base frequency: 44100 at 1.5 gives 66150, at 0.5 gives 22050.
    return SaturateCast<int>(static_cast<float>(frequency) * pitch);
}

// The data of a load: the caller's bytes, or a whole file read through the engine.
class SoundSource
{
public:
    // The size selects the meaning of the pointer: with a nonzero size it is data, with 0 it is a
    // file name. A null name leaves Data() null and Size() 0, which the callers check.
    SoundSource(Engine_Impl& engine, const void* fileOrData, uint32_t size) : m_engine(engine)
    {
        if (size != 0) {
            m_data = fileOrData;
            m_size = size;
        } else if (fileOrData) {
            m_file = m_engine.Resource_ReadFile(static_cast<const char*>(fileOrData), &m_size);
            m_data = m_file;
        }
    }
    ~SoundSource()
    {
        // Only a buffer read from a file is given back; the caller's own bytes never reach m_file.
        if (m_file)
            m_engine.Resource_ReleaseFile(m_file);
    }
    // A copy would release the same file buffer a second time.
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;

    const void* Data() const { return m_data; }
    uint32_t Size() const { return m_size; }
    // Keeps the file buffer alive past this object.
    void* Release()
    {
        // Ownership passes to the caller, who must later give the buffer to Resource_ReleaseFile.
        // Data() still points at it. For caller-supplied bytes the result is null.
        void* file = m_file;
        m_file = nullptr;
        return file;
    }

private:
    Engine_Impl& m_engine;
    // What the mixer reads from; it may alias m_file or point at memory owned by the caller.
    const void* m_data = nullptr;
    // Non-null exactly while this object owes a Resource_ReleaseFile.
    void* m_file = nullptr;
    uint32_t m_size = 0;
};

} // namespace

// Declares a local named mixer and returns from the enclosing method when there is none, so it
// belongs at the top of the body. It expands to several statements and must not follow an unbraced
// if. Void methods leave the argument empty.
#define SOUND_MIXER(failValue)                                      \
    AudioMixer* mixer = m_soundState ? m_soundState->mixer.get() : nullptr; \
    if (!mixer)                                                     \
        return failValue

// Tries the mixer's own sample loader first and falls back to decoding the whole sound into PCM.
// Both ways use the same playback count and flags, so the caller cannot tell which one gave the
// handle.
uint32_t Engine_Impl::Sound_LoadEffect(const void* fileOrData, uint32_t size)
{
    SOUND_MIXER(0);
    // Comes before any reading, so without a device even a missing file answers with the
    // placeholder handle.
    if (m_noSoundDevice)
        return kNoDeviceHandle;
    SoundSource source(*this, fileOrData, size);
    if (!source.Data() || source.Size() == 0)
        return 0;
    uint32_t handle = mixer->LoadSample(source.Data(), source.Size(), kEffectPlaybacks, kEffectFlags);
    if (handle)
        return handle;

    // Not a sample format: decode it. The sample takes the decoded length and the
    // source's own channel count, so mono data is neither cut nor read as stereo.
    std::unique_ptr<AudioDecoder> decoder = AudioDecoder::Open(source.Data(), source.Size());
    if (!decoder) {
        PostError("Can't create sound effect");
        return 0;
    }
    AudioPcm pcm;
    // Decoding expands the data, which can exhaust memory; that failure is turned into a posted
    // error and a 0 handle instead of leaving as an exception.
    try {
        pcm.rate = decoder->Rate();
        pcm.channels = decoder->Channels();
        decoder->ReadAll(pcm.samples);
    } catch (const std::bad_alloc&) {
        PostError("Can't create sound effect: Not enough memory");
        return 0;
    }
    decoder.reset();
    // A decoder that opened but produced no samples counts as a failed load.
    if (pcm.samples.empty()) {
        PostError("Can't create sound effect");
        return 0;
    }
    // The samples are moved out, so pcm must not be read after this line.
    handle = mixer->CreateSample(std::move(pcm), kEffectPlaybacks, kEffectFlags);
    if (!handle)
        PostError("Can't create sound effect");
    return handle;
}

void Engine_Impl::Sound_FreeEffect(uint32_t effect)
{
    SOUND_MIXER();
    mixer->FreeSample(effect);
}

// The result is the channel, not the effect handle; the volume, pan and pitch calls take this
// channel.
uint32_t Engine_Impl::Sound_PlayEffect(uint32_t effect)
{
    SOUND_MIXER(0);
    const uint32_t channel = mixer->GetSampleChannel(effect, false);
    mixer->Play(channel, true);
    return channel;
}

// The pitch applies to the frequency in the effect's own info, not to a channel's current one, so
// repeated calls do not compound. If that info cannot be had, the settings are skipped and
// playback is still requested.
uint32_t Engine_Impl::Sound_PlayEffectWithParams(uint32_t effect, int volume, int pan, float pitch, bool loop)
{
    SOUND_MIXER(0);
    const uint32_t channel = mixer->GetSampleChannel(effect, false);
    AudioChannelInfo info;
    if (mixer->GetSampleInfo(effect, &info)) {
        mixer->SetAttributes(channel, PitchedFrequency(info.frequency, pitch), volume, pan);
        // Changes the loop bit alone and passes the sample's other flags through.
        mixer->SetFlags(channel, loop ? (info.flags | kAudioFlagLoop) : (info.flags & ~kAudioFlagLoop));
    }
    mixer->Play(channel, true);
    return channel;
}

// An unreadable file and data the mixer rejects end in the same posted error. Any file buffer is
// released on return, unlike in Sound_OpenStream, which keeps it.
uint32_t Engine_Impl::Sound_LoadMusic(const void* fileOrData, uint32_t size)
{
    SOUND_MIXER(0);
    if (m_noSoundDevice)
        return kNoDeviceHandle;
    SoundSource source(*this, fileOrData, size);
    uint32_t handle = 0;
    if (source.Data() && source.Size() != 0)
        handle = mixer->LoadMusic(source.Data(), source.Size(), kMusicFlags);
    if (!handle)
        PostError("Can't load music");
    return handle;
}

void Engine_Impl::Sound_FreeMusic(uint32_t music)
{
    SOUND_MIXER();
    mixer->FreeMusic(music);
}

// Music has no separate channel: the music handle is used for the attributes, flags and playback,
// and is returned as the channel.
uint32_t Engine_Impl::Sound_PlayMusic(uint32_t music, bool loop, int volume, int order, int row)
{
    SOUND_MIXER(0);
    // A pair of -1 leaves the position alone. If only one is -1, both are still passed on.
    if (order != -1 || row != -1)
        mixer->SetMusicOrderPosition(music, order, row);
    AudioChannelInfo info;
    if (mixer->GetChannelInfo(music, &info)) {
        mixer->SetAttributes(music, info.frequency, volume, 0);
        mixer->SetFlags(music, loop ? (info.flags | kAudioFlagLoop) : (info.flags & ~kAudioFlagLoop));
    }
    mixer->Play(music, false);
    return music;
}

void Engine_Impl::Sound_SetMusicAmplify(uint32_t music, int value)
{
    SOUND_MIXER();
    mixer->SetMusicAmplify(music, value);
}

int Engine_Impl::Sound_GetMusicAmplify(uint32_t music)
{
    SOUND_MIXER(-1);
    return mixer->GetMusicAmplify(music);
}

int Engine_Impl::Sound_GetMusicOrders(uint32_t music)
{
    SOUND_MIXER(-1);
    return mixer->GetMusicOrders(music);
}

void Engine_Impl::Sound_SetMusicPosition(uint32_t music, int order, int row)
{
    SOUND_MIXER();
    if (order != -1 || row != -1)
        mixer->SetMusicOrderPosition(music, order, row);
}

bool Engine_Impl::Sound_GetMusicPosition(uint32_t music, int* order, int* row)
{
    SOUND_MIXER(false);
    const int64_t packed = mixer->GetMusicOrderPosition(music);
    // Tested before unpacking, as -1 would otherwise read as order 65535 and row 65535. On failure
    // the outputs stay untouched.
    if (packed == -1)
        return false;
    // The order sits in the low 16 bits and the row in the next 16: 0x00200003 unpacks to order 3,
    // row 32. Either pointer may be null.
    if (order)
        *order = static_cast<int>(packed & 0xffff);
    if (row)
        *row = static_cast<int>((packed >> 16) & 0xffff);
    return true;
}

void Engine_Impl::Sound_SetInstrumentVolume(uint32_t music, int instrument, int volume)
{
    SOUND_MIXER();
    mixer->SetMusicInstrumentVolume(music, instrument, volume);
}

int Engine_Impl::Sound_GetInstrumentVolume(uint32_t music, int instrument)
{
    SOUND_MIXER(-1);
    return mixer->GetMusicInstrumentVolume(music, instrument);
}

void Engine_Impl::Sound_SetMusicChannelVolume(uint32_t music, int channel, int volume)
{
    SOUND_MIXER();
    mixer->SetMusicChannelVolume(music, channel, volume);
}

int Engine_Impl::Sound_GetMusicChannelVolume(uint32_t music, int channel)
{
    SOUND_MIXER(-1);
    return mixer->GetMusicChannelVolume(music, channel);
}

// With a size, the stream is made straight from the caller's memory and nothing is recorded here.
// With size 0 the file is read whole, and its buffer is kept in fileStreams together with the
// stream handle.
uint32_t Engine_Impl::Sound_OpenStream(const void* fileOrData, uint32_t size)
{
    SOUND_MIXER(0);
    if (m_noSoundDevice)
        return kNoDeviceHandle;
    if (size != 0)
        return mixer->CreateStream(fileOrData, size, 0);
    SoundSource source(*this, fileOrData, 0);
    if (!source.Data())
        return 0;
    const uint32_t stream = mixer->CreateStream(source.Data(), source.Size(), 0);
    if (!stream) {
        PostError("Can't load stream");
        return 0;
    }
    // Release runs only once the stream exists; on the error paths above, the SoundSource
    // destructor gives the buffer back. The entry is what lets Sound_CloseStream or StopSound
    // release it later.
    m_soundState->fileStreams.push_front({stream, source.Release()});
    return stream;
}

void Engine_Impl::Sound_CloseStream(uint32_t stream)
{
    SOUND_MIXER();
    auto& list = m_soundState->fileStreams;
    // The list is singly linked, so prev trails one node behind to give erase_after its position.
    // A stream made from caller memory has no entry, and the loop then ends without a match.
    for (auto prev = list.before_begin(), it = list.begin(); it != list.end(); prev = it++) {
        if (it->stream == stream) {
            // Copied out first, because erasing destroys the node that holds it.
            void* buffer = it->buffer;
            list.erase_after(prev);
            Resource_ReleaseFile(buffer);
            break;
        }
    }
    mixer->FreeStream(stream);
}

// Keeps the frequency reported for the stream and sets the pan to 0. The stream handle doubles as
// the channel and is returned.
uint32_t Engine_Impl::Sound_PlayStream(uint32_t stream, bool loop, int volume)
{
    SOUND_MIXER(0);
    AudioChannelInfo info;
    if (mixer->GetChannelInfo(stream, &info)) {
        mixer->SetAttributes(stream, info.frequency, volume, 0);
        mixer->SetFlags(stream, loop ? (info.flags | kAudioFlagLoop) : (info.flags & ~kAudioFlagLoop));
    }
    mixer->Play(stream, true);
    return stream;
}

// Takes file names only. Unlike Sound_LoadEffect it neither falls back to the decoder nor posts an
// error; a failure shows only as 0.
uint32_t Engine_Impl::Sound_LoadSample(const char* fileName)
{
    SOUND_MIXER(0);
    if (m_noSoundDevice)
        return kNoDeviceHandle;
    SoundSource source(*this, fileName, 0);
    if (!source.Data() || source.Size() == 0)
        return 0;
    return mixer->LoadSample(source.Data(), source.Size(), kSamplePlaybacks, 0);
}

void Engine_Impl::Sound_FreeSample(uint32_t sample)
{
    SOUND_MIXER();
    mixer->FreeSample(sample);
}

uint32_t Engine_Impl::Sound_PlaySample(uint32_t sample, bool loop, int volume, bool onlyFree)
{
    SOUND_MIXER(0);
    const uint32_t channel = mixer->GetSampleChannel(sample, onlyFree);
    // No channel was given, so there is nothing to set up or play.
    if (!channel)
        return 0;
    // Sets the complete flag value instead of merging with the channel's present flags, so a
    // channel used earlier for a loop loses the loop when loop is false.
    mixer->SetFlags(channel, loop ? kLoopedSampleFlags : 0);
    // Changes only the volume; frequency and pan stay as the channel has them.
    Sound_SetChannelVolume(channel, volume);
    mixer->Play(channel, true);
    return channel;
}

void Engine_Impl::Sound_SetChannelPan(uint32_t channel, int pan)
{
    SOUND_MIXER();
    // The keep values tell the mixer to leave those attributes alone, so that pan, volume and
    // pitch can be set one at a time.
    mixer->SetAttributes(channel, kAudioKeepFrequency, kAudioKeepVolume, pan);
}

void Engine_Impl::Sound_SetChannelVolume(uint32_t channel, int volume)
{
    SOUND_MIXER();
    mixer->SetAttributes(channel, kAudioKeepFrequency, volume, kAudioKeepPan);
}

int Engine_Impl::Sound_GetChannelVolume(uint32_t channel)
{
    SOUND_MIXER(-1);
    int volume = -1;
    // Null is passed for the attributes that are not wanted. A failed query answers -1, the same
    // as having no mixer.
    if (!mixer->GetAttributes(channel, nullptr, &volume, nullptr))
        return -1;
    return volume;
}

void Engine_Impl::Sound_SetChannelPitch(uint32_t channel, float pitch)
{
    SOUND_MIXER();
    AudioChannelInfo info;
    // A pitch of 1 asks for the reported frequency itself. Without channel info there is no base
    // to multiply, so nothing changes.
    if (mixer->GetChannelInfo(channel, &info))
        mixer->SetAttributes(channel, PitchedFrequency(info.frequency, pitch), kAudioKeepVolume, kAudioKeepPan);
}

void Engine_Impl::Sound_PauseChannel(uint32_t channel)
{
    SOUND_MIXER();
    mixer->Pause(channel);
}

void Engine_Impl::Sound_ResumeChannel(uint32_t channel)
{
    SOUND_MIXER();
    mixer->Play(channel, false);
}

// Only sets the position to 0; it does not ask for playback to start.
void Engine_Impl::Sound_RewindChannel(uint32_t channel)
{
    SOUND_MIXER();
    mixer->SetPosition(channel, 0);
}

void Engine_Impl::Sound_StopChannel(uint32_t channel)
{
    SOUND_MIXER();
    mixer->Stop(channel);
}

void Engine_Impl::Sound_PauseOutput()
{
    SOUND_MIXER();
    mixer->PauseOutput();
}

void Engine_Impl::Sound_ResumeOutput()
{
    SOUND_MIXER();
    mixer->StartOutput();
}

// StartOutput is also the call that resumes after Sound_PauseOutput, so stopping everything here
// does not leave the output paused for later sounds.
void Engine_Impl::Sound_StopOutput()
{
    SOUND_MIXER();
    mixer->StopAll();
    mixer->StartOutput();
}

bool Engine_Impl::Sound_IsChannelPlaying(uint32_t channel)
{
    SOUND_MIXER(false);
    // Compares with one exact state, so a paused channel is not playing. Both this and
    // Sound_IsChannelPaused can be false for the same channel.
    return mixer->IsActive(channel) == kAudioPlaying;
}

bool Engine_Impl::Sound_IsChannelPaused(uint32_t channel)
{
    SOUND_MIXER(false);
    return mixer->IsActive(channel) == kAudioPaused;
}

float Engine_Impl::Sound_GetChannelLength(uint32_t channel)
{
    SOUND_MIXER(-1.0f);
    // The mixer measures in bytes, and the channel is passed along because the bytes per second
    // depend on its format.
    return static_cast<float>(mixer->BytesToSeconds(channel, mixer->GetLength(channel)));
}

float Engine_Impl::Sound_GetChannelPosition(uint32_t channel)
{
    SOUND_MIXER(-1.0f);
    return static_cast<float>(mixer->BytesToSeconds(channel, mixer->GetPosition(channel)));
}

void Engine_Impl::Sound_SetChannelPosition(uint32_t channel, float seconds)
{
    SOUND_MIXER();
    mixer->SetPosition(channel, mixer->SecondsToBytes(channel, seconds));
}

// The time is in seconds and the mixer takes milliseconds: 1.5 becomes 1500. Volume and pan are
// handed over unchanged.
void Engine_Impl::Sound_SlideChannel(uint32_t channel, float time, int volume, int pan, float pitch)
{
    SOUND_MIXER();
    int frequency = kAudioKeepFrequency;
    // A pitch of -1 leaves the frequency alone, and so does a channel whose info cannot be read.
    if (pitch != -1.0f) {
        AudioChannelInfo info;
        if (mixer->GetChannelInfo(channel, &info))
            frequency = PitchedFrequency(info.frequency, pitch);
    }
    mixer->SlideAttributes(channel, frequency, volume, pan, SaturateCast<uint32_t>(time * 1000.0f));
}

bool Engine_Impl::Sound_IsChannelSliding(uint32_t channel)
{
    SOUND_MIXER(false);
    return mixer->IsSliding(channel) != 0;
}

#undef SOUND_MIXER

// Returns true on every path: disabled sound, sound already started and a missing device all let
// the engine go on. Calling it again while a mixer exists changes nothing.
bool Engine_Impl::StartSound()
{
    if (!m_useSound || IsSoundLoaded())
        return true;
    // The mixer always starts; without an output device the game runs silent.
    m_soundState->mixer = std::make_unique<AudioMixer>(m_sampleRate);
    m_noSoundDevice = false;
    std::string error;
    // The device is opened on the mixer, so the mixer has to exist first and outlive it.
    m_soundState->device = OpenAudioDevice(*m_soundState->mixer, m_sampleRate, &error);
    if (m_soundState->device) {
        System_WriteLog("Sound Device: %s", m_soundState->device->Description().c_str());
        System_WriteLog("Sample rate: %ld\n", static_cast<long>(m_sampleRate));
        m_soundState->device->SetRunning(true);
    } else {
        System_WriteLog("BASS Init failed, using no sound");
        // The mixer stays, so SOUND_MIXER still passes; this flag is what makes the loads return
        // the placeholder handle.
        m_noSoundDevice = true;
    }
    // ApplyVolume does nothing without a mixer, so levels stored before this point reach the new
    // mixer only here.
    ApplyVolume(ENGINE_FX_VOLUME);
    ApplyVolume(ENGINE_MUSIC_VOLUME);
    ApplyVolume(ENGINE_STREAM_VOLUME);
    return true;
}

// Tears down from the output inwards: the device halts, channels stop, the device goes, then the
// mixer. File buffers come last, once no mixer is left to read streams from them.
void Engine_Impl::StopSound()
{
    if (IsSoundLoaded()) {
        if (m_soundState->device)
            m_soundState->device->SetRunning(false);
        m_soundState->mixer->StopAll();
        m_soundState->device.reset(); // before the mixer it pulls from
        m_soundState->mixer.reset();
    }
    // Collects the buffers of streams that were never closed. The pointer is copied before the pop
    // destroys its entry.
    while (!m_soundState->fileStreams.empty()) {
        void* buffer = m_soundState->fileStreams.front().buffer;
        m_soundState->fileStreams.pop_front();
        Resource_ReleaseFile(buffer);
    }
}

bool Engine_Impl::IsSoundLoaded()
{
    return m_soundState && m_soundState->mixer != nullptr;
}

// Renders the audio for a step of ms milliseconds into steppedBlock instead of waiting for real
// time to pass.
void Engine_Impl::PlayStepOnNullDevice(uint32_t ms)
{
    // The rate check also keeps a negative value from turning into a huge unsigned one in the
    // product below.
    if (!IsSoundLoaded() || !m_soundState->device || m_sampleRate <= 0)
        return;
    // Counts in thousandths of a frame and carries the rest over, so rounding does not add up. At
    // 44100 Hz, 16 ms is 705600: 705 frames and 600 left. The next 16 ms make 706200: 706 frames
    // and 200 left. Both factors are widened first, so the product is formed in 64 bits.
    const uint64_t due = m_soundState->steppedRemainder + static_cast<uint64_t>(ms) * static_cast<uint64_t>(m_sampleRate);
    m_soundState->steppedRemainder = due % 1000u;
    // Emptied on each call, so frames from the previous step do not remain in front of the new
    // ones.
    m_soundState->steppedBlock.clear();
    m_soundState->device->RenderInto(m_soundState->steppedBlock, static_cast<size_t>(due / 1000u));
}

// Pushes one stored level to the mixer's matching sound class. Other state values are ignored, and
// without a mixer the level waits for StartSound.
void Engine_Impl::ApplyVolume(int state)
{
    if (!IsSoundLoaded())
        return;
    AudioMixer& mixer = *m_soundState->mixer;
    switch (state) {
    case ENGINE_FX_VOLUME: mixer.SetGlobalVolume(AudioVolumeClass::Sample, m_fxVolume); break;
    case ENGINE_MUSIC_VOLUME: mixer.SetGlobalVolume(AudioVolumeClass::Music, m_musicVolume); break;
    case ENGINE_STREAM_VOLUME: mixer.SetGlobalVolume(AudioVolumeClass::Stream, m_streamVolume); break;
    default: break;
    }
}
