// The registry of named frame animations: declarations read from the animations file,
// each a resource script and an ordered list of part animations, and the instances that
// game code creates by name and drives by integer id (-1 means none everywhere). The
// part animations are shared by every instance of a declaration; each instance keeps its
// own play state, loaded into the shared parts around every operation. Game thread only.
#pragma once

#include "engine/ISceneAnimationRegistry.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

class CFrameAnimation;
class CResourceManager;

struct TAnimationDecl : TSceneAnimationRecord
{
    std::string resourcePath;
    std::string name;
    int useCount = 0;
    CResourceManager* resources = nullptr; // owned; null until first use
    std::vector<std::string> parts;
    int currentPart = 0;
    float frameX = 0.0f;
    float frameWidth = 0.0f;
    float frameY = 0.0f;
    float frameHeight = 0.0f;
    bool forward = true;
};

class CAnimationManager;

struct TAnimPlayState
{
    CAnimationManager* owner = nullptr;
    int part = 0;
    int frame = 0;
    float time = -1.0f;
    TAnimationDecl* declaration = nullptr;
    bool playing = false;
    bool forward = true;
    float delay = 0.0f;
};

struct TAnimInstance
{
    TAnimPlayState* state = nullptr;
    CAnimationManager* owner = nullptr;
    int id = -1;
    TAnimationDecl* declaration = nullptr;
};

// One entry of the registry's list of instances drawn at the end of every scene flush.
struct TQueuedAnimationDraw
{
    TAnimationDecl* animation = nullptr;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scale = 1.0f;
    uint32_t color = 0xFFFFFFFFu;
};

class CAnimationManager final : public ISceneAnimationRegistry
{
public:
    using StateKey = std::tuple<const CAnimationManager*, int, const TAnimationDecl*>;

    CAnimationManager();
    ~CAnimationManager();
    CAnimationManager(const CAnimationManager&) = delete;
    CAnimationManager& operator=(const CAnimationManager&) = delete;

    // Reads the declarations file (replacing every declaration and instance); false, with a
    // log line, when it cannot be read. A declaration's description is read when its name is
    // first asked for (so that the animations of games not played cost nothing): the first
    // declaration of a name with a readable description (a "Resource" path and at least one
    // named part) wins; each one before it is logged then and left out.
    bool LoadDeclarations();
    bool LoadDeclarationsFrom(const char* path);

    // A new instance id, stopped on its first frame; -1 for an empty or undeclared name or
    // when the first part cannot be had.
    int Create(const char* name);
    // False for an unknown id, or when the mode asks to leave the instance alone.
    bool Play(int id, bool onlyIfStopped, bool force, bool restart);
    void Update(int id, float dt);
    // Advances the self-running instances (none are ever added by the game).
    void UpdateAll(float dt);
    void RenderAll();
    // Draws the current frame at (x, y); scale null: the camera zoom; alpha null: opaque.
    void Render(int id, float x, float y, float rotation, const float* scale, const int* alpha);
    void Stop(int id);
    void Restart(int id);
    void SetLooping(int id, bool loop);
    void ShowLastFrame(int id);
    bool IsPlaying(int id) const;
    // True for an unknown id.
    bool IsFinished(int id) const;
    // Destroys the instance and sets *id to -1; with unload the declaration's resources go
    // with its last user.
    void Destroy(int* id, bool unload);
    // Frees every declaration's resources and forgets the declarations (shut-down).
    void UnloadAll();

    TAnimInstance* GetInstance(int id);
    CFrameAnimation* GetCurrentAnimation(int id, TAnimationDecl** declaration = nullptr);
    // Null for an unknown name, an index outside the parts or unloaded resources.
    CFrameAnimation* GetPartAnimation(const char* name, int part) override;
    // The part the declaration records as its current one; null as for GetPartAnimation.
    CFrameAnimation* GetAnimationByName(const char* name);
    CFrameAnimation* GetCurrentPartAnimation(const char* name) { return GetAnimationByName(name); }
    // The declaration with its use count raised (its resources loaded on first use; a part
    // that the resource script does not declare is logged and then never drawn).
    TAnimationDecl* AcquireByName(const char* name) override;
    TAnimPlayState* GetOrCreatePlayState(const StateKey& key);
    CFrameAnimation* GetAnimationByKey(const StateKey& key);

    // Advances the declaration's current part by dt seconds and moves on to the next part once
    // it has ended; the last part stays on its end. Nothing for null.
    void UpdateInstance(float dt, TSceneAnimationRecord* record) override;
    // Draws every entry of drawQueue at its recorded position, rotation, scale and colour.
    void DrawQueued() override;
    const char* RecordName(const TSceneAnimationRecord* record) const override
    {
        return record ? Decl(record)->name.c_str() : nullptr;
    }
    int RecordCurrentPart(const TSceneAnimationRecord* record) const override
    {
        return record ? Decl(record)->currentPart : 0;
    }
    void SetRecordCurrentPart(TSceneAnimationRecord* record, int part) override
    {
        if (record)
            Decl(record)->currentPart = part;
    }
    // The declaration that the draw queue handed back (null stays null).
    static TAnimationDecl* Decl(TSceneAnimationRecord* record) { return static_cast<TAnimationDecl*>(record); }
    static const TAnimationDecl* Decl(const TSceneAnimationRecord* record)
    {
        return static_cast<const TAnimationDecl*>(record);
    }

    std::vector<TQueuedAnimationDraw> drawQueue;

    // Set by Update: the instance's sequence ended or looped in that step.
    bool sequenceEnded = false;

    // The declaration of that name (its description read now when it was not yet); null when
    // undeclared or none of its descriptions reads.
    const TAnimationDecl* FindDeclaration(const std::string& name);

private:
    TAnimationDecl* Declared(const std::string& name);
    CFrameAnimation* PartOf(TAnimationDecl* decl, int part) const;
    void LoadState(TAnimPlayState* state);
    void SaveState(TAnimPlayState* state);
    void RemoveInstance(int id);
    void UnloadDeclaration(TAnimationDecl* decl);

    std::string m_path;
    // The declarations whose descriptions were read; the declared names and paths in file
    // order, and the names not looked up since they were declared.
    std::map<std::string, TAnimationDecl> m_declarations;
    std::vector<std::pair<std::string, std::string>> m_descriptionPaths;
    std::set<std::string> m_unread;
    std::map<StateKey, TAnimPlayState> m_states;
    std::map<StateKey, TAnimPlayState> m_selfRunning;
    int m_nextId = 0;
    std::map<int, TAnimInstance> m_instances;
};

// While set (the game-flow controller's release of the hidden-object scene) every destroy
// unloads resources whose use count reaches 0.
extern bool g_AnimationUnloadSwitch;

extern CAnimationManager g_AnimationManager;
