// CSceneDrawQueue: the one global object behind every scene's background and its deferred
// scene drawing. It holds the CSceneBackground and queues of sprites and particle systems
// drawn in scene coordinates when the game scene's render pass flushes them.
#pragma once

#include "engine/CSceneBackground.h"

#include <cstdint>
#include <optional>
#include <vector>

class CSprite;
class CSpriteParticleSystem;

class CSceneDrawQueue
{
public:
    // A region value not given is the sprite's current one.
    void QueueSprite(CSprite* sprite, float x, float y, float rotation, float hs, float vs, uint32_t color,
                     std::optional<float> regionX = std::nullopt, std::optional<float> regionY = std::nullopt,
                     std::optional<float> regionW = std::nullopt, std::optional<float> regionH = std::nullopt);
    // Drawn at (x, y) with its particles moved along, at that emission, and with the alpha
    // (0..255) replacing the particles' own when one is given.
    void QueueParticleSystem(CSpriteParticleSystem* system, float x, float y, int32_t emission,
                             std::optional<int> alpha = std::nullopt);
    // Draws and empties the queues, in order: sprites, then particle systems. Only while enabled.
    void Flush();

    bool enabled = true;
    CSceneBackground background;

    struct SpriteEntry
    {
        CSprite* sprite;
        float x, y, rotation, hs, vs;
        uint32_t color;
        float regionX, regionY, regionW, regionH;
    };
    struct ParticleEntry
    {
        CSpriteParticleSystem* system;
        float x, y;
        int32_t emission;
        int alpha;
        bool hasAlpha;
    };
    std::vector<SpriteEntry> sprites;
    std::vector<ParticleEntry> particles;
};

extern CSceneDrawQueue g_SceneDrawQueue;
