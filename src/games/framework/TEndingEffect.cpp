/*
 * Wraps one particle emitter handle, where a negative value means no effect. Make creates the
 * emitter, Start places and starts it, Advance and Draw run it, and Destroy gives it up; without a
 * handle they do nothing.
 */
#include "games/framework/TEndingEffect.h"

#include "media/CParticleManager.h"

#include <algorithm>

void TEndingEffect::Make(const std::string& kind)
{
    Destroy();
    if (!kind.empty())
        m_Handle = g_ParticleManager.CreateEmitter(kind.c_str());
}

void TEndingEffect::Destroy()
{
    if (m_Handle >= 0)
        g_ParticleManager.DestroyEmitter(&m_Handle);
    // Makes a second Destroy, such as the destructor's, do nothing.
    m_Handle = -1;
}

void TEndingEffect::Start(const engVector& place)
{
    if (m_Handle < 0)
        return;
    // Placed before it starts, so no particle appears at the old position.
    MoveTo(place);
    g_ParticleManager.StartEmitter(m_Handle);
}

void TEndingEffect::MoveTo(const engVector& place)
{
    if (m_Handle >= 0)
        g_ParticleManager.SetEmitterPosition(m_Handle, place, true);
}

void TEndingEffect::Advance(float dt)
{
    if (m_Handle >= 0)
        g_ParticleManager.UpdateEmitter(dt, m_Handle);
}

bool TEndingEffect::IsActive() const
{
    return m_Handle >= 0 && g_ParticleManager.IsEmitterActive(m_Handle);
}

bool TEndingEffect::HasEnded() const
{
    // Also true before Start, as long as the emitter is not active.
    return !IsActive();
}

void TEndingEffect::Draw(float alpha) const
{
    if (!IsActive())
        return;
    const int cap = static_cast<int>(std::clamp(alpha, 0.0f, 255.0f));
    g_ParticleManager.RenderEmitter(m_Handle, &cap, false);
}
