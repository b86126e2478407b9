// The particle layer's calls that the sprite effects make, in one place, in the effects' own
// terms. Only the effect sources include it. Every call skips the handle -1.
#pragma once

#include "media/CParticleManager.h"

class CSprite;

namespace SpriteEffectParticles
{
inline int Create(const char* kindName)
{
    return kindName && *kindName ? g_ParticleManager.CreateEmitter(kindName) : -1;
}
inline void Start(int handle)
{
    g_ParticleManager.StartEmitter(handle);
}
inline void Advance(int handle, float dt)
{
    g_ParticleManager.UpdateEmitter(dt, handle);
}
inline void Destroy(int& handle)
{
    g_ParticleManager.DestroyEmitter(&handle);
}
// No new particles; the live ones finish.
inline void Interrupt(int handle)
{
    g_ParticleManager.StopEmitter(handle, false);
}
// withTail: the live particles stay behind as a trail; otherwise they move along.
inline void MoveTo(int handle, const engVector& position, bool withTail)
{
    g_ParticleManager.SetEmitterPosition(handle, position, !withTail);
}
inline void SetScale(int handle, float scale)
{
    g_ParticleManager.SetScale(handle, scale);
}
// The particles' alpha capped at `alpha` (0..255); sceneToScreen maps the emitter's position
// through the scene camera for the draw.
inline void Draw(int handle, int alpha, bool sceneToScreen)
{
    g_ParticleManager.RenderEmitter(handle, &alpha, sceneToScreen);
}
inline bool IsActive(int handle)
{
    return g_ParticleManager.IsEmitterActive(handle);
}
// The particle layer's group that keeps released trails until their particles end.
constexpr int kTrailGroup = 1;
// Hands the emitter to the layer, interrupted; the handle becomes -1.
inline void Release(int& handle)
{
    g_ParticleManager.ReleaseToGroup(handle, kTrailGroup);
    handle = -1;
}
// Shapes the emitter after the sprite's opaque pixels.
inline void ShapeAfter(int handle, CSprite* sprite)
{
    g_ParticleManager.SetEmitterImageFromSprite(handle, sprite);
}
} // namespace SpriteEffectParticles
