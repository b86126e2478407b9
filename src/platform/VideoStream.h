// One video stream of a clip file or memory buffer, decoded frame by frame with FFmpeg
// (loaded through CodecLibrary) and converted to 32-bit BGRA on request, a band of rows at
// a time into the caller's memory, so that no whole converted frame need be held. It owns the
// demuxer, decoder and scaler of the first video stream only; pacing, the alpha
// companion and textures belong to its users. One thread at a time, but for DecodeAhead
// and FeedAhead (see there).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// What one ReadFrame gave.
enum class VideoReadResult
{
    NoFrame = 0,    // a read or seek error; nothing new decoded
    Frame = 1,      // the next frame
    Looped = 2,     // the clip ran out, started again, and this is its first frame
    Ended = 3,      // the clip ran out and does not loop
    LoopedEmpty = 4 // the clip ran out, started again, and gave no frame
};

// The 8-bit planes of a decoded 4:2:0 frame: luma, then the blue- and red-difference planes of
// half its size, then its alpha at full size (null when it has none). Rows of pitch[i] bytes.
struct VideoPlanes
{
    const uint8_t* data[4] = {};
    int pitch[4] = {};
};

class VideoStream
{
public:
    // Frames larger than this a side are refused.
    static constexpr int kMaxSide = 4096;

    ~VideoStream();
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;

    // Opens a clip file (read by this object; the path passes the data path resolver, '\'
    // taken as '/'). Null with the reason in *error when the file is missing, has no video
    // stream, no decoder for it, or an unusable size.
    static std::unique_ptr<VideoStream> OpenFile(const std::string& path, std::string* error = nullptr);
    // The same over the caller's bytes, which must outlive the stream.
    static std::unique_ptr<VideoStream> OpenMemory(const void* data, size_t size, std::string* error = nullptr);

    // Seconds per frame from the stream's real frame rate, else its average frame rate,
    // else 25 frames a second; a rate counts when both terms are positive and it is at
    // most 1000 frames a second.
    static float FrameDurationFor(int realNum, int realDen, int averageNum, int averageDen);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    float FrameDuration() const { return m_frameDuration; }
    bool Looping() const { return m_looping; }
    void SetLooping(bool loop) { m_looping = loop; }

    // Decodes the next frame; at the end of the input the decoder is drained of the
    // frames it still holds before the clip counts as run out.
    VideoReadResult ReadFrame();
    // Decodes the frame the next ReadFrame gives (when the clip has one before its end), so
    // that the read only hands it out. It leaves the last frame and its conversion alone:
    // BgraRows and DropFrame may run on another thread meanwhile; nothing else may.
    void DecodeAhead();
    // A frame decoded ahead waits for the next ReadFrame.
    bool FrameAhead() const;
    // Once after each frame decoded ahead: hands the decoder the packet after it, so that
    // the decoding of the frame after next begins too. Besides BgraRows and DropFrame, one
    // ReadFrame may run on another thread meanwhile when FrameAhead() held before: it only
    // hands out that frame.
    void FeedAhead();
    // Seeks back to the first frame and flushes the decoder; false when the seek failed.
    bool Rewind();
    // Converts rows [y, y + rows) of the last decoded frame to BGRA pixels into `out` (rows of
    // Width() * 4 bytes). Each band has the pixels a conversion of the whole frame has there:
    // the scaler reads the whole frame for each, so that a band's edge changes no chroma
    // interpolation. False before any frame, for rows outside the frame, or when the frame's
    // pixel format cannot be converted.
    bool BgraRows(int y, int rows, uint8_t* out);
    // The planes of the last decoded frame, when BgraRows would convert it by the scaler's plain
    // path: 8-bit 4:2:0 (with or without alpha) of limited range, BT.601, at the stream's size,
    // both sides even; each BGRA pixel then comes from its own luma and the chroma of its 2x2
    // block alone, so that a device may convert the planes itself to the same pixels. False
    // otherwise, and when no frame is held. Valid until the frame is let go; like BgraRows,
    // it may run beside DecodeAhead and FeedAhead.
    bool Planes(VideoPlanes* out) const;
    // A decoded frame is held (read and not yet let go).
    bool HasFrame() const;
    // Lets the last decoded frame go (BgraRows has none until the next read), so that the
    // decoder may reuse its buffer. Like BgraRows, it may run beside DecodeAhead and FeedAhead.
    void DropFrame();
    // Every alpha of the pixels BgraRows gave for the last decoded frame is 255: its pixel
    // format has no alpha, so the conversion filled it in. False when it has (or is unknown),
    // and until a band of the frame is converted.
    bool BgraOpaque() const;

private:
    VideoStream();
    static std::unique_ptr<VideoStream> Open(std::unique_ptr<VideoStream> s, std::string* error);
    bool DecodeNext();
    void Feed();

    struct Impl;
    std::unique_ptr<Impl> m_impl;
    int m_width = 0;
    int m_height = 0;
    float m_frameDuration = 0.04f;
    bool m_looping = false;
};
