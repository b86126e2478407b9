// Shared pieces of the renderer tests: an engine that opens its graphics hooks to
// the test, tiny image files written in memory (PNG, JPEG, BMP, TGA through the
// system's stb_image_write, DDS through libsquish's compressor) and quads.
#pragma once

#include "engine/EngineGfxState.h"
#include "engine/Engine_Impl.h"
#include "platform/DdsReader.h"
#include "support/ScratchFolder.h"

#include <squish.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// An engine made by the test (not the shared instance) with its graphics hooks reachable.
class RendererEngine : public Engine_Impl
{
public:
    RendererEngine() { m_showSplash = false; }
    using Engine_Impl::EvictIdleTextures;
    using Engine_Impl::StartGraphics;
    using Engine_Impl::StopGraphics;
    EngineGfxState& Gfx() { return *m_gfxState; }
};

inline std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// --- image files ---

inline std::vector<uint8_t> ToRgba(const std::vector<uint32_t>& argb)
{
    std::vector<uint8_t> rgba(argb.size() * 4);
    for (size_t i = 0; i < argb.size(); ++i) {
        rgba[i * 4 + 0] = uint8_t(argb[i] >> 16);
        rgba[i * 4 + 1] = uint8_t(argb[i] >> 8);
        rgba[i * 4 + 2] = uint8_t(argb[i]);
        rgba[i * 4 + 3] = uint8_t(argb[i] >> 24);
    }
    return rgba;
}

inline void AppendBytes(void* context, void* data, int size)
{
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
}

enum class TestImageKind { Png, Jpeg, Bmp, Tga };

// A w x h image of the given pixels (ARGB, top row first) in a file format.
// JPEG and BMP carry no alpha.
inline std::string EncodeImage(TestImageKind kind, int w, int h, const std::vector<uint32_t>& argb)
{
    std::vector<uint8_t> rgba = ToRgba(argb);
    std::string out;
    switch (kind) {
    case TestImageKind::Png:
        stbi_write_png_to_func(AppendBytes, &out, w, h, 4, rgba.data(), w * 4);
        break;
    case TestImageKind::Tga:
        stbi_write_tga_to_func(AppendBytes, &out, w, h, 4, rgba.data());
        break;
    case TestImageKind::Bmp:
        stbi_write_bmp_to_func(AppendBytes, &out, w, h, 4, rgba.data());
        break;
    case TestImageKind::Jpeg:
        stbi_write_jpg_to_func(AppendBytes, &out, w, h, 4, rgba.data(), 100);
        break;
    }
    return out;
}

inline void PutU32(std::string& s, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s[at + i] = char(uint8_t(v >> (8 * i)));
}

// The 128-byte DDS header for level 0 of a w x h texture.
inline std::string DdsHeaderBytes(int w, int h, const char* fourCC, uint32_t rgbBits = 0, uint32_t alphaMask = 0)
{
    std::string s(kDdsHeaderBytes, '\0');
    std::memcpy(&s[0], "DDS ", 4);
    PutU32(s, 4, 124);
    PutU32(s, 8, 0x1007);
    PutU32(s, 12, uint32_t(h));
    PutU32(s, 16, uint32_t(w));
    PutU32(s, 76, 32);
    if (fourCC) {
        PutU32(s, 80, 0x4);
        std::memcpy(&s[84], fourCC, 4);
    } else {
        PutU32(s, 80, 0x40 | (alphaMask ? 0x1 : 0));
        PutU32(s, 88, rgbBits);
        PutU32(s, 92, 0x00FF0000);
        PutU32(s, 96, 0x0000FF00);
        PutU32(s, 100, 0x000000FF);
        PutU32(s, 104, alphaMask);
    }
    PutU32(s, 108, 0x1000);
    return s;
}

// A DXT DDS file compressed from ARGB pixels with libsquish.
inline std::string MakeDxtDds(int w, int h, const std::vector<uint32_t>& argb, const char* fourCC)
{
    const int flags = fourCC[3] == '1' ? squish::kDxt1 : fourCC[3] == '3' ? squish::kDxt3 : squish::kDxt5;
    std::vector<uint8_t> rgba = ToRgba(argb);
    std::string blocks(size_t(squish::GetStorageRequirements(w, h, flags)), '\0');
    squish::CompressImage(rgba.data(), w, h, &blocks[0], flags);
    return DdsHeaderBytes(w, h, fourCC) + blocks;
}

// --- quads ---

inline TEngineQuad MakeQuad(float x, float y, float w, float h, uint32_t colour, TEngineTexture* tex = nullptr,
                            uint32_t blend = BLEND_DEFAULT, float z = 0.0f)
{
    TEngineQuad q;
    const float xs[4] = {x, x + w, x + w, x};
    const float ys[4] = {y, y, y + h, y + h};
    const float us[4] = {0, 1, 1, 0};
    const float vs[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        q.v[i].x = xs[i];
        q.v[i].y = ys[i];
        q.v[i].z = z;
        q.v[i].col = colour;
        q.v[i].tx = us[i];
        q.v[i].ty = vs[i];
    }
    q.tex = tex;
    q.blend = blend;
    return q;
}
