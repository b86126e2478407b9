#include "platform/VideoStream.h"

#include "platform/CodecLibrary.h"
#include "platform/FfmpegInput.h"
#include "platform/PathResolver.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr float kFallbackFps = 25.0f;
// Rows of a multiple of these pixels the scaler writes exactly; others it may overrun.
constexpr int kRowGroup = 64;
constexpr float kMaxFps = 1000.0f;

bool UsableRate(int num, int den)
{
    return num > 0 && den > 0 && static_cast<float>(num) / static_cast<float>(den) <= kMaxFps;
}

} // namespace

struct VideoStream::Impl
{
    explicit Impl(const FfmpegApi& api) : av(api) {}

    const FfmpegApi& av;
    FfmpegInput input{av};
    AVFormatContext*& format = input.format;
    AVCodecContext*& codec = input.codec;
    int& streamIndex = input.streamIndex;
    SwsContext* sws = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* decoded = nullptr; // receives each decode
    bool ahead = false;         // `decoded` holds the next frame, not yet read
    bool fedAhead = false;      // FeedAhead has run since that frame was decoded
    AVFrame* current = nullptr; // the last frame handed out
    bool packetPending = false; // the packet waits for the decoder to take it
    bool inputEnded = false;    // the end of input was sent to the decoder
    bool drained = false;       // the decoder gave its last frame
    bool converted = false;     // a band of the current frame was converted
    bool opaque = false;        // and its format has no alpha
    // The scaler's output frame: a band's memory is named in it for each conversion (the
    // buffer only marks it as the caller's, so that the scaler allocates none).
    AVFrame* target = nullptr;
    std::vector<uint8_t> band; // rows around a band the scaler cannot give on its own

    ~Impl()
    {
        av.sws_freeContext(sws);
        av.av_frame_free(&decoded);
        av.av_frame_free(&current);
        av.av_frame_free(&target);
        av.av_packet_free(&packet);
    }
};

VideoStream::VideoStream() = default;
VideoStream::~VideoStream() = default;

float VideoStream::FrameDurationFor(int realNum, int realDen, int averageNum, int averageDen)
{
    float fps = kFallbackFps;
    if (UsableRate(realNum, realDen))
        fps = static_cast<float>(realNum) / static_cast<float>(realDen);
    else if (UsableRate(averageNum, averageDen))
        fps = static_cast<float>(averageNum) / static_cast<float>(averageDen);
    return 1000.0f / fps / 1000.0f;
}

std::unique_ptr<VideoStream> VideoStream::OpenFile(const std::string& path, std::string* error)
{
    std::string name = path;
    std::replace(name.begin(), name.end(), '\\', '/');
    const FfmpegApi* api = CodecLibrary::Ffmpeg();
    if (!api) {
        if (error)
            *error = "no decoder libraries: " + CodecLibrary::FfmpegError();
        return nullptr;
    }
    std::unique_ptr<VideoStream> s(new VideoStream);
    s->m_impl = std::make_unique<Impl>(*api);
    std::FILE* file = name.empty() ? nullptr : std::fopen(ResolvePath(name).c_str(), "rb");
    s->m_impl->input.UseFile(file);
    if (!file) {
        if (error)
            *error = "file not found";
        return nullptr;
    }
    return Open(std::move(s), error);
}

std::unique_ptr<VideoStream> VideoStream::OpenMemory(const void* data, size_t size, std::string* error)
{
    if (!data || size == 0) {
        if (error)
            *error = "no data";
        return nullptr;
    }
    const FfmpegApi* api = CodecLibrary::Ffmpeg();
    if (!api) {
        if (error)
            *error = "no decoder libraries: " + CodecLibrary::FfmpegError();
        return nullptr;
    }
    std::unique_ptr<VideoStream> s(new VideoStream);
    s->m_impl = std::make_unique<Impl>(*api);
    s->m_impl->input.UseMemory(static_cast<const uint8_t*>(data), size);
    return Open(std::move(s), error);
}

