/*
 * Mixes sample channels, streams and tracker modules into stereo float at one output rate. Loading
 * decodes before it takes m_lock, then stores a Voice in m_voices (the owner, by handle) and in
 * m_mixList (what rendering walks); control calls change that voice under m_lock and the next
 * mixing step picks the change up. Render admits one caller at a time through m_renderLock and
 * works in blocks, rendering modules ahead under their own locks before it mixes the playing
 * voices under m_lock. A module's lock and m_lock are taken one after the other, not nested, so a
 * slow module does not hold up calls on other voices.
 */
#include "platform/AudioMixer.h"

#include "platform/CodecLibrary.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace {

// The kind sits in the top four bits of a handle and the serial in the low 28, so channel serial 5
// is 0x20000005. The values also index m_nextSerial, so the kinds count their serials separately.
enum : uint32_t {
    kKindSample = 1,
    kKindChannel = 2,
    kKindStream = 3,
    kKindMusic = 4,
};

constexpr uint32_t kSerialMask = 0x0fffffffu;
constexpr size_t kChunkFrames = 256;
// Render works in blocks of at most this many frames; each module renders a block ahead.
constexpr size_t kBlockFrames = 1024;
constexpr int kMinFrequency = 100;
constexpr int kMaxFrequency = 200000;
constexpr float kPcmScale = 1.0f / 32768.0f;

uint32_t KindOf(uint32_t handle) { return handle >> 28; }

bool IsWantedSampleFormat(const std::string& name)
{
    // The formats a sample loads directly; anything else goes through a decoder.
    return name == "wav" || name == "ogg" || name == "mp3" || name == "aiff";
}

float Clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Frames (of bytesPerFrame each) as a byte count, saturated so that the product fits;
// a negative count or NaN gives 0.
int64_t FramesToBytes(double frames, int bytesPerFrame)
{
    const int64_t whole = SaturateCast<int64_t>(frames);
    return std::clamp<int64_t>(whole, 0, INT64_MAX / bytesPerFrame) * bytesPerFrame;
}

// Playing faster or slower than the module's own rate is rendering at a lower or higher one.
int32_t MusicRenderRate(int outputRate, int defaultFrequency, float frequency)
{
    // The max keeps the divisor away from zero. With output and default both at 44100, a frequency
    // of 88200 renders the module at 22050 Hz; played at the output rate, those frames sound twice
    // as fast and an octave higher.
    const double rate = static_cast<double>(outputRate) * defaultFrequency / std::max(1.0f, frequency);
    return std::clamp(SaturateCast<int32_t>(rate), 8000, 192000);
}

} // namespace

// A loaded sample and the playbacks handed out from it. The PCM is shared with the channels'
// voices; the flags are defaults that a new channel copies, so SetFlags on a channel leaves them
// alone.
struct AudioMixer::Sample
{
    std::shared_ptr<const AudioPcm> pcm;
    int maxPlaybacks = 1;
    uint32_t flags = 0;
    std::vector<uint32_t> channels; // its live channel handles
};

// A loaded tracker module. Its lock guards the module and the fields below it; Render
// holds it while it renders a block, calls on the game thread while they touch the
// module. Neither holds it together with the mixer's state lock.
struct AudioMixer::Music
{
    explicit Music(const OpenmptApi& api) : mpt(api) {}

    const OpenmptApi& mpt;
    // Under the mixer's state lock.
    int amplify = 50;
    // Constant after the load.
    double lengthSeconds = 0.0;

    std::mutex lock;
    openmpt_module_ext* ext = nullptr;
    // Belongs to ext and is freed with it, so the destructor destroys ext alone.
    openmpt_module* mod = nullptr;
    openmpt_module_ext_interface_interactive interactive{};
    bool hasInteractive = false;
    std::vector<int> channelVolumes;
    std::vector<bool> instrumentMuted;
    bool ended = false; // ran out of song; a plain play starts it again
    // Raised (under the lock) by every jump of the game thread, so that a block rendered
    // before the jump is not played after it.
    std::atomic<uint32_t> epoch{0};

    // Render's block: written while Render holds the lock, read by Render alone.
    std::vector<float> rendered; // kBlockFrames stereo frames
    // The pass and epoch the block belongs to; MixMusic plays it if both still match. readFrames
    // counts how much of renderedFrames has been mixed, since one block is consumed in several
    // steps.
    uint64_t renderedPass = 0;
    uint32_t renderedEpoch = 0;
    size_t renderedFrames = 0;
    size_t readFrames = 0;

    // The tracker resets channel volumes and mutes when it jumps: put them back (lock held).
    void Reapply()
    {
        if (!hasInteractive)
            return;
        for (size_t i = 0; i < channelVolumes.size(); ++i)
            if (channelVolumes[i] != 100 && interactive.set_channel_volume)
                interactive.set_channel_volume(ext, static_cast<int32_t>(i), channelVolumes[i] / 100.0);
        for (size_t i = 0; i < instrumentMuted.size(); ++i)
            if (instrumentMuted[i] && interactive.set_instrument_mute_status)
                interactive.set_instrument_mute_status(ext, static_cast<int32_t>(i), 1);
    }

    // A jump of the game thread (lock held).
    void Jumped()
    {
        ended = false;
        // MixMusic compares this counter without holding the music lock, hence an atomic. A raised
        // value makes it drop the block rendered from the old position, along with the end of song
        // that block may have carried.
        epoch.fetch_add(1, std::memory_order_relaxed);
        Reapply();
    }

    ~Music()
    {
        if (ext)
            mpt.openmpt_module_ext_destroy(ext);
    }
};

// One playback: a sample channel, a stream or a music. It plays either pcm, read at pos, or music,
// whose position lives in the module, so pos is unused there. Once stored in the mixer its fields
// are guarded by the state lock. A new voice starts stopped, at full volume and centred.
struct AudioMixer::Voice
{
    struct Slide
    {
        bool active = false;
        float from = 0.0f, to = 0.0f;
        // An active slide has done below total, since Advance clears active on reaching it;
        // RenderBlock relies on this to get steps of at least one frame.
        uint64_t total = 0, done = 0; // output frames

