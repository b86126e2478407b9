/*
 * Draws a world object with up to two animations at a time, one from each state list of its binds.
 * Init stores the description and builds the sets; Update runs down a start delay before it
 * advances the first animation, and drives the emitter; Render applies the grow-in and draws both
 * layers shifted by the camera. RenderClipped wraps Render, narrowing the frames for one draw and
 * then restoring them. The ids in m_AnimSets belong to the object and are destroyed with it.
 */
#include "scenes/CAnimWorldObject.h"

#include "scenes/IWorldObjectHost.h"

#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"

#include "data/THidingObjectDesc.h"

#include "shell/CSceneCamera.h"

#include "engine/CFrameAnimation.h"
#include "engine/engMotion.h"

#include <cmath>
#include <set>

namespace
{
bool IsDrawnBindName(const std::string& name)
{
    return name == "idle" || name == "selected" || name == "over_artefact" || name == "over";
}

// The object's scene position on the screen, as the animated objects map it.
engVector ToScreen(const engVector& point)
{
    return engVector(point.x - g_SceneCamera.offsetX, point.y + g_SceneCamera.offsetY);
}

struct TFrameRegion
{
    CFrameAnimation* frame = nullptr;
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
};

TFrameRegion DeclaredRegion(int id)
{
    TFrameRegion region;
    TAnimationDecl* declaration = nullptr;
    region.frame = g_AnimationManager.GetCurrentAnimation(id, &declaration);
    // Both are needed: the frame to change and the declaration to restore it from. A null frame
    // marks a region to skip.
    if (!region.frame || !declaration) {
        region.frame = nullptr;
        return region;
    }
    region.x = declaration->frameX;
    region.y = declaration->frameY;
    region.width = declaration->frameWidth;
    region.height = declaration->frameHeight;
    return region;
}

void ApplyRegion(const TFrameRegion& region, float x, float y, float width, float height)
{
    region.frame->SetRegion(x, y, width, height);
    region.frame->ShowFrame(region.frame->currentFrame);
}
} // namespace

CAnimWorldObject::~CAnimWorldObject()
{
    ReleaseAnimations();
}

bool CAnimWorldObject::Init(THidingObjectDesc* description)
{
    if (!description)
        return false;
    desc = description;
    if (!CWorldObject::Init(description))
        return false;
    BuildAnimations();
    // Only the first state list of a bind with a drawn name sets m_CurrentAnim, so an object
    // without one fails here even though its sets were built.
    return m_CurrentAnim != -1;
}

void CAnimWorldObject::BuildAnimations()
{
    ReleaseAnimations();
    // Ids of the sets just destroyed must not stay drawn (a later instance may take the number).
    m_CurrentAnim = -1;
    m_CurrentAnim2 = -1;
    if (!desc)
        return;
    // Shared by both lists of every bind: a name met twice reuses its id, so two binds that use
    // "a" play one instance.
    std::map<std::string, int> made;
    auto build = [&](const std::vector<std::string>& names, bool drawn, std::vector<int>& ids, int& current) {
        for (const std::string& name : names) {
            auto found = made.find(name);
            const int id = found != made.end() ? found->second : g_AnimationManager.Create(name.c_str());
            made.emplace(name, id);
            ids.push_back(id);
            if (drawn) {
                g_AnimationManager.SetLooping(id, true);
                // Each drawn name overwrites the one before, so the last in bind order is shown.
                current = id;
            }
            g_AnimationManager.Play(id, true, false, false);
        }
    };
    for (const TWorldAnimBind& bind : desc->animation_descs) {
        AnimSet set;
        const bool drawn = IsDrawnBindName(bind.name);
        build(bind.states, drawn, set.first, m_CurrentAnim);
        build(bind.states_second, drawn, set.second, m_CurrentAnim2);
        m_AnimSets[bind.name] = std::move(set);
    }
}

void CAnimWorldObject::ReleaseAnimations()
{
    // One id can stand in several lists, since BuildAnimations reuses them; the set makes sure
    // that it is destroyed once.
    std::set<int> ids;
    for (const auto& [name, set] : m_AnimSets) {
        for (int id : set.first)
            if (id != -1)
                ids.insert(id);
        for (int id : set.second)
            if (id != -1)
                ids.insert(id);
    }
    for (int id : ids)
        g_AnimationManager.Destroy(&id, true);
    m_AnimSets.clear();
}

