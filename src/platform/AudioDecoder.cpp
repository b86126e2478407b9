/*
 * Decodes a sound held in memory to interleaved 16-bit samples at its own rate, in mono or stereo.
 * Open sets up the demuxer, decoder and converter; Refill pulls decoded audio through them into a
 * pending buffer, and Read hands that buffer out in the amounts asked for. ReadAll repeats Read up
 * to a global frame cap, and DecodeAudio wraps the whole path in one call. A frame here is one
 * sample per channel, while buffer positions count single values.
 */
#include "platform/AudioDecoder.h"

#include <algorithm>
#include <cstring>

#include "platform/CodecLibrary.h"
#include "platform/FfmpegInput.h"
#include "platform/PlatformLog.h"

#include <atomic>

namespace {

// How far the stream probe reads. The headers of sound files give rate and channels;
// FFmpeg's default (5 MB) scans all of a short PCM file for mislabelled codecs.
constexpr int64_t kProbeBytes = 32 * 1024;
// Frames read per piece by ReadAll.
constexpr size_t kReadPieceFrames = 65536;
// A stated length is trusted for the up-front reservation only up to this many frames per
// input byte (far beyond any codec's ratio); a header that claims more reserves nothing.
constexpr int64_t kReserveFramesPerByte = 64;

std::atomic<size_t> g_frameCap{kAudioMaxDecodedFrames};

} // namespace

struct AudioDecoder::Impl
{
    explicit Impl(const FfmpegApi& api) : av(api) {}

    const FfmpegApi& av;
    // Declared before the references below, which bind to its members, and destroyed after the
    // destructor body has freed the frame, packet and converter.
    FfmpegInput input{av};
    AVFormatContext*& format = input.format;
    AVCodecContext*& codec = input.codec;
    int& streamIndex = input.streamIndex;
    size_t inputSize = 0;
    SwrContext* swr = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    bool inputEnded = false;
    bool decoderDrained = false;
    std::vector<int16_t> pending; // converted frames not yet handed out
    size_t pendingPos = 0;        // in values

    ~Impl()
    {
        av.av_frame_free(&frame);
        av.av_packet_free(&packet);
        av.swr_free(&swr);
    }
};

size_t AudioDecodeFrameCap() { return g_frameCap.load(std::memory_order_relaxed); }

void SetAudioDecodeFrameCapForTests(size_t frames)
{
    // Zero or anything above the built-in maximum restores that maximum, so the cap can only be
    // lowered.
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

    // Owned from here on, so a failure return below also frees whatever Impl holds by then.
    std::unique_ptr<AudioDecoder> d(new AudioDecoder);
    d->m_impl = std::make_unique<Impl>(av);
    Impl& m = *d->m_impl;
    m.input.UseMemory(static_cast<const uint8_t*>(data), size);
    m.inputSize = size;

    std::string why;
    if (!m.input.Open(AVMEDIA_TYPE_AUDIO, kProbeBytes, &why))
        return fail(why);
    AVStream* stream = m.format->streams[m.streamIndex];
    if (m.codec->sample_rate < 1000 || m.codec->sample_rate > 384000 || m.codec->ch_layout.nb_channels < 1)
        return fail("unsupported sample rate or channel count");

    d->m_rate = m.codec->sample_rate;
    // Mono stays mono; any other channel count is converted to stereo, so six channels come out as
    // two.
    d->m_channels = m.codec->ch_layout.nb_channels == 1 ? 1 : 2;
    d->m_format = m.format->iformat && m.format->iformat->name ? m.format->iformat->name : "";
    // The stream's own length is preferred: 90000 ticks of 1/45000 s at 44100 Hz are 88200 frames.
    // The container's length, in microseconds, is the fallback: 2500000 at 48000 Hz gives 120000.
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
    // Input and output rates are equal, so only sample format and channel layout change. The
    // output is interleaved, hence the single output plane in Refill.
    const int rc = av.swr_alloc_set_opts2(&m.swr, &outLayout, AV_SAMPLE_FMT_S16, d->m_rate, &inLayout, m.codec->sample_fmt,
                             m.codec->sample_rate, 0, nullptr);
    // The converter has its own copies by now; freeing before the check covers success and failure
    // alike.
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
    // Asks the decoder for output first and feeds it a packet only when it wants input, since one
    // packet may yield several frames or none.
    while (!m.decoderDrained) {
        int rc = av.avcodec_receive_frame(m.codec, m.frame);
        if (rc == 0) {
            // An upper bound: the buffer is sized by it and cut to the real count after the
            // conversion.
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
        // Any read error counts as the end of the input. The null packet switches the decoder to
        // draining, so the frames it still holds come out before AVERROR_EOF.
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
    // Appends to out, across several refills if needed; the result is below maxFrames when Refill
    // fails first.
    while (done < maxFrames) {
        if (m.pendingPos >= m.pending.size()) {
            m.pending.clear();
            m.pendingPos = 0;
            if (!Refill())
                break;
        }
        // In stereo, 2048 pending values at position 512 leave 768 frames; a request for 500 takes
        // 1000 values and moves the position to 1512.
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
    // Reserves only before the first read and for a plausible length: 1000 input bytes admit a
    // claim of up to 64063 frames.
    if (m_statedFrames > 0 && m_framesRead == 0 &&
        m_statedFrames / kReserveFramesPerByte <= static_cast<int64_t>(m_impl->inputSize))
        out.reserve(out.size() + std::min<size_t>(static_cast<size_t>(m_statedFrames), cap) *
                                     static_cast<size_t>(m_channels));
    size_t total = 0;
    // The cap also counts frames taken by earlier Read calls. With a cap of 100000 and nothing
    // read yet, a long sound comes in pieces of 65536 and 34464.
    while (m_framesRead < cap) {
        const size_t got = Read(out, std::min(kReadPieceFrames, cap - m_framesRead));
        if (got == 0)
            return total;
        total += got;
    }
    std::vector<int16_t> probe;
    // Asks for one frame past the cap, so the message appears only when Read still yields
    // something; that frame is discarded and left out of the total.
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
    // Filled locally, so a failure leaves the caller's *out as it was.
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
