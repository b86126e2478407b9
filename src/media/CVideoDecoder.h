// The decoder of one open clip: its main stream and, when a file of the same name with
// "_alpha" before the extension opens and has the same frame size, an alpha stream whose
// blue channel becomes the frames' alpha. It paces frames by the clip's frame rate on the
// clock it is advanced with (frames that fall due together are decoded and all but the
// last dropped). Made and freed by CVideoDecoderPool; game thread only.
#pragma once

#include "platform/VideoStream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CVideoDecoder
{
public:
    // Opens the main stream of `path`; false with the reason in *error when it does not open.
    // The alpha companion is looked for beside it; when it is missing or unusable the clip
    // plays opaque.
    bool Open(const std::string& path, std::string* error);

    // Adds dt seconds to the play time and decodes the frames that have fallen due; the
    // BGRA pixels (Width() x Height(), rows packed) of the last of them, or null when no
    // frame fell due or the clip ran out. Valid until the next call.
    const uint8_t* Advance(float dt);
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

private:
    const uint8_t* Compose();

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
    std::vector<uint8_t> m_pixels; // main frame with the alpha frame's blue as alpha
};
