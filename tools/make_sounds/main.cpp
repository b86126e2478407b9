// make_sounds OUT: synthesises the demo sounds into OUT/Data/Sounds/ as mono 16-bit WAV:
// two interface clicks, a start chime, an ambient loop, a short music track, the two tracks of
// the extras and the tracks of the three demo locations.
#include "../common/ContentIo.h"

#include <cmath>
#include <vector>

namespace {

// Effects at 22050 Hz; the music, whose highest partial stays under 3 kHz, at 16000 Hz.
constexpr int kRate = 22050;
int g_rate = kRate;
constexpr float kPi = 3.14159265f;

std::vector<float> Silence(float seconds)
{
    return std::vector<float>(static_cast<size_t>(seconds * g_rate), 0.0f);
}

// A struck tone: a few partials with exponential decay, added into out from time t0.
void Bell(std::vector<float>& out, float t0, float freq, float amp, float decay, std::initializer_list<float> partials = {1.0f, 2.0f, 3.01f})
{
    size_t start = static_cast<size_t>(t0 * g_rate);
    float k = 1.0f;
    for (float p : partials) {
        for (size_t i = start; i < out.size(); ++i) {
            float t = static_cast<float>(i - start) / g_rate;
            float env = std::exp(-t / (decay / p)) * std::min(1.0f, t * 400.0f);
            if (t > 0.01f && env < 1e-4f)
                break; // past the attack and inaudible
            out[i] += amp * k * env * std::sin(2.0f * kPi * freq * p * t);
        }
        k *= 0.45f;
    }
}

std::vector<float> Click()
{
    std::vector<float> s = Silence(0.06f);
    content::Rng rng(3u);
    float lp = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / g_rate;
        lp += 0.5f * (rng.Range(-1.0f, 1.0f) - lp);
        s[i] = (0.6f * lp + 0.8f * std::sin(2.0f * kPi * 1800.0f * t)) * std::exp(-t / 0.012f);
    }
    content::Normalise(s, 0.7f);
    return s;
}

std::vector<float> Hover()
{
    std::vector<float> s = Silence(0.05f);
    Bell(s, 0.0f, 1320.0f, 0.4f, 0.015f, {1.0f, 2.0f});
    content::Normalise(s, 0.35f);
    return s;
}

std::vector<float> StartChime()
{
    std::vector<float> s = Silence(1.4f);
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int i = 0; i < 4; ++i)
        Bell(s, i * 0.12f, notes[i], 0.3f, 0.5f);
    content::Normalise(s, 0.6f);
    return s;
}

// Wind (slowly swelling low-passed noise) with a few bird calls; the end is cross-faded
// into the start so that it loops without a click.
std::vector<float> Ambient()
{
    const float seconds = 4.0f;
    const size_t n = static_cast<size_t>(seconds * g_rate), fade = g_rate / 2;
    std::vector<float> raw(n + fade, 0.0f);
    content::Rng rng(5u);
    float lp1 = 0.0f, lp2 = 0.0f;
    for (size_t i = 0; i < raw.size(); ++i) {
        float t = static_cast<float>(i) / g_rate;
        lp1 += 0.04f * (rng.Range(-1.0f, 1.0f) - lp1);
        lp2 += 0.04f * (lp1 - lp2);
        raw[i] = lp2 * 3.0f * (0.6f + 0.4f * std::sin(2.0f * kPi * t / seconds));
    }
    for (float start : {0.7f, 2.3f, 3.1f})
        for (int chirp = 0; chirp < 3; ++chirp) {
            size_t s0 = static_cast<size_t>((start + chirp * 0.11f) * g_rate);
            float phase = 0.0f;
            for (size_t i = 0; i < static_cast<size_t>(0.07f * g_rate) && s0 + i < raw.size(); ++i) {
                float u = static_cast<float>(i) / (0.07f * g_rate);
                float f = 3200.0f + 1400.0f * std::sin(u * kPi);
                phase += 2.0f * kPi * f / g_rate;
                raw[s0 + i] += 0.12f * std::sin(u * kPi) * std::sin(phase);
            }
        }
    std::vector<float> s(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(n));
    for (size_t i = 0; i < fade; ++i) {
        float k = static_cast<float>(i) / fade;
        s[i] = s[i] * k + raw[n + i] * (1.0f - k);
    }
    content::Normalise(s, 0.45f);
    return s;
}

