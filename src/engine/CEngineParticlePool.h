// CEngineParticlePool: owns a source of the engine particle systems (in the game, the resource
// manager of kScriptPath) and hands out copies of them by name, optionally cached under a pair
// of numbers so that the same copy comes back. Engine thread only.
#pragma once

#include "engine/IEngineResources.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

class CEngineParticlePool
{
public:
    using Key = std::pair<uint32_t, int32_t>;

    CEngineParticlePool() = default;
    CEngineParticlePool(const CEngineParticlePool&) = delete;
    CEngineParticlePool& operator=(const CEngineParticlePool&) = delete;
    ~CEngineParticlePool();

    // The resource script the program opens for the pool.
    static constexpr const char* kScriptPath = "data/Scripts/Particles/main.res";

    // Keeps the first source it is given (until Destroy); a later one is dropped.
    void Init(std::unique_ptr<IEngineResources> source);
    // A copy of the named system; with keep it is cached under the key (and the cache keeps
    // owning it), without keep the caller owns it. Null for a null or unknown name or before Init.
    CSpriteParticleSystem* Get(const char* name, uint32_t first, int32_t second, bool keep);
    // A cached system only leaves the cache (the holder keeps its pointer); any other is
    // destroyed and the holder set to null.
    void Release(CSpriteParticleSystem** holder);
    void ClearCache();
    // Deletes the source, then clears the cache.
    void Destroy();

    std::size_t CacheSize() const { return cache.size(); }

private:
    std::unique_ptr<IEngineResources> resources;
    std::map<Key, CSpriteParticleSystem*> cache;
};

extern CEngineParticlePool g_EngineParticlePool;
