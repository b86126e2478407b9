#include "extras/CAchievementTable.h"

#include "shell/CResourceManager.h"
#include "data/XmlDocuments.h"

#include <tinyxml.h>

CAchievementTable g_AchievementTable;

bool CAchievementTable::LoadDefault()
{
    return LoadFrom("Data/Scripts/Game/Achievements/main.xml");
}

bool CAchievementTable::LoadFrom(const char* path)
{
    TiXmlDocument doc;
    if (!path || !LoadXmlDocument(path, &doc))
        return false;
    const TiXmlElement* root = CheckedRoot(doc, "Achievements");
    if (!root)
        return false;
    m_Count = 0;
    for (const TiXmlElement* item = root->FirstChildElement(); item; item = item->NextSiblingElement())
        ++m_Count;
    return true;
}

void CAchievementTable::GrantAll() {}

void CAchievementTable::Release()
{
    delete m_Resources;
    m_Resources = nullptr;
}
