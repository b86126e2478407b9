/*
 * Drives a two-emitter particle effect through a small mode machine. Create makes the emitters,
 * SetTarget or FlyTo stores the aim and places the move emitter, and SetMode(1) or SetMode(2) then
 * starts the show. After that Update advances fade, mode and particles, and Render draws whichever
 * emitters the mode calls for. The emitter handles, m_Mode, m_TargetPos and the fade state are
 * shared by these steps, so the aim has to be set before the mode.
 */
#include "games/hidden/hints/CParticleHint.h"

#include "games/CBaseGame.h"
#include "scenes/CWorldObject.h"
#include "scenes/WorldObjectNames.h"
#include "media/CParticleManager.h"
#include "data/TGameParams.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "shell/CEventDispatcher.h"
#include "shell/CSceneCamera.h"
#include "engine/CSprite.h"
#include "shell/GameEvents.h"

#include <cmath>

namespace
{
constexpr float kRadiansToDegrees = 57.295776f;
constexpr float kGoneCoordinate = 100000.0f;

// The sprite when its name is set and not "spt_f-empty".
CSprite* NamedSprite(const std::string& name, CSprite* loaded)
{
    // The placeholder name counts as no sprite, which lets SetTarget fall through to its next
    // candidate.
    return name.empty() || name == kEmptyStateSprite ? nullptr : loaded;
}
} // namespace

CParticleHint::CParticleHint(CBaseGame* game, const char* emitterName)
    : m_Game(game), m_Speed(g_GameParams.particle_get_hint_speed),
      m_EmitterName(emitterName && *emitterName ? emitterName : kDefaultTargetName)
{
}

CParticleHint::~CParticleHint()
{
    // Virtual dispatch in a destructor stops at this class, so a derived override of Release does
    // not run from here.
    Release();
}

void CParticleHint::Create()
{
    if (m_TargetEmitter == -1)
        m_TargetEmitter = g_ParticleManager.CreateEmitter(m_EmitterName.c_str());
    if (m_MoveEmitter == -1)
        m_MoveEmitter = g_ParticleManager.CreateEmitter(kMoveEmitterName);
    if (!m_Subscribed)
    {
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_FOCUS_LOST, EVENT_ANY_SOURCE, this, &OnFadeEvent, false);
        m_Subscribed = true;
    }
}

void CParticleHint::Release()
{
    g_ParticleManager.DestroyEmitter(&m_TargetEmitter);
    g_ParticleManager.DestroyEmitter(&m_MoveEmitter);
    if (m_Subscribed)
    {
        // The dispatcher was given a raw this pointer, so the subscription must end before the
        // object does.
        g_EventDispatcher.RemoveListener(this);
        m_Subscribed = false;
    }
}

void CParticleHint::OnFadeEvent(uintptr_t, void* listener)
{
    static_cast<CParticleHint*>(listener)->FadeOut(1.0f);
}

void CParticleHint::FlyTo(const engVector& target, const engVector* from)
{
    m_TargetPos = target;
    // Without a start point the previous m_FromPos is kept and the angle is measured from there.
    if (from)
        g_SceneCamera.ScreenToScene(m_FromPos, *from);
    const engVector way = m_TargetPos - m_FromPos;
    // A way of (0, 100) gives 90 degrees; a zero way gives 0.
    m_Angle = std::atan2(way.y, way.x) * kRadiansToDegrees;
    g_ParticleManager.SetEmitterPosition(m_MoveEmitter, m_FromPos, true);
    g_ParticleManager.SetScale(m_MoveEmitter, m_Game ? m_Game->m_Scale : 1.0f);
    g_ParticleManager.SetEmitterDirection(m_MoveEmitter, m_Angle);
}

