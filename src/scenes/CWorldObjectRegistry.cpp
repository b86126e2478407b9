#include "scenes/CWorldObjectRegistry.h"

#include "data/THidingObjectDesc.h"
#include "data/XmlDocuments.h"

#include <tinyxml.h>

CWorldObjectRegistry g_WorldObjectRegistry;

namespace
{
const char* const kGlobalObjectsPath = "Data/Scripts/Objects/global_objects.xml";
}

CWorldObjectRegistry::~CWorldObjectRegistry()
{
    for (auto& entry : m_Descs)
        delete entry.second.desc;
}

bool CWorldObjectRegistry::LoadGlobalObjects(const char* path)
{
    TiXmlDocument doc;
    if (!LoadXmlDocument(path ? path : kGlobalObjectsPath, &doc))
        return false;
    const TiXmlElement* root = CheckedRoot(doc, "Objects");
    if (!root)
        return false;
    for (const TiXmlElement* item = root->FirstChildElement("Object"); item; item = item->NextSiblingElement("Object"))
    {
        const char* file = item->GetText();
        TGlobalObject object;
        if (!file || !LoadRecordFile(file, "global_object", &object))
            continue;
        for (const std::string& part : object.parts)
            m_PartOwners[part] = object.name;
        m_GlobalObjects.push_back(object);
    }
    return true;
}

void CWorldObjectRegistry::RegisterDesc(const std::string& name, const std::string& path, const std::string& type)
{
    TObjectDescEntry& entry = m_Descs[name];
    delete entry.desc;
    entry = TObjectDescEntry();
    entry.path = path;
    entry.type = type;
}

bool CWorldObjectRegistry::LoadObjectDesc(const char* path, THidingObjectDesc* desc)
{
    if (!path || !desc)
        return false;
    THidingObjectDesc loaded;
    if (!LoadRecordFile(path, nullptr, &loaded) || loaded.name.empty())
        return false;
    *desc = loaded;
    return true;
}

THidingObjectDesc* CWorldObjectRegistry::FindDescByName(const std::string& name)
{
    auto it = m_Descs.find(name);
    if (it == m_Descs.end())
        return nullptr;
    TObjectDescEntry& entry = it->second;
    if (!entry.desc && !entry.failed)
    {
        THidingObjectDesc* desc = new THidingObjectDesc();
        if (LoadObjectDesc(entry.path.c_str(), desc))
            entry.desc = desc;
        else
        {
            delete desc;
            entry.failed = true;
        }
    }
    return entry.desc;
}

THidingObjectDesc* CWorldObjectRegistry::FindDescByType(const std::string& type)
{
    for (auto& entry : m_Descs)
        if (entry.second.type == type)
            return FindDescByName(entry.first);
    return nullptr;
}
