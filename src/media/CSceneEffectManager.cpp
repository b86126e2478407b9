/*
 * Builds the scene effects from XML into a map that owns them, while the active and removal lists
 * only borrow pointers. Activate appends to the active list; Deactivate clears the flag at once
 * but queues the removal, which the next Update carries out before updating the rest. RenderLayer
 * walks the same list, so activation order is drawing order. A pointer has to leave both lists
 * before its effect is destroyed.
 */
#include "media/CSceneEffectManager.h"

#include "media/CSceneEffect.h"
#include "media/CSceneEffectFlashlight.h"
#include "shell/CResourceManager.h"
#include "shell/ShellHelpers.h"
#include "data/XmlDocuments.h"

#include <tinyxml.h>

#include <algorithm>

CSceneEffectManager g_SceneEffectManager;

namespace
{
const TiXmlElement* FindElement(const TiXmlNode* node, const char* name)
{
    // Searches depth first: a match nested in the first child is found before a match that is the
    // second child itself.
    for (const TiXmlElement* e = node->FirstChildElement(); e; e = e->NextSiblingElement())
    {
        if (std::string(e->Value()) == name)
            return e;
        if (const TiXmlElement* inner = FindElement(e, name))
            return inner;
    }
    return nullptr;
}
} // namespace

CSceneEffectManager::CSceneEffectManager() = default;

CSceneEffectManager::~CSceneEffectManager() = default;

bool CSceneEffectManager::Load()
{
    return LoadFrom(kEffectsPath);
}

bool CSceneEffectManager::LoadFrom(const char* path)
{
    if (m_loaded)
        return false;
    m_typeNames = {{"FLASHLIGHT", CSceneEffect::kTypeFlashlight}};
    m_layerNames = {{"RENDER_AFTER_SCENE_OBJECTS", kLayerAfterSceneObjects}};
    TiXmlDocument doc;
    if (!path || !LoadXmlDocument(path, &doc))
        return false;
    const TiXmlElement* root = FindElement(&doc, "SceneEffects");
    if (!root)
        return false;
    for (const TiXmlElement* item = root->FirstChildElement(); item; item = item->NextSiblingElement())
    {
        const std::string tag = item->Value();
        if (tag == "resources")
        {
            const char* script = item->GetText();
            // The first non-empty script wins. Effects receive the set's pointer when they are
            // built, so this element has to stand above them in the file; one listed earlier gets
            // null and finds no sprite.
            if (!m_resources && script && *script)
                m_resources = std::make_unique<CResourceManager>(script);
            continue;
        }
        if (tag != "scene_effect")
            continue;
        const std::string name = XmlGetChildText(item, "name");
        const std::string type = XmlGetChildText(item, "type");
        const std::string layerName = XmlGetChildText(item, "render_layer");
        if (name.empty() || type.empty() || layerName.empty())
            continue;
        auto typeIt = m_typeNames.find(type);
        if (typeIt == m_typeNames.end() || typeIt->second != CSceneEffect::kTypeFlashlight)
            continue;
        auto layerIt = m_layerNames.find(layerName);
        // An unknown layer name gives 0, so RenderLayer(1) passes that effect over.
        const int layer = layerIt == m_layerNames.end() ? 0 : layerIt->second;
        // An effect of the same name that is live goes first out of the lists.
        if (CSceneEffect* old = FindEffect(name))
        {
            // The map assignment below destroys the old effect, and a pointer left in either list
            // would dangle.
            m_active.remove(old);
            m_removals.erase(std::remove(m_removals.begin(), m_removals.end(), old), m_removals.end());
        }
        auto effect = std::make_unique<CSceneEffectFlashlight>(name, layer, m_resources.get());
        effect->ReadParams(item->FirstChildElement("params"));
        m_effects[name] = std::move(effect);
    }
    m_loaded = true;
    return true;
}

CSceneEffect* CSceneEffectManager::FindEffect(const std::string& name) const
{
    auto it = m_effects.find(name);
    return it == m_effects.end() ? nullptr : it->second.get();
}

void CSceneEffectManager::Activate(const std::string& name)
{
    CSceneEffect* effect = FindEffect(name);
    if (!effect || effect->IsActive())
        return;
    effect->Activate();
    m_active.push_back(effect);
}

void CSceneEffectManager::Deactivate(const std::string& name)
{
    CSceneEffect* effect = FindEffect(name);
    if (!effect || !effect->IsActive())
        return;
    effect->Deactivate();
    // Queued so that a call made from within an effect's Update or Render does not erase the list
    // node being visited. Until the queue is processed, RenderLayer still draws the effect.
    m_removals.push_back(effect);
}

void CSceneEffectManager::Update(float dt)
{
    for (CSceneEffect* effect : m_removals)
    {
        auto it = std::find(m_active.begin(), m_active.end(), effect);
        // Erases one entry only. After Deactivate and Activate in the same frame the list holds
        // the effect twice, and taking out the first leaves the new one.
        if (it != m_active.end())
            m_active.erase(it);
    }
    m_removals.clear();
    for (CSceneEffect* effect : m_active)
        effect->Update(dt);
}

void CSceneEffectManager::RenderLayer(int layer)
{
    for (CSceneEffect* effect : m_active)
        if (effect->RenderLayer() == layer)
            effect->Render();
}

void CSceneEffectManager::Clear()
{
    while (!m_active.empty())
    {
        CSceneEffect* effect = m_active.front();
        m_active.pop_front();
        effect->Deactivate();
    }
    m_removals.clear();
    // Effects go before the resource set because they hold unowned pointers to it and its sprites.
    m_effects.clear();
    // The sprites' textures go while the engine still exists.
    m_resources.reset();
}
