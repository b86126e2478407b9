// The game's software mixer: samples with a limited number of simultaneous playbacks,
// their channels, decoded streams and tracker music (libopenmpt), mixed into
// interleaved stereo float at one output rate. It owns no device: an AudioDevice calls
// Render from its own thread, and tests and benchmarks call it directly. Every public
// call is safe against Render on another thread: the state lock is held only briefly,
// never while a file is decoded, a module is parsed or tracker music is rendered (each
// module has a lock of its own for that). A handle holds its kind and a 28-bit serial
// counted per kind; after the serial wraps, the serials still in use are passed over, so
// one handle never names two live objects.
#pragma once

#include "platform/AudioDecoder.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

// Flags of samples and channels.
enum : uint32_t {
    kAudioFlagLoop = 4,
};

// Active states of a channel.
enum : int {
    kAudioStopped = 0,
    kAudioPlaying = 1,
    kAudioStalled = 2,
    kAudioPaused = 3,
};

// Attribute bits of a slide (IsSliding answers them ORed).
enum : uint32_t {
    kAudioSlideFrequency = 1,
    kAudioSlideVolume = 2,
    kAudioSlidePan = 4,
};

// Global volume classes.
enum class AudioVolumeClass : int { Sample = 0, Stream = 1, Music = 2 };

// "Leave unchanged" values of SetAttributes and Slide.
constexpr int kAudioKeepFrequency = -1;
constexpr int kAudioKeepVolume = -1;
constexpr int kAudioKeepPan = -101;

struct AudioChannelInfo
{
    int frequency = 0; // default rate of the data
    int channels = 0;
    uint32_t flags = 0;
};

class AudioMixer
{
public:
    explicit AudioMixer(int outputRate = 44100);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int OutputRate() const { return m_outputRate; }

    // Mixes frames of interleaved stereo float into out (overwritten). No file decoding
    // and no allocation (beyond the first time more than 64 modules play at once); a
    // module freed while Render renders it is destroyed at the end of that block. Calls
    // of Render from several threads take turns.
    void Render(float* out, size_t frames);

    // --- samples (handles of kind sample; 0 on failure) ---
    // Decodes a WAV, OGG Vorbis, MP3 or AIFF file held in memory (other formats are
    // refused; take them through a decoder and CreateSample).
    uint32_t LoadSample(const void* data, size_t size, int maxPlaybacks, uint32_t flags);
    // A sample from decoded PCM (taken over).
    uint32_t CreateSample(AudioPcm pcm, int maxPlaybacks, uint32_t flags);
    // Frees the sample and stops and forgets its channels.
    bool FreeSample(uint32_t sample);
    bool GetSampleInfo(uint32_t sample, AudioChannelInfo* info);
    // A channel of the sample at its start, not playing: a free playback when one is
    // left; with every playback busy 0 when onlyFree is set, else the playback that
    // has played longest is taken over (its old handle goes dead).
    uint32_t GetSampleChannel(uint32_t sample, bool onlyFree);

    // --- streams: a whole decoded file played as one channel ---
    uint32_t CreateStream(const void* data, size_t size, uint32_t flags);
    bool FreeStream(uint32_t stream);

    // --- tracker music (MOD, XM, S3M, IT, ... through libopenmpt) ---
    uint32_t LoadMusic(const void* data, size_t size, uint32_t flags);
    bool FreeMusic(uint32_t music);
    int GetMusicOrders(uint32_t music);             // -1 for a bad handle
    // Order in the low 16 bits, row in the high 16 bits; -1 for a bad handle.
    int64_t GetMusicOrderPosition(uint32_t music);
    bool SetMusicOrderPosition(uint32_t music, int order, int row);
    // Amplification 0-100 (50 = unity gain).
    bool SetMusicAmplify(uint32_t music, int value);
    int GetMusicAmplify(uint32_t music);
    // Channel volume 0-100.
    bool SetMusicChannelVolume(uint32_t music, int channel, int volume);
    int GetMusicChannelVolume(uint32_t music, int channel);
    // The tracker library can only mute instruments: 0 mutes, any other value unmutes.
    bool SetMusicInstrumentVolume(uint32_t music, int instrument, int volume);
    int GetMusicInstrumentVolume(uint32_t music, int instrument);