void CParticleHint::SetTarget(CWorldObject* object, const engVector* from)
{
    m_TargetObject = object;
    // A null object clears only the remembered target; the aim point and the mode stay as they
    // were.
    if (!object)
        return;
    engVector point = object->GetPos();
    const TStateHidingObjDesc* state = object->GetCurrentStateDesc();
    CSprite* sprite = nullptr;
    // Candidates are tried in order: the state's mask sprite, the state's own sprite, then the
    // object description's sprite. With none of them the aim is the object's position.
    if (state)
        sprite = NamedSprite(state->mask_sprite, state->loadedMaskSprite);
    if (!sprite && state)
        sprite = NamedSprite(state->sprite, state->loadedSprite);
    if (!sprite && object->GetDesc())
        sprite = NamedSprite(object->GetDesc()->sprite, object->GetDesc()->maskSprite);
    if (sprite)
    {
        // The object stands at the sprite's hot spot: the middle lies half the size past it.
        const float scale = m_Game ? m_Game->m_Scale : 1.0f;
        float anchorX = 0.0f;
        float anchorY = 0.0f;
        sprite->GetAnchor(anchorX, anchorY);
        // With a region width of 80, an anchor at 10 and a scale of 0.5, the point moves (40 - 10)
        // * 0.5 = 15 along x.
        point.x += (sprite->GetRegionWidth() * 0.5f - anchorX) * scale;
        point.y += (sprite->GetRegionHeight() * 0.5f - anchorY) * scale;
    }
    // Added after the scaling above, so hint_delta is not multiplied by the game's scale.
    if (state)
        point = point + state->hint_delta;
    FlyTo(point, from);
}

void CParticleHint::SetMode(int mode)
{
    // Stored before the switch, so a value without a case, such as 3, changes the mode but touches
    // no emitter.
    m_Mode = mode;
    switch (mode)
    {
    case 0:
        g_ParticleManager.StopEmitter(m_TargetEmitter, true);
        g_ParticleManager.StopEmitter(m_MoveEmitter, true);
        m_TargetObject = nullptr;
        m_Fading = false;
        break;
    case 1:
        // With no move emitter there is no flight to show, so the hint goes straight to the
        // target.
        if (m_MoveEmitter == -1)
        {
            SetMode(2);
            return;
        }
        // A running fade keeps its alpha through a mode change; resetting it would make the hint
        // flash back to full strength.
        if (!m_Fading)
            m_Alpha = 255.0f;
        g_ParticleManager.StopEmitter(m_TargetEmitter, true);
        g_ParticleManager.StopEmitter(m_MoveEmitter, true);
        g_ParticleManager.StartEmitter(m_MoveEmitter);
        break;
    case 2:
        if (!m_Fading)
            m_Alpha = 255.0f;
        g_ParticleManager.SetEmitterPosition(m_TargetEmitter, m_TargetPos, true);
        g_ParticleManager.StartEmitter(m_TargetEmitter);
        g_ParticleManager.StopEmitter(m_MoveEmitter, false);
        break;
    default:
        break;
    }
}

void CParticleHint::FadeOut(float seconds)
{
    if (m_Mode == 0 || m_Fading)
        return;
    m_Fading = true;
    // Two seconds give 127.5 alpha per second. Zero or a negative time avoids the division and
    // takes 255 down in about 0.085 seconds.
    m_FadeRate = seconds > 0.0f ? 255.0f / seconds : 3000.0f;
}

