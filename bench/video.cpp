// Plays a clip through a video object in the engine's window, one update per frame of the
// clip, each frame decoded and written into the object's texture as the GL device takes it
// (converted to BGRA here and uploaded on a software rasteriser, else its planes uploaded and
// converted on the device; with --on-device always the latter), and prints the frames, the
// milliseconds taken and the processor time (the driver's threads' too), then where the time goes:
// the processor time of the same clip decoded alone and decoded and converted without the
// engine (converted in the video object's strips), each a whole pass of its own:
//   frames=N ms=X cpu_ms=C open_cpu_ms=O decode_cpu_ms=D convert_cpu_ms=V
// (open_cpu_ms is the opening's part of cpu_ms; convert_cpu_ms is the second pass less the
// first; the rest of cpu_ms is the upload and the object.)
// Usage: bench_video CLIP [--on-device] (the repository root as the working folder)
#include "engine/Engine.h"
#include "media/CAVIObject.h"
#include "media/CVideoDecoder.h"
#include "media/CVideoPlayer.h"
#include "platform/CodecLibrary.h"
#include "platform/GlDevice.h"
#include "platform/VideoStream.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace {

double MsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double CpuMsSince(std::clock_t start)
{
    return 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
}

// One pass over the clip through a stream of its own: each frame decoded and, when asked,
// converted to BGRA. Processor milliseconds, or a negative figure when the clip does not open.
double StreamPass(const char* clip, bool convert)
{
    std::unique_ptr<VideoStream> stream = VideoStream::OpenFile(clip);
    if (!stream)
        return -1.0;
    // In strips, as the video object converts them.
    const int width = stream->Width(), height = stream->Height();
    std::vector<uint8_t> strip(static_cast<size_t>(width) * CVideoDecoder::kStripRows * 4);
    const std::clock_t start = std::clock();
    while (stream->ReadFrame() == VideoReadResult::Frame)
        for (int y = 0; convert && y < height; y += CVideoDecoder::kStripRows)
            if (!stream->BgraRows(y, std::min(CVideoDecoder::kStripRows, height - y), strip.data()))
                return -1.0;
    return CpuMsSince(start);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || (argc > 2 && std::strcmp(argv[2], "--on-device") != 0)) {
        std::fprintf(stderr, "usage: bench_video CLIP [--on-device]\n");
        return 2;
    }
    Engine* engine = AcquireEngine(ENGINE_VERSION);
    engine->System_SetFlag(ENGINE_WINDOWED, true);
    engine->System_SetFlag(ENGINE_USE_SOUND, false);
    engine->System_SetFlag(ENGINE_SHOW_SPLASH, false);
    engine->System_SetNumber(ENGINE_SCREEN_WIDTH, 1024);
    engine->System_SetNumber(ENGINE_SCREEN_HEIGHT, 768);
    engine->System_SetNumber(ENGINE_FRAME_RATE, ENGINE_FPS_UNLIMITED);
    engine->System_SetText(ENGINE_TITLE, "video");
    if (!engine->System_Initiate()) {
        std::fprintf(stderr, "engine: %s\n", engine->System_GetErrorText().c_str());
        return 1;
    }
    // The game loads the codec libraries at start-up (CodecLibrary::Preload); ffmpeg's own
    // timing leaves its library loading out too.
    if (!CodecLibrary::Ffmpeg()) {
        std::fprintf(stderr, "video: %s\n", CodecLibrary::FfmpegError().c_str());
        return 1;
    }
    if (argc > 2) {
        auto* gl = dynamic_cast<GlDevice*>(static_cast<GfxDevice*>(engine->Gfx_GetDevice()));
        if (!gl) {
            std::fprintf(stderr, "video: no GL device\n");
            return 1;
        }
        gl->SetVideoOnDevice(true);
    }
    // The driver's first flush and first texture are the window's set-up, as ffmpeg's output
    // set-up is left out of its figure.
    {
        TEngineTexture* warm = engine->Texture_MakeBlank(16, 16, 3, 1);
        if (warm)
            engine->Texture_Release(warm, 0);
        glFinish();
    }
    int status = 0;
    {
        CAVIObject video;
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        const bool opened = video.Open(argv[1]);
        const double openCpuMs = CpuMsSince(cpuStart);
        if (!opened) {
            std::fprintf(stderr, "video: %s does not open\n", argv[1]);
            status = 1;
        } else {
            const float step = video.GetPlayer()->FrameDuration();
            video.Play();
            // Half a frame first, so that the first frame is shown too.
            float dt = step * 0.5f;
            int frames = 0;
            const TEngineTexture* last = nullptr;
            while (!video.IsEnded() && frames < 100000) {
                video.Update(dt);
                dt = step;
                if (video.IsEnded())
                    break;
                ++frames;
                last = video.GetTexture();
            }
            glFinish(); // the last upload is done
            const double ms = MsSince(start);
            if (!last) {
                std::fprintf(stderr, "video: no texture\n");
                status = 1;
            }
            const double cpuMs = CpuMsSince(cpuStart);
            const double decodeMs = StreamPass(argv[1], false);
            const double convertMs = StreamPass(argv[1], true) - decodeMs;
            std::printf("frames=%d ms=%.1f cpu_ms=%.1f open_cpu_ms=%.1f decode_cpu_ms=%.1f convert_cpu_ms=%.1f\n", frames, ms,
                        cpuMs, openCpuMs, decodeMs, convertMs);
        }
    }
    engine->System_Terminate();
    engine->System_DropReference();
    return status;
}
