// The particle effect: a sprite that lives as long as one particle emitter shaped after its
// opaque pixels, both drawn in screen coordinates. Finished (state 9, sprite dropped) once the
// emitter is no longer active.
#pragma once

#include "media/CScaleFadeEffect.h"

class CParticleEffect : public CScaleFadeEffect
{
public:
    // The emitter of the particle kind is shaped after the sprite and started; it sits at the
    // offset plus half the sprite's size from the drawing position.
    CParticleEffect(CSprite* sprite, const char* particleName, const engVector& offset);
    CParticleEffect(const CParticleEffect&) = delete;
    CParticleEffect& operator=(const CParticleEffect&) = delete;
    // Destroys the emitter.
    ~CParticleEffect() override;

    // Watches the emitter and advances it by dt.
    void Update(float dt) override;
    // The sprite at (x, y) with the caller's rotation, scale and alpha, then the emitter.
    void Render(float x, float y, float rotation, TEffectRenderState* out, float scale, float alpha) override;
};
