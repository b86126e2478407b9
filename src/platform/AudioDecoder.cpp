#include "platform/AudioDecoder.h"

#include <algorithm>
#include <cstring>

#include "platform/CodecLibrary.h"
#include "platform/PlatformLog.h"

#include <atomic>

namespace {

constexpr int kIoBufferSize = 16 * 1024;
// How far the stream probe reads. The headers of sound files give rate and channels;
// FFmpeg's default (5 MB) scans all of a short PCM file for mislabelled codecs.
constexpr int64_t kProbeBytes = 32 * 1024;
// Frames read per piece by ReadAll.
constexpr size_t kReadPieceFrames = 65536;
// A stated length is trusted for the up-front reservation only up to this many frames per
// input byte (far beyond any codec's ratio); a header that claims more reserves nothing.
constexpr int64_t kReserveFramesPerByte = 64;

std::atomic<size_t> g_frameCap{kAudioMaxDecodedFrames};

// The caller's bytes as FFmpeg's input.
struct MemoryReader
{
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;

    static int ReadPacket(void* opaque, uint8_t* buf, int bufSize)
    {
        auto* r = static_cast<MemoryReader*>(opaque);
        if (r->pos >= r->size)
            return AVERROR_EOF;
        const size_t n = std::min(static_cast<size_t>(bufSize), r->size - r->pos);
        std::memcpy(buf, r->data + r->pos, n);
        r->pos += n;
        return static_cast<int>(n);
    }

    static int64_t Seek(void* opaque, int64_t offset, int whence)
    {
        auto* r = static_cast<MemoryReader*>(opaque);
        if (whence & AVSEEK_SIZE)
            return static_cast<int64_t>(r->size);
        int64_t base = 0;
        switch (whence & ~AVSEEK_FORCE) {
        case SEEK_SET: base = 0; break;
        case SEEK_CUR: base = static_cast<int64_t>(r->pos); break;
        case SEEK_END: base = static_cast<int64_t>(r->size); break;
        default: return -1;
        }
        const int64_t target = base + offset;
        if (target < 0 || target > static_cast<int64_t>(r->size))
            return -1;
        r->pos = static_cast<size_t>(target);
        return target;
    }
};

std::string ErrorText(const FfmpegApi& av, int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av.av_strerror(code, text, sizeof text);
    return text;
}

} // namespace

struct AudioDecoder::Impl
{
    explicit Impl(const FfmpegApi& api) : av(api) {}

    const FfmpegApi& av;
    MemoryReader reader;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* swr = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int streamIndex = -1;
    bool inputEnded = false;
    bool decoderDrained = false;
    std::vector<int16_t> pending; // converted frames not yet handed out
    size_t pendingPos = 0;        // in values

    ~Impl()
    {
        av.av_frame_free(&frame);
        av.av_packet_free(&packet);
        av.swr_free(&swr);
        av.avcodec_free_context(&codec);
        if (format)
            av.avformat_close_input(&format);
        if (io) {
            av.av_freep(&io->buffer);
            av.avio_context_free(&io);
        }
    }
};

size_t AudioDecodeFrameCap() { return g_frameCap.load(std::memory_order_relaxed); }

void SetAudioDecodeFrameCapForTests(size_t frames)
{
    g_frameCap.store(frames == 0 || frames > kAudioMaxDecodedFrames ? kAudioMaxDecodedFrames : frames,
                     std::memory_order_relaxed);
}

AudioDecoder::~AudioDecoder() = default;