        // Moves the slide on by frames; answers the value it reaches.
        float Advance(uint64_t frames)
        {
            done += frames;
            // Returning the target itself makes the slide land on it exactly. From 100 to 0 over
            // 200 frames, 50 frames in gives 75, and frame 200 gives 0.
            if (done >= total) {
                active = false;
                return to;
            }
            return from + (to - from) * static_cast<float>(static_cast<double>(done) / total);
        }
    };

    uint32_t handle = 0;
    uint32_t kind = 0;
    uint32_t sample = 0; // owning sample for sample channels
    std::shared_ptr<const AudioPcm> pcm;
    std::shared_ptr<Music> music; // Render keeps its own reference while it renders
    int defaultFrequency = 44100;
    int channelCount = 2;
    uint32_t flags = 0;
    int state = kAudioStopped;
    // The upper 32 bits are the frame, the lower 32 the fraction toward the next: frame 10 and a
    // half is 10 << 32 plus 0x80000000.
    uint64_t pos = 0; // frames, 32.32 fixed point
    // A number from a counter that Play raises, not a time; 0 means not yet played.
    // GetSampleChannel uses it to find the oldest playback.
    uint64_t startedAt = 0;
    float frequency = 44100.0f;
    float volume = 100.0f;
    float pan = 0.0f;
    Slide slides[3]; // frequency, volume, pan
    float lastGainL = 0.0f, lastGainR = 0.0f;
    // False makes the next step start at its target gains, with no ramp from an earlier playback.
    bool gainValid = false;

    uint64_t Frames() const { return pcm ? pcm->Frames() : 0; }
    int BytesPerFrame() const { return music ? 4 : channelCount * 2; }
    AudioVolumeClass VolumeClass() const
    {
        return kind == kKindMusic ? AudioVolumeClass::Music
               : kind == kKindStream ? AudioVolumeClass::Stream
                                     : AudioVolumeClass::Sample;
    }
};

// A module Render decodes for the block, with what the rate depends on.
struct AudioMixer::MusicJob
{
    std::shared_ptr<Music> music;
    int defaultFrequency = 0;
    float frequency = 0.0f;
    Voice::Slide frequencySlide;
};

AudioMixer::AudioMixer(int outputRate) : m_outputRate(outputRate > 0 ? outputRate : 44100)
{
    m_mixList.reserve(256);
    m_musicJobs.reserve(64);
}

AudioMixer::~AudioMixer() = default;

// A handle of the kind whose serial no live sample or voice holds: after the serial
// wraps, the serials still in use are passed over.
uint32_t AudioMixer::NewHandle(uint32_t kind)
{
    uint32_t& next = m_nextSerial[kind];
    for (;;) {
        const uint32_t serial = next;
        // Wraps to 1 after 0x0fffffff, so the serial stays within its 28 bits and does not spill
        // into the kind.
        next = serial >= kSerialMask ? 1 : serial + 1;
        const uint32_t handle = (kind << 28) | serial;
        if (!m_voices.count(handle) && !m_samples.count(handle))
            return handle;
    }
}

void AudioMixer::SetNextSerialForTests(uint32_t serial)
{
    std::lock_guard<std::mutex> guard(m_lock);
    serial &= kSerialMask;
    for (uint32_t& next : m_nextSerial)
        next = serial == 0 ? 1 : serial;
}

// The state lock must be held, and the pointer is good just as long as it is, because another
// thread may free the voice afterwards. Null for sample handles, unknown handles and voices
// already freed, which is how the public calls reject stale handles.
AudioMixer::Voice* AudioMixer::FindVoice(uint32_t handle)
{
    const uint32_t kind = KindOf(handle);
    if (kind != kKindChannel && kind != kKindStream && kind != kKindMusic)
        return nullptr;
    auto it = m_voices.find(handle);
    return it == m_voices.end() ? nullptr : it->second.get();
}

// Takes the state lock briefly and gives back a counted reference, so the caller can then lock the
// module by itself, even if FreeMusic runs meanwhile. Null for a voice that plays PCM as well as
// for an unknown handle. Callers must not hold m_lock already.
std::shared_ptr<AudioMixer::Music> AudioMixer::FindMusic(uint32_t handle)
{
    std::lock_guard<std::mutex> guard(m_lock);
    Voice* v = FindVoice(handle);
    return v ? v->music : nullptr;
}

// ---------------------------------------------------------------------------------------
// Rendering

void AudioMixer::Render(float* out, size_t frames)
{
    // The voices are added onto the buffer, so it has to start as zeros; this also makes a paused
    // output silent.
    std::memset(out, 0, frames * 2 * sizeof(float));
    // One Render at a time: the pass counter, the job list and the modules' rendered blocks rely
    // on this lock.
    std::lock_guard<std::mutex> renderGuard(m_renderLock);
    for (size_t done = 0; done < frames;) {
        // Blocks are capped because a module's buffer holds kBlockFrames frames: a request for
        // 2500 becomes 1024, 1024 and 452.
        const size_t block = std::min(kBlockFrames, frames - done);
        RenderBlock(out + done * 2, block);
        done += block;
    }
}

