// CSpriteParticleSystem: the engine's own particle system. Up to 500 copies of one sprite fly
// with velocities, gravity, radial and tangential acceleration, spin, size and colour drawn at
// random between the limits of a 128-byte description file. The sprite belongs to the resource
// manager; the system never frees it. All particles live inside the object.
#pragma once

#include "engine/CSprite.h"
#include "engine/engVector.h"

#include <cstddef>
#include <cstdint>

struct TParticleColor
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

// The description of a system. The file holds exactly these fields in 128 bytes, little-endian;
// its first word is not read: the sprite comes from the resource declaration.
struct TParticleSystemInfo
{
    CSprite* sprite = nullptr;
    int32_t emission = 0;     // particles per second
    float lifetime = 0.0f;    // seconds; -1 emits until stopped
    float lifeMin = 0.0f;
    float lifeMax = 0.0f;
    float direction = 0.0f;   // radians; 0 points up, positive turns clockwise
    float spread = 0.0f;      // full width of the emission cone
    bool relative = false;    // direction relative to the system's movement
    float speedMin = 0.0f;
    float speedMax = 0.0f;
    float gravityMin = 0.0f;
    float gravityMax = 0.0f;
    float radialMin = 0.0f;
    float radialMax = 0.0f;
    float tangentialMin = 0.0f;
    float tangentialMax = 0.0f;
    float sizeStart = 0.0f;
    float sizeEnd = 0.0f;
    float sizeVar = 0.0f;
    float spinStart = 0.0f;
    float spinEnd = 0.0f;
    float spinVar = 0.0f;
    TParticleColor colorStart; // red below 0: keep the sprite's colour, take only the alpha
    TParticleColor colorEnd;
    float colorVar = 0.0f;
    float alphaVar = 0.0f;
};

constexpr std::size_t kParticleSystemFileSize = 128;

// Reads the fields of a description file; false (and `out` untouched) below 128 bytes.
bool ParseParticleSystemInfo(const void* data, std::size_t size, TParticleSystemInfo& out);

struct TSpriteParticle
{
    engVector location;
    engVector velocity;
    float gravity = 0.0f;
    float radialAccel = 0.0f;
    float tangentialAccel = 0.0f;
    float spin = 0.0f;
    float spinDelta = 0.0f;
    float size = 0.0f;
    float sizeDelta = 0.0f;
    TParticleColor color;
    TParticleColor colorDelta;
    float age = 0.0f;
    float life = 0.0f;
};

class CSpriteParticleSystem
{
public:
    static constexpr int kMaxParticles = 500;
    static constexpr float kStopped = -2.0f;
    static constexpr float kEndless = -1.0f;

    // Loads the description through Resource_ReadFile. A file that cannot be read or is shorter
    // than 128 bytes is logged and leaves a description of zeros, which never emits.
    CSpriteParticleSystem(const char* fileName, CSprite* sprite);
    explicit CSpriteParticleSystem(const TParticleSystemInfo& description);
    CSpriteParticleSystem(const CSpriteParticleSystem& other);
    CSpriteParticleSystem& operator=(const CSpriteParticleSystem&) = delete;
    ~CSpriteParticleSystem();

    void Fire();
    void FireAt(float x, float y);
    void Stop(bool killParticles = false);
    void SetPosition(float x, float y, bool moveParticles = false);
    void Advance(float dt);
    // alpha 0..255 replaces every particle's alpha; -1 keeps them.
    void Draw(int alpha = -1);
    // The box times the scale (the transposition is not added). Returns `out`.
    engRect& GetBoundingBox(engRect& out) const;

    TParticleSystemInfo info;
    float age = kStopped; // -2 stopped, -1 emitting without end, else seconds since Fire
    float emissionRemainder = 0.0f;
    engVector previousLocation;
    engVector location;
    float transpositionX = 0.0f;
    float transpositionY = 0.0f;
    float scale = 1.0f;
    int particleCount = 0;
    engRect boundingBox;
    bool trackBoundingBox = false;
    TSpriteParticle particles[kMaxParticles];

private:
    void EmitOne();

    static Engine* s_Engine;
};
