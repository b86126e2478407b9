#include "extras/CAchievementTable.h"

#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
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
    m_Entries.clear();
    for (const TiXmlElement* item = root->FirstChildElement(); item; item = item->NextSiblingElement())
    {
        ++m_Count;
        TAchievementEntry entry;
        if (const TiXmlElement* name = item->FirstChildElement("name"); name && name->GetText())
            entry.name = name->GetText();
        m_Entries.push_back(entry);
    }
    return true;
}

void CAchievementTable::GrantAll() {}

void CAchievementTable::Release()
{
    delete m_Resources;
    m_Resources = nullptr;
}

TAchievementEntry* CAchievementTable::FindAchievement(const std::string& name)
{
    if (name.empty())
        return nullptr;
    for (TAchievementEntry& entry : m_Entries)
    {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

bool CAchievementTable::RegisterAchievement(const std::string& name)
{
    TAchievementEntry* entry = FindAchievement(name);
    if (!entry)
        return false;
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
    {
        const auto held = profile->m_SaveLocation.m_Achievements.find(name);
        if (held != profile->m_SaveLocation.m_Achievements.end() && held->second > 0)
            return false;
    }
    ++entry->count;
    return true;
}

int CAchievementTable::GetAchievementCount(const std::string& name) const
{
    for (const TAchievementEntry& entry : m_Entries)
    {
        if (!name.empty() && entry.name == name)
            return entry.count;
    }
    return 0;
}