// Three steps: under the state lock, note the playing modules; without it, render each
// module's block under the module's own lock; under the state lock again, mix.
void AudioMixer::RenderBlock(float* out, size_t frames)
{
    ++m_renderPass;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Leaving here keeps positions, slides and states where they are, with the job list still
        // empty.
        if (m_outputPaused)
            return;
        for (Voice* v : m_mixList)
            if (v->music && v->state == kAudioPlaying) {
                MusicJob job;
                job.music = v->music;
                job.defaultFrequency = v->defaultFrequency;
                job.frequency = v->frequency;
                job.frequencySlide = v->slides[0];
                m_musicJobs.push_back(std::move(job));
            }
    }
    // No state lock here, so control calls go on while modules render; the jobs' references keep a
    // module alive if its voice is freed meanwhile.
    for (const MusicJob& job : m_musicJobs)
        DecodeMusic(job, frames);

    {
        std::lock_guard<std::mutex> guard(m_lock);
        // The lock was released in between, so the pause, the list and the states are read afresh.
        if (!m_outputPaused) {
            for (size_t done = 0; done < frames;) {
                const size_t chunk = std::min(kChunkFrames, frames - done);
                float* dst = out + done * 2;
                for (Voice* v : m_mixList) {
                    if (v->state != kAudioPlaying)
                        continue;
                    // Slides move in steps that end where a slide ends, so that each
                    // arrives on its frame; gains ramp to their values at the end of each step.
                    for (size_t off = 0; off < chunk && v->state == kAudioPlaying;) {
                        size_t sub = chunk - off;
                        // Shortens the step to the nearest slide end: with 100 frames left in a
                        // volume slide, a 256-frame chunk is mixed as 100 and then 156 frames.
                        for (const Voice::Slide& s : v->slides)
                            if (s.active)
                                sub = static_cast<size_t>(std::min<uint64_t>(sub, s.total - s.done));
                        for (int i = 0; i < 3; ++i)
                            if (v->slides[i].active)
                                (i == 0 ? v->frequency : i == 1 ? v->volume : v->pan) = v->slides[i].Advance(sub);
                        const float vol = v->volume * 0.01f * m_globalVolume[static_cast<int>(v->VolumeClass())];
                        const float p = v->pan * 0.01f;
                        // Panning lowers the far side and leaves the near one alone: pan 50 gives
                        // the left half its gain and the right all of it.
                        const float gainL = vol * (p > 0.0f ? 1.0f - p : 1.0f);
                        const float gainR = vol * (p < 0.0f ? 1.0f + p : 1.0f);
                        if (!v->gainValid) {
                            v->lastGainL = gainL;
                            v->lastGainR = gainR;
                            v->gainValid = true;
                        }
                        if (v->music)
                            MixMusic(*v, dst + off * 2, sub, v->lastGainL, v->lastGainR, gainL, gainR);
                        else
                            MixVoice(*v, dst + off * 2, sub, v->lastGainL, v->lastGainR, gainL, gainR);
                        v->lastGainL = gainL;
                        v->lastGainR = gainR;
                        off += sub;
                    }
                }
                done += chunk;
            }
        }
    }
    // A module freed meanwhile goes with its last reference, here, outside the state lock.
    m_musicJobs.clear();
}

// Renders the module's block at the rates its frequency (and frequency slide) will give.
void AudioMixer::DecodeMusic(const MusicJob& job, size_t frames)
{
    Music& m = *job.music;
    std::lock_guard<std::mutex> guard(m.lock);
    m.renderedPass = m_renderPass;
    // Read under the module's lock, which jumps also hold, so the number matches the position the
    // frames are rendered from.
    m.renderedEpoch = m.epoch.load(std::memory_order_relaxed);
    m.renderedFrames = 0;
    m.readFrames = 0;
    // With no frames rendered, MixMusic finds the block empty and stops the voice.
    if (m.ended)
        return;
    // A copy runs ahead over this block; the voice's own slide moves on later, as the block is
    // mixed.
    Voice::Slide slide = job.frequencySlide;
    float frequency = job.frequency;
    for (size_t off = 0; off < frames; off += kChunkFrames) {
        const size_t n = std::min(kChunkFrames, frames - off);
        if (slide.active)
            frequency = slide.Advance(n);
        const int32_t rate = MusicRenderRate(m_outputRate, job.defaultFrequency, frequency);
        float* dst = m.rendered.data() + off * 2;
        const size_t got = m.mpt.openmpt_module_read_interleaved_float_stereo(m.mod, rate, n, dst);
        m.renderedFrames += got;
        // libopenmpt gives fewer frames than asked for at the end of the song. The flag stays
        // until a jump clears it.
        if (got < n) {
            m.ended = true;
            break;
        }
    }
}