void CParticleHint::Update(float dt)
{
    if (m_Mode == 0)
        return;
    if (!m_Game)
    {
        SetMode(0);
        return;
    }
    if (m_Fading)
    {
        m_Alpha -= m_FadeRate * dt;
        if (m_Alpha <= 0.0f)
        {
            // The mode is left alone here; the switch below moves it on once the emitters report
            // inactive.
            m_Alpha = 0.0f;
            g_ParticleManager.StopEmitter(m_TargetEmitter, true);
            g_ParticleManager.StopEmitter(m_MoveEmitter, true);
        }
    }
    switch (m_Mode)
    {
    case 1:
        // The flight may end without a particle coming near the target; the target emitter is then
        // started anyway.
        if (!g_ParticleManager.IsEmitterActive(m_MoveEmitter))
            SetMode(2);
        break;
    case 2:
        if (!g_ParticleManager.IsEmitterActive(m_TargetEmitter))
        {
            SetMode(0);
            return;
        }
        break;
    case 3:
        if (!g_ParticleManager.IsEmitterActive(m_MoveEmitter))
            g_ParticleManager.StopEmitter(m_MoveEmitter, true);
        if (!g_ParticleManager.IsEmitterActive(m_TargetEmitter))
        {
            SetMode(0);
            return;
        }
        break;
    default:
        break;
    }
    // m_Mode is read afresh because the switch may have gone from 1 to 2. When UpdateMove turns 1
    // into 3, the else chain leaves UpdateTarget for the next Update.
    if (m_Mode == 1)
        UpdateMove(dt);
    else if (m_Mode == 2)
        UpdateTarget(dt);
    else if (m_Mode == 3)
    {
        UpdateMove(dt);
        UpdateTarget(dt);
    }
}

void CParticleHint::UpdateMove(float dt)
{
    bool arrived = false;
    if (g_ParticleManager.IsEmitterActive(m_MoveEmitter))
    {
        ParticleRuntime& runtime = g_ParticleManager.Runtime();
        const float radius = g_GameParams.hint_radius;
        const int types = runtime.GetParticlesTypeCount(m_MoveEmitter);
        for (int type = 0; type < types; ++type)
        {
            if (!runtime.LockParticlesType(m_MoveEmitter, type))
                continue;
            while (Particle* particle = runtime.GetNextParticle())
            {
                const float dx = particle->x - m_TargetPos.x;
                const float dy = particle->y - m_TargetPos.y;
                // The test is a square, not a circle: with a radius of 20, an offset of (19, 19)
                // counts although it is about 27 away.
                if (std::fabs(dx) > radius || std::fabs(dy) > radius)
                    continue;
                // The arguments are offsets: a particle at x 300 is shifted by 99700 to land at
                // 100000, far from the target, so it vanishes on arrival.
                runtime.MoveParticle(kGoneCoordinate - particle->x, kGoneCoordinate - particle->y);
                arrived = true;
            }
            runtime.UnlockParticlesType();
        }
    }
    // The mode check starts the target emitter on the first arrival only. m_Mode is set directly
    // because SetMode(2) would stop the move emitter while other particles are still flying.
    if (arrived && m_Mode != 3)
    {
        g_ParticleManager.SetEmitterPosition(m_TargetEmitter, m_TargetPos, true);
        g_ParticleManager.StartEmitter(m_TargetEmitter);
        m_Mode = 3;
    }
    g_ParticleManager.UpdateEmitter(dt, m_MoveEmitter);
}

void CParticleHint::UpdateTarget(float dt)
{
    // Position and scale are applied again on every update, so a new aim or a changed game scale
    // takes effect while the emitter burns.
    g_ParticleManager.SetEmitterPosition(m_TargetEmitter, m_TargetPos, true);
    g_ParticleManager.SetScale(m_TargetEmitter, m_Game ? m_Game->m_Scale : 1.0f);
    g_ParticleManager.UpdateEmitter(dt, m_TargetEmitter);
}

void CParticleHint::Render()
{
    // The fraction is dropped, so 127.5 is drawn as 127.
    const int alpha = m_Fading ? static_cast<int>(m_Alpha) : 255;
    const bool moveShown = m_Alpha > 0.0f;
    if ((m_Mode == 1 || m_Mode == 3) && moveShown)
        g_ParticleManager.RenderEmitter(m_MoveEmitter, &alpha, true);
    if (m_Mode == 2 || m_Mode == 3)
        g_ParticleManager.RenderEmitter(m_TargetEmitter, &alpha, true);
}

engVector CParticleHint::GetMovePos() const
{
    engVector at;
    g_ParticleManager.GetEmitterPosition(m_MoveEmitter, &at);
    return at;
}
