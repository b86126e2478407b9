/*
 * Maps font names and file paths to fonts that are built on first use and shared by later lookups.
 * A lookup tries the index first, then takes the text as a file path, keeping a hit as a new entry
 * and a miss as a name not to read again. The registry must be created first, because FindFont
 * gives null without one.
 */
#include "shell/CFontRegistry.h"

#include "shell/TextRoutines.h"
#include "shell/CBitmapFont.h"
#include "shell/CVfs.h"
#include "shell/XmlInputLimits.h"
#include "platform/PlatformLog.h"

#include <tinyxml.h>

namespace
{
CFontRegistry* s_registry = nullptr;
constexpr char REGISTRY_PATH[] = "Data/Scripts/fonts/fonts.xml";
} // namespace

CBitmapFont* TFontEntry::GetFont()
{
    if (font)
        return font;
    // A font that failed to load is kept too, so later calls return it without reading the file
    // again.
    font = new CBitmapFont(path);
    // Made once per entry, so each broken font is reported once.
    if (!font->LoadProblem().empty())
        PlatformLogError("Font %s: %s %s; its texts are not drawn.", name.c_str(), path.c_str(),
                         font->LoadProblem().c_str());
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
    const TiXmlElement* root = VfsParseXmlRoot(path.c_str(), &document, "fonts");
    if (!root)
        return false;
    m_path = path;
    for (const TiXmlElement* f = root->FirstChildElement("font"); f; f = f->NextSiblingElement("font"))
    {
        const char* name = f->Attribute("name");
        const char* fontPath = f->Attribute("path");
        if (!name || !fontPath)
            continue;
        AddEntry(new TFontEntry{name, fontPath, nullptr});
    }
    m_missing.clear();
    return true;
}

void CFontRegistry::AddEntry(TFontEntry* entry)
{
    m_entries.push_back(entry);
    // The first holder of a key wins: a later entry with the same name is not found by it, but
    // m_entries still owns and frees it.
    m_index.emplace(entry->name, entry);
    m_index.emplace(entry->path, entry);
}

CBitmapFont* CFontRegistry::Find(std::string_view nameOrPath)
{
    if (nameOrPath.empty())
        return nullptr;
    if (auto it = m_index.find(nameOrPath); it != m_index.end())
        return it->second->GetFont();
    if (!g_Vfs || m_missing.find(nameOrPath) != m_missing.end())
        return nullptr;
    const std::string path(nameOrPath);
    // This read only proves that the file exists and can be read; the font loads it again itself.
    char* buffer = VfsLoadFile(path.c_str(), nullptr);
    if (!buffer)
    {
        // Callers try the resource manager's fonts next and report what neither has.
        m_missing.insert(path);
        return nullptr;
    }
    g_Vfs->FreeFile(&buffer);
    auto* entry = new TFontEntry{path, path, nullptr};
    AddEntry(entry);
    return entry->GetFont();
}

CFontRegistry* CreateFontRegistry()
{
    if (!s_registry)
    {
        s_registry = new CFontRegistry();
        // The result is not needed: without the registry file, fonts can still be found by path.
        s_registry->Load();
    }
    return s_registry;
}

void DestroyFontRegistry()
{
    // Deletes every font as well, so pointers handed out by FindFont end here.
    delete s_registry;
    s_registry = nullptr;
}

CBitmapFont* FindFont(std::string_view nameOrPath)
{
    return s_registry ? s_registry->Find(nameOrPath) : nullptr;
}