// Adds one step of PCM, interpolating linearly between neighbouring frames while the gains ramp
// from gl0 and gr0 to gl1 and gr1. frames must be above zero, as the ramp divides by it. Runs of
// positions that have a next frame go through the inner loops; the last frame is handled alone.
void AudioMixer::MixVoice(Voice& v, float* out, size_t frames, float gl0, float gr0, float gl1, float gr1)
{
    const uint64_t total = v.Frames();
    if (total == 0) {
        v.state = kAudioStopped;
        return;
    }
    const int16_t* data = v.pcm->samples.data();
    const bool stereo = v.channelCount == 2;
    const bool loop = (v.flags & kAudioFlagLoop) != 0;
    // Source frames per output frame in 32.32: a 22050 Hz sample on a 44100 Hz output gives 0.5,
    // which is 2147483648.
    const uint64_t step =
        SaturateCast<uint64_t>(static_cast<double>(v.frequency) / m_outputRate * 4294967296.0);
    const float inv = 1.0f / static_cast<float>(frames);
    const float dgl = (gl1 - gl0) * inv * kPcmScale;
    const float dgr = (gr1 - gr0) * inv * kPcmScale;
    float gl = gl0 * kPcmScale;
    float gr = gr0 * kPcmScale;
    const uint64_t safeEnd = (total - 1) << 32; // below it the next frame exists
    uint64_t pos = v.pos;
    size_t i = 0;
    while (i < frames) {
        if ((pos >> 32) >= total) {
            if (!loop) {
                v.state = kAudioStopped;
                // Parks the position exactly at the end, where Play finds it and starts from the
                // beginning, and where GetPosition reports the full length.
                pos = total << 32;
                break;
            }
            // Takes off whole lengths and keeps the fraction, so the loop stays in time: with 100
            // frames, position 250.25 becomes 50.25. The division covers a step that passes the
            // end by more than one length.
            pos -= (pos >> 32) / total * total << 32;
            continue;
        }
        if (pos < safeEnd && step > 0) {
            // The number of steps that start below safeEnd, rounded up, so the inner loops need no
            // end check. With 4 frames and a step of 1.5, positions 0 and 1.5 run here and 3.0 is
            // left to the last-frame code.
            size_t run = static_cast<size_t>((safeEnd - pos + step - 1) / step);
            run = std::min(run, frames - i);
            float* o = out + i * 2;
            if (stereo) {
                for (size_t k = 0; k < run; ++k) {
                    const size_t idx = static_cast<size_t>(pos >> 32) * 2;
                    // The cast to 32 bits keeps just the fraction, scaled to 0 up to 1. Between
                    // values 100 and 200, a fraction of 0.25 gives 125.
                    const float f = static_cast<float>(static_cast<uint32_t>(pos)) * (1.0f / 4294967296.0f);
                    const float l0 = data[idx], r0 = data[idx + 1];
                    const float l = l0 + (data[idx + 2] - l0) * f;
                    const float r = r0 + (data[idx + 3] - r0) * f;
                    o[2 * k] += l * gl;
                    o[2 * k + 1] += r * gr;
                    gl += dgl;
                    gr += dgr;
                    pos += step;
                }
            } else {
                for (size_t k = 0; k < run; ++k) {
                    const size_t idx = static_cast<size_t>(pos >> 32);
                    const float f = static_cast<float>(static_cast<uint32_t>(pos)) * (1.0f / 4294967296.0f);
                    const float s0 = data[idx];
                    const float s = s0 + (data[idx + 1] - s0) * f;
                    o[2 * k] += s * gl;
                    o[2 * k + 1] += s * gr;
                    gl += dgl;
                    gr += dgr;
                    pos += step;
                }
            }
            i += run;
            continue;
        }
        // The last frame: interpolate toward the start when looping, else hold it.
        const size_t idx = static_cast<size_t>(pos >> 32);
        const float f = static_cast<float>(static_cast<uint32_t>(pos)) * (1.0f / 4294967296.0f);
        float* o = out + i * 2;
        if (stereo) {
            const float l0 = data[idx * 2], r0 = data[idx * 2 + 1];
            const float l1 = loop ? data[0] : l0, r1 = loop ? data[1] : r0;
            o[0] += (l0 + (l1 - l0) * f) * gl;
            o[1] += (r0 + (r1 - r0) * f) * gr;
        } else {
            const float s0 = data[idx];
            const float s1 = loop ? data[0] : s0;
            const float s = s0 + (s1 - s0) * f;
            o[0] += s * gl;
            o[1] += s * gr;
        }
        gl += dgl;
        gr += dgr;
        pos += step == 0 ? 1 : step;
        ++i;
    }
    v.pos = pos;
}

// Mixes the frames Render decoded for this block; a block decoded before a jump of the
// game thread, or none at all (the voice started meanwhile), gives silence for now.
void AudioMixer::MixMusic(Voice& v, float* out, size_t frames, float gl0, float gr0, float gl1, float gr1)
{
    Music& m = *v.music;
    // The epoch may have moved since DecodeMusic, because jumps take the module's lock and not the
    // state lock. Returning leaves the voice playing, so a later block is heard from the new
    // position.
    if (m.renderedPass != m_renderPass || m.epoch.load(std::memory_order_relaxed) != m.renderedEpoch)
        return;
    const size_t got = std::min(frames, m.renderedFrames - m.readFrames);
    // 50 is the neutral setting with a factor of 1; 100 doubles and 0 silences. It is applied
    // while mixing, so a change is heard without rendering again.
    const float amp = static_cast<float>(m.amplify) / 50.0f;
    const float inv = 1.0f / static_cast<float>(frames);
    const float dgl = (gl1 - gl0) * inv * amp, dgr = (gr1 - gr0) * inv * amp;
    float gl = gl0 * amp, gr = gr0 * amp;
    const float* s = m.rendered.data() + m.readFrames * 2;
    for (size_t k = 0; k < got; ++k) {
        out[2 * k] += s[2 * k] * gl;
        out[2 * k + 1] += s[2 * k + 1] * gr;
        gl += dgl;
        gr += dgr;
    }
    m.readFrames += got;
    if (got < frames)
        v.state = kAudioStopped; // the song ran out in this block
}

// ---------------------------------------------------------------------------------------
// Samples

uint32_t AudioMixer::LoadSample(const void* data, size_t size, int maxPlaybacks, uint32_t flags)
{
    // The format is checked before ReadAll, so an unwanted one costs no decoding of the whole
    // sound. All this happens before CreateSample takes the lock, so rendering goes on during a
    // load.
    std::unique_ptr<AudioDecoder> decoder = AudioDecoder::Open(data, size);
    if (!decoder || !IsWantedSampleFormat(decoder->FormatName()))
        return 0;
    AudioPcm pcm;
    pcm.rate = decoder->Rate();
    pcm.channels = decoder->Channels();
    if (decoder->ReadAll(pcm.samples) == 0)
        return 0;
    decoder.reset();
    return CreateSample(std::move(pcm), maxPlaybacks, flags);
}

uint32_t AudioMixer::CreateSample(AudioPcm pcm, int maxPlaybacks, uint32_t flags)
{
    if (pcm.channels < 1 || pcm.channels > 2 || pcm.rate <= 0 || pcm.Frames() == 0 || maxPlaybacks < 1)
        return 0;
    // Drops a half frame at the end, so that the data ends on a whole one: 5 values in stereo
    // become 4.
    pcm.samples.resize(pcm.Frames() * static_cast<size_t>(pcm.channels));
    auto sample = std::make_unique<Sample>();
    sample->pcm = std::make_shared<const AudioPcm>(std::move(pcm));
    sample->maxPlaybacks = std::min(maxPlaybacks, 65535);
    sample->flags = flags;
    std::lock_guard<std::mutex> guard(m_lock);
    const uint32_t handle = NewHandle(kKindSample);
    m_samples[handle] = std::move(sample);
    return handle;
}

