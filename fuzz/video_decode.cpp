// Clip decoding from memory: whatever FFmpeg's demuxers take as a video, its frames read
// and converted to BGRA, then a rewind and a looped read that decodes ahead after each
// frame. Frames per input are capped so that any input finishes quickly.
#include "platform/PlatformLog.h"
#include "platform/VideoStream.h"

#include <cstddef>
#include <cstdint>

namespace {

void DropLine(const char*) {}

constexpr int kMaxFrames = 48;

void ReadSome(VideoStream& s, int frames, bool ahead)
{
    for (int i = 0; i < frames; ++i) {
        const VideoReadResult r = s.ReadFrame();
        if (r != VideoReadResult::Frame && r != VideoReadResult::Looped)
            return;
        if (const uint8_t* p = s.Bgra()) {
            // Touch the first and last pixel of the frame.
            volatile uint8_t sink = p[0];
            sink = p[static_cast<size_t>(s.Width()) * static_cast<size_t>(s.Height()) * 4 - 1];
            (void)sink;
        }
        if (ahead) {
            s.DecodeAhead();
            s.FeedAhead();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PlatformSetLogSink(&DropLine);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto stream = VideoStream::OpenMemory(data, size);
    if (!stream)
        return 0;
    ReadSome(*stream, kMaxFrames, false);
    stream->Rewind();
    stream->SetLooping(true);
    ReadSome(*stream, 8, true);
    return 0;
}
