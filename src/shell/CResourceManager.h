// A resource manager holds what one resource script declares and hands it out by name:
// each descriptor makes its object on first use and keeps it until it is freed, so every
// caller that asks one manager for one name gets the same object (never to be deleted by
// the caller). Undeclared files asked for by name are loaded and registered under it.
// Names are compared exactly. Failures give null or 0; the engine logs its own.
#pragma once

#include "engine/IEngineResources.h"
#include "shell/ResDesc.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CEngineFont;
class CFrameAnimation;
class CSprite;
class CSpriteParticleSystem;
class CStringTable;
class CWarpMesh;
class Engine;
struct TEngineRenderTarget;
struct TEngineTexture;

class CResourceManager final : public IEngineResources
{
public:
    using KindMap = std::map<std::string, ResDesc*>;

    // Null reads no script.
    explicit CResourceManager(const char* scriptPath);
    ~CResourceManager() override;
    CResourceManager(const CResourceManager&) = delete;
    CResourceManager& operator=(const CResourceManager&) = delete;

    // Parses a script into this manager; problems go to the engine log.
    void LoadScript(const char* path);
    void ReloadScript(const char* path);
    // Frees and forgets every descriptor.
    void ReleaseAll();

    // Makes the objects of a group (0: all) until the first that cannot be had.
    bool LoadGroup(int group);
    // Frees the objects of a group (0: all); the names stay declared.
    void FreeGroup(int group);

    void* ObtainRawFile(const char* name, int group = 0);
    TEngineTexture* ObtainTexture(const char* name, int group = 0);
    uint32_t ObtainSoundEffect(const char* name, int group = 0);
    uint32_t ObtainMusic(const char* name, int group = 0);
    uint32_t ObtainStream(const char* name, int group = 0);
    // Declared names only; null for any other.
    TEngineRenderTarget* ObtainTarget(const char* name);
    CSprite* ObtainSprite(const char* name) override;
    CFrameAnimation* ObtainAnimation(const char* name);
    CEngineFont* ObtainFont(const char* name);
    CSpriteParticleSystem* ObtainParticleSystem(const char* name) override;
    CWarpMesh* ObtainDistortionMesh(const char* name);
    // An undeclared name is read as a string-table file (empty when it is missing).
    CStringTable* ObtainStringTable(const char* name, int group = 0);

    // The texture file of a declared sprite; null when the sprite or its texture is not
    // declared.
    const char* GetSpriteTextureFile(const char* name);

    // Takes ownership: stored under its name (replacing and deleting one already there);
    // a descriptor with an empty name is deleted instead.
    void InsertDesc(int kind, ResDesc* desc);
    ResDesc* LookupDesc(int kind, const char* name) const;
    // The map of a kind, or null for a kind that is not below RES_KIND_COUNT.
    KindMap* GetKindMap(int kind);

private:
    std::vector<KindMap> m_kinds;
    Engine* m_engine;
};

// InsertDesc and LookupDesc with a check of the manager.
void AddResourceDesc(CResourceManager* manager, int kind, ResDesc* desc);
ResDesc* FindResourceDesc(CResourceManager* manager, int kind, const char* name);

// The manager of "Data/main.res", set at start-up.
extern CResourceManager* g_MainResources;
