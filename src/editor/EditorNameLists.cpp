/*
 * Gathers the names a drop-down offers from whichever registry, manager or table holds them.
 * PropertyChoices picks the source by row kind, builds a fresh list on every call, and passes the
 * lists it gathers through one shared clean-up and sort. The cursor names are the exception in
 * origin: they come from a borrowed table set beforehand through SetEditorCursorNames.
 */
#include "editor/EditorNameLists.h"

#include "editor/EditorSpriteRegistry.h"

#include "scenes/CWorldObjectRegistry.h"
#include "scenes/WorldObjectNames.h"
#include "gui/CMovieManager.h"
#include "media/CParticleManager.h"
#include "shell/CResourceManager.h"
#include "shell/CSoundManager.h"
#include "shell/ResDesc.h"

#include <algorithm>
#include <cctype>

namespace
{
const char* const* s_CursorNames = nullptr;
size_t s_CursorCount = 0;

bool ChoiceLess(const std::string& a, const std::string& b)
{
    // tolower is undefined for negative values other than EOF, which a signed char holding a
    // non-ASCII byte would give; hence the casts.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

void AddLocationSprites(std::vector<std::string>& names)
{
    CResourceManager* group = g_WorldObjectRegistry.m_LocationSprites.get();
    const CResourceManager::KindMap* sprites = group ? group->GetKindMap(RES_KIND_SPRITE) : nullptr;
    if (!sprites)
        return;
    // The test is case-sensitive and matches anywhere in the name: "bg_common_1" is left out,
    // "Common_1" is kept.
    for (const auto& [name, desc] : *sprites)
        if (name.find("common") == std::string::npos)
            names.push_back(name);
}
} // namespace

void SetEditorCursorNames(const char* const* names, size_t count)
{
    s_CursorNames = names;
    // A null table counts as empty whatever count says, so the Cursor loop never indexes a null
    // pointer.
    s_CursorCount = names ? count : 0;
}

std::vector<std::string> PropertyChoices(PropertyKind kind, const EditorSpriteRegistry& sprites, bool locationSprites)
{
    std::vector<std::string> names;
    switch (kind)
    {
    case PropertyKind::Bool:
        names = {"True", "False"};
        break;
    case PropertyKind::Sprite:
        names = sprites.Names();
        if (locationSprites)
            AddLocationSprites(names);
        break;
    case PropertyKind::ActionMode:
        for (int mode = 0; mode <= 47; ++mode)
            if (*ActionTypeName(mode))
                names.emplace_back(ActionTypeName(mode));
        break;
    case PropertyKind::Particle:
        for (const auto& [name, declaration] : g_ParticleManager.Declarations())
            names.push_back(name);
        break;
    case PropertyKind::Movie:
        for (const TMovieDesc& movie : g_MovieManager.GetDeclared())
            names.push_back(movie.Name);
        break;
    case PropertyKind::Event:
        // The first empty name ends the list, unlike the action types above, where an empty name
        // is only skipped.
        for (int event = 0; *ObjectEventName(event); ++event)
            names.emplace_back(ObjectEventName(event));
        break;
    case PropertyKind::Cursor:
        for (size_t i = 0; i < s_CursorCount; ++i)
            if (s_CursorNames[i])
                names.emplace_back(s_CursorNames[i]);
        break;
    case PropertyKind::Sound:
        names = g_SoundManager.SoundNames();
        break;
    default:
        // Returns with no blank entry: DrawPropertyList takes an empty list to mean a text box.
        return names;
    }
    std::erase(names, std::string());
    std::sort(names.begin(), names.end(), ChoiceLess);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // The blank goes in last, since the erase above would remove it.
    if (kind != PropertyKind::Bool)
        names.insert(names.begin(), std::string());
    return names;
}
