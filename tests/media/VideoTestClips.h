// Clip files for the video tests, encoded with FFmpeg's MPEG-4 encoder into AVI: every
// frame is one flat grey, so the frame shown can be told from any pixel. B-frames are on,
// so the decoder holds frames back until it is drained at the end. A clip whose frames
// carry alpha of their own is lossless FFV1 instead.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

struct TestClip
{
    int width = 32;
    int height = 24;
    int frames = 10;
    int fps = 25;
    // The luma of frame i (16-235).
    std::function<int(int)> luma = [](int i) { return 30 + 20 * i; };
    // When set, the frames carry alpha: that of frame i (0-255).
    std::function<int(int)> alpha;
    // When set, paints frame i (of the clip's pixel format and size) in place of the flat grey.
    std::function<void(AVFrame*, int)> paint;
};

// Writes the clip; false when FFmpeg could not make it.
inline bool WriteTestClip(const std::string& path, const TestClip& clip)
{
    AVFormatContext* out = nullptr;
    if (avformat_alloc_output_context2(&out, nullptr, "avi", path.c_str()) < 0 || !out)
        return false;
    bool ok = false;
    AVCodecContext* enc = nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    const bool alpha = static_cast<bool>(clip.alpha);
    const AVCodec* codec = avcodec_find_encoder(alpha ? AV_CODEC_ID_FFV1 : AV_CODEC_ID_MPEG4);
    AVStream* stream = codec ? avformat_new_stream(out, nullptr) : nullptr;
    auto drain = [&](AVFrame* f) {
        if (avcodec_send_frame(enc, f) < 0)
            return false;
        while (avcodec_receive_packet(enc, packet) == 0) {
            av_packet_rescale_ts(packet, enc->time_base, stream->time_base);
            packet->stream_index = stream->index;
            if (av_interleaved_write_frame(out, packet) < 0)
                return false;
        }
        return true;
    };
    if (stream && frame && packet && (enc = avcodec_alloc_context3(codec))) {
        enc->width = clip.width;
        enc->height = clip.height;
        enc->time_base = AVRational{1, clip.fps};
        enc->framerate = AVRational{clip.fps, 1};
        enc->pix_fmt = alpha ? AV_PIX_FMT_YUVA420P : AV_PIX_FMT_YUV420P;
        enc->max_b_frames = 2;
        enc->gop_size = 12;
        enc->flags |= AV_CODEC_FLAG_QSCALE;
        enc->global_quality = FF_QP2LAMBDA * 2;
        if (out->oformat->flags & AVFMT_GLOBALHEADER)
            enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        frame->format = enc->pix_fmt;
        frame->width = clip.width;
        frame->height = clip.height;
        if (avcodec_open2(enc, codec, nullptr) >= 0 && avcodec_parameters_from_context(stream->codecpar, enc) >= 0 &&
            av_frame_get_buffer(frame, 0) >= 0 && avio_open(&out->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0) {
            stream->time_base = enc->time_base;
            ok = avformat_write_header(out, nullptr) >= 0;
            for (int i = 0; ok && i < clip.frames; ++i) {
                ok = av_frame_make_writable(frame) >= 0;
                if (ok && clip.paint) {
                    clip.paint(frame, i);
                    frame->pts = i;
                    ok = drain(frame);
                    continue;
                }
                const int y = clip.luma(i);
                for (int row = 0; ok && row < clip.height; ++row)
                    std::fill_n(frame->data[0] + row * frame->linesize[0], clip.width, uint8_t(y));
                for (int p = 1; ok && p < 3; ++p)
                    for (int row = 0; row < clip.height / 2; ++row)
                        std::fill_n(frame->data[p] + row * frame->linesize[p], clip.width / 2, uint8_t(128));
                for (int row = 0; ok && alpha && row < clip.height; ++row)
                    std::fill_n(frame->data[3] + row * frame->linesize[3], clip.width, uint8_t(clip.alpha(i)));
                frame->pts = i;
                ok = ok && drain(frame);
            }
            ok = ok && drain(nullptr) && av_write_trailer(out) >= 0;
            avio_closep(&out->pb);
        }
    }
    avcodec_free_context(&enc);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avformat_free_context(out);
    return ok;
}

inline std::vector<char> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::vector<char>& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The frame index whose luma lies nearest to the BGRA value (full range after conversion).
inline int NearestFrame(int value, const TestClip& clip)
{
    int best = -1;
    double bestDistance = 1e9;
    for (int i = 0; i < clip.frames; ++i) {
        const double expected = (clip.luma(i) - 16) * 255.0 / 219.0;
        const double d = std::fabs(expected - value);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return bestDistance <= 6.0 ? best : -1;
}

// Luma across the frame, chroma (and alpha) changing from row to row too, all moving with
// the frame: a band edge that changed the chroma interpolation would show.
inline void PaintPattern(AVFrame* f, int i)
{
    const AVPixFmtDescriptor* d = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(f->format));
    for (int p = 0; p < 4 && f->data[p]; ++p) {
        const bool chroma = p == 1 || p == 2;
        const int w = chroma ? AV_CEIL_RSHIFT(f->width, d->log2_chroma_w) : f->width;
        const int h = chroma ? AV_CEIL_RSHIFT(f->height, d->log2_chroma_h) : f->height;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const int v = p == 0 ? 16 + (x * 7 + i * 5) % 220 : 16 + (y * 37 + x * (p + 2) + i * 13) % 225;
                f->data[p][y * f->linesize[p] + x] = static_cast<uint8_t>(v);
            }
        }
    }
}

// Every frame of the clip converted whole to BGRA by the scaler (bicubic, at its size), decoded
// apart from VideoStream: what a frame's texture must get.
inline std::vector<std::vector<uint8_t>> WholeFrames(const std::string& path)
{
    std::vector<std::vector<uint8_t>> frames;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0)
        return frames;
    const AVCodec* decoder = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* sws = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const int index = avformat_find_stream_info(format, nullptr) >= 0
                          ? av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0)
                          : -1;
    if (index >= 0 && packet && frame && (codec = avcodec_alloc_context3(decoder)) &&
        avcodec_parameters_to_context(codec, format->streams[index]->codecpar) >= 0 &&
        avcodec_open2(codec, decoder, nullptr) >= 0) {
        auto take = [&] {
            while (avcodec_receive_frame(codec, frame) == 0) {
                sws = sws_getCachedContext(sws, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                           frame->width, frame->height, AV_PIX_FMT_BGRA, SWS_BICUBIC, nullptr, nullptr,
                                           nullptr);
                std::vector<uint8_t> bgra(static_cast<size_t>(frame->width) * frame->height * 4);
                uint8_t* dst[4] = {bgra.data(), nullptr, nullptr, nullptr};
                const int stride[4] = {frame->width * 4, 0, 0, 0};
                if (sws && sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, stride) > 0)
                    frames.push_back(std::move(bgra));
            }
        };
        while (av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == index)
                avcodec_send_packet(codec, packet);
            av_packet_unref(packet);
            take();
        }
        avcodec_send_packet(codec, nullptr);
        take();
    }
    sws_freeContext(sws);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    return frames;
}
