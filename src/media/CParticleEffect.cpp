/*
 * Ties a sprite to one emitter: the constructor creates, shapes and starts it, Update ends the
 * effect once it dies out, and Render draws both from one position. A null sprite means the effect
 * is over: Update marks it finished and Render draws nothing.
 */
#include "media/CParticleEffect.h"

#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "media/SpriteEffectParticles_internal.h"

#include <algorithm>

namespace Particles = SpriteEffectParticles;

CParticleEffect::CParticleEffect(CSprite* s, const char* particleName, const engVector& offset)
{
    sprite = s;
    state = kParticleRunning;
    trailEmitter = Particles::Create(particleName);
    if (sprite)
        Particles::ShapeAfter(trailEmitter, sprite);
    Particles::Start(trailEmitter);
    emitterOffset = offset;
    // A 64 by 32 sprite with a zero offset puts the emitter at (32, 16) from the drawing position.
    if (sprite)
        emitterOffset += engVector(sprite->regionW / 2.0f, sprite->regionH / 2.0f);
}

CParticleEffect::~CParticleEffect()
{
    Particles::Destroy(trailEmitter);
}

void CParticleEffect::Update(float dt)
{
    if (!sprite)
    {
        state = kFinishedState;
        return;
    }
    if (!Particles::IsActive(trailEmitter))
    {
        sprite = nullptr;
        state = kFinishedState;
    }
    Particles::Advance(trailEmitter, dt);
}

void CParticleEffect::Render(float px, float py, float angle, TEffectRenderState* out, float scale, float drawAlpha)
{
    if (!sprite)
        return;
    // Clamped before the cast: 300 becomes 255, and a negative value, which an unsigned type
    // cannot hold, becomes 0.
    const uint32_t byte = static_cast<uint32_t>(std::clamp(drawAlpha, 0.0f, 255.0f));
    DrawSpriteTinted(sprite, px, py, angle, scale, scale, (byte << 24) | 0xFFFFFFu);
    Particles::MoveTo(trailEmitter, engVector(px, py) + emitterOffset, false);
    Particles::Draw(trailEmitter, static_cast<int>(byte), false);
    if (out)
    {
        out->x = px;
        out->y = py;
        out->rotation = angle;
    }
}
