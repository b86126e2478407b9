// CParticleHint: the particle answer to a hint, owned by its game. Today it keeps its mode,
// target and fade state only: Create and Release make and free no emitters, FlyTo and SetTarget
// record the target and set mode 1, and FadeOut ends the hint at once (mode 0). Game thread only.
#pragma once

#include "engine/engVector.h"

#include <string>

class CBaseGame;
class CWorldObject;

class CParticleHint
{
public:
    // emitterName: the target emitter's kind; null or empty gives "Get_Hint".
    CParticleHint(CBaseGame* game, const char* emitterName);
    virtual ~CParticleHint() = default;
    CParticleHint(const CParticleHint&) = delete;
    CParticleHint& operator=(const CParticleHint&) = delete;

    virtual void Create() {}
    virtual void Release() {}
    virtual void Update(float) {}
    virtual void Render() {}
    // Starts a flight to the screen point (from `from` when given).
    virtual void FlyTo(const engVector& target, const engVector* from);
    // Starts a flight to the object's position.
    virtual void SetTarget(CWorldObject* object, const engVector* from);
    virtual CWorldObject* GetTarget() { return m_TargetObject; }
    virtual void SetUserFlag(bool flag) { m_UserFlag = flag; }
    virtual bool GetUserFlag() { return m_UserFlag; }
    virtual void SetMode(int mode) { m_Mode = mode; }
    virtual int GetMode() { return m_Mode; }
    virtual engVector GetTargetPos() { return m_TargetPos; }
    // Ends the hint; the seconds of the fade are not used today.
    virtual void FadeOut(float seconds);

    CBaseGame* m_Game = nullptr;
    int m_Mode = 0; // 0 off, 1 flying, 2 at the target, 3 arriving
    float m_Alpha = 255.0f;
    CWorldObject* m_TargetObject = nullptr;
    engVector m_FromPos;
    engVector m_TargetPos;
    bool m_UserFlag = false;
    bool m_Fading = false;
    std::string m_EmitterName;
};
