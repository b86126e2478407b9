// One atlas texture of the particle run time, as the drawing side implements it: the run
// time puts frame images into rectangles of it and hands it each live particle to draw. The
// run time owns atlases (made by ParticleDevice::CreateAtlas) and calls ReleaseTexture before
// it deletes one. Game thread only.
#pragma once

#include <cstdint>

// A rectangle of the atlas and the frame image that fills it: either a file of the particle
// textures folder (a plain name) or ARGB pixels in memory (top row first).
struct ParticleAtlasChange
{
    int x = 0, y = 0, width = 0, height = 0; // in atlas pixels
    const char* fileName = nullptr;
    const uint32_t* pixels = nullptr;
    int pixelsWidth = 0, pixelsHeight = 0;
};

// One particle: four corners in drawing order (top-left, top-right, bottom-right,
// bottom-left), each screen x, y and atlas u, v (0..1), and an ARGB colour.
struct ParticleVertexRecord
{
    float x[4], y[4], u[4], v[4];
    uint32_t color;
};

class ParticleAtlas
{
public:
    virtual ~ParticleAtlas() = default;
    virtual void ReleaseTexture() = 0;
    virtual void LoadFrame(const ParticleAtlasChange& change) = 0;
    virtual void CleanRect(const ParticleAtlasChange& change) = 0;
    virtual void BeginEmitter() {}
    virtual void EndEmitter() {}
    virtual void BeginList() {}
    virtual void EndList() {}
    // alphaCap: null keeps each particle's alpha, else alphas above it are lowered to it.
    virtual void DrawParticle(const ParticleVertexRecord& particle, const int* alphaCap) = 0;
    // For the particles drawn after it: additive when true, alpha-blended when false.
    virtual void SetIntense(bool intense) = 0;

    int Width() const { return m_width; }
    int Height() const { return m_height; }

protected:
    ParticleAtlas(int width, int height) : m_width(width), m_height(height) {}

private:
    int m_width;
    int m_height;
};