    // --- channels (sample channels, streams and music) ---
    bool GetChannelInfo(uint32_t channel, AudioChannelInfo* info);
    // Frequency in Hz (0 = the data's default), volume 0-100, pan -100..100, or the
    // kAudioKeep* values. Setting an attribute ends its slide.
    bool SetAttributes(uint32_t channel, int frequency, int volume, int pan);
    bool GetAttributes(uint32_t channel, int* frequency, int* volume, int* pan);
    // Moves the given attributes linearly to their targets over milliseconds.
    bool SlideAttributes(uint32_t channel, int frequency, int volume, int pan, uint32_t milliseconds);
    uint32_t IsSliding(uint32_t channel); // kAudioSlide* bits still moving
    bool SetFlags(uint32_t channel, uint32_t flags);
    bool Play(uint32_t channel, bool restart);
    bool Pause(uint32_t channel);
    bool Stop(uint32_t channel);
    int IsActive(uint32_t channel); // kAudioStopped for a bad handle
    // Lengths and positions in bytes of 16-bit PCM of the channel's data (music: stereo
    // at the output rate); -1 for a bad handle.
    int64_t GetLength(uint32_t channel);
    int64_t GetPosition(uint32_t channel);
    bool SetPosition(uint32_t channel, int64_t bytes);
    double BytesToSeconds(uint32_t channel, int64_t bytes); // negative for a bad handle
    int64_t SecondsToBytes(uint32_t channel, double seconds);

    // --- the whole output ---
    void SetGlobalVolume(AudioVolumeClass which, int volume); // 0-100
    int GetGlobalVolume(AudioVolumeClass which);
    void PauseOutput();  // renders silence; channels keep their places
    void StartOutput();  // resumes after PauseOutput
    void StopAll();      // stops every channel
    bool OutputPaused();

    // Number of channels currently playing and of samples held (tests, debug overlay).
    int PlayingChannels();
    int LoadedSamples();

    // Tests only: the serial the next handle of every kind starts its search from
    // (0x0fffffff is the last before the wrap to 1).
    void SetNextSerialForTests(uint32_t serial);

    struct Pcm;
    struct Sample;
    struct Voice;
    struct Music;

private:
    struct MusicJob;

    Voice* FindVoice(uint32_t handle);
    std::shared_ptr<Music> FindMusic(uint32_t handle);
    uint32_t NewHandle(uint32_t kind);
    void RenderBlock(float* out, size_t frames);
    void DecodeMusic(const MusicJob& job, size_t frames);
    void MixVoice(Voice& v, float* out, size_t frames, float gainL0, float gainR0, float gainL1, float gainR1);
    void MixMusic(Voice& v, float* out, size_t frames, float gainL0, float gainR0, float gainL1, float gainR1);

    const int m_outputRate;
    std::mutex m_renderLock; // one Render at a time; taken before m_lock, never by other calls
    std::mutex m_lock;
    uint32_t m_nextSerial[5] = {1, 1, 1, 1, 1}; // per handle kind
    uint64_t m_playOrder = 0;                  // counts plays, for the take-over rule
    std::unordered_map<uint32_t, std::unique_ptr<Sample>> m_samples;
    std::unordered_map<uint32_t, std::unique_ptr<Voice>> m_voices;
    std::vector<Voice*> m_mixList; // voices in creation order, for Render
    float m_globalVolume[3] = {1.0f, 1.0f, 1.0f};
    bool m_outputPaused = false;
    // Render's own state (under m_renderLock): the block number and the modules it decodes.
    uint64_t m_renderPass = 0;
    std::vector<MusicJob> m_musicJobs;
};