std::unique_ptr<AudioDecoder> AudioDecoder::Open(const void* data, size_t size, std::string* error)
{
    auto fail = [error](const std::string& why) -> std::unique_ptr<AudioDecoder> {
        if (error)
            *error = why;
        return nullptr;
    };
    if (!data || size == 0)
        return fail("no data");
    const FfmpegApi* api = CodecLibrary::Ffmpeg();
    if (!api)
        return fail("no decoder libraries: " + CodecLibrary::FfmpegError());
    const FfmpegApi& av = *api;

    std::unique_ptr<AudioDecoder> d(new AudioDecoder);
    d->m_impl = std::make_unique<Impl>(av);
    Impl& m = *d->m_impl;
    m.reader.data = static_cast<const uint8_t*>(data);
    m.reader.size = size;

    auto* ioBuffer = static_cast<uint8_t*>(av.av_malloc(kIoBufferSize));
    if (!ioBuffer)
        return fail("out of memory");
    m.io = av.avio_alloc_context(ioBuffer, kIoBufferSize, 0, &m.reader, &MemoryReader::ReadPacket, nullptr,
                                 &MemoryReader::Seek);
    if (!m.io) {
        av.av_free(ioBuffer);
        return fail("out of memory");
    }
    m.format = av.avformat_alloc_context();
    if (!m.format)
        return fail("out of memory");
    m.format->pb = m.io;
    m.format->flags |= AVFMT_FLAG_CUSTOM_IO;
    m.format->probesize = kProbeBytes;
    int rc = av.avformat_open_input(&m.format, nullptr, nullptr, nullptr);
    if (rc < 0) {
        m.format = nullptr; // freed by the failed open
        return fail("unknown format: " + ErrorText(av, rc));
    }
    rc = av.avformat_find_stream_info(m.format, nullptr);
    if (rc < 0)
        return fail("no stream information: " + ErrorText(av, rc));

    const AVCodec* codec = nullptr;
    m.streamIndex = av.av_find_best_stream(m.format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (m.streamIndex < 0 || !codec)
        return fail("no audio stream");
    AVStream* stream = m.format->streams[m.streamIndex];
    m.codec = av.avcodec_alloc_context3(codec);
    if (!m.codec)
        return fail("out of memory");
    if (av.avcodec_parameters_to_context(m.codec, stream->codecpar) < 0)
        return fail("bad codec parameters");
    rc = av.avcodec_open2(m.codec, codec, nullptr);
    if (rc < 0)
        return fail("codec not opened: " + ErrorText(av, rc));
    if (m.codec->sample_rate < 1000 || m.codec->sample_rate > 384000 || m.codec->ch_layout.nb_channels < 1)
        return fail("unsupported sample rate or channel count");

    d->m_rate = m.codec->sample_rate;
    d->m_channels = m.codec->ch_layout.nb_channels == 1 ? 1 : 2;
    d->m_format = m.format->iformat && m.format->iformat->name ? m.format->iformat->name : "";
    if (stream->duration > 0 && stream->time_base.den > 0)
        d->m_statedFrames = av.av_rescale_q(stream->duration, stream->time_base, AVRational{1, d->m_rate});
    else if (m.format->duration > 0)
        d->m_statedFrames = av.av_rescale(m.format->duration, d->m_rate, AV_TIME_BASE);

    // The decoder's layout may be unspecified (raw PCM in odd containers): take the default order.
    AVChannelLayout inLayout{};
    if (m.codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av.av_channel_layout_default(&inLayout, m.codec->ch_layout.nb_channels);
    else if (av.av_channel_layout_copy(&inLayout, &m.codec->ch_layout) < 0)
        return fail("out of memory");
    AVChannelLayout outLayout{};
    av.av_channel_layout_default(&outLayout, d->m_channels);
    rc = av.swr_alloc_set_opts2(&m.swr, &outLayout, AV_SAMPLE_FMT_S16, d->m_rate, &inLayout, m.codec->sample_fmt,
                             m.codec->sample_rate, 0, nullptr);
    av.av_channel_layout_uninit(&inLayout);
    av.av_channel_layout_uninit(&outLayout);
    if (rc < 0 || !m.swr || av.swr_init(m.swr) < 0)
        return fail("no sample conversion for this format");

    m.packet = av.av_packet_alloc();
    m.frame = av.av_frame_alloc();
    if (!m.packet || !m.frame)
        return fail("out of memory");
    return d;
}

// Decodes the next frame into pending; false at the end of the data.
bool AudioDecoder::Refill()
{
    Impl& m = *m_impl;
    const FfmpegApi& av = m.av;
    while (!m.decoderDrained) {
        int rc = av.avcodec_receive_frame(m.codec, m.frame);
        if (rc == 0) {
            const int outMax = av.swr_get_out_samples(m.swr, m.frame->nb_samples);
            if (outMax <= 0) {
                av.av_frame_unref(m.frame);
                continue;
            }
            m.pending.assign(static_cast<size_t>(outMax) * static_cast<size_t>(m_channels), 0);
            uint8_t* outPlanes[1] = {reinterpret_cast<uint8_t*>(m.pending.data())};
            const int got = av.swr_convert(m.swr, outPlanes, outMax,
                                           const_cast<const uint8_t**>(m.frame->extended_data),
                                        m.frame->nb_samples);
            av.av_frame_unref(m.frame);
            if (got < 0)
                return false;
            m.pending.resize(static_cast<size_t>(got) * static_cast<size_t>(m_channels));
            m.pendingPos = 0;
            if (got > 0)
                return true;
            continue;
        }
        if (rc == AVERROR_EOF) {
            m.decoderDrained = true;
            break;
        }
        if (rc != AVERROR(EAGAIN))
            return false;
        // The decoder wants input.
        if (m.inputEnded)
            return false;
        rc = av.av_read_frame(m.format, m.packet);
        if (rc < 0) {
            m.inputEnded = true;
            av.avcodec_send_packet(m.codec, nullptr);
            continue;
        }
        if (m.packet->stream_index == m.streamIndex) {
            const int sent = av.avcodec_send_packet(m.codec, m.packet);
            // A damaged packet is dropped; the stream goes on with the next one.
            (void)sent;
        }
        av.av_packet_unref(m.packet);
    }
    // Whatever the resampler still holds.
    const int outMax = av.swr_get_out_samples(m.swr, 0);
    if (outMax <= 0)
        return false;
    m.pending.assign(static_cast<size_t>(outMax) * static_cast<size_t>(m_channels), 0);
    uint8_t* outPlanes[1] = {reinterpret_cast<uint8_t*>(m.pending.data())};
    const int got = av.swr_convert(m.swr, outPlanes, outMax, nullptr, 0);
    if (got <= 0)
        return false;
    m.pending.resize(static_cast<size_t>(got) * static_cast<size_t>(m_channels));
    m.pendingPos = 0;
    return true;
}

size_t AudioDecoder::Read(std::vector<int16_t>& out, size_t maxFrames)
{
    Impl& m = *m_impl;
    size_t done = 0;
    while (done < maxFrames) {
        if (m.pendingPos >= m.pending.size()) {
            m.pending.clear();
            m.pendingPos = 0;
            if (!Refill())
                break;
        }
        const size_t available = (m.pending.size() - m.pendingPos) / static_cast<size_t>(m_channels);
        const size_t take = std::min(available, maxFrames - done);
        const size_t values = take * static_cast<size_t>(m_channels);
        out.insert(out.end(), m.pending.begin() + static_cast<std::ptrdiff_t>(m.pendingPos),
                   m.pending.begin() + static_cast<std::ptrdiff_t>(m.pendingPos + values));
        m.pendingPos += values;
        done += take;
    }
    m_framesRead += done;
    return done;
}

size_t AudioDecoder::ReadAll(std::vector<int16_t>& out)
{
    const size_t cap = AudioDecodeFrameCap();
    if (m_statedFrames > 0 && m_framesRead == 0 &&
        m_statedFrames / kReserveFramesPerByte <= static_cast<int64_t>(m_impl->reader.size))
        out.reserve(out.size() + std::min<size_t>(static_cast<size_t>(m_statedFrames), cap) *
                                     static_cast<size_t>(m_channels));
    size_t total = 0;
    while (m_framesRead < cap) {
        const size_t got = Read(out, std::min(kReadPieceFrames, cap - m_framesRead));
        if (got == 0)
            return total;
        total += got;
    }
    std::vector<int16_t> probe;
    if (Read(probe, 1) > 0)
        PlatformLog("Sound decoding stopped at %zu frames (%d Hz, %s): the rest of the data is dropped", cap,
                    m_rate, m_format.c_str());
    return total;
}

bool DecodeAudio(const void* data, size_t size, AudioPcm* out, std::string* error)
{
    std::unique_ptr<AudioDecoder> decoder = AudioDecoder::Open(data, size, error);
    if (!decoder)
        return false;
    AudioPcm pcm;
    pcm.rate = decoder->Rate();
    pcm.channels = decoder->Channels();
    if (decoder->ReadAll(pcm.samples) == 0) {
        if (error)
            *error = "no audio frames";
        return false;
    }
    pcm.samples.shrink_to_fit();
    *out = std::move(pcm);
    return true;
}
