// The scene effects (such as the flashlight over a dark scene): the effect declarations
// of the scene-effects file and the list of live effects, which nothing fills today (Update
// does nothing). Game thread only.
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

    // Replaces the declarations with those of the effects file (LoadFrom: of `path`): one
    // per child element of the root "SceneEffects", its tag as the type and its "name" child
    // as the name. False, with no declarations left, when the file cannot be read or has
    // another root.
    bool Load();
    bool LoadFrom(const char* path);
    void Update(float dt);
    // Empties the list of live effects.
    void Clear();

    const std::vector<TSceneEffectDecl>& Declarations() const { return m_declarations; }
    size_t ActiveCount() const { return m_active.size(); }

private:
    bool m_tablesBuilt = false;
    std::vector<TSceneEffectDecl> m_declarations;
    std::vector<TSceneEffectDecl> m_active;
};

extern CSceneEffectManager g_SceneEffectManager;