std::unique_ptr<VideoStream> VideoStream::Open(std::unique_ptr<VideoStream> s, std::string* error)
{
    auto fail = [error](const std::string& why) -> std::unique_ptr<VideoStream> {
        if (error)
            *error = why;
        return nullptr;
    };
    Impl& m = *s->m_impl;
    const FfmpegApi& av = m.av;

    std::string why;
    if (!m.input.Open(AVMEDIA_TYPE_VIDEO, 0, &why))
        return fail(why);
    AVStream* stream = m.format->streams[m.streamIndex];
    if (m.codec->width < 1 || m.codec->height < 1 || m.codec->width > kMaxSide || m.codec->height > kMaxSide)
        return fail("unusable frame size " + std::to_string(m.codec->width) + "x" + std::to_string(m.codec->height));

    m.packet = av.av_packet_alloc();
    m.decoded = av.av_frame_alloc();
    m.current = av.av_frame_alloc();
    m.target = av.av_frame_alloc();
    if (m.target)
        m.target->buf[0] = av.av_buffer_alloc(1);
    if (!m.packet || !m.decoded || !m.current || !m.target || !m.target->buf[0])
        return fail("out of memory");
    s->m_width = m.codec->width;
    s->m_height = m.codec->height;
    s->m_frameDuration = FrameDurationFor(stream->r_frame_rate.num, stream->r_frame_rate.den,
                                          stream->avg_frame_rate.num, stream->avg_frame_rate.den);
    return s;
}

// Decodes until a frame waits in `decoded` (true) or the decoder has given its last one.
bool VideoStream::DecodeNext()
{
    Impl& m = *m_impl;
    const FfmpegApi& av = m.av;
    while (!m.ahead && !m.drained) {
        const int rc = av.avcodec_receive_frame(m.codec, m.decoded);
        if (rc == 0) {
            m.ahead = true;
            m.fedAhead = false;
        } else if (rc == AVERROR_EOF || m.inputEnded) {
            // After the end of input anything but a frame means the decoder is empty.
            m.drained = true;
        } else {
            Feed();
        }
    }
    return m.ahead;
}

// One packet of the stream into the decoder (the pending one first), or the end of input.
void VideoStream::Feed()
{
    Impl& m = *m_impl;
    const FfmpegApi& av = m.av;
    if (!m.packetPending) {
        for (;;) {
            if (av.av_read_frame(m.format, m.packet) < 0) {
                // End of input (or an unreadable rest): let the decoder give what it holds.
                m.inputEnded = true;
                av.avcodec_send_packet(m.codec, nullptr);
                return;
            }
            if (m.packet->stream_index == m.streamIndex)
                break;
            av.av_packet_unref(m.packet);
        }
    }
    const int rc = av.avcodec_send_packet(m.codec, m.packet);
    m.packetPending = rc == AVERROR(EAGAIN);
    if (!m.packetPending)
        av.av_packet_unref(m.packet); // taken, or refused as broken: the next one is read
}

VideoReadResult VideoStream::ReadFrame()
{
    Impl& m = *m_impl;
    bool looped = false;
    for (;;) {
        if (DecodeNext()) {
            m.av.av_frame_unref(m.current);
            m.av.av_frame_move_ref(m.current, m.decoded);
            m.ahead = false;
            m.converted = false;
            return looped ? VideoReadResult::Looped : VideoReadResult::Frame;
        }
        if (!m_looping)
            return VideoReadResult::Ended;
        if (looped)
            return VideoReadResult::LoopedEmpty;
        if (!Rewind())
            return VideoReadResult::NoFrame;
        looped = true;
    }
}

void VideoStream::DecodeAhead()
{
    DecodeNext();
}

bool VideoStream::FrameAhead() const
{
    return m_impl->ahead;
}

void VideoStream::FeedAhead()
{
    Impl& m = *m_impl;
    // Right after a frame came out the decoder holds none, so the packet is decoded at once;
    // a second packet could wait inside it and be lost at the end of input.
    if (m.fedAhead || m.inputEnded || m.drained)
        return;
    Feed();
    m.fedAhead = true;
}

bool VideoStream::Rewind()
{
    Impl& m = *m_impl;
    const FfmpegApi& av = m.av;
    const AVStream* stream = m.format->streams[m.streamIndex];
    const int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    if (av.av_seek_frame(m.format, m.streamIndex, start, AVSEEK_FLAG_BACKWARD) < 0 &&
        av.av_seek_frame(m.format, m.streamIndex, 0, 0) < 0 &&
        av.av_seek_frame(m.format, -1, 0, AVSEEK_FLAG_BYTE) < 0)
        return false;
    av.avcodec_flush_buffers(m.codec);
    av.av_frame_unref(m.decoded);
    m.ahead = false;
    if (m.packetPending)
        av.av_packet_unref(m.packet);
    m.packetPending = false;
    m.inputEnded = false;
    m.drained = false;
    return true;
}

