/*
 * Fills an engine texture with particle frames and draws particles from it with one reused quad.
 * The constructor makes or opens the texture, LoadFrame copies scaled frames into rectangles of
 * it, and DrawParticle overwrites the quad's corners for each particle. The quad keeps its texture
 * and blend mode between draws, so SetIntense affects the draws after it. Once ReleaseTexture has
 * cleared the texture pointers, LoadFrame does nothing.
 */
#include "media/MP_Atlas_WRAP.h"

#include "data/TGameParams.h"
#include "media/CParticleManager.h"

#include <algorithm>
#include <vector>

MP_Atlas_WRAP::MP_Atlas_WRAP(Engine* engine, int width, int height, const char* fileName)
    : ParticleAtlas(width, height), m_engine(engine), m_fileName(fileName ? fileName : "")
{
    if (m_fileName.empty())
    {
        // A blank texture starts transparent, as an atlas must.
        m_texture = m_engine->Texture_MakeBlank(width, height, 0, 1);
    }
    else
    {
        // An empty effect folder leaves the bare file name, with no leading slash.
        const std::string folder = g_GameParams.particle_texture_new ? g_ParticleEffectFolder : kTexturesFolder;
        const std::string path = folder.empty() ? m_fileName : folder + "/" + m_fileName;
        m_texture = m_engine->Texture_Open(path.c_str(), 0, false);
    }
    m_quad.tex = m_texture;
    m_quad.blend = BLEND_ALPHABLEND;
    for (TEngineVertex& v : m_quad.v)
        v.z = 0.0f;
}

MP_Atlas_WRAP::~MP_Atlas_WRAP() = default;

void MP_Atlas_WRAP::ReleaseTexture()
{
    // The null check makes a second call harmless. The destructor does not release the texture, so
    // this has to run before it.
    if (m_texture)
        m_engine->Texture_Release(m_texture, 0);
    m_texture = nullptr;
    m_quad.tex = nullptr;
}

void MP_Atlas_WRAP::LoadFrame(const ParticleAtlasChange& change)
{
    // Sizes of zero or less stop here, ahead of the buffer allocation and the divisions below.
    if (!m_texture || change.width <= 0 || change.height <= 0)
        return;
    const int atlasPitch = m_engine->Texture_Width(&m_texture, false);
    const int atlasRows = m_engine->Texture_Height(&m_texture, false);
    // A frame that would cross the atlas edge is skipped whole: in a 256-wide atlas, x 240 with
    // width 16 fits and x 241 does not.
    if (change.x < 0 || change.y < 0 || change.x + change.width > atlasPitch || change.y + change.height > atlasRows)
        return;

    TEngineTexture* image = nullptr;
    const uint32_t* source = change.pixels;
    // The caller's pixels are rows of pixelsWidth without padding; a file's rows may be wider than
    // its picture, so pitch is kept apart from w.
    int w = change.pixelsWidth, h = change.pixelsHeight, pitch = change.pixelsWidth;
    if (!source)
    {
        if (!change.fileName || !*change.fileName)
            return;
        const std::string path = std::string(kTexturesFolder) + "/" + change.fileName;
        image = m_engine->Texture_Open(path.c_str(), 0, false);
        if (!image)
            return;
        w = m_engine->Texture_Width(&image, true);
        h = m_engine->Texture_Height(&image, true);
        pitch = m_engine->Texture_Width(&image, false);
        source = m_engine->Texture_LockPixels(image, true, 0, 0, 0, 0);
        if (!source)
        {
            m_engine->Texture_Release(image, 0);
            return;
        }
    }
    if (w > 0 && h > 0)
    {
        // The frame is scaled into a rectangle of its own and written without a lock, so
        // that the atlas keeps no copy of its pixels outside the device.
        std::vector<uint32_t> frame(static_cast<size_t>(change.width) * static_cast<size_t>(change.height));
        const float kx = static_cast<float>(change.width) / static_cast<float>(w);
        const float ky = static_cast<float>(change.height) / static_cast<float>(h);
        for (int r = 0; r < change.height; ++r)
        {
            // Picks the source row by truncation: 64 rows shrunk to 32 give ky 0.5, so row 10
            // reads row 20. The min keeps float rounding from stepping past the last row.
            const int sr = std::min(h - 1, static_cast<int>(static_cast<float>(r) / ky));
            for (int c = 0; c < change.width; ++c)
            {
                const int sc = std::min(w - 1, static_cast<int>(static_cast<float>(c) / kx));
                frame[static_cast<size_t>(r) * change.width + c] = source[static_cast<size_t>(sr) * pitch + sc];
            }
        }
        m_engine->Texture_WriteRect(m_texture, change.x, change.y, change.width, change.height, frame.data(),
                                    change.width);
    }
    // source points into the locked image, so the unlock waits until the copy is done and comes
    // before the release.
    if (image)
    {
        m_engine->Texture_UnlockPixels(image);
        m_engine->Texture_Release(image, 0);
    }
}

void MP_Atlas_WRAP::CleanRect(const ParticleAtlasChange& change)
{
    // An invisible quad over the rectangle; the pixels stay until a frame overwrites them.
    TEngineQuad quad = m_quad;
    quad.tex = nullptr;
    const float x0 = static_cast<float>(change.x), y0 = static_cast<float>(change.y);
    // The far corner is the last pixel inside: x 10 with width 4 spans 10 to 13.
    const float x1 = x0 + static_cast<float>(change.width - 1), y1 = y0 + static_cast<float>(change.height - 1);
    const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    for (int i = 0; i < 4; ++i)
    {
        quad.v[i].x = xs[i];
        quad.v[i].y = ys[i];
        quad.v[i].col = 0;
        quad.v[i].tx = quad.v[i].ty = 0.0f;
    }
    m_engine->Gfx_DrawTexturedQuad(&quad);
}

void MP_Atlas_WRAP::DrawParticle(const ParticleVertexRecord& particle, const int* alphaCap)
{
    uint32_t color = particle.color;
    if (alphaCap)
    {
        // The cap can only lower the alpha: colour 0xC0FFFFFF with cap 128 becomes 0x80FFFFFF,
        // while cap 255 changes nothing.
        const uint32_t cap = static_cast<uint32_t>(std::clamp(*alphaCap, 0, 255));
        if (cap < (color >> 24))
            color = (color & 0x00FFFFFFu) | cap << 24;
    }
    for (int i = 0; i < 4; ++i)
    {
        TEngineVertex& v = m_quad.v[i];
        v.x = particle.x[i];
        v.y = particle.y[i];
        v.z = 0.5f;
        v.col = color;
        v.tx = particle.u[i];
        v.ty = particle.v[i];
    }
    m_engine->Gfx_DrawTexturedQuad(&m_quad);
}

void MP_Atlas_WRAP::SetIntense(bool intense)
{
    m_quad.blend = intense ? 0u : BLEND_ALPHABLEND;
}
