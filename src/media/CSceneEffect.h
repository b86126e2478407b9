// One named full-screen scene effect of the scene-effects file: its type, render layer and
// active flag. The base draws nothing; the flashlight derives from it. Owned by
// CSceneEffectManager; game thread only.
#pragma once

#include <string>

class CResourceManager;
class TiXmlElement;

class CSceneEffect
{
public:
    static constexpr int kTypeBase = 0;
    static constexpr int kTypeFlashlight = 1;

    CSceneEffect(std::string name, int type, int renderLayer, CResourceManager* resources);
    virtual ~CSceneEffect();
    CSceneEffect(const CSceneEffect&) = delete;
    CSceneEffect& operator=(const CSceneEffect&) = delete;

    virtual void Update(float dt);
    virtual void Render();
    virtual void Activate();
    virtual void Deactivate();
    // The effect's "params" element, or null.
    virtual void ReadParams(const TiXmlElement* params);

    const std::string& Name() const { return m_name; }
    int Type() const { return m_type; }
    int RenderLayer() const { return m_renderLayer; }
    bool IsActive() const { return m_active; }

protected:
    CResourceManager* Resources() const { return m_resources; }

private:
    std::string m_name;
    int m_type;
    int m_renderLayer;
    bool m_active = false;
    CResourceManager* m_resources; // the manager's, may be null
};
