// The OpenGL device's conversion of video frames: each frame's planes go up as one-channel
// textures of their own and a shader draws them, converted, into the frame's RGBA texture once,
// so that every draw, lock and hit test of that texture sees plain pixels. The shader does the
// scaler's fixed-point arithmetic of its plain 4:2:0 path, so that the pixels are those of the
// CPU conversion. Each texture written keeps its planes and framebuffer until it is forgotten.
// Runs on the GL device's thread with its context current.
#pragma once

#include "platform/GfxDevice.h"

#include <cstdint>
#include <unordered_map>

class GlYuvConverter
{
public:
    GlYuvConverter() = default;
    // Deletes the GL objects: the context must still be current.
    ~GlYuvConverter();
    GlYuvConverter(const GlYuvConverter&) = delete;
    GlYuvConverter& operator=(const GlYuvConverter&) = delete;

    // Uploads the frame's planes and draws them into the texture (GL name `target`, of the
    // frame's size). Leaves the framebuffer, program, viewport, scissor box and blending as it
    // set them for the caller to restore (the program is its own); texture unit 0 and the active
    // unit are left alone.
    // False when the shader or the framebuffer cannot be had.
    bool Convert(const GfxTexture* texture, uint32_t target, const GfxYuvFrame& frame);
    // The texture is going: its planes and framebuffer go with it.
    void Forget(const GfxTexture* texture);

private:
    static constexpr int kPlanes = 5;
    struct TTarget
    {
        uint32_t framebuffer = 0;
        uint32_t attached = 0; // the texture name the framebuffer draws into
        uint32_t planes[kPlanes] = {};
        int widths[kPlanes] = {};
        int heights[kPlanes] = {};
    };
    // The program converting frames of the alpha kind; 0 when it does not build.
    uint32_t ProgramFor(GfxYuvAlpha alpha);
    void Upload(TTarget& target, int index, int width, int height, const uint8_t* rows, int pitch);
    static void Delete(TTarget& target);

    uint32_t m_Programs[3] = {};
    bool m_Failed[3] = {};
    std::unordered_map<const GfxTexture*, TTarget> m_Targets;
};