// Eight bars in A minor (Am F C G, twice): a soft pad and a plucked melody.
std::vector<float> Music()
{
    const float beat = 0.4f, bar = 4 * beat;
    std::vector<float> s = Silence(8 * bar + 1.5f);
    const float chords[4][3] = {{220.0f, 261.63f, 329.63f}, {174.61f, 220.0f, 261.63f}, {196.0f, 261.63f, 329.63f}, {196.0f, 246.94f, 293.66f}};
    for (int b = 0; b < 8; ++b) {
        size_t s0 = static_cast<size_t>(b * bar * g_rate), len = static_cast<size_t>(bar * g_rate);
        for (float f : chords[b % 4])
            for (size_t i = 0; i < len + g_rate / 4 && s0 + i < s.size(); ++i) {
                float t = static_cast<float>(i) / g_rate;
                float env = std::min(1.0f, t / 0.3f) * (i < len ? 1.0f : 1.0f - static_cast<float>(i - len) / (g_rate / 4));
                float tone = std::sin(2.0f * kPi * f * t) + 0.3f * std::sin(2.0f * kPi * f * 2.003f * t);
                s[s0 + i] += 0.08f * env * tone;
            }
        Bell(s, b * bar, chords[b % 4][0] * 0.5f, 0.25f, 0.9f, {1.0f, 2.0f});
    }
    // Melody: scale degrees of A minor, one note a beat.
    const float scale[] = {440.0f, 493.88f, 523.25f, 587.33f, 659.25f, 698.46f, 783.99f, 880.0f};
    const int tune[32] = {4, 2, 0, 2, 5, 4, 2, 0, 4, 6, 7, 6, 4, 3, 2, 1, 4, 2, 0, 2, 5, 4, 2, 3, 4, 6, 4, 2, 1, 1, 0, -1};
    for (int i = 0; i < 32; ++i)
        if (tune[i] >= 0)
            Bell(s, i * beat, scale[tune[i]], 0.22f, 0.35f);
    content::Normalise(s, 0.7f);
    return s;
}

// The two tracks of the extras' music page: a short tune over plucked roots, in C major (0)
// or D dorian (1), about six seconds each.
std::vector<float> ExtrasTrack(int n)
{
    const float beat = 0.375f;
    std::vector<float> s = Silence(16 * beat + 1.0f);
    const float c[] = {261.63f, 293.66f, 329.63f, 349.23f, 392.0f, 440.0f, 493.88f, 523.25f};
    const float d[] = {293.66f, 329.63f, 349.23f, 392.0f, 440.0f, 493.88f, 523.25f, 587.33f};
    const float* scale = n == 0 ? c : d;
    const int tunes[2][16] = {{0, 2, 4, 7, 4, 2, 4, 5, 4, 2, 0, 2, 1, 3, 2, 0}, {0, 4, 3, 2, 4, 6, 5, 4, 7, 6, 4, 2, 3, 1, 0, -1}};
    for (int i = 0; i < 16; ++i)
    {
        if (i % 4 == 0)
            Bell(s, i * beat, scale[0] * 0.5f, 0.3f, 0.8f, {1.0f, 2.0f});
        if (tunes[n][i] >= 0)
            Bell(s, i * beat, scale[tunes[n][i]], 0.25f, 0.3f);
    }
    content::Normalise(s, 0.7f);
    return s;
}

// A location's track: a soft pad on each bar's chord with its root plucked an octave down, and
// a plucked melody of scale degrees, one note a beat (-1 rests).
struct LocationTune
{
    float beat;
    int beatsPerBar;
    std::vector<std::vector<float>> chords; // one a bar
    std::vector<float> scale;
    std::vector<int> tune;
};