// Takes the sample's channels with it, and their handles stop working. A voice has to leave
// m_mixList before it is destroyed, since that list holds bare pointers.
bool AudioMixer::FreeSample(uint32_t sample)
{
    std::vector<std::unique_ptr<Voice>> dead;
    std::unique_ptr<Sample> gone;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        auto it = m_samples.find(sample);
        if (it == m_samples.end())
            return false;
        for (uint32_t ch : it->second->channels) {
            auto v = m_voices.find(ch);
            if (v == m_voices.end())
                continue;
            m_mixList.erase(std::remove(m_mixList.begin(), m_mixList.end(), v->second.get()), m_mixList.end());
            dead.push_back(std::move(v->second));
            m_voices.erase(v);
        }
        gone = std::move(it->second);
        m_samples.erase(it);
    }
    return true; // the PCM is released here, outside the lock
}

bool AudioMixer::GetSampleInfo(uint32_t sample, AudioChannelInfo* info)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_samples.find(sample);
    if (it == m_samples.end())
        return false;
    if (info) {
        info->frequency = it->second->pcm->rate;
        info->channels = it->second->pcm->channels;
        info->flags = it->second->flags;
    }
    return true;
}

// Gives a new, stopped channel with the sample's defaults; it sounds after Play. Below
// maxPlaybacks one is added even if others are stopped. At the limit one channel is replaced and
// its handle dies, or, with onlyFree and none stopped, the answer is 0.
uint32_t AudioMixer::GetSampleChannel(uint32_t sample, bool onlyFree)
{
    // Declared before the guard, so it is destroyed after it and the old voice is freed outside
    // the lock.
    std::unique_ptr<Voice> replaced;
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_samples.find(sample);
    if (it == m_samples.end())
        return 0;
    Sample& s = *it->second;
    if (static_cast<int>(s.channels.size()) >= s.maxPlaybacks) {
        // A stopped playback is free; otherwise the one that has played longest goes.
        uint32_t victim = 0;
        // A paused channel does not count as free, while one handed out and not yet played does.
        for (uint32_t ch : s.channels) {
            Voice* v = FindVoice(ch);
            if (v && v->state == kAudioStopped) {
                victim = ch;
                break;
            }
        }
        if (!victim) {
            if (onlyFree)
                return 0;
            // The lowest play number was started first: of channels numbered 7, 9 and 8, the 7
            // goes. Resuming from a pause keeps the number.
            uint64_t oldest = UINT64_MAX;
            for (uint32_t ch : s.channels) {
                Voice* v = FindVoice(ch);
                if (v && v->startedAt < oldest) {
                    oldest = v->startedAt;
                    victim = ch;
                }
            }
        }
        s.channels.erase(std::remove(s.channels.begin(), s.channels.end(), victim), s.channels.end());
        auto dead = m_voices.find(victim);
        if (dead != m_voices.end()) {
            m_mixList.erase(std::remove(m_mixList.begin(), m_mixList.end(), dead->second.get()), m_mixList.end());
            replaced = std::move(dead->second);
            m_voices.erase(dead);
        }
    }
    auto v = std::make_unique<Voice>();
    v->handle = NewHandle(kKindChannel);
    v->kind = kKindChannel;
    v->sample = sample;
    v->pcm = s.pcm;
    v->defaultFrequency = s.pcm->rate;
    v->channelCount = s.pcm->channels;
    v->flags = s.flags;
    v->frequency = static_cast<float>(s.pcm->rate);
    const uint32_t handle = v->handle;
    s.channels.push_back(handle);
    m_mixList.push_back(v.get());
    m_voices[handle] = std::move(v);
    return handle;
}

// ---------------------------------------------------------------------------------------
// Streams and music

uint32_t AudioMixer::CreateStream(const void* data, size_t size, uint32_t flags)
{
    auto pcm = std::make_shared<AudioPcm>();
    // Decodes the whole sound up front and outside the lock, so playback reads memory just as a
    // sample channel does.
    if (!DecodeAudio(data, size, pcm.get()))
        return 0;
    auto v = std::make_unique<Voice>();
    v->kind = kKindStream;
    v->defaultFrequency = pcm->rate;
    v->channelCount = pcm->channels;
    v->frequency = static_cast<float>(pcm->rate);
    v->flags = flags;
    v->pcm = std::move(pcm);
    std::lock_guard<std::mutex> guard(m_lock);
    v->handle = NewHandle(kKindStream);
    const uint32_t handle = v->handle;
    m_mixList.push_back(v.get());
    m_voices[handle] = std::move(v);
    return handle;
}

// The kind check keeps channel and music handles out; erasing a channel here would leave its
// handle in the sample's list.
bool AudioMixer::FreeStream(uint32_t stream)
{
    std::unique_ptr<Voice> dead;
    std::lock_guard<std::mutex> guard(m_lock);
    if (KindOf(stream) != kKindStream)
        return false;
    auto it = m_voices.find(stream);
    if (it == m_voices.end())
        return false;
    m_mixList.erase(std::remove(m_mixList.begin(), m_mixList.end(), it->second.get()), m_mixList.end());
    dead = std::move(it->second);
    m_voices.erase(it);
    return true;
}

