/*
 * Lets FFmpeg demux from a file or a memory block through read and seek callbacks, then opens a
 * decoder for one stream. The source has to be set before Open, and a file takes precedence over
 * memory. Open builds the I/O context, the format context and the codec context in that order,
 * storing each in a member. A failed Open leaves what it has built there, and the destructor
 * releases it.
 */
#include "platform/FfmpegInput.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace
{
constexpr int kIoBufferSize = 64 * 1024;

int RefuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**)
{
    return AVERROR(EPERM);
}
} // namespace

FfmpegInput::~FfmpegInput()
{
    av.avcodec_free_context(&codec);
    // The format goes before m_io because closing a demuxer may still use its I/O context. With
    // custom I/O, FFmpeg leaves that context to its owner, hence the separate release below.
    if (format)
        av.avformat_close_input(&format);
    if (m_io)
    {
        // The buffer is freed through the context, not through the pointer Open allocated, since
        // FFmpeg may have replaced it meanwhile.
        av.av_freep(&m_io->buffer);
        av.avio_context_free(&m_io);
    }
    if (m_file)
        std::fclose(m_file);
}

void FfmpegInput::UseMemory(const uint8_t* data, size_t size)
{
    // Only the pointer is kept, so the bytes must outlive every read and seek.
    m_data = data;
    m_size = size;
    m_pos = 0;
}

int FfmpegInput::ReadPacket(void* opaque, uint8_t* buf, int bufSize)
{
    auto* r = static_cast<FfmpegInput*>(opaque);
    if (r->m_file)
    {
        const size_t n = std::fread(buf, 1, static_cast<size_t>(bufSize), r->m_file);
        return n > 0 ? static_cast<int>(n) : AVERROR_EOF;
    }
    if (r->m_pos >= r->m_size)
        return AVERROR_EOF;
    // Short reads are allowed: with requests of 65536 bytes, a block of 100000 gives 65536, then
    // 34464, then AVERROR_EOF.
    const size_t n = std::min(static_cast<size_t>(bufSize), r->m_size - r->m_pos);
    std::memcpy(buf, r->m_data + r->m_pos, n);
    r->m_pos += n;
    return static_cast<int>(n);
}

int64_t FfmpegInput::Seek(void* opaque, int64_t offset, int whence)
{
    auto* r = static_cast<FfmpegInput*>(opaque);
    if (r->m_file)
    {
        // AVSEEK_SIZE asks for the total length and is no real seek, so the position is put back
        // after measuring.
        if (whence & AVSEEK_SIZE)
        {
            const long here = std::ftell(r->m_file);
            if (here < 0 || std::fseek(r->m_file, 0, SEEK_END) != 0)
                return -1;
            const long end = std::ftell(r->m_file);
            std::fseek(r->m_file, here, SEEK_SET);
            return end;
        }
        // AVSEEK_FORCE is a hint bit that may be combined with the origin; it is masked off before
        // comparing.
        const int how = whence & ~AVSEEK_FORCE;
        if (how != SEEK_SET && how != SEEK_CUR && how != SEEK_END)
            return -1;
        if (std::fseek(r->m_file, static_cast<long>(offset), how) != 0)
            return -1;
        return std::ftell(r->m_file);
    }
    if (whence & AVSEEK_SIZE)
        return static_cast<int64_t>(r->m_size);
    int64_t base = 0;
    switch (whence & ~AVSEEK_FORCE)
    {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = static_cast<int64_t>(r->m_pos); break;
    case SEEK_END: base = static_cast<int64_t>(r->m_size); break;
    default: return -1;
    }
    const int64_t target = base + offset;
    // A target equal to the size is valid and makes the next read report the end. A refused seek
    // leaves m_pos unchanged.
    if (target < 0 || target > static_cast<int64_t>(r->m_size))
        return -1;
    r->m_pos = static_cast<size_t>(target);
    return target;
}

bool FfmpegInput::Open(AVMediaType type, int64_t probeBytes, std::string* why)
{
    auto fail = [why](const std::string& text) {
        if (why)
            *why = text;
        return false;
    };
    auto* ioBuffer = static_cast<uint8_t*>(av.av_malloc(kIoBufferSize));
    if (!ioBuffer)
        return fail("out of memory");
    m_io = av.avio_alloc_context(ioBuffer, kIoBufferSize, 0, this, &ReadPacket, nullptr, &Seek);
    if (!m_io)
    {
        // Until the context exists nothing else owns the buffer; afterwards the destructor finds
        // it through m_io.
        av.av_free(ioBuffer);
        return fail("out of memory");
    }
    format = av.avformat_alloc_context();
    if (!format)
        return fail("out of memory");
    format->pb = m_io;
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    format->io_open = &RefuseNestedOpen;
    if (probeBytes > 0)
        format->probesize = probeBytes;
    // No address is passed, because pb already supplies the bytes.
    int rc = av.avformat_open_input(&format, nullptr, nullptr, nullptr);
    if (rc < 0)
    {
        format = nullptr; // freed by the failed open
        return fail("unknown format: " + FfmpegErrorText(av, rc));
    }
    rc = av.avformat_find_stream_info(format, nullptr);
    if (rc < 0)
        return fail("no stream information: " + FfmpegErrorText(av, rc));

    const char* kind = type == AVMEDIA_TYPE_VIDEO ? "video" : "audio";
    const AVCodec* decoder = nullptr;
    streamIndex = av.av_find_best_stream(format, type, -1, -1, &decoder, 0);
    // Covers both ways to learn it: FFmpeg's own error code, or a stream found with no decoder
    // returned. It is tested before the plain negative index so that the two reasons stay apart.
    decoderMissing = streamIndex == AVERROR_DECODER_NOT_FOUND || (streamIndex >= 0 && !decoder);
    if (decoderMissing)
        return fail(std::string("no decoder for the ") + kind + " stream");
    if (streamIndex < 0)
        return fail(std::string("no ") + kind + " stream");
    AVStream* stream = format->streams[streamIndex];
    codec = av.avcodec_alloc_context3(decoder);
    if (!codec)
        return fail("out of memory");
    if (av.avcodec_parameters_to_context(codec, stream->codecpar) < 0)
        return fail("bad codec parameters");
    // Tells the decoder the unit of the packets' timestamps, which the codec parameters do not
    // carry.
    codec->pkt_timebase = stream->time_base;
    rc = av.avcodec_open2(codec, decoder, nullptr);
    if (rc < 0)
        return fail("decoder not opened: " + FfmpegErrorText(av, rc));
    return true;
}

std::string FfmpegErrorText(const FfmpegApi& av, int code)
{
    // av_strerror writes a generic text even for codes it does not know, so its result needs no
    // check.
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av.av_strerror(code, text, sizeof text);
    return text;
}
