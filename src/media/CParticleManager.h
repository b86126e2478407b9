// The particle layer: the particle kinds declared in the particle declarations file
// (kind name -> effect file and gating rules) and the live emitters, addressed by integer
// handles (-1 means no emitter, and every operation treats it so). Game thread only.
#pragma once

#include "engine/engVector.h"

#include <map>
#include <string>

struct TParticleKindDecl
{
    std::string name;
    std::string dir;      // the effect file
    bool loop = true;
    int needLevel = 2;
    int type = 0;
    bool hideOnActiveHint = false;
};

struct TParticleEmitter
{
    const TParticleKindDecl* kind = nullptr;
    bool active = false;
    bool loop = true;
    engVector position;
    float scale = 1.0f;
    float time = 0.0f;
};

class CParticleManager
{
public:
    CParticleManager() = default;

    // Reads the declarations file (root "magic_particles", first child "array", its
    // "particle" children); false when it cannot be read or has another root.
    bool LoadDeclarations();
    bool LoadDeclarationsFrom(const char* path);
    const TParticleKindDecl* FindDeclaration(const std::string& name) const;

    // A new emitter of the kind, stopped; -1 when no kind has that name.
    int CreateEmitter(const char* kindName);
    // Destroys the emitter and sets the handle to -1.
    void DestroyEmitter(int* handle);
    void DestroyAll();

    // Advances every live emitter (nothing while updates are off).
    void UpdateAll(float dt);
    void UpdateEmitter(float dt, int handle);
    void StartEmitter(int handle);
    // Mode 0 stops at once.
    void StopEmitter(int handle, int mode);
    void SetLoopMode(int handle, bool loop);
    void SetEmitterPosition(int handle, const engVector& pos, bool moveParticles);
    bool IsEmitterActive(int handle) const;
    void SetScale(int handle, float scale);
    void RenderEmitter(int handle, bool cameraMapping, bool second);

    bool updatesEnabled = true;
    size_t LiveCount() const { return m_emitters.size(); }

private:
    TParticleEmitter* Find(int handle);

    std::map<std::string, TParticleKindDecl> m_kinds;
    std::map<int, TParticleEmitter> m_emitters;
    int m_nextHandle = 0;
};

extern CParticleManager g_ParticleManager;
