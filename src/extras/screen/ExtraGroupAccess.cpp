/*
 * Gives the extras screens null-tolerant look-ups in the extras state and turns sprite names into
 * sprites. ResolveExtraSprite goes through ObtainExtraSprite and stores what it finds in the
 * record, where it stays until ForgetExtraSpriteHandles clears it. The log helpers remember what
 * they have reported in function-local static sets, which last for the whole run and have no lock.
 */
#include "extras/screen/ExtraGroupAccess.h"

#include "extras/CExtrasManager.h"
#include "extras/ExtrasSaving.h"
#include "extras/screen/CExtraTrackPlayer.h"
#include "gui/CXDialog.h"
#include "shell/CResourceManager.h"
#include "shell/TextConversion.h"
#include "engine/EngineRef.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

TExtraGroup* ExtraStateGroup(int kind)
{
    return g_ExtrasManager.GetGroup(kind, false);
}

TExtraElement* ExtraElementById(TExtraGroup* group, int id)
{
    return group ? group->FindElement(id) : nullptr;
}

TExtraElement* ExtraElementAt(TExtraGroup* group, int position)
{
    return group ? group->GetElementAt(position) : nullptr;
}

CSprite* ObtainExtraSprite(CResourceManager* resources, const std::string& spriteName, const char* who)
{
    if (!resources || spriteName.empty())
        return nullptr;
    if (CSprite* sprite = resources->ObtainSprite(spriteName.c_str()))
        return sprite;
    static std::set<std::pair<std::string, std::string>> logged;
    // `second` is true only for a new pair, so a picture asked for again and again logs once; the
    // same name asked for by another screen logs again.
    if (logged.emplace(who, spriteName).second)
        EngineLog("%s: no sprite \"%s\" in the screen's resources; the picture stays empty", who, spriteName.c_str());
    return nullptr;
}

void LogExtraIdsUnlikePositions(int kind)
{
    static std::set<int> logged;
    // The definitions keep the file order; the state copy may be sorted.
    const TExtraGroup* group = g_ExtrasManager.GetGroup(kind, true);
    if (!group)
        group = g_ExtrasManager.GetGroup(kind, false);
    if (!group || logged.count(kind))
        return;
    for (size_t i = 0; i < group->elements.size(); ++i)
        if (group->elements[i].id != static_cast<int>(i))
        {
            // Ids 0, 1, 3 stop here at i = 2. Only a mismatch is remembered, so a kind in good
            // order is scanned again at the next call.
            logged.insert(kind);
            EngineLog("The extras of kind %d: element %zu has id %d; the viewers step by ids 0, 1, 2, ... and "
                      "will not reach every element",
                      kind, i, group->elements[i].id);
            return;
        }
}

void ReportExtras(const char* format, ...)
{
    // The environment is read at the first call; a later change has no effect.
    static const bool wanted = std::getenv("GAME_REPORT_EXTRAS") != nullptr;
    if (!wanted)
        return;
    std::va_list args;
    va_start(args, format);
    std::fputs("extras_report ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
}

CSprite* ResolveExtraSprite(TExtraSprite& sprite, bool opened, CResourceManager* resources)
{
    // A reference to the record's own slot, so the assignment below fills the cache. A failed
    // look-up leaves it null and is tried again next time.
    CSprite*& handle = opened ? sprite.sprite : sprite.sprite_disabled;
    const std::string& spriteName = opened ? sprite.spt_name : sprite.spt_name_disabled;
    if (!handle)
        handle = ObtainExtraSprite(resources, spriteName, "The extras screen");
    return handle;
}

void ForgetExtraSpriteHandles(TExtraSprite& sprite)
{
    sprite.sprite = nullptr;
    sprite.sprite_disabled = nullptr;
}

void ShowMusicSavePath(CXDialog* dialog, CBaseGui* button)
{
    CBaseGui* text = dialog ? dialog->FindDescendantByName("save_music_to_path") : nullptr;
    const TExtraElement* element = GetTrackElement(button);
    if (!text || !element || !element->GetParam("music_name"))
        return;
    std::wstring path;
    if (Utf8ToWide(ExtrasTargetPath(*element), &path))
        text->SetText(path);
}
