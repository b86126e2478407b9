/*
 * Passes an emitter's calls on to the particle manager by its handle, where -1 means none. The
 * Held calls pass the handle on untested, so they rely on the header's inline wrappers to check it
 * first.
 */
#include "games/framework/TOwnedEmitter.h"

#include "media/CParticleManager.h"

#include <algorithm>

TOwnedEmitter& TOwnedEmitter::operator=(TOwnedEmitter&& other) noexcept
{
    // Moved onto itself, the emitter would be freed and its handle lost.
    if (this != &other)
    {
        Free();
        m_Handle = other.m_Handle;
        other.m_Handle = -1;
    }
    return *this;
}

bool TOwnedEmitter::Make(const std::string& kind)
{
    Free();
    if (!kind.empty())
        m_Handle = g_ParticleManager.CreateEmitter(kind.c_str());
    return m_Handle >= 0;
}

void TOwnedEmitter::Free()
{
    if (m_Handle >= 0)
        g_ParticleManager.DestroyEmitter(&m_Handle);
    m_Handle = -1;
}

void TOwnedEmitter::StartHeld()
{
    g_ParticleManager.StartEmitter(m_Handle);
}

void TOwnedEmitter::PlaceHeld(const engVector& point, bool withoutTail)
{
    g_ParticleManager.SetEmitterPosition(m_Handle, point, withoutTail);
}

void TOwnedEmitter::StopHeld(bool immediately)
{
    g_ParticleManager.StopEmitter(m_Handle, immediately);
}

bool TOwnedEmitter::IsHeldActive() const
{
    return g_ParticleManager.IsEmitterActive(m_Handle);
}

void TOwnedEmitter::AdvanceHeld(float dt)
{
    g_ParticleManager.UpdateEmitter(dt, m_Handle);
}

void TOwnedEmitter::DrawHeld(float alpha) const
{
    // The comparison also turns a NaN into 0, which the clamp alone would let through; 300 becomes
    // 255.
    const int cap = static_cast<int>(std::clamp(alpha >= 0.0f ? alpha : 0.0f, 0.0f, 255.0f));
    g_ParticleManager.RenderEmitter(m_Handle, &cap, false);
}