bool VideoStream::BgraRows(int y, int rows, uint8_t* out)
{
    Impl& m = *m_impl;
    const AVFrame* f = m.current;
    if (!out || y < 0 || rows < 1 || rows > m_height - y)
        return false;
    if (!f->data[0] || f->width < 1 || f->height < 1 || f->width > kMaxSide || f->height > kMaxSide)
        return false;
    // The decoder may change size or format within a clip: the scaler follows the frame
    // and always fills the stream's size.
    m.sws = m.av.sws_getCachedContext(m.sws, f->width, f->height, static_cast<AVPixelFormat>(f->format), m_width,
                                      m_height, AV_PIX_FMT_BGRA, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!m.sws)
        return false;
    const size_t rowBytes = static_cast<size_t>(m_width) * 4;
    // Bands start and end on the scaler's alignment (but for the last); another band is cut
    // from the aligned one around it. The scaler's vector code writes whole groups of pixels,
    // up to 60 bytes past a row whose width is no multiple of 16: such a band is made in
    // memory with room after it.
    const int align = std::max(1, static_cast<int>(m.av.sws_receive_slice_alignment(m.sws)));
    const int from = y - y % align;
    const int to = std::min(m_height, (y + rows + align - 1) / align * align);
    uint8_t* into = out;
    if (from != y || to != y + rows || m_width % kRowGroup != 0) {
        m.band.resize(static_cast<size_t>(to - from) * rowBytes + kRowGroup * 4);
        into = m.band.data();
    }
    // The scaler writes output row r at data[0] + r * linesize[0]: the band is named as the
    // rows of a whole frame around it (never touched but for the band).
    const uintptr_t origin = reinterpret_cast<uintptr_t>(into) - static_cast<uintptr_t>(from) * rowBytes;
    m.target->data[0] = reinterpret_cast<uint8_t*>(origin);
    m.target->linesize[0] = static_cast<int>(rowBytes);
    m.target->width = m_width;
    m.target->height = m_height;
    m.target->format = AV_PIX_FMT_BGRA;
    int rc = m.av.sws_frame_start(m.sws, m.target, f);
    if (rc >= 0) {
        rc = m.av.sws_send_slice(m.sws, 0, static_cast<unsigned>(f->height));
        if (rc >= 0)
            rc = m.av.sws_receive_slice(m.sws, static_cast<unsigned>(from), static_cast<unsigned>(to - from));
        m.av.sws_frame_end(m.sws);
    }
    m.target->data[0] = nullptr;
    if (rc < 0)
        return false;
    if (into != out)
        std::memcpy(out, into + static_cast<size_t>(y - from) * rowBytes, static_cast<size_t>(rows) * rowBytes);
    const AVPixFmtDescriptor* format = m.av.av_pix_fmt_desc_get(static_cast<AVPixelFormat>(f->format));
    m.opaque = format && !(format->flags & AV_PIX_FMT_FLAG_ALPHA);
    m.converted = true;
    return true;
}

bool VideoStream::Planes(VideoPlanes* out) const
{
    const AVFrame* f = m_impl->current;
    if (!out || !f->data[0] || f->width != m_width || f->height != m_height || m_width % 2 || m_height % 2)
        return false;
    // The scaler reads these two formats as limited range whatever the frame says (the full range
    // ones are other formats), with the default BT.601 matrix.
    const bool alpha = f->format == AV_PIX_FMT_YUVA420P;
    if (f->format != AV_PIX_FMT_YUV420P && !alpha)
        return false;
    for (int i = 0; i < (alpha ? 4 : 3); ++i) {
        if (!f->data[i] || f->linesize[i] < 1)
            return false;
        out->data[i] = f->data[i];
        out->pitch[i] = f->linesize[i];
    }
    if (!alpha) {
        out->data[3] = nullptr;
        out->pitch[3] = 0;
    }
    return true;
}

bool VideoStream::HasFrame() const
{
    return m_impl->current->data[0] != nullptr;
}

void VideoStream::DropFrame()
{
    m_impl->av.av_frame_unref(m_impl->current);
    m_impl->converted = false;
}

bool VideoStream::BgraOpaque() const
{
    return m_impl->converted && m_impl->opaque;
}