uint32_t AudioMixer::LoadMusic(const void* data, size_t size, uint32_t flags)
{
    if (!data || size == 0)
        return 0;
    const OpenmptApi* api = CodecLibrary::Openmpt();
    if (!api)
        return 0;
    const OpenmptApi& mpt = *api;
    // The module is built and queried without its lock, as no other thread can reach it before the
    // voice is stored in m_voices.
    auto music = std::make_shared<Music>(mpt);
    music->rendered.resize(kBlockFrames * 2);
    int error = 0;
    music->ext = mpt.openmpt_module_ext_create_from_memory(data, size, mpt.openmpt_log_func_silent, nullptr,
                                                           mpt.openmpt_error_func_ignore, nullptr, &error, nullptr,
                                                           nullptr);
    if (!music->ext)
        return 0;
    music->mod = mpt.openmpt_module_ext_get_module(music->ext);
    music->hasInteractive = mpt.openmpt_module_ext_get_interface(music->ext, LIBOPENMPT_EXT_C_INTERFACE_INTERACTIVE,
                                                             &music->interactive, sizeof music->interactive) != 0;
    const int channels = mpt.openmpt_module_get_num_channels(music->mod);
    music->channelVolumes.assign(static_cast<size_t>(std::max(0, channels)), 100);
    const int instruments = mpt.openmpt_module_get_num_instruments(music->mod);
    music->instrumentMuted.assign(
        static_cast<size_t>(
            std::max(0, instruments > 0 ? instruments : mpt.openmpt_module_get_num_samples(music->mod))),
        false);
    music->lengthSeconds = mpt.openmpt_module_get_duration_seconds(music->mod);
    // libopenmpt repeats forever with -1 and plays once with 0. SetFlags maps the loop flag the
    // same way.
    mpt.openmpt_module_set_repeat_count(music->mod, (flags & kAudioFlagLoop) ? -1 : 0);

    auto v = std::make_unique<Voice>();
    v->kind = kKindMusic;
    // The output rate stands for a module's normal speed, and music positions and lengths in bytes
    // are counted at that same rate.
    v->defaultFrequency = m_outputRate;
    v->frequency = static_cast<float>(m_outputRate);
    v->channelCount = 2;
    v->flags = flags;
    v->music = std::move(music);
    std::lock_guard<std::mutex> guard(m_lock);
    v->handle = NewHandle(kKindMusic);
    const uint32_t handle = v->handle;
    m_mixList.push_back(v.get());
    m_voices[handle] = std::move(v);
    return handle;
}

bool AudioMixer::FreeMusic(uint32_t music)
{
    std::unique_ptr<Voice> dead;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (KindOf(music) != kKindMusic)
            return false;
        auto it = m_voices.find(music);
        if (it == m_voices.end())
            return false;
        m_mixList.erase(std::remove(m_mixList.begin(), m_mixList.end(), it->second.get()), m_mixList.end());
        // If Render is working on the module, its job still holds a reference, and the module goes
        // when the job list is cleared.
        dead = std::move(it->second);
        m_voices.erase(it);
    }
    return true; // the module is destroyed here, outside the lock
}

int AudioMixer::GetMusicOrders(uint32_t music)
{
    std::shared_ptr<Music> m = FindMusic(music);
    if (!m)
        return -1;
    std::lock_guard<std::mutex> guard(m->lock);
    return m->mpt.openmpt_module_get_num_orders(m->mod);
}

int64_t AudioMixer::GetMusicOrderPosition(uint32_t music)
{
    std::shared_ptr<Music> m = FindMusic(music);
    if (!m)
        return -1;
    std::lock_guard<std::mutex> guard(m->lock);
    const int32_t order = m->mpt.openmpt_module_get_current_order(m->mod);
    const int32_t row = m->mpt.openmpt_module_get_current_row(m->mod);
    if (order < 0 || row < 0)
        return -1;
    // Order in the low 16 bits, row in the next 16: order 3, row 16 gives 0x00100003. The unsigned
    // step keeps a row with its top bit set from making the answer negative, which would look like
    // a failure.
    return static_cast<int64_t>(static_cast<uint32_t>(order & 0xffff) | (static_cast<uint32_t>(row & 0xffff) << 16));
}

// A negative order or row keeps the current one, so (-1, 0) goes back to the first row of the
// current order. Reading and setting share one hold of the lock, so Render cannot move the song in
// between.
bool AudioMixer::SetMusicOrderPosition(uint32_t music, int order, int row)
{
    std::shared_ptr<Music> m = FindMusic(music);
    if (!m)
        return false;
    std::lock_guard<std::mutex> guard(m->lock);
    if (order < 0)
        order = m->mpt.openmpt_module_get_current_order(m->mod);
    if (row < 0)
        row = m->mpt.openmpt_module_get_current_row(m->mod);
    m->mpt.openmpt_module_set_position_order_row(m->mod, order, row);
    // Has to follow the move: it puts back what the move reset and makes the old block stale.
    m->Jumped();
    return true;
}

bool AudioMixer::SetMusicAmplify(uint32_t music, int value)
{
    std::lock_guard<std::mutex> guard(m_lock);
    Voice* v = FindVoice(music);
    if (!v || !v->music)
        return false;
    v->music->amplify = std::clamp(value, 0, 100);
    return true;
}

int AudioMixer::GetMusicAmplify(uint32_t music)
{
    std::lock_guard<std::mutex> guard(m_lock);
    Voice* v = FindVoice(music);
    return v && v->music ? v->music->amplify : -1;
}

bool AudioMixer::SetMusicChannelVolume(uint32_t music, int channel, int volume)
{
    std::shared_ptr<Music> m = FindMusic(music);
    if (!m)
        return false;
    std::lock_guard<std::mutex> guard(m->lock);
    if (channel < 0 || channel >= static_cast<int>(m->channelVolumes.size()))
        return false;
    // Kept even when the module offers no interactive interface, so that Reapply and
    // GetMusicChannelVolume have it.
    m->channelVolumes[static_cast<size_t>(channel)] = std::clamp(volume, 0, 100);
    if (m->hasInteractive && m->interactive.set_channel_volume)
        m->interactive.set_channel_volume(m->ext, channel, std::clamp(volume, 0, 100) / 100.0);
    return true;
}

int AudioMixer::GetMusicChannelVolume(uint32_t music, int channel)
{
    std::shared_ptr<Music> m = FindMusic(music);
    if (!m)
        return -1;
    std::lock_guard<std::mutex> guard(m->lock);
    if (channel < 0 || channel >= static_cast<int>(m->channelVolumes.size()))
        return -1;
    return m->channelVolumes[static_cast<size_t>(channel)];
}

