#include "media/CSceneEffectManager.h"

#include "shell/ShellHelpers.h"
#include "data/XmlDocuments.h"

#include <tinyxml.h>

CSceneEffectManager g_SceneEffectManager;

namespace
{
const char* const kEffectsPath = "Data/Scripts/Game/SceneEffects.xml";
}

bool CSceneEffectManager::Load()
{
    return LoadFrom(kEffectsPath);
}

bool CSceneEffectManager::LoadFrom(const char* path)
{
    m_tablesBuilt = true;
    m_declarations.clear();
    TiXmlDocument doc;
    if (!path || !LoadXmlDocument(path, &doc))
        return false;
    const TiXmlElement* root = CheckedRoot(doc, "SceneEffects");
    if (!root)
        return false;
    for (const TiXmlElement* item = root->FirstChildElement(); item; item = item->NextSiblingElement())
    {
        TSceneEffectDecl decl;
        decl.type = item->Value();
        decl.name = XmlGetChildText(item, "name");
        m_declarations.push_back(decl);
    }
    return true;
}

void CSceneEffectManager::Update(float) {}

void CSceneEffectManager::Clear()
{
    m_active.clear();
}
