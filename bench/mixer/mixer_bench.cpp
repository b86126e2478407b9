// 32 looping 16-bit stereo 44.1 kHz sounds, each with its own volume, pan and pitch,
// mixed by our mixer (offline) and by SDL2_mixer (on SDL's disk driver writing to
// /dev/null, pitch through a resampling effect per channel). Prints the CPU time per
// second of audio produced, as a fraction of one core, for both.
#include "platform/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kSounds = 32;
// PitchEffect uses this as the loop length of whatever sound it reads, so each Voice must hold
// exactly this many stereo frames, 88200 samples.
constexpr size_t kFramesPerSound = 44100; // one second each
constexpr double kAudioSeconds = 60.0;

// Both mixers play the same Voice list, so the two figures cover equal work. PitchState points
// into that list, which must therefore outlive the SDL run.
struct Voice
{
    std::vector<int16_t> pcm; // interleaved stereo
    int volume;               // 0-100
    int pan;                  // -100..100
    double pitch;
};

std::vector<Voice> MakeVoices()
{
    std::vector<Voice> voices;
    uint32_t seed = 12345;
    for (int i = 0; i < kSounds; ++i) {
        Voice v;
        v.pcm.resize(kFramesPerSound * 2);
        const double hz = 110.0 * (1.0 + i * 0.37);
        for (size_t f = 0; f < kFramesPerSound; ++f) {
            // The fixed start value and unsigned wraparound give the same noise on every run.
            seed = seed * 1664525u + 1013904223u;
            const double noise = static_cast<int32_t>(seed >> 16 & 0xff) / 255.0 - 0.5;
            const double s = std::sin(2.0 * M_PI * hz * static_cast<double>(f) / kRate);
            // The peak is about 6000 + 250, well inside 16 bits, so the cast cannot overflow.
            v.pcm[f * 2] = static_cast<int16_t>(6000.0 * s + 500.0 * noise);
            v.pcm[f * 2 + 1] = static_cast<int16_t>(6000.0 * std::cos(2.0 * M_PI * hz * f / kRate));
        }
        // Volumes fall in 40..99 and pans in -90..89; sound 5 gets volume 75 and pan -85.
        v.volume = 40 + (i * 7) % 60;
        v.pan = -90 + (i * 37) % 180;
        // 11 and 32 share no factor, so the 32 sounds get 32 different pitches, from 0.8 up to
        // about 1.236.
        v.pitch = 0.8 + 0.45 * static_cast<double>((i * 11) % kSounds) / kSounds;
        voices.push_back(std::move(v));
    }
    return voices;
}

// Counts the calling thread alone, so it has to be read on the thread that does the mixing: the
// main thread in RunOurs, SDL's audio thread in PostMix.
double ThreadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double RunOurs(const std::vector<Voice>& voices)
{
    AudioMixer mixer(kRate);
    for (const Voice& v : voices) {
        AudioPcm pcm;
        pcm.rate = kRate;
        pcm.channels = 2;
        pcm.samples = v.pcm;
        const uint32_t sample = mixer.CreateSample(std::move(pcm), 1, kAudioFlagLoop);
        const uint32_t channel = mixer.GetSampleChannel(sample, false);
        // Pitch is passed as a playback rate cut to whole hertz: 1.025 becomes 45202.
        mixer.SetAttributes(channel, static_cast<int>(kRate * v.pitch), v.volume, v.pan);
        mixer.Play(channel, true);
    }
    std::vector<float> block(1024 * 2);
    // Rounds down to 2583 whole blocks, about 59.98 s, which is why the return value divides by
    // the blocks rendered and not by kAudioSeconds.
    const size_t blocks = static_cast<size_t>(kAudioSeconds * kRate / 1024);
    // The volatile read of one sample per block keeps the rendered output in use.
    volatile float sink = 0.0f;
    const double start = ThreadCpuSeconds();
    for (size_t b = 0; b < blocks; ++b) {
        mixer.Render(block.data(), 1024);
        sink = sink + block[b % 2048];
    }
    const double cpu = ThreadCpuSeconds() - start;
    // The sounds loop, so all should still play at the end; a lower count means less was mixed
    // than the figure suggests. It only warns, and the figure is still returned.
    if (mixer.PlayingChannels() != kSounds)
        std::fprintf(stderr, "mixer: only %d channels playing\n", mixer.PlayingChannels());
    return cpu / (static_cast<double>(blocks) * 1024.0 / kRate);
}

// --- SDL2_mixer ---

// Each channel's resampling effect reads its own sound at its pitch (linear
// interpolation, looping) and replaces the channel's buffer with it.
struct PitchState
{
    const Voice* voice;
    double pos = 0.0;
};

void PitchEffect(int, void* stream, int len, void* user)
{
    auto* st = static_cast<PitchState*>(user);
    auto* out = static_cast<float*>(stream);
    // A stereo float frame is 8 bytes, so a buffer of 8192 bytes holds 1024 frames.
    const int frames = len / static_cast<int>(2 * sizeof(float));
    const int16_t* pcm = st->voice->pcm.data();
    const double total = static_cast<double>(kFramesPerSound);
    double pos = st->pos;
    for (int i = 0; i < frames; ++i) {
        const size_t i0 = static_cast<size_t>(pos);
        // The last frame blends into the first, so frame 44099 pairs with frame 0 and the loop has
        // no gap.
        const size_t i1 = i0 + 1 < kFramesPerSound ? i0 + 1 : 0;
        const float f = static_cast<float>(pos - static_cast<double>(i0));
        const float l = pcm[i0 * 2] + (pcm[i1 * 2] - pcm[i0 * 2]) * f;
        const float r = pcm[i0 * 2 + 1] + (pcm[i1 * 2 + 1] - pcm[i0 * 2 + 1]) * f;
        out[i * 2] = l * (1.0f / 32768.0f);
        out[i * 2 + 1] = r * (1.0f / 32768.0f);
        pos += st->voice->pitch;
        // One subtraction is enough because a step is far shorter than the sound: 44099.5 + 0.8
        // becomes 0.3. The fraction is kept, so the pitch does not drift at the seam.
        if (pos >= total)
            pos -= total;
    }
    st->pos = pos;
}

