// A media container opened by FFmpeg from our own reader: a file this object opened, or the
// caller's bytes. Nested opens (playlists, references to other files or addresses) are
// refused, so a container reads its own bytes only. Owns the I/O, format and codec contexts.
#pragma once

#include "platform/CodecLibrary.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

class FfmpegInput
{
public:
    explicit FfmpegInput(const FfmpegApi& api) : av(api) {}
    ~FfmpegInput();
    FfmpegInput(const FfmpegInput&) = delete;
    FfmpegInput& operator=(const FfmpegInput&) = delete;

    // The bytes to read: an open file (closed with this object), or memory the caller keeps.
    void UseFile(std::FILE* file) { m_file = file; }
    void UseMemory(const uint8_t* data, size_t size);

    // Opens the container, reading at most `probeBytes` to find its streams (0: FFmpeg's
    // default), then the best stream of `type` with its decoder. False with the reason in
    // `why`; `decoderMissing` tells a stream without a decoder from no stream at all.
    bool Open(AVMediaType type, int64_t probeBytes, std::string* why);

    const FfmpegApi& av;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    int streamIndex = -1;
    bool decoderMissing = false;

private:
    static int ReadPacket(void* opaque, uint8_t* buf, int bufSize);
    static int64_t Seek(void* opaque, int64_t offset, int whence);

    AVIOContext* m_io = nullptr;
    std::FILE* m_file = nullptr;
    const uint8_t* m_data = nullptr;
    size_t m_size = 0;
    size_t m_pos = 0;
};

// FFmpeg's text for an error code.
std::string FfmpegErrorText(const FfmpegApi& av, int code);
