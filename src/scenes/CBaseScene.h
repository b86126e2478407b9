// The scene base: the scene's resource group and its decorative element lists
// (animated objects, particle emitters and movies in three layers), stepped and drawn
// by the base passes. Concrete scenes override the passes they draw more in.
#pragma once

#include "data/THOObject.h"
#include "data/TMagicParticleDescStruct.h"
#include "engine/engVector.h"
#include "scenes/IFlowController.h"

#include <vector>

class CLayeredMovie;
class CResourceManager;
class IRunningGame;

struct TSceneAnim
{
    int anim = -1;     // animation instance id
    int state = 0;     // 0 waiting, 1 playing
    float timer = 0.0f;
    bool under_gui = false;
    THOObject desc;
};

class CBaseScene
{
public:
    CBaseScene() = default;
    virtual ~CBaseScene();
    CBaseScene(const CBaseScene&) = delete;
    CBaseScene& operator=(const CBaseScene&) = delete;

    // Builds the scene's resource group from the script; false for a null path.
    virtual bool Create(const char* resPath);
    virtual void Update(float dt);
    virtual void RenderBack();
    virtual void RenderBase();
    virtual void RenderLast() {}
    virtual void RenderOverlay() {}
    virtual void RenderFront();
    virtual void RenderAfterGui() {}
    // Frees the resource group, the GUI screen and every element.
    virtual void Release();
    virtual void UpdateLoading(float) {}
    virtual void RenderLoading() {}
    virtual void OnDeviceLost() {}
    virtual void OnDeviceRestored() {}
    virtual bool HasMiniWindowGame() { return false; }
    virtual bool IsSubGameWinOver() { return false; }
    // The game-flow controller the scene owns; null for every scene without one.
    virtual IFlowController* GetGameControlCenter() { return nullptr; }
    // The game played in the scene itself (the level mode's level game); null for none.
    virtual IRunningGame* GetPlayedGame() const { return nullptr; }

    // The element lists; false when the file cannot be read or has another root.
    bool LoadAnimations(const char* path);
    bool LoadParticles(const char* path);
    bool LoadMovies(const char* path);
    void SilenceParticleSounds();

    CResourceManager* m_Resources = nullptr;
    std::vector<THOObject> m_Objects;
    std::vector<TMagicParticleDescStruct> m_ParticlesLower;
    std::vector<TMagicParticleDescStruct> m_ParticlesMiddle;
    std::vector<TMagicParticleDescStruct> m_ParticlesUpper;
    std::vector<TMagicParticleDescStruct> m_MoviesLower;
    std::vector<TMagicParticleDescStruct> m_MoviesMiddle;
    std::vector<TMagicParticleDescStruct> m_MoviesUpper;
    std::vector<TSceneAnim> m_Animations;
    std::vector<CLayeredMovie*> m_ObjectMovies;

private:
    void RenderAnimations(bool underGui);
};

// The scene particle routines, shared with the GUI's particle lists.
void StartSceneParticles(std::vector<TMagicParticleDescStruct>& list);
void UpdateMagicParticles(std::vector<TMagicParticleDescStruct>& list, float dt);
void RenderMagicParticles(std::vector<TMagicParticleDescStruct>& list, const engVector* origin);
void ReleaseMagicParticles(std::vector<TMagicParticleDescStruct>& list);
void SilenceMagicParticleSounds(std::vector<TMagicParticleDescStruct>& list);

// The movie lists: each element's movie made from its name, drawn and handed back.
void CreateSceneMovies(std::vector<TMagicParticleDescStruct>& list);
void RenderSceneMovies(std::vector<TMagicParticleDescStruct>& list);
void ReleaseSceneMovies(std::vector<TMagicParticleDescStruct>& list);
