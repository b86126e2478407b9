// The scene effects: the named effects of the scene-effects file (today the flashlight),
// switched on and off by name, updated every frame and drawn by render layer, and the
// resource set their sprites come from. One global instance; game thread only.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CResourceManager;
class CSceneEffect;

class CSceneEffectManager
{
public:
    static constexpr const char* kEffectsPath = "Data/Scripts/Game/SceneEffects.xml";
    static constexpr int kLayerAfterSceneObjects = 1;

    CSceneEffectManager();
    ~CSceneEffectManager();
    CSceneEffectManager(const CSceneEffectManager&) = delete;
    CSceneEffectManager& operator=(const CSceneEffectManager&) = delete;

    // Once: false at once when loaded already; else reads the file and keeps the result as
    // the loaded flag (a failed load may be tried again). LoadFrom reads `path`.
    bool Load();
    bool LoadFrom(const char* path);

    CSceneEffect* FindEffect(const std::string& name) const;
    // Nothing for an unknown name or an active effect; else activates it and appends it to
    // the active list.
    void Activate(const std::string& name);
    // The effect goes inactive at once and leaves the active list at the next Update.
    void Deactivate(const std::string& name);
    // Removals first, then every active effect's Update in list order.
    void Update(float dt);
    // Render of every listed effect of that layer, in list order.
    void RenderLayer(int layer);
    // Shut-down: deactivates every listed effect and deletes every effect.
    void Clear();

    bool IsLoaded() const { return m_loaded; }
    size_t EffectCount() const { return m_effects.size(); }
    size_t ActiveCount() const { return m_active.size(); }
    CResourceManager* Resources() const { return m_resources.get(); }

private:
    bool m_loaded = false;
    std::unique_ptr<CResourceManager> m_resources;
    std::map<std::string, int> m_typeNames;
    std::map<std::string, int> m_layerNames;
    std::map<std::string, std::unique_ptr<CSceneEffect>> m_effects;
    std::list<CSceneEffect*> m_active;
    std::vector<CSceneEffect*> m_removals;
};

extern CSceneEffectManager g_SceneEffectManager;