std::vector<float> LocationTrack(const LocationTune& t)
{
    const float bar = t.beatsPerBar * t.beat;
    const size_t bars = t.chords.size();
    std::vector<float> s = Silence(bars * bar + 1.0f);
    for (size_t b = 0; b < bars; ++b) {
        size_t s0 = static_cast<size_t>(b * bar * g_rate), len = static_cast<size_t>(bar * g_rate);
        for (float f : t.chords[b])
            for (size_t i = 0; i < len + g_rate / 4 && s0 + i < s.size(); ++i) {
                float time = static_cast<float>(i) / g_rate;
                float env = std::min(1.0f, time / 0.25f) * (i < len ? 1.0f : 1.0f - static_cast<float>(i - len) / (g_rate / 4));
                s[s0 + i] += 0.07f * env * (std::sin(2.0f * kPi * f * time) + 0.25f * std::sin(2.0f * kPi * f * 2.003f * time));
            }
        Bell(s, b * bar, t.chords[b][0] * 0.5f, 0.25f, 0.8f, {1.0f, 2.0f});
    }
    for (size_t i = 0; i < t.tune.size(); ++i)
        if (t.tune[i] >= 0)
            Bell(s, i * t.beat, t.scale[static_cast<size_t>(t.tune[i])], 0.22f, 0.3f);
    content::Normalise(s, 0.6f);
    return s;
}

// The harbour: a lilting D major in three; the cove: a slow E minor; the gallery: a calm F major.
std::vector<float> HarbourTrack()
{
    const float d = 146.83f, g = 196.0f, a = 220.0f;
    return LocationTrack({0.3f, 3, {{d, 185.0f, 220.0f}, {g, 246.94f, 293.66f}, {a, 277.18f, 329.63f}, {d, 185.0f, 220.0f},
                                    {g, 246.94f, 293.66f}, {a, 277.18f, 329.63f}, {d, 185.0f, 220.0f}},
                          {587.33f, 659.25f, 739.99f, 783.99f, 880.0f, 987.77f, 1108.73f, 1174.66f},
                          {0, 2, 4, 3, 4, 6, 4, 2, 1, 0, 1, 2, 3, 4, 6, 4, 2, 1, 0, -1, -1}});
}

std::vector<float> CoveTrack()
{
    return LocationTrack({0.45f, 4, {{164.81f, 196.0f, 246.94f}, {130.81f, 164.81f, 196.0f}, {146.83f, 185.0f, 220.0f}, {123.47f, 155.56f, 185.0f}},
                          {329.63f, 369.99f, 392.0f, 440.0f, 493.88f, 523.25f, 587.33f, 659.25f},
                          {4, -1, 2, 0, 5, -1, 4, 2, 3, -1, 4, 6, 4, 3, 1, -1}});
}

std::vector<float> GalleryTrack()
{
    return LocationTrack({0.38f, 4, {{174.61f, 220.0f, 261.63f}, {146.83f, 174.61f, 220.0f}, {233.08f, 293.66f, 349.23f}, {196.0f, 261.63f, 329.63f}},
                          {349.23f, 392.0f, 440.0f, 466.16f, 523.25f, 587.33f, 659.25f, 698.46f},
                          {0, 2, 4, 7, 5, 4, 2, 0, 3, 5, 7, 5, 4, 2, 1, -1}});
}

} // namespace

int main(int argc, char** argv)
{
    const auto dir = content::OutputRoot(argc, argv) / "Data" / "Sounds";
    bool ok = content::WriteWav(dir / "click.wav", g_rate, Click()) && content::WriteWav(dir / "hover.wav", g_rate, Hover()) &&
              content::WriteWav(dir / "game_start.wav", g_rate, StartChime()) &&
              content::WriteWav(dir / "ambient_loop.wav", g_rate, Ambient()) &&
              [&] {
                  g_rate = 16000;
                  return content::WriteWav(dir / "menu_music.wav", g_rate, Music()) &&
                         content::WriteWav(dir / "extras_track_1.wav", g_rate, ExtrasTrack(0)) &&
                         content::WriteWav(dir / "extras_track_2.wav", g_rate, ExtrasTrack(1));
              }() &&
              [&] {
                  // The locations' tracks, whose partials stay under 3.5 kHz, at 8000 Hz.
                  g_rate = 8000;
                  return content::WriteWav(dir / "harbour_music.wav", g_rate, HarbourTrack()) &&
                         content::WriteWav(dir / "cove_music.wav", g_rate, CoveTrack()) &&
                         content::WriteWav(dir / "gallery_music.wav", g_rate, GalleryTrack());
              }();
    return ok ? 0 : 1;
}
