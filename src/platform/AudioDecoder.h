// Decoding of compressed sound files held in memory (WAV, OGG Vorbis, MP3 and whatever
// else FFmpeg's demuxers take) into interleaved 16-bit PCM at the source's own rate
// and channel count (mono stays mono; more than two channels are mixed down to
// stereo). Works on the caller's buffer, never on files; any thread; no shared state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The most frames one decode keeps (20 minutes at 48 kHz). Sample loads, streams and
// decoded effects all read through AudioDecoder::ReadAll, which stops there.
constexpr size_t kAudioMaxDecodedFrames = 48000u * 60u * 20u;
// The cap in force: kAudioMaxDecodedFrames unless a test set a smaller one.
size_t AudioDecodeFrameCap();
// Tests only: a smaller cap for later decodes (0 restores kAudioMaxDecodedFrames). Any thread.
void SetAudioDecodeFrameCapForTests(size_t frames);

// Interleaved signed 16-bit PCM.
struct AudioPcm
{
    int rate = 0;     // frames per second
    int channels = 0; // 1 or 2
    std::vector<int16_t> samples; // frames x channels values

    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

// A decoder over one memory buffer, read in pieces. The buffer must outlive it.
class AudioDecoder
{
public:
    ~AudioDecoder();
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    // Null when the data is no sound FFmpeg can decode (the reason in *error when given).
    static std::unique_ptr<AudioDecoder> Open(const void* data, size_t size, std::string* error = nullptr);

    int Rate() const { return m_rate; }
    int Channels() const { return m_channels; }
    // The demuxer's short name ("wav", "ogg", "mp3", ...).
    const std::string& FormatName() const { return m_format; }
    // Length in frames as the container states it (an estimate for MP3; 0 when unknown).
    int64_t StatedFrames() const { return m_statedFrames; }

    // Appends up to maxFrames decoded frames to out; 0 at the end or on a decoding
    // error that ends the data (what was decoded before stays valid).
    size_t Read(std::vector<int16_t>& out, size_t maxFrames);
    // Appends the rest of the data until this decoder has given AudioDecodeFrameCap()
    // frames; when data is left past the cap it logs a line and drops it. Answers the
    // frames appended. May throw std::bad_alloc.
    size_t ReadAll(std::vector<int16_t>& out);

private:
    AudioDecoder() = default;
    bool Refill();

    struct Impl;
    std::unique_ptr<Impl> m_impl;
    int m_rate = 0;
    int m_channels = 0;
    int64_t m_statedFrames = 0;
    size_t m_framesRead = 0;
    std::string m_format;
};

// Decodes the whole buffer through ReadAll (so at most the cap). False (with *error
// when given) when it cannot be opened or yields no frame at all.
bool DecodeAudio(const void* data, size_t size, AudioPcm* out, std::string* error = nullptr);
