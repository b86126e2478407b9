/*
 * Turns mouse travel into a short list of fading push zones and shifts the particles that lie
 * inside them. UpdateCursorWake feeds the design mouse to the global instance; Update then fades
 * the old zones, records the newest move and pushes, in that order, so a new zone already acts in
 * the frame that made it. Fading goes on without emitters, while recording and pushing need at
 * least one.
 */
#include "media/CCursorWake.h"

#include "engine/engDesignMouse.h"
#include "media/CParticleManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/GameEvents.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

CCursorWake g_CursorWake;

namespace
{
constexpr float kDecayPerSecond = 100.0f;
constexpr int kPushChance = 60; // percent of the particles pushed each frame

// Forgets the last mouse position, so the jump the cursor made while the window lacked focus is
// not recorded as a move.
void OnFocusGained(uintptr_t, void* listener)
{
    static_cast<CCursorWake*>(listener)->ResetMouse();
}
} // namespace

void CCursorWake::RemoveEmitter(int handle)
{
    auto it = std::find(m_emitters.begin(), m_emitters.end(), handle);
    if (it != m_emitters.end())
        m_emitters.erase(it);
}

void CCursorWake::Subscribe()
{
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_FOCUS_GAINED, EVENT_ANY_SOURCE, this, OnFocusGained, false);
}

void CCursorWake::DecaySegments(float dt)
{
    for (auto it = m_segments.begin(); it != m_segments.end();)
    {
        it->strength -= kDecayPerSecond * dt;
        if (it->strength <= 0.0f)
            it = m_segments.erase(it);
        else
            ++it;
    }
}

void CCursorWake::RecordPath(float mouseX, float mouseY)
{
    // With no known position the move starts and ends at the cursor, so its length is 0 and no
    // segment is added.
    if (m_lastX == kNoMouse && m_lastY == kNoMouse)
    {
        m_lastX = mouseX;
        m_lastY = mouseY;
    }
    const float dx = mouseX - m_lastX, dy = mouseY - m_lastY;
    const float cx = (m_lastX + mouseX) * 0.5f, cy = (m_lastY + mouseY) * 0.5f;
    m_lastX = mouseX;
    m_lastY = mouseY;
    const float length = std::sqrt(dx * dx + dy * dy);
    if ((dx == 0.0f && dy == 0.0f) || length <= kMinMove)
        return;
    TWakeSegment segment;
    segment.x = cx;
    segment.y = cy;
    // A move of 40 gives strength 60 and radiusSq 3600, and is gone after 0.6 seconds. The radius
    // stays as set here while the strength falls.
    segment.strength = length * 1.5f;
    segment.radiusSq = segment.strength * segment.strength;
    m_segments.push_back(segment);
    auto added = std::prev(m_segments.end());
    bool addedKept = true;
    while (m_segments.size() > kMaxSegments)
    {
        auto weakest = m_segments.begin();
        // On equal strength the later segment loses, so the new one may be dropped itself;
        // addedKept then prevents a write through its erased iterator.
        for (auto it = m_segments.begin(); it != m_segments.end(); ++it)
            if (it->strength <= weakest->strength)
                weakest = it;
        if (weakest == added)
            addedKept = false;
        m_segments.erase(weakest);
    }
    if (addedKept)
    {
        added->dx = dx / length;
        added->dy = dy / length;
    }
}

void CCursorWake::PushParticles(float dt, CParticleManager& particles)
{
    ParticleRuntime& runtime = particles.Runtime();
    for (int handle : m_emitters)
    {
        if (!particles.IsEmitterActive(handle))
            continue;
        const int types = runtime.GetParticlesTypeCount(handle);
        for (int t = 0; t < types; ++t)
        {
            if (!runtime.LockParticlesType(handle, t))
                continue;
            while (Particle* p = runtime.GetNextParticle())
            {
                // Remainders 0 to 60 push and 61 to 100 skip, rolled anew for each particle on
                // each call.
                if (std::rand() % 101 > kPushChance)
                    continue;
                float ox = 0.0f, oy = 0.0f;
                for (const TWakeSegment& s : m_segments)
                {
                    const float ddx = p->x - s.x, ddy = p->y - s.y;
                    if (ddx * ddx + ddy * ddy <= s.radiusSq)
                    {
                        ox += dt * s.strength * s.dx;
                        oy += dt * s.strength * s.dy;
                    }
                }
                runtime.MoveParticle(ox, oy);
            }
            runtime.UnlockParticlesType();
        }
    }
}

void CCursorWake::Update(float dt, float mouseX, float mouseY, CParticleManager& particles)
{
    if (m_windowActive && !*m_windowActive)
        return;
    DecaySegments(dt);
    if (m_emitters.empty())
        return;
    RecordPath(mouseX, mouseY);
    PushParticles(dt, particles);
}

void UpdateCursorWake(float dt)
{
    float x = 0.0f, y = 0.0f;
    GetDesignMouse(&x, &y);
    g_CursorWake.Update(dt, x, y, g_ParticleManager);
}