// An instrument is either muted or not: a volume of 30 unmutes it and reads back as 100; 0 or
// below mutes it and reads back as 0.
bool AudioMixer::SetMusicInstrumentVolume(uint32_t music, int instrument, int volume)
{
    std::shared_ptr<Music> m = FindMusic(music);
    if (!m)
        return false;
    std::lock_guard<std::mutex> guard(m->lock);
    if (instrument < 0 || instrument >= static_cast<int>(m->instrumentMuted.size()))
        return false;
    m->instrumentMuted[static_cast<size_t>(instrument)] = volume <= 0;
    if (m->hasInteractive && m->interactive.set_instrument_mute_status)
        m->interactive.set_instrument_mute_status(m->ext, instrument, volume <= 0 ? 1 : 0);
    return true;
}

int AudioMixer::GetMusicInstrumentVolume(uint32_t music, int instrument)
{
    std::shared_ptr<Music> m = FindMusic(music);
    if (!m)
        return -1;
    std::lock_guard<std::mutex> guard(m->lock);
    if (instrument < 0 || instrument >= static_cast<int>(m->instrumentMuted.size()))
        return -1;
    return m->instrumentMuted[static_cast<size_t>(instrument)] ? 0 : 100;
}

// ---------------------------------------------------------------------------------------
// Channels

bool AudioMixer::GetChannelInfo(uint32_t channel, AudioChannelInfo* info)
{
    std::lock_guard<std::mutex> guard(m_lock);
    Voice* v = FindVoice(channel);
    if (!v)
        return false;
    if (info) {
        info->frequency = v->defaultFrequency;
        info->channels = v->channelCount;
        info->flags = v->flags;
    }
    return true;
}

// Setting an attribute cancels its slide; one passed as its keep value goes on, sliding or not.
// Values are clamped, not refused: pan 150 becomes 100. Frequency 0 means the sound's own.
bool AudioMixer::SetAttributes(uint32_t channel, int frequency, int volume, int pan)
{
    std::lock_guard<std::mutex> guard(m_lock);
    Voice* v = FindVoice(channel);
    if (!v)
        return false;
    if (frequency != kAudioKeepFrequency) {
        v->frequency = frequency == 0 ? static_cast<float>(v->defaultFrequency)
                                      : static_cast<float>(std::clamp(frequency, kMinFrequency, kMaxFrequency));
        v->slides[0].active = false;
    }
    if (volume != kAudioKeepVolume) {
        v->volume = static_cast<float>(std::clamp(volume, 0, 100));
        v->slides[1].active = false;
    }
    if (pan != kAudioKeepPan) {
        v->pan = static_cast<float>(std::clamp(pan, -100, 100));
        v->slides[2].active = false;
    }
    return true;
}

bool AudioMixer::GetAttributes(uint32_t channel, int* frequency, int* volume, int* pan)
{
    std::lock_guard<std::mutex> guard(m_lock);
    Voice* v = FindVoice(channel);
    if (!v)
        return false;
    // During a slide this is the value reached at the end of the last mixed step, rounded.
    if (frequency)
        *frequency = static_cast<int>(std::lround(v->frequency));
    if (volume)
        *volume = static_cast<int>(std::lround(v->volume));
    if (pan)
        *pan = static_cast<int>(std::lround(v->pan));
    return true;
}

bool AudioMixer::SlideAttributes(uint32_t channel, int frequency, int volume, int pan, uint32_t milliseconds)
{
    std::lock_guard<std::mutex> guard(m_lock);
    Voice* v = FindVoice(channel);
    if (!v)
        return false;
    // Slides are counted in output frames: 500 ms at 44100 Hz are 22050. They move while the voice
    // is playing and stand still in a pause.
    const uint64_t total = static_cast<uint64_t>(milliseconds) * static_cast<uint64_t>(m_outputRate) / 1000u;
    auto start = [&](int i, float& value, float target) {
        // An active slide of zero length would give RenderBlock a step of no frames, so the target
        // is set directly.
        if (total == 0) {
            value = target;
            v->slides[i].active = false;
            return;
        }
        v->slides[i] = Voice::Slide{true, value, target, total, 0};
    };
    if (frequency != kAudioKeepFrequency)
        start(0, v->frequency,
              frequency == 0 ? static_cast<float>(v->defaultFrequency)
                             : static_cast<float>(std::clamp(frequency, kMinFrequency, kMaxFrequency)));
    if (volume != kAudioKeepVolume)
        start(1, v->volume, static_cast<float>(std::clamp(volume, 0, 100)));
    if (pan != kAudioKeepPan)
        start(2, v->pan, static_cast<float>(std::clamp(pan, -100, 100)));
    return true;
}

// A paused or stopped voice keeps its bits, as its slides do not move. 0 is also the answer for an
// unknown handle.
uint32_t AudioMixer::IsSliding(uint32_t channel)
{
    std::lock_guard<std::mutex> guard(m_lock);
    Voice* v = FindVoice(channel);
    if (!v)
        return 0;
    return (v->slides[0].active ? kAudioSlideFrequency : 0u) | (v->slides[1].active ? kAudioSlideVolume : 0u) |
           (v->slides[2].active ? kAudioSlidePan : 0u);
}

bool AudioMixer::SetFlags(uint32_t channel, uint32_t flags)
{
    std::shared_ptr<Music> music;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        Voice* v = FindVoice(channel);
        if (!v)
            return false;
        v->flags = flags;
        music = v->music;
    }
    // The state lock is already released here, and the copied reference keeps the module alive.
    // PCM voices need nothing more, as MixVoice reads the flags at each step.
    if (music) {
        std::lock_guard<std::mutex> guard(music->lock);
        music->mpt.openmpt_module_set_repeat_count(music->mod, (flags & kAudioFlagLoop) ? -1 : 0);
    }
    return true;
}

