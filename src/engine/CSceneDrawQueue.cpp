#include "engine/CSceneDrawQueue.h"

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

void CSceneDrawQueue::Flush()
{
    if (!enabled)
        return;
    for (const SpriteEntry& e : sprites) {
        CSprite* s = e.sprite;
        const float rx = s->regionX, ry = s->regionY, rw = s->regionW, rh = s->regionH;
        s->SetRegion(e.regionX, e.regionY, e.regionW, e.regionH, true);
        DrawSpriteInScene(s, e.x, e.y, e.rotation, e.hs, e.vs, e.color);
        s->SetRegion(rx, ry, rw, rh, true);
    }
    for (const ParticleEntry& e : particles) {
        e.system->SetPosition(e.x, e.y, true);
        e.system->info.emission = e.emission;
        e.system->Draw(e.hasAlpha ? e.alpha : -1);
    }
    sprites.clear();
    particles.clear();
}
