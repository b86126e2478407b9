// IEngineResources: what engine objects need of a resource manager, which lives in a layer
// above the engine. The resource manager implements it; the caller hands one in. Objects
// handed out stay the source's own.
#pragma once

class CSprite;
class CSpriteParticleSystem;

class IEngineResources
{
public:
    virtual ~IEngineResources() = default;

    // Null for a name the source does not declare or cannot load.
    virtual CSprite* ObtainSprite(const char* name) = 0;
    virtual CSpriteParticleSystem* ObtainParticleSystem(const char* name) = 0;
};
