/*
 * Collects draw requests and carries them out in Flush. Each entry keeps a pointer together with
 * the values to draw with, so the queued object must still exist at the flush. Animations are
 * looked up by name when they are queued, which needs the registry to be set beforehand. Update
 * advances the animation entries on its own, whether or not drawing is enabled.
 */
#include "engine/CSceneDrawQueue.h"

#include "engine/CFrameAnimation.h"
#include "engine/CSprite.h"
#include "engine/CSpriteParticleSystem.h"
#include "engine/engDrawHelpers.h"

CSceneDrawQueue g_SceneDrawQueue;

void CSceneDrawQueue::QueueSprite(CSprite* sprite, float x, float y, float rotation, float hs, float vs,
                                  uint32_t color, std::optional<float> regionX, std::optional<float> regionY,
                                  std::optional<float> regionW, std::optional<float> regionH)
{
    if (!sprite)
        return;
    // Omitted region values are resolved now, so one sprite can be queued several times with
    // different cuts, and later changes to its region do not affect the entry.
    sprites.push_back({sprite, x, y, rotation, hs, vs, color, regionX.value_or(sprite->regionX),
                       regionY.value_or(sprite->regionY), regionW.value_or(sprite->regionW),
                       regionH.value_or(sprite->regionH)});
}

void CSceneDrawQueue::QueueParticleSystem(CSpriteParticleSystem* system, float x, float y, int32_t emission,
                                          std::optional<int> alpha)
{
    if (!system)
        return;
    particles.push_back({system, x, y, emission, alpha.value_or(0), alpha.has_value()});
}

void CSceneDrawQueue::QueueAnimationFrame(const char* name, float x, float y)
{
    TSceneAnimationRecord* animation = registry ? registry->AcquireByName(name) : nullptr;
    if (!animation)
        return;
    const int part = registry->RecordCurrentPart(animation);
    const CFrameAnimation* anim = registry->GetPartAnimation(registry->RecordName(animation), part);
    // Frame and part are captured together, as the animation may move on before the flush. A part
    // without an animation gives frame 0 and is not drawn.
    frames.push_back({animation, x, y, anim ? anim->currentFrame : 0, part, anim && anim->playing});
}

void CSceneDrawQueue::QueueAnimation(const char* name, float x, float y, int value)
{
    TSceneAnimationRecord* animation = registry ? registry->AcquireByName(name) : nullptr;
    if (animation)
        animations.push_back({animation, x, y, value});
}

void CSceneDrawQueue::Update(float dt)
{
    if (!registry)
        return;
    for (const AnimationEntry& e : animations)
        registry->UpdateInstance(dt, e.animation);
}

void CSceneDrawQueue::Flush()
{
    // The queues are not cleared on this path, so sprites queued while disabled wait for the next
    // enabled flush.
    if (!enabled)
        return;
    for (const SpriteEntry& e : sprites) {
        CSprite* s = e.sprite;
        const float rx = s->regionX, ry = s->regionY, rw = s->regionW, rh = s->regionH;
        s->SetRegion(e.regionX, e.regionY, e.regionW, e.regionH, true);
        DrawSpriteInScene(s, e.x, e.y, e.rotation, e.hs, e.vs, e.color);
        // The sprite may be queued again or used elsewhere, so its own region is put back after
        // each draw.
        s->SetRegion(rx, ry, rw, rh, true);
    }
    if (registry) {
        for (const FrameEntry& e : frames) {
            CFrameAnimation* anim = registry->GetPartAnimation(registry->RecordName(e.animation), e.part);
            if (!anim)
                continue;
            // Unlike a sprite's region, the frame and part set here stay set afterwards, even for
            // an entry that is not drawn.
            anim->ShowFrame(e.frame);
            registry->SetRecordCurrentPart(e.animation, e.part);
            if (e.draw)
                anim->Draw(e.x, e.y);
        }
    }
    for (const ParticleEntry& e : particles) {
        e.system->SetPosition(e.x, e.y, true);
        e.system->info.emission = e.emission;
        // -1 marks an alpha that was not given, which keeps a requested 0 distinct.
        e.system->Draw(e.hasAlpha ? e.alpha : -1);
    }
    sprites.clear();
    particles.clear();
    if (registry)
        registry->DrawQueued();
}
