// Small sound files made byte by byte for the audio tests, and offline rendering.
#pragma once

#include "platform/AudioDecoder.h"
#include "platform/AudioMixer.h"
#include "platform/PlatformLog.h"

#include <cmath>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace audiotest {

inline void PutLe(std::string& s, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

inline void PutBe(std::string& s, uint32_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// A 16-bit PCM WAV file of interleaved values.
inline std::string MakeWav(const std::vector<int16_t>& values, int channels, int rate)
{
    std::string s = "RIFF";
    const uint32_t dataBytes = static_cast<uint32_t>(values.size() * 2);
    PutLe(s, 36 + dataBytes, 4);
    s += "WAVEfmt ";
    PutLe(s, 16, 4);
    PutLe(s, 1, 2); // PCM
    PutLe(s, static_cast<uint32_t>(channels), 2);
    PutLe(s, static_cast<uint32_t>(rate), 4);
    PutLe(s, static_cast<uint32_t>(rate * channels * 2), 4);
    PutLe(s, static_cast<uint32_t>(channels * 2), 2);
    PutLe(s, 16, 2);
    s += "data";
    PutLe(s, dataBytes, 4);
    for (int16_t v : values)
        PutLe(s, static_cast<uint16_t>(v), 2);
    return s;
}

// A Sun/NeXT ".au" file (16-bit big-endian PCM): a format FFmpeg decodes that is no
// sample format of the mixer, so loads of it take the decoding path.
inline std::string MakeAu(const std::vector<int16_t>& values, int channels, int rate)
{
    std::string s = ".snd";
    PutBe(s, 24, 4);
    PutBe(s, static_cast<uint32_t>(values.size() * 2), 4);
    PutBe(s, 3, 4); // 16-bit linear PCM
    PutBe(s, static_cast<uint32_t>(rate), 4);
    PutBe(s, static_cast<uint32_t>(channels), 4);
    for (int16_t v : values)
        PutBe(s, static_cast<uint16_t>(v), 2);
    return s;
}

// A constant signal (DC) is easiest to measure: every output value is gain x level.
inline std::vector<int16_t> Constant(size_t frames, int channels, int16_t level)
{
    return std::vector<int16_t>(frames * static_cast<size_t>(channels), level);
}

// Frame i holds the value i (mono), so the output tells the play position.
inline std::vector<int16_t> Ramp(size_t frames)
{
    std::vector<int16_t> v(frames);
    for (size_t i = 0; i < frames; ++i)
        v[i] = static_cast<int16_t>(i);
    return v;
}

inline AudioPcm MakePcm(std::vector<int16_t> values, int channels, int rate = 44100)
{
    AudioPcm pcm;
    pcm.rate = rate;
    pcm.channels = channels;
    pcm.samples = std::move(values);
    return pcm;
}

// A four-channel ProTracker module: one looping square-wave sample, two orders of
// two patterns, each starting the note on channel 0 (and on channel 1 in pattern 1).
inline std::string MakeMod()
{
    std::string s(20, '\0');
    s.replace(0, 8, "testsong");
    for (int i = 0; i < 31; ++i) {
        std::string header(30, '\0');
        if (i == 0) {
            header.replace(0, 6, "square");
            header[22] = 0;
            header[23] = 32; // 32 words = 64 bytes
            header[24] = 0;  // finetune
            header[25] = 64; // volume
            header[26] = 0;
            header[27] = 0;  // loop start
            header[28] = 0;
            header[29] = 32; // loop length in words
        } else {
            header[29] = 1; // an empty sample has loop length 1
        }
        s += header;
    }
    s.push_back(2);          // song length: two orders
    s.push_back(127);
    std::string orders(128, '\0');
    orders[1] = 1;
    s += orders;
    s += "M.K.";
    for (int pattern = 0; pattern < 2; ++pattern) {
        std::string rows(64 * 4 * 4, '\0');
        auto note = [&](int row, int channel) {
            const size_t at = static_cast<size_t>((row * 4 + channel) * 4);
            const int period = 428;
            rows[at] = static_cast<char>((period >> 8) & 0x0f); // sample 1: high nibble 0
            rows[at + 1] = static_cast<char>(period & 0xff);
            rows[at + 2] = static_cast<char>(1 << 4); // sample 1 low nibble, no effect
            rows[at + 3] = 0;
        };
        note(0, 0);
        if (pattern == 1)
            note(0, 1);
        s += rows;
    }
    for (int i = 0; i < 64; ++i)
        s.push_back(static_cast<char>(i < 32 ? 100 : -100));
    return s;
}

// Renders frames offline and returns the interleaved stereo output.
inline std::vector<float> Render(AudioMixer& mixer, size_t frames)
{
    std::vector<float> out(frames * 2);
    mixer.Render(out.data(), frames);
    return out;
}

inline float Peak(const std::vector<float>& out, int side, size_t from = 0, size_t to = SIZE_MAX)
{
    float peak = 0.0f;
    for (size_t i = from; i < out.size() / 2 && i < to; ++i)
        peak = std::max(peak, std::fabs(out[i * 2 + static_cast<size_t>(side)]));
    return peak;
}

inline double Energy(const std::vector<float>& out, int side)
{
    double e = 0.0;
    for (size_t i = 0; i < out.size() / 2; ++i)
        e += static_cast<double>(out[i * 2 + static_cast<size_t>(side)]) * out[i * 2 + static_cast<size_t>(side)];
    return e;
}

// A smaller decode cap and a record of the platform's log lines while it lives.
class SmallDecodeCap
{
public:
    explicit SmallDecodeCap(size_t frames)
    {
        SetAudioDecodeFrameCapForTests(frames);
        Lines().clear();
        PlatformSetLogSink(&Record);
    }
    ~SmallDecodeCap()
    {
        PlatformSetLogSink(nullptr);
        SetAudioDecodeFrameCapForTests(0);
    }
    SmallDecodeCap(const SmallDecodeCap&) = delete;
    SmallDecodeCap& operator=(const SmallDecodeCap&) = delete;

    // Log lines so far that contain text.
    static int Count(const std::string& text)
    {
        std::lock_guard<std::mutex> guard(Lock());
        int n = 0;
        for (const std::string& line : Lines())
            n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

private:
    static std::vector<std::string>& Lines()
    {
        static std::vector<std::string> lines;
        return lines;
    }
    static std::mutex& Lock()
    {
        static std::mutex lock;
        return lock;
    }
    static void Record(const char* line)
    {
        std::lock_guard<std::mutex> guard(Lock());
        Lines().push_back(line);
    }
};

} // namespace audiotest
