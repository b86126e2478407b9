// The particle layer: the particle kinds of the declarations file (kind name -> effect file
// and gating rules), one loaded template emitter per kind whose duplicates are handed out as
// integer handles, the groups of emitters that owners left to die out, and the drawing of
// emitters through the engine. Every handle call ignores -1 and handles without an emitter.
// Owners update and draw their own emitters; UpdateAll advances only grouped ones.
// Game thread only.
#pragma once

#include "engine/engDesignToWindow.h"
#include "engine/engVector.h"
#include "platform/ParticleRuntime.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CCursorWake;
class CSprite;
class Engine;
class MP_Device_WRAP;

struct TParticleStatusLink
{
    std::string control;             // the status-check control's name
    std::vector<std::string> params; // "DIAGRAM_NUMBER:MIN,MAX", in file order
};

struct TParticleDecl
{
    std::string name;
    std::string dir; // the effect file, read through the virtual file system
    bool loop = true;
    int needLevel = 2;
    int type = 0; // 0 difficulty filter; 1, 2, 3 profile switches; others always available
    bool hideOnActiveHint = false;
    std::map<int, TParticleStatusLink> links; // only key 0 is used
};

// What the profile filter reads of the current profile.
struct TParticleProfileSettings
{
    int difficulty = 0; // 0, 1, 2, or 3 custom
    bool sparklesOnActiveAreas = true;
    bool sparklesOnHiddenObjects = true;
    bool specialEffects = true;
};
// False when there is no current profile (every kind is then available).
using ParticleProfileSource = bool (*)(TParticleProfileSettings* out);
// Ties an emitter to, or unties it from, the status-check control of a kind's link.
using ParticleStatusAttach = void (*)(int handle, const TParticleStatusLink& link);
using ParticleStatusDetach = void (*)(int handle, const std::string& control);

// The folder of the effect file being loaded (text before its last backslash or slash);
// empty outside a load.
extern std::string g_ParticleEffectFolder;

class CParticleManager
{
public:
    static constexpr const char* kDeclarationsPath = "Data/Scripts/Particles/magic.xml";
    static constexpr int kTrailGroup = 1;

    CParticleManager();
    ~CParticleManager();
    CParticleManager(const CParticleManager&) = delete;
    CParticleManager& operator=(const CParticleManager&) = delete;

    // Start-up: reads the declarations file and, given an engine, makes the drawing device
    // (the engine must outlive it: ReleaseDevice before the engine goes). False when the
    // file cannot be read.
    bool LoadDeclarations(Engine* engine = nullptr);
    // Replaces the declarations by those of a file; false (and no kinds) when it cannot be
    // read or its root is not "magic_particles".
    bool ReadDeclarationsFile(const char* path);
    // Makes the drawing device on `engine` (null: none); earlier atlases are released.
    void CreateDevice(Engine* engine);
    // Releases every atlas texture and drops the device; emitters stay and draw nothing.
    void ReleaseDevice();

    // The declaration when the kind exists and passes the current profile's filter.
    const TParticleDecl* FindDeclaration(const char* name) const;
    const TParticleDecl* FindDeclaration(const std::string& name) const { return FindDeclaration(name.c_str()); }
    bool IsKindAvailable(const char* name) const { return FindDeclaration(name) != nullptr; }
    // -1 when FindDeclaration gives none.
    int GetKindNeedLevel(const char* name) const;
    const std::map<std::string, TParticleDecl>& Declarations() const { return m_declarations; }

    // A new, stopped emitter of the kind; -1 when the kind is unknown, filtered out, or its
    // effect file is missing or broken (logged once per kind).
    int CreateEmitter(const char* kindName);
    // As CreateEmitter without the profile filter, with a template counted by its users.
    int CreateSharedEmitter(const char* kindName);
    // Loads the kind's template if it is declared and not loaded yet (no profile filter).
    void PreloadEffect(const char* kindName);
    // Destroys the emitter and sets the handle to -1; nothing for null or -1.
    void DestroyEmitter(int* handle);
    // Destroys every emitter, template and group (the declarations stay).
    void DestroyAll();

