#include "shell/CFontRegistry.h"

#include "shell/TextRoutines.h"
#include "shell/CBitmapFont.h"
#include "shell/CVfs.h"
#include "shell/XmlInputLimits.h"

#include <tinyxml.h>

namespace
{
CFontRegistry* s_registry = nullptr;
constexpr char REGISTRY_PATH[] = "Data/Scripts/fonts/fonts.xml";
} // namespace

CBitmapFont* TFontEntry::GetFont()
{
    if (!font)
        font = new CBitmapFont(path);
    return font;
}

CFontRegistry::~CFontRegistry()
{
    for (TFontEntry* e : m_entries)
    {
        delete e->font;
        delete e;
    }
    m_entries.clear();
}

bool CFontRegistry::Load()
{
    return LoadFile(REGISTRY_PATH);
}

bool CFontRegistry::LoadFile(const std::string& path)
{
    if (!g_Vfs)
        return false;
    TiXmlDocument document;
    if (!VfsParseXmlFile(path.c_str(), &document))
        return false;
    const TiXmlElement* root = document.FirstChildElement("fonts");
    if (!root)
        return false;
    m_path = path;
    for (const TiXmlElement* f = root->FirstChildElement("font"); f; f = f->NextSiblingElement("font"))
    {
        const char* name = f->Attribute("name");
        const char* fontPath = f->Attribute("path");
        if (!name || !fontPath)
            continue;
        m_entries.push_back(new TFontEntry{name, fontPath, nullptr});
    }
    return true;
}

CBitmapFont* CFontRegistry::Find(const std::string& nameOrPath)
{
    if (nameOrPath.empty())
        return nullptr;
    for (TFontEntry* e : m_entries)
    {
        if (e->name == nameOrPath || e->path == nameOrPath)
            return e->GetFont();
    }
    if (!g_Vfs)
        return nullptr;
    char* buffer = VfsLoadFile(nameOrPath.c_str(), nullptr);
    if (!buffer)
        return nullptr;
    g_Vfs->FreeFile(&buffer);
    auto* entry = new TFontEntry{nameOrPath, nameOrPath, nullptr};
    m_entries.push_back(entry);
    return entry->GetFont();
}

CFontRegistry* CreateFontRegistry()
{
    if (!s_registry)
    {
        s_registry = new CFontRegistry();
        s_registry->Load();
    }
    return s_registry;
}

void DestroyFontRegistry()
{
    delete s_registry;
    s_registry = nullptr;
}

CBitmapFont* FindFont(const std::string& nameOrPath)
{
    return s_registry ? s_registry->Find(nameOrPath) : nullptr;
}
