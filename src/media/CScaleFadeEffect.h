// The collect effect: a found item's sprite grows, bounces, then flies to a target point or GUI
// control (or fades where it is), with an optional trail emitter, a second emitter and texts
// that travel with it. The base of the particle effect and part of each laboratory object;
// finished once its state reaches 9. Game thread only.
#pragma once

#include "engine/engVector.h"
#include "media/CSpriteEffect.h"

#include <cstdint>
#include <vector>

struct StaticText;

class CScaleFadeEffect : public CSpriteEffect
{
public:
    enum : int32_t
    {
        kGrow = 0,
        kFlying = 1,
        kCompactFlying = 2,
        kDip = 3,
        kBounce = 4,
        kToCompact = 6,
        kVanish = 7,
        kParticleRunning = 8,
        kFinishedState = 9,
    };

    // The laboratory's defaults: grows to 150 percent, no emitters, no sprite.
    CScaleFadeEffect();
    // scaleFactor: the size grown to (1.2 = 120 percent); target null: off the lower left of the
    // screen; the trail emitter is made only for a particle name and a non-null owner; start
    // alpha 0..255; maxSize in pixels (compact flight); flySpeed in units of 333 pixels a second.
    // The sprite's colour becomes opaque white.
    CScaleFadeEffect(CSprite* sprite, float scaleFactor, float speed, const char* particleName, const void* owner,
                     const engVector* target, float dip, float startAlpha, float emitterOffsetX,
                     float emitterOffsetY, bool inScene, float maxSize, float flySpeed, bool compactFlight);
    // A copy shares the emitters and texts (the laboratory copies a built effect over its own).
    CScaleFadeEffect(const CScaleFadeEffect& other) = default;
    CScaleFadeEffect& operator=(const CScaleFadeEffect& other) = default;
    ~CScaleFadeEffect() override = default;

    // The grow, bounce and vanish steps at the frame step of engine timer 0; dt advances the
    // trail emitter and, once finished, its linger time.
    void Update(float dt) override;
    // Follows (x, y) outside the flight and flies toward the target in it; the caller's scale and
    // alpha are not used.
    void Render(float x, float y, float rotation, TEffectRenderState* out, float scale, float alpha) override;
    bool IsFinished() const override { return state == kFinishedState; }
    // Destroys the trail emitter.
    void Stop() override;

    bool inScene = true;          // position in scene coordinates (else screen)
    float linger = 0.0f;          // seconds the trail lives on after the end
    float targetPercent = 150.0f; // the size grown to, in percent
    float speed = 0.5f;           // the base of every scale rate
    float currentPercent = 100.0f;
    uint32_t color = 0xFFFFFFFFu; // the colour the sprite is drawn under
    float pulse = 0.0f;           // seconds left in the bounce
    int trailEmitter = -1;
    engVector target = engVector(-60.0f, 680.0f); // screen point the flight goes to
    float flySpeed = 3.0f;
    float dip = 0.0f;             // percentage points the bounce goes below the target size
    float alpha = 0.0f;           // 0..255
    engVector emitterOffset;      // added to the sprite's centre for the trail
    float maxSize = 999999.0f;    // pixels; compact flight shrinks the larger side to it
    bool compactFlight = false;
    bool vanish = false;          // fade out in place instead of flying
    float rotation = 0.0f;        // radians, added to the caller's
    int secondEmitter = -1;       // set by the owner
    engVector secondOffset;       // scaled with the sprite
    StaticText* text = nullptr;   // not owned
    std::vector<StaticText*> texts; // the texts are not owned
    int32_t state = kGrow;
};
