// One particle atlas on the engine: an engine texture that frame images are copied into
// (scaled to their rectangle by the nearest pixel) and one reusable quad that draws each
// particle through the engine's batch, additively while the intense flag is on. Made by
// MP_Device_WRAP; game thread only.
#pragma once

#include "engine/Engine.h"
#include "platform/ParticleAtlas.h"

#include <string>

class MP_Atlas_WRAP : public ParticleAtlas
{
public:
    // The particle textures folder: frame files and, unless the game parameter
    // "particle_texture_new" points into the effect's folder, prepared atlas images.
    static constexpr const char* kTexturesFolder = "Data/Sprites/fx_textures";

    // Without a file name a blank (transparent) texture; with one, the prepared atlas image.
    MP_Atlas_WRAP(Engine* engine, int width, int height, const char* fileName);
    ~MP_Atlas_WRAP() override;

    void ReleaseTexture() override;
    void LoadFrame(const ParticleAtlasChange& change) override;
    void CleanRect(const ParticleAtlasChange& change) override;
    void DrawParticle(const ParticleVertexRecord& particle, const int* alphaCap) override;
    void SetIntense(bool intense) override;

    TEngineTexture* Texture() const { return m_texture; }
    const TEngineQuad& Quad() const { return m_quad; }

private:
    Engine* m_engine;
    std::string m_fileName;
    TEngineTexture* m_texture = nullptr;
    TEngineQuad m_quad;
};
