// The scene effects (such as the flashlight over a dark scene): the effect declarations
// of the scene-effects file and the effects live in the current scene. Game thread only.
#pragma once

#include <string>
#include <vector>

struct TSceneEffectDecl
{
    std::string type;
    std::string name;
};

class CSceneEffectManager
{
public:
    CSceneEffectManager() = default;

    // Builds the type and layer tables once and reads the effects file; false when the
    // file cannot be read or has another root than "SceneEffects".
    bool Load();
    bool LoadFrom(const char* path);
    void Update(float dt);
    // Deactivates and deletes every live effect.
    void Clear();

    const std::vector<TSceneEffectDecl>& Declarations() const { return m_declarations; }
    size_t ActiveCount() const { return m_active.size(); }

private:
    bool m_tablesBuilt = false;
    std::vector<TSceneEffectDecl> m_declarations;
    std::vector<TSceneEffectDecl> m_active;
};

extern CSceneEffectManager g_SceneEffectManager;
