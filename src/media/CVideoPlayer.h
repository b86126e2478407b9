// The player of one video object: the clip's frame size and frame duration and its
// decoder from the global pool (none when the clip did not open). Game thread only.
#pragma once

#include <string>

class CVideoDecoder;

class CVideoPlayer
{
public:
    CVideoPlayer() = default;
    ~CVideoPlayer();
    CVideoPlayer(const CVideoPlayer&) = delete;
    CVideoPlayer& operator=(const CVideoPlayer&) = delete;

    // Opens the clip once; later calls answer whether the first one did. On failure it logs
    // "[video] Error: can't open file: PATH" and a line with the reason, and keeps no decoder.
    bool Open(const std::string& path);

    float Width() const { return m_width; }
    float Height() const { return m_height; }
    float FrameDuration() const { return m_frameDuration; }
    CVideoDecoder* Decoder() const { return m_decoder; }

private:
    float m_width = 0.0f;
    float m_height = 0.0f;
    CVideoDecoder* m_decoder = nullptr; // owned through g_VideoDecoderPool
    float m_frameDuration = 0.0f;
    bool m_tried = false;
};