std::atomic<long long> g_mixedFrames{0};
// Negative means that PostMix has not run yet; a real reading is never below zero.
std::atomic<double> g_firstCpu{-1.0};
std::atomic<double> g_lastCpu{0.0};
std::atomic<long long> g_firstFrames{0};

// Runs on the audio thread after each mixed buffer. The first call only sets the baseline, CPU
// time and frame count together, so that buffer's cost and its frames both stay out of the result.
void PostMix(void*, Uint8*, int len)
{
    const double now = ThreadCpuSeconds();
    const long long frames = g_mixedFrames.fetch_add(len / static_cast<int>(2 * sizeof(float))) +
                             len / static_cast<int>(2 * sizeof(float));
    if (g_firstCpu.load() < 0.0) {
        g_firstCpu = now;
        g_firstFrames = frames;
    }
    g_lastCpu = now;
}

double RunSdlMixer(const std::vector<Voice>& voices)
{
    // SDL reads these variables when audio is initialised, so they must be set before SDL_Init.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return -1.0;
    }
    if (Mix_OpenAudio(kRate, AUDIO_F32SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "Mix_OpenAudio: %s\n", Mix_GetError());
        SDL_Quit();
        return -1.0;
    }
    Mix_AllocateChannels(kSounds);
    std::vector<Mix_Chunk*> chunks;
    // Sized once and never grown, because each registered effect keeps a pointer to its element.
    std::vector<PitchState> states(voices.size());
    Mix_Pause(-1);
    for (size_t i = 0; i < voices.size(); ++i) {
        // The chunk in the device's format; the effect supplies the pitched signal.
        std::vector<float> converted(voices[i].pcm.size());
        for (size_t k = 0; k < converted.size(); ++k)
            converted[k] = voices[i].pcm[k] / 32768.0f;
        auto* bytes = static_cast<Uint8*>(SDL_malloc(converted.size() * sizeof(float)));
        std::memcpy(bytes, converted.data(), converted.size() * sizeof(float));
        Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(converted.size() * sizeof(float)));
        // Mix_QuickLoad_RAW leaves the buffer with the caller; this flag makes Mix_FreeChunk
        // release it too, which is why it comes from SDL_malloc.
        chunk->allocated = 1;
        chunks.push_back(chunk);
        const int ch = static_cast<int>(i);
        states[i].voice = &voices[i];
        // Registered before the panning, since effects run in the order of registration and this
        // one overwrites the buffer.
        Mix_RegisterEffect(ch, &PitchEffect, nullptr, &states[i]);
        const int pan = voices[i].pan;
        // Only the side away from the pan is lowered: pan 50 gives left 127 and right 255.
        const Uint8 left = static_cast<Uint8>(pan > 0 ? 255 * (100 - pan) / 100 : 255);
        const Uint8 right = static_cast<Uint8>(pan < 0 ? 255 * (100 + pan) / 100 : 255);
        Mix_SetPanning(ch, left, right);
        Mix_Volume(ch, voices[i].volume * MIX_MAX_VOLUME / 100);
        Mix_PlayChannel(ch, chunk, -1);
    }
    // Installed after the loop, so counting starts with all the channels set playing.
    Mix_SetPostMix(&PostMix, nullptr);
    Mix_Resume(-1);
    // The disk driver runs as fast as it can: wait for the same amount of audio.
    const long long wanted = static_cast<long long>(kAudioSeconds * kRate);
    const Uint32 started = SDL_GetTicks();
    // Gives up after two minutes; the ratio is then taken over the frames that did arrive.
    while (g_mixedFrames.load() < wanted && SDL_GetTicks() - started < 120000)
        SDL_Delay(5);
    // Removed before the counters are read, so that CPU time and frames belong to the same
    // buffers.
    Mix_SetPostMix(nullptr, nullptr);
    const double cpu = g_lastCpu.load() - g_firstCpu.load();
    const long long frames = g_mixedFrames.load() - g_firstFrames.load();
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : chunks)
        Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_Quit();
    // Zero when at most one buffer was counted; returning here also avoids a division by zero.
    if (frames <= 0)
        return -1.0;
    return cpu / (static_cast<double>(frames) / kRate);
}

} // namespace

int main()
{
    const std::vector<Voice> voices = MakeVoices();
    RunOurs(voices); // warm-up
    const double ours = RunOurs(voices);
    const double theirs = RunSdlMixer(voices);
    std::printf("mixer channels=%d engine_cpu=%.5f sdl_mixer_cpu=%.5f\n", kSounds, ours, theirs);
    // A negative figure marks a run that could not be measured; the line is still printed, but the
    // exit code is 1.
    return ours >= 0.0 && theirs >= 0.0 ? 0 : 1;
}
