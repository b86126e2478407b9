/*
 * Copies particle systems out of a single resource source and keeps some of the copies under a
 * pair of numbers. Get makes or finds a copy, and Release either uncaches or deletes it.
 */
#include "engine/CEngineParticlePool.h"

#include "engine/CSpriteParticleSystem.h"

CEngineParticlePool g_EngineParticlePool;

CEngineParticlePool::~CEngineParticlePool()
{
    Destroy();
}

void CEngineParticlePool::Init(std::unique_ptr<IEngineResources> source)
{
    if (!resources)
        resources = std::move(source);
}

CSpriteParticleSystem* CEngineParticlePool::Get(const char* name, uint32_t first, int32_t second, bool keep)
{
    if (!name || !resources)
        return nullptr;
    const Key key(first, second);
    // The key alone decides: while a copy is cached, its key returns it whatever name is passed.
    if (const auto it = cache.find(key); it != cache.end())
        return it->second;
    const CSpriteParticleSystem* source = resources->ObtainParticleSystem(name);
    if (!source)
        return nullptr;
    CSpriteParticleSystem* copy = new CSpriteParticleSystem(*source);
    if (keep)
        cache[key] = copy;
    return copy;
}

void CEngineParticlePool::Release(CSpriteParticleSystem** holder)
{
    if (!holder || !*holder)
        return;
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (it->second == *holder) {
            // The system is not deleted here; a second Release of the same pointer finds no entry
            // and deletes it.
            cache.erase(it);
            return;
        }
    }
    delete *holder;
    *holder = nullptr;
}

void CEngineParticlePool::ClearCache()
{
    for (auto& [key, system] : cache)
        delete system;
    cache.clear();
}

void CEngineParticlePool::Destroy()
{
    resources.reset();
    ClearCache();
}