    void StartEmitter(int handle);
    // Immediately: stopped at once, its particles gone; else interrupted: no new particles,
    // the live ones finish.
    void StopEmitter(int handle, bool immediately);
    // Running or interrupted.
    bool IsEmitterActive(int handle) const;
    // dt in seconds; nothing advances while the application window is inactive.
    void UpdateEmitter(float dt, int handle);
    // Advances the grouped emitters and destroys those found stopped.
    void UpdateAll(float dt);
    // Interrupts the emitter and hands it to the group; the caller gives the handle up.
    void ReleaseToGroup(int handle, int group);
    void RenderGroup(int group);
    size_t GroupSize(int group) const;

    // Without tail: the live particles move along; with tail they stay where they are.
    void SetEmitterPosition(int handle, const engVector& position, bool withoutTail);
    // Leaves `out` untouched without an emitter.
    void GetEmitterPosition(int handle, engVector* out) const;
    // Draws the emitter; alphaCap (0-255, null none) lowers every particle's alpha to it;
    // sceneToScreen maps the emitter's position through the scene view for the draw only.
    void RenderEmitter(int handle, const int* alphaCap, bool sceneToScreen);
    // While a clip is set, every emitter is drawn inside it alone (window pixels; a game's
    // window), and the drawing goes back to the whole window after each; null ends it.
    void SetEmitterClip(const TWindowClip* clip);
    void SetEmitterDirection(int handle, float degrees);
    void SetScale(int handle, float scale);
    float GetScale(int handle) const;
    void SetLoopMode(int handle, bool loop);
    bool GetLoopMode(int handle) const;
    // The factor of one diagram on every particle type that enables it.
    void SetDiagramFactor(int handle, int diagram, float factor);
    // The emitter's image becomes the opacity mask of the sprite's texture; false when that
    // did not happen (no emitter, sprite, texture or engine, a failed lock, a refused image).
    bool SetEmitterImageFromSprite(int handle, CSprite* sprite);

    // Seams installed by the program; until then there is no profile (every kind is
    // available), no status-check link, and the window counts as active.
    void SetProfileSource(ParticleProfileSource source) { m_profileSource = source; }
    void SetStatusLinkHooks(ParticleStatusAttach attach, ParticleStatusDetach detach);
    // The live emitters whose kind ties them to the named status check, with that link, in
    // handle order (a control made after its emitters asks for them).
    std::vector<std::pair<int, const TParticleStatusLink*>> FindLinkedEmitters(const std::string& control) const;
    void SetWindowActiveFlag(const bool* active) { m_windowActive = active; }
    // The cursor wake that follows the emitters of the kind "001-snow" (null: none).
    void SetCursorWake(CCursorWake* wake) { m_wake = wake; }

    ParticleRuntime& Runtime() { return m_runtime; }
    const ParticleRuntime& Runtime() const { return m_runtime; }
    // Emitters handed out (not counting templates).
    size_t LiveCount() const { return m_handed.size(); }

private:
    void ForgetKind(int handle);
    int LoadEffectFile(const TParticleDecl& decl);
    void Draw(int handle, const int* alphaCap, bool sceneToScreen);
    bool WindowActive() const { return !m_windowActive || *m_windowActive; }

    ParticleRuntime m_runtime;
    std::map<std::string, int> m_templates;
    std::map<std::string, TParticleDecl> m_declarations;
    std::unique_ptr<MP_Device_WRAP> m_device;
    Engine* m_engine = nullptr;
    std::map<std::string, std::pair<int, int>> m_sharedTemplates; // users, template
    std::map<int, std::vector<int>> m_groups;
    std::map<int, std::string> m_sharedNames;
    std::map<int, std::string> m_emitterKinds; // emitters made by CreateEmitter -> kind
    std::set<int> m_handed;
    std::set<std::string> m_failedFiles; // effect files already found missing or broken
    ParticleProfileSource m_profileSource = nullptr;
    ParticleStatusAttach m_attach = nullptr;
    ParticleStatusDetach m_detach = nullptr;
    const bool* m_windowActive = nullptr;
    bool m_clipped = false;
    TWindowClip m_clip;
    CCursorWake* m_wake;
};

extern CParticleManager g_ParticleManager;
