#include "extras/CExtrasManager.h"

#include "data/XmlDocuments.h"

#include <tinyxml.h>

CExtrasManager g_ExtrasManager;

bool CExtrasManager::LoadDefault()
{
    return LoadFrom("Data/Scripts/Extra/main.xml");
}

bool CExtrasManager::LoadFrom(const char* path)
{
    TiXmlDocument doc;
    if (!path || !LoadXmlDocument(path, &doc))
        return false;
    const TiXmlElement* root = CheckedRoot(doc, "ExtraGroups");
    if (!root)
        return false;
    m_GroupNames.clear();
    for (const TiXmlElement* item = root->FirstChildElement(); item; item = item->NextSiblingElement())
    {
        const char* name = item->Attribute("name");
        m_GroupNames.push_back(name ? name : item->Value());
    }
    return true;
}

void CExtrasManager::ProcessPendingOpenings(float)
{
    // There are no extras dialogs to open: a pending opening is dropped.
    m_PendingOpenings.clear();
}
