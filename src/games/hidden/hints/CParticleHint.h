// CParticleHint: the particle answer to a hint, owned by its game. A moving emitter
// ("Get_Hint_Move") flies from the start point toward the target; once one of its live
// particles comes within the hint radius of the target, the target emitter starts there and
// burns, pulsing, until it dies out or the hint fades. Modes: 0 off, 1 flying, 2 at the target,
// 3 arriving (both emitters). Game event (1, 8) fades every created hint out over one second.
// Game thread only.
#pragma once

#include "engine/engVector.h"

#include <cstdint>
#include <string>

class CBaseGame;
class CWorldObject;

class CParticleHint
{
public:
    static constexpr const char* kMoveEmitterName = "Get_Hint_Move";
    static constexpr const char* kDefaultTargetName = "Get_Hint";

    // emitterName: the target emitter's kind; null or empty gives "Get_Hint".
    CParticleHint(CBaseGame* game, const char* emitterName);
    // Releases the emitters and the subscription.
    virtual ~CParticleHint();
    CParticleHint(const CParticleHint&) = delete;
    CParticleHint& operator=(const CParticleHint&) = delete;

    // Makes both emitters (a kind that cannot be made leaves its handle -1) and subscribes to
    // game event (1, 8); a second call remakes nothing.
    virtual void Create();
    virtual void Release();
    virtual void Update(float dt);
    virtual void Render();
    // Aims at the point; `from` (plus the camera offset) becomes the start when given.
    virtual void FlyTo(const engVector& target, const engVector* from);
    // Aims at the middle of the object's sprite (unless "spt_f-empty"; the object stands at
    // the sprite's hot spot) scaled by the game's scale, plus the state's hint_delta.
    virtual void SetTarget(CWorldObject* object, const engVector* from);
    virtual CWorldObject* GetTarget() { return m_TargetObject; }
    virtual void SetUserFlag(bool flag) { m_UserFlag = flag; }
    virtual bool GetUserFlag() { return m_UserFlag; }
    virtual void SetMode(int mode);
    virtual int GetMode() { return m_Mode; }
    virtual engVector GetTargetPos() { return m_TargetPos; }
    // Starts a fade over that many seconds (0: rate 3000); nothing while off or fading.
    virtual void FadeOut(float seconds);
    virtual void UpdateMove(float dt);
    virtual void UpdateTarget(float dt);

    // The position of the move emitter (its start until it moves); (0, 0) without one.
    engVector GetMovePos() const;

    CBaseGame* m_Game = nullptr;
    int m_TargetEmitter = -1;
    int m_MoveEmitter = -1;
    int m_Mode = 0;
    float m_Alpha = 255.0f;
    CWorldObject* m_TargetObject = nullptr;
    engVector m_FromPos;
    engVector m_TargetPos;
    float m_Angle = 0.0f; // degrees
    bool m_UserFlag = false;
    float m_Speed = 0.0f;
    float m_FadeRate = 100.0f; // alpha per second
    bool m_Fading = false;
    std::string m_EmitterName;

private:
    static void OnFadeEvent(uintptr_t source, void* listener);
    bool m_Subscribed = false;
};
