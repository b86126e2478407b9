/*
 * Records where a hint flies and switches its mode: both ways of starting a flight reset the fade
 * and the alpha, while FadeOut drops the target.
 */
#include "games/hidden/CParticleHint.h"

#include "scenes/CWorldObject.h"

CParticleHint::CParticleHint(CBaseGame* game, const char* emitterName)
    : m_Game(game), m_EmitterName(emitterName && *emitterName ? emitterName : "Get_Hint")
{
}

void CParticleHint::FlyTo(const engVector& target, const engVector* from)
{
    m_TargetObject = nullptr;
    m_TargetPos = target;
    // Without a start point, m_FromPos keeps the one of the previous flight.
    if (from)
        m_FromPos = *from;
    m_Fading = false;
    m_Alpha = 255.0f;
    m_Mode = 1;
}

void CParticleHint::SetTarget(CWorldObject* object, const engVector* from)
{
    m_TargetObject = object;
    if (object)
        m_TargetPos = object->GetPos();
    if (from)
        m_FromPos = *from;
    m_Fading = false;
    m_Alpha = 255.0f;
    m_Mode = 1;
}

void CParticleHint::FadeOut(float)
{
    m_Fading = false;
    m_Mode = 0;
    m_TargetObject = nullptr;
}
