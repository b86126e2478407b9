// CSceneDrawQueue: the one global object behind every scene's background and its deferred
// scene drawing. It holds the CSceneBackground, queues of sprites and particle systems drawn
// in scene coordinates when the game scene's render pass flushes them, and queues of registry
// animations, reached through the registry seam the shell installs.
#pragma once

#include "engine/CSceneBackground.h"
#include "engine/ISceneAnimationRegistry.h"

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
    // The named registry animation at its current frame and part, drawn while it plays.
    // Nothing without a registry or for an undeclared name.
    void QueueAnimationFrame(const char* name, float x, float y);
    // The named registry animation, advanced by Update.
    void QueueAnimation(const char* name, float x, float y, int value);
    // Advances each queued animation instance by dt seconds.
    void Update(float dt);
    // Only while enabled: draws sprites, frame animations, particle systems, then the
    // registry's own queued instances. Sprites and particle systems are emptied; the
    // animation queues keep their entries.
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
    struct FrameEntry
    {
        TSceneAnimationRecord* animation;
        float x, y;
        int frame, part;
        bool draw;
    };
    struct AnimationEntry
    {
        TSceneAnimationRecord* animation;
        float x, y;
        int value;
    };
    std::vector<SpriteEntry> sprites;
    std::vector<FrameEntry> frames;
    std::vector<AnimationEntry> animations;
    std::vector<ParticleEntry> particles;

    // Set by the shell at start-up (tests set their own); null: the animation queues stay empty.
    ISceneAnimationRegistry* registry = nullptr;
};

extern CSceneDrawQueue g_SceneDrawQueue;
