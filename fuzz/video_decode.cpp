// Clip decoding from memory: whatever FFmpeg's demuxers take as a video, its frames read,
// their planes' corners touched where they are handed out, and converted to BGRA in bands, then
// a rewind and a looped read that decodes ahead after each frame. Frames per input are capped so that any input finishes quickly.
#include "platform/PlatformLog.h"
#include "platform/VideoStream.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

void DropLine(const char*) {}

constexpr int kMaxFrames = 48;
constexpr int kBandRows = 13;

void ReadSome(VideoStream& s, int frames, bool ahead)
{
    std::vector<uint8_t> band(static_cast<size_t>(s.Width()) * kBandRows * 4);
    for (int i = 0; i < frames; ++i) {
        const VideoReadResult r = s.ReadFrame();
        if (r != VideoReadResult::Frame && r != VideoReadResult::Looped)
            return;
        // The last byte of each plane a device would read: the half-sized chroma rows too.
        VideoPlanes planes;
        if (s.Planes(&planes)) {
            for (int p = 0; p < 4 && planes.data[p]; ++p) {
                const bool half = p == 1 || p == 2;
                const size_t rows = static_cast<size_t>(half ? s.Height() / 2 : s.Height());
                const size_t width = static_cast<size_t>(half ? s.Width() / 2 : s.Width());
                volatile uint8_t corner = planes.data[p][(rows - 1) * static_cast<size_t>(planes.pitch[p]) + width - 1];
                (void)corner;
            }
        }
        // In bands of an odd height, which the scaler may have to give from larger ones.
        const int height = s.Height();
        for (int y = 0; y < height; y += kBandRows) {
            const int rows = std::min(kBandRows, height - y);
            if (!s.BgraRows(y, rows, band.data()))
                break;
            // Touch the band's first and last pixel.
            volatile uint8_t sink = band[0];
            sink = band[static_cast<size_t>(s.Width()) * static_cast<size_t>(rows) * 4 - 1];
            (void)sink;
        }
        s.DropFrame();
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