// Without restart, a paused or stopped voice goes on from where it was. A music is rewound under
// its own lock before the voice is set playing, and the two locks are not held together.
bool AudioMixer::Play(uint32_t channel, bool restart)
{
    if (std::shared_ptr<Music> music = FindMusic(channel)) {
        // A music that ran out starts again; restart always does.
        std::lock_guard<std::mutex> musicGuard(music->lock);
        if (restart || music->ended) {
            music->mpt.openmpt_module_set_position_seconds(music->mod, 0.0);
            music->Jumped();
        }
    }
    std::lock_guard<std::mutex> guard(m_lock);
    Voice* v = FindVoice(channel);
    if (!v)
        return false;
    // A sound at its end, where MixVoice parks it, begins again even without restart.
    if (!v->music && (restart || (v->pos >> 32) >= v->Frames()))
        v->pos = 0;
    if (restart || v->state == kAudioStopped)
        v->startedAt = ++m_playOrder;
    v->state = kAudioPlaying;
    v->gainValid = false;
    return true;
}

bool AudioMixer::Pause(uint32_t channel)
{
    std::lock_guard<std::mutex> guard(m_lock);
    Voice* v = FindVoice(channel);
    if (!v || v->state != kAudioPlaying)
        return false;
    v->state = kAudioPaused;
    return true;
}

// The position stays, so a later Play without restart goes on from there.
bool AudioMixer::Stop(uint32_t channel)
{
    std::lock_guard<std::mutex> guard(m_lock);
    Voice* v = FindVoice(channel);
    if (!v)
        return false;
    v->state = kAudioStopped;
    return true;
}

int AudioMixer::IsActive(uint32_t channel)
{
    std::lock_guard<std::mutex> guard(m_lock);
    Voice* v = FindVoice(channel);
    return v ? v->state : kAudioStopped;
}

int64_t AudioMixer::GetLength(uint32_t channel)
{
    std::lock_guard<std::mutex> guard(m_lock);
    Voice* v = FindVoice(channel);
    if (!v)
        return -1;
    // Two seconds of music at 44100 Hz give 352800 bytes, four per frame. The length was measured
    // at load, so the module's lock is not needed.
    if (v->music)
        return FramesToBytes(v->music->lengthSeconds * m_outputRate, v->BytesPerFrame());
    return static_cast<int64_t>(v->Frames()) * v->BytesPerFrame();
}

int64_t AudioMixer::GetPosition(uint32_t channel)
{
    if (std::shared_ptr<Music> m = FindMusic(channel)) {
        std::lock_guard<std::mutex> guard(m->lock);
        // The module's position can run ahead of what has been mixed, because Render decodes a
        // block in advance.
        return FramesToBytes(m->mpt.openmpt_module_get_position_seconds(m->mod) * m_outputRate, 4);
    }
    std::lock_guard<std::mutex> guard(m_lock);
    Voice* v = FindVoice(channel);
    if (!v)
        return -1;
    const uint64_t frame = std::min<uint64_t>(v->pos >> 32, v->Frames());
    return static_cast<int64_t>(frame) * v->BytesPerFrame();
}

bool AudioMixer::SetPosition(uint32_t channel, int64_t bytes)
{
    if (bytes < 0)
        return false;
    if (std::shared_ptr<Music> m = FindMusic(channel)) {
        std::lock_guard<std::mutex> guard(m->lock);
        // 176400 bytes at 44100 Hz are 44100 frames, so 1.0 second. A remainder short of a frame
        // is dropped.
        m->mpt.openmpt_module_set_position_seconds(m->mod, static_cast<double>(bytes / 4) / m_outputRate);
        m->Jumped();
        return true;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    Voice* v = FindVoice(channel);
    if (!v)
        return false;
    const int64_t frame = bytes / v->BytesPerFrame();
    // A position exactly at the end is accepted; a playing voice then stops or loops at its next
    // step.
    if (static_cast<uint64_t>(frame) > v->Frames())
        return false;
    v->pos = static_cast<uint64_t>(frame) << 32;
    return true;
}

double AudioMixer::BytesToSeconds(uint32_t channel, int64_t bytes)
{
    std::lock_guard<std::mutex> guard(m_lock);
    Voice* v = FindVoice(channel);
    if (!v)
        return -1.0;
    // Uses the default frequency, so the speed set on the channel does not matter: 88200 bytes of
    // mono at 44100 Hz are 1 second.
    return static_cast<double>(bytes) / v->BytesPerFrame() / v->defaultFrequency;
}

int64_t AudioMixer::SecondsToBytes(uint32_t channel, double seconds)
{
    std::lock_guard<std::mutex> guard(m_lock);
    Voice* v = FindVoice(channel);
    // Written with a negation so that NaN is refused along with negative times.
    if (!v || !(seconds >= 0.0))
        return -1;
    return FramesToBytes(seconds * v->defaultFrequency, v->BytesPerFrame());
}

// ---------------------------------------------------------------------------------------
// The whole output

void AudioMixer::SetGlobalVolume(AudioVolumeClass which, int volume)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Stored as a factor: 50 becomes 0.5 and 130 becomes 1.0. Mixing reads it at each step, so
    // voices already playing ramp to the new level.
    m_globalVolume[static_cast<int>(which)] = Clampf(static_cast<float>(volume), 0.0f, 100.0f) * 0.01f;
}

int AudioMixer::GetGlobalVolume(AudioVolumeClass which)
{
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<int>(std::lround(m_globalVolume[static_cast<int>(which)] * 100.0f));
}

// The voices keep their states, so IsActive still says playing while nothing is heard, and
// StartOutput lets them go on.
void AudioMixer::PauseOutput()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_outputPaused = true;
}

void AudioMixer::StartOutput()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_outputPaused = false;
}

void AudioMixer::StopAll()
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (Voice* v : m_mixList)
        v->state = kAudioStopped;
}

bool AudioMixer::OutputPaused()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_outputPaused;
}

// Counts streams and music along with sample channels, also while the output is paused.
int AudioMixer::PlayingChannels()
{
    std::lock_guard<std::mutex> guard(m_lock);
    int n = 0;
    for (Voice* v : m_mixList)
        n += v->state == kAudioPlaying ? 1 : 0;
    return n;
}

int AudioMixer::LoadedSamples()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<int>(m_samples.size());
}