void CAnimWorldObject::Update(float dt)
{
    CWorldObject::Update(dt);
    // Phase 0 is the start delay, during which the first animation does not advance. A delay below
    // 1 ends it, and the animation can move from the next update on.
    if (m_AnimPhase == 0) {
        m_DelayTicking = true;
        MoveValueTowardWithStep(m_StartDelay, 0.0f, 1.0f);
        if (m_StartDelay < 1.0f) {
            m_StartDelay = 0.0f;
            m_AnimPhase = 1;
        }
    } else if (IsAnimationRunning()) {
        g_AnimationManager.Update(m_CurrentAnim, dt);
    }
    if (emitter != -1)
        g_ParticleManager.UpdateEmitter(dt, emitter);
}

void CAnimWorldObject::Render()
{
    // The emitter is drawn before the animations, at the object's position without animOffset.
    if (emitter != -1) {
        const engVector at = ToScreen(position);
        g_ParticleManager.SetEmitterPosition(emitter, at, false);
        g_ParticleManager.RenderEmitter(emitter, nullptr, false);
    }
    if (animFlag) {
        // In thousandths, so that the grow snaps only within 0.001 of full size.
        float grown = scale * 1000.0f;
        MoveValueTowardWithStep(grown, 1000.0f, 2000.0f);
        scale = grown / 1000.0f;
        // Alpha follows the scale up to 255: at half size it is about 127.5, which the cast below
        // cuts to 127.
        alpha = scale * 100.0f * 2.55f;
        if (scale >= 1.0f)
            animFlag = false;
    }
    int drawAlpha = static_cast<int>(alpha);
    IWorldObjectHost& host = WorldObjectHost();
    if (host.RenderingWindowObjects()) {
        // A mini-window game's objects are drawn no brighter than the window game's fade.
        IRunningGame* window = host.MiniWindowGame();
        // Without a window game the cap is 0, so the object is drawn with alpha 0.
        const int cap = window ? static_cast<int>(host.GameAlpha(window)) : 0;
        if (drawAlpha > cap)
            drawAlpha = cap;
    }
    const float drawScale = GetScale();
    const engVector at = ToScreen(engVector(position.x + animOffset.x, position.y + animOffset.y));
    g_AnimationManager.Render(m_CurrentAnim, at.x, at.y, angle, &drawScale, &drawAlpha);
    g_AnimationManager.Render(m_CurrentAnim2, at.x, at.y, angle, &drawScale, &drawAlpha);
}

void CAnimWorldObject::RenderClipped(float cutPercentX, float cutPercentY, engVector direction)
{
    TFrameRegion regions[2] = {DeclaredRegion(m_CurrentAnim), DeclaredRegion(m_CurrentAnim2)};
    for (const TFrameRegion& r : regions) {
        if (!r.frame)
            continue;
        const float cw = r.width * cutPercentX / 100.0f;
        const float ch = r.height * cutPercentY / 100.0f;
        float x = r.x, y = r.y, width = r.width, height = r.height;
        // The sign picks the edge that is cut, and values within 0.01 of zero cut nothing on that
        // axis. With x 10, width 200 and a cut of 25 percent, a positive direction gives x 60 and
        // width 150, a negative one x 10 and width 150.
        if (direction.x > 0.01f) {
            x += cw;
            width -= cw;
        } else if (direction.x < -0.01f) {
            width -= cw;
        }
        if (direction.y > 0.01f) {
            height -= ch;
        } else if (direction.y < -0.01f) {
            y += ch;
            height -= ch;
        }
        ApplyRegion(r, x, y, std::fmax(width, 0.0f), std::fmax(height, 0.0f));
    }
    Render();
    // The region stays set on the frame after drawing, so the declared one is put back; otherwise
    // a later plain Render would still be clipped.
    for (const TFrameRegion& r : regions)
        if (r.frame)
            ApplyRegion(r, r.x, r.y, r.width, r.height);
}
