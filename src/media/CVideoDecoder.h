// The decoder of one open clip: its main stream and, when a file of the same name with
// "_alpha" before the extension opens and has the same frame size, an alpha stream whose
// blue channel becomes the frames' alpha. It paces frames by the clip's frame rate on the
// clock it is advanced with (frames that fall due together are decoded and all but the
// last dropped). Made and freed by CVideoDecoderPool; called on the game thread only.
// From the first frame on (or from Prepare), a worker thread of its own decodes the next
// frame of each stream (VideoStream::DecodeAhead, then FeedAhead) while the game thread
// converts and uploads the shown one; the game thread reads the streams again once that
// frame is there. A frame whose planes the device can convert goes to it as planes; others are
// converted here in strips of rows, so that no whole BGRA frame is held beside the texture it
// goes to. Either way it is let go once written.
#pragma once

#include "platform/GfxDevice.h"
#include "platform/VideoStream.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CVideoDecoder
{
public:
    CVideoDecoder() = default;
    // Waits for a step under way, then ends the worker.
    ~CVideoDecoder();
    CVideoDecoder(const CVideoDecoder&) = delete;
    CVideoDecoder& operator=(const CVideoDecoder&) = delete;

    // Opens the main stream of `path`; false with the reason in *error when it does not open.
    // The alpha companion is looked for beside it; when it is missing or unusable the clip
    // plays opaque.
    bool Open(const std::string& path, std::string* error);

    // Rows of each strip of a frame written (the last may have fewer).
    static constexpr int kStripRows = 32;
    // Writes a strip of BGRA rows [y, y + rows) (Width() * 4 bytes each); `opaque`: every
    // alpha in it is 255. False stops the frame.
    using StripWriter = std::function<bool(int y, int rows, const uint8_t* bgra, bool opaque)>;
    // Converts a frame's planes into the texture (the main frame's luma and chroma, the alpha
    // from its own plane or from the companion's luma and blue difference); false when it
    // cannot, and the frame goes to the strip writer instead.
    using PlaneWriter = std::function<bool(const GfxYuvFrame& frame)>;

    // Adds dt seconds to the play time and decodes the frames that have fallen due; the last
    // of them goes to `planes` when both streams' frames have planes it takes (VideoStream::
    // Planes), else it is converted strip by strip from the top, the alpha frame's blue as its
    // alpha, and handed to `write` (when there is one); then it is let go. The worker hands out the next
    // frame meanwhile but decodes the one after it only then, into the shown frame's buffer:
    // no more than two frames are held. True when a frame fell due and `write` took all of
    // it; false when none fell due, the clip ran out, the frame could not be converted or
    // `write` refused a strip.
    bool Advance(float dt, const StripWriter& write, const PlaneWriter& planes = {});
    // Every alpha of the frame written last is 255 (no alpha frame went into it and the main
    // frame's format has no alpha), whichever way it was written.
    bool FrameOpaque() const { return m_frameOpaque; }
    // Before the first frame: begins decoding it on the worker, so that it decodes while the
    // caller makes its texture. Nothing once a frame has been read.
    void Prepare();
    // Back to the first frame: play time and next frame time 0, not ended.
    void Rewind();
    // Looping for both streams.
    void SetLooping(bool loop);

    const std::string& Path() const { return m_path; }
    bool Ended() const { return m_ended; }
    bool Opened() const { return m_opened; }
    bool HasAlpha() const { return m_alpha != nullptr; }
    float Width() const { return m_width; }
    float Height() const { return m_height; }
    float FrameDuration() const { return m_frameDuration; }
    float PlayTime() const { return m_playTime; }
    float NextFrameTime() const { return m_nextFrameTime; }

    // name.ext -> name_alpha.ext; empty when the path has no '.'.
    static std::string AlphaPathOf(const std::string& path);

    // Whether the worker has been started (by Prepare or at the first frame shown).
    bool DecodesAhead() const { return m_worker.joinable(); }

private:
    bool WriteFrame(const StripWriter& write, const PlaneWriter& planes);
    // The planes of the frame read last with its alpha's; false when either stream's frame has
    // none to give (a companion without a frame adds no alpha, as in the strips).
    bool FramePlanes(GfxYuvFrame* frame) const;
    // Asks the worker for the streams' next step (starting the worker the first time);
    // `holding`: its feeding waits for the frame read last to be let go (LetGo).
    void DecodeAhead(bool holding);
    void LetGo();
    // Before the reads of a frame: waits for the frames of the step asked for (or drops the
    // step when the worker has not begun it, or waits for its end when they are read).
    void SettleForRead();
    // Waits for the worker's step to end (dropping one not begun): the streams are the game
    // thread's alone again.
    void Settle();
    void WorkerLoop();

    std::string m_path;
    bool m_ended = false;
    float m_width = 0.0f;
    float m_height = 0.0f;
    float m_playTime = 0.0f;
    float m_nextFrameTime = 0.0f;
    float m_frameDuration = 0.0f;
    std::unique_ptr<VideoStream> m_main;
    std::unique_ptr<VideoStream> m_alpha;
    bool m_opened = false;
    std::vector<uint8_t> m_strip;      // a strip of the main frame, then with the alpha frame's blue as alpha
    std::vector<uint8_t> m_alphaStrip; // the same strip of the alpha frame
    bool m_frameOpaque = false;

    std::thread m_worker;
    std::mutex m_mutex;
    std::condition_variable m_wake; // a step asked for, or the end
    std::condition_variable m_idle; // the step's frames decoded, or the step done
    // A step decodes the next frame of each stream, then, once the frame shown is let go,
    // feeds each the packet after it.
    enum class Phase
    {
        Idle,
        Decoding,
        Feeding
    };
    // Under m_mutex: the step's phase, a step asked for and not begun, its frames decoded
    // and not yet read, and the end; frames let go so far, and how many a step asked for
    // waits for before it feeds.
    Phase m_phase = Phase::Idle;
    bool m_asked = false;
    bool m_ready = false;
    bool m_quit = false;
    uint64_t m_letGo = 0;
    uint64_t m_feedAfter = 0;
};
