/*
 * Reads achievement entries from XML, counts awards against the current profile and resolves the
 * entries' pictures. Load and LoadFromText both end in ReadTable, which fills m_Entries in
 * document order. A count lives in two places, the entry and the profile's m_Achievements map:
 * RegisterAchievement copies the profile's counts in, raises the entry, and leaves storing the
 * result to its caller. Loading keeps only sprite names; ResolveSprites later turns them into
 * pointers, and Release clears them again.
 */
#include "extras/CAchievementTable.h"

#include "shell/ShellHelpers.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "shell/CResourceManager.h"
#include "shell/CLocalizationTable.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "engine/EngineRef.h"
#include "engine/engParse.h"

#include <tinyxml.h>

#include <algorithm>
#include <cwchar>

CAchievementTable g_AchievementTable;

namespace
{
// The one log line of a table that cannot be read, with its name.
constexpr const char* kUnreadableTable = "Achievements: the table \"%s\" cannot be read; no achievements";

// ---- presentation fields -------------------------------------------------------------------

int ChildInt(const TiXmlElement* item, const char* name, int fallback)
{
    const TiXmlElement* child = item->FirstChildElement(name);
    // An element that is present but has no text counts as missing, so <group></group> gives the
    // fallback and not 0.
    if (!child || !child->GetText())
        return fallback;
    return engParseInt<int>(child->GetText());
}

// A point of child elements "x" and "y" (decimal texts); 0, 0 unless both are there.
engVector ChildPoint(const TiXmlElement* item, const char* name)
{
    const TiXmlElement* child = item->FirstChildElement(name);
    const TiXmlElement* x = child ? child->FirstChildElement("x") : nullptr;
    const TiXmlElement* y = child ? child->FirstChildElement("y") : nullptr;
    if (!x || !y || !x->GetText() || !y->GetText())
        return engVector();
    return engVector(engParseFloat(x->GetText()).value, engParseFloat(y->GetText()).value);
}

std::wstring LocalisedChild(const TiXmlElement* item, const char* name)
{
    // The element's text is a key of the localization table, not the text to show; an absent or
    // empty element skips the look-up.
    const std::string token = XmlGetChildText(item, name);
    return token.empty() ? std::wstring() : g_LocalizationTable.GetText(token.c_str());
}

void Log(const char* format, const char* a, const char* b)
{
    // Without an engine the message is dropped, so a table can still be read before the engine
    // exists.
    EngineRef engine;
    if (engine)
        engine->System_WriteLog(format, a, b);
}

void ReadPresentation(const TiXmlElement* item, TAchievementEntry* entry, const char* path)
{
    entry->spriteName = XmlGetChildText(item, "sprite");
    entry->spriteDarkName = XmlGetChildText(item, "sprite_dark");
    entry->spriteNotReceivedName = XmlGetChildText(item, "sprite_not_recieved");
    entry->spriteIconName = XmlGetChildText(item, "sprite_icon");
    entry->spriteIconNotReceivedName = XmlGetChildText(item, "sprite_icon_not_recieved");
    entry->spriteMaskName = XmlGetChildText(item, "sprite_mask");
    // -1 stands for "no group given". A lower number is logged but kept in the entry as it is.
    entry->group = ChildInt(item, "group", -1);
    if (entry->group < -1)
        Log("%s: \"%s\" names an unknown group; the paged dialogs leave it out", path, entry->name.c_str());
    entry->degree = ChildInt(item, "degree", 0);
    entry->position = ChildPoint(item, "position");
    entry->positionOffset = ChildPoint(item, "position_offset");
    entry->iconOffset = ChildPoint(item, "icon_offset");
    entry->desc = LocalisedChild(item, "desc");
    entry->descName = LocalisedChild(item, "desc_name");
    entry->textParts = LocalisedChild(item, "text_parts");
    // FormatCount uses this text as a swprintf format, so it must not ask for arguments that are
    // not passed. Clearing it also changes how grants behave: RegisterAchievement treats an entry
    // with empty textParts as not repeatable.
    if (!IsCountFormat(entry->textParts))
    {
        Log("%s: the text_parts of \"%s\" takes more than one integer; it is left out", path, entry->name.c_str());
        entry->textParts.clear();
    }
    entry->deltaH = ChildInt(item, "delta_h", 0);
    entry->hideCtrl = XmlGetChildText(item, "hide_ctrl");
    entry->showInSceneType = ChildInt(item, "show_in_scene_type", 0);
    entry->descNameLockedFont = XmlGetChildText(item, "desc_name_text_locked_font");
    entry->descNameLockedFontColor = XmlGetChildText(item, "desc_name_text_locked_font_color");
    entry->descNameUnlockedFont = XmlGetChildText(item, "desc_name_text_unlocked_font");
    entry->descNameUnlockedFontColor = XmlGetChildText(item, "desc_name_text_unlocked_font_color");
    entry->descLockedFont = XmlGetChildText(item, "desc_text_locked_font");
    entry->descLockedFontColor = XmlGetChildText(item, "desc_text_locked_font_color");
    entry->descUnlockedFont = XmlGetChildText(item, "desc_text_unlocked_font");
    entry->descUnlockedFontColor = XmlGetChildText(item, "desc_text_unlocked_font_color");
}
} // namespace

// Walks the text one conversion at a time, in the order printf reads it: flags, width, precision,
// type letter. "%03d of 10%%" passes with one conversion; "%d/%d" fails at the second, "%s" and
// "%ld" at the letter. Text without any conversion, the empty text included, passes.
bool IsCountFormat(const std::wstring& format)
{
    int conversions = 0;
    for (size_t i = 0; i < format.size(); ++i)
    {
        if (format[i] != L'%')
            continue;
        ++i;
        // For "%%", i now stands on the second sign and the loop's own step moves past it, so it
        // is not taken for the start of a conversion.
        if (i < format.size() && format[i] == L'%')
            continue;
        // wcschr also finds the terminating zero of its search string, so an embedded zero
        // character would pass for a flag without the last test.
        while (i < format.size() && std::wcschr(L"-+ #0", format[i]) && format[i] != L'\0')
            ++i;
        // Width and precision: at most two digits each, so the text stays short.
        for (int digits = 0; i < format.size() && format[i] >= L'0' && format[i] <= L'9'; ++i)
            if (++digits > 2)
                return false;
        // A point without digits is accepted, as in "%.d", where printf takes the precision as 0.
        if (i < format.size() && format[i] == L'.')
        {
            ++i;
            for (int digits = 0; i < format.size() && format[i] >= L'0' && format[i] <= L'9'; ++i)
                if (++digits > 2)
                    return false;
        }
        // A text that ends inside a conversion, such as "%5", is refused here too. The counter
        // rises only once the letter has been accepted.
        if (i >= format.size() || (format[i] != L'd' && format[i] != L'i') || ++conversions > 1)
            return false;
    }
    return true;
}

std::wstring FormatCount(const std::wstring& format, int count)
{
    if (format.empty() || !IsCountFormat(format))
        return std::wstring();
    wchar_t buffer[4096];
    // The size is given in characters, not bytes. swprintf returns a negative number when the
    // result does not fit, which becomes an empty text. "%03d" with 7 gives "007".
    const int written = std::swprintf(buffer, sizeof buffer / sizeof buffer[0], format.c_str(), count);
    return written < 0 ? std::wstring() : std::wstring(buffer, static_cast<size_t>(written));
}

bool CAchievementTable::LoadDefault()
{
    return Load("Data/Scripts/Game/Achievements/main.xml");
}

bool CAchievementTable::Load(const char* path)
{
    // Emptied before reading, so a failed load does not leave the entries of the previous table
    // behind. Pointers from FindAchievement end here.
    m_Entries.clear();
    TiXmlDocument doc;
    if (!ReadXmlOrLog(&doc, TXmlSource::File(path), kUnreadableTable))
        return false;
    return ReadTable(doc, path);
}

bool CAchievementTable::LoadFromText(const char* text, size_t length, const char* name)
{
    m_Entries.clear();
    TiXmlDocument doc;
    if (!ReadXmlOrLog(&doc, TXmlSource::Text(text, length, name), kUnreadableTable))
        return false;
    return ReadTable(doc, name);
}

bool CAchievementTable::ReadTable(const TiXmlDocument& doc, const char* path)
{
    const TiXmlElement* root = CheckedRoot(doc, "Achievements");
    const TiXmlElement* resources = root ? root->FirstChildElement("Resources") : nullptr;
    if (!resources || !resources->GetText())
    {
        EngineLog("Achievements: the table \"%s\" has no root \"Achievements\" with its \"Resources\"; no achievements",
                  path);
        return false;
    }
    // A new script: its pictures are made again on the next ResolveSprites.
    Release();
    m_ResourceScript = resources->GetText();
    for (const TiXmlElement* item = root->FirstChildElement("achievement"); item;
         item = item->NextSiblingElement("achievement"))
    {
        TAchievementEntry entry;
        entry.name = XmlGetChildText(item, "name");
        ReadPresentation(item, &entry, path);
        // Entries with a repeated or empty name are kept as well. Look-ups by name reach only the
        // first of a repeated name and none with an empty one.
        m_Entries.push_back(entry);
    }
    return true;
}

void CAchievementTable::GrantAll()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile || m_Entries.empty())
        return;
    // Names are gathered first because registering a repeated name twice would count a repeatable
    // achievement twice in one call.
    std::vector<std::string> names;
    for (const TAchievementEntry& entry : m_Entries)
    {
        // A second entry of a name is the first one again.
        if (std::find(names.begin(), names.end(), entry.name) == names.end())
            names.push_back(entry.name);
    }
    for (const std::string& name : names)
    {
        // The count is read after registering, so it includes this grant: a repeatable entry the
        // profile holds at 3 is stored as 4. One that is held and not repeatable is not written.
        if (RegisterAchievement(name))
            profile->m_SaveLocation.m_Achievements[name] = GetAchievementCount(name);
    }
}


void CAchievementTable::SyncCountsFromProfile()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return;
    for (TAchievementEntry& entry : m_Entries)
    {
        // find is used so that looking up a name does not add it to the profile.
        const auto held = profile->m_SaveLocation.m_Achievements.find(entry.name);
        if (held != profile->m_SaveLocation.m_Achievements.end())
            entry.count = held->second;
    }
}

void CAchievementTable::ResolveSprites()
{
    if (m_ResourceScript.empty())
        return;
    // The manager is made once and kept until Release; later calls only obtain the sprites again.
    if (!m_Resources)
        m_Resources = new CResourceManager(m_ResourceScript.c_str());
    auto obtain = [this](const std::string& name) -> CSprite* {
        return name.empty() ? nullptr : m_Resources->ObtainSprite(name.c_str());
    };
    for (TAchievementEntry& entry : m_Entries)
    {
        entry.sprite = obtain(entry.spriteName);
        entry.spriteDark = obtain(entry.spriteDarkName);
        entry.spriteNotReceived = obtain(entry.spriteNotReceivedName);
        entry.spriteIcon = obtain(entry.spriteIconName);
        entry.spriteIconNotReceived = obtain(entry.spriteIconNotReceivedName);
        entry.spriteMask = obtain(entry.spriteMaskName);
    }
}

void CAchievementTable::Release()
{
    // The sprites were obtained from the manager, so the entries let go of them before it is
    // deleted. m_ResourceScript stays, so ResolveSprites can build everything again.
    for (TAchievementEntry& entry : m_Entries)
        entry.sprite = entry.spriteDark = entry.spriteNotReceived = entry.spriteIcon = entry.spriteIconNotReceived =
            entry.spriteMask = nullptr;
    delete m_Resources;
    m_Resources = nullptr;
}

// The result points into m_Entries and is valid only until the table is loaded again.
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
    // Overwrites the entry's count with the profile's, so the step below starts from the stored
    // value.
    SyncCountsFromProfile();
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    const bool held = profile && profile->m_SaveLocation.m_Achievements.count(name);
    // A profile's first grant counts from 0, whatever another profile left in the entry.
    if (profile && !held)
        entry->count = 0;
    // The count rises even when the answer is false. For a held, non-repeatable entry the next
    // sync puts the profile's number back: held at 1, the entry shows 2 until then.
    ++entry->count;
    if (!profile)
        return false;
    return !held || !entry->textParts.empty();
}

int CAchievementTable::GetAchievementCount(const std::string& name) const
{
    for (const TAchievementEntry& entry : m_Entries)
    {
        // Takes the first entry of the name, the same one that RegisterAchievement counts up.
        if (!name.empty() && entry.name == name)
            return entry.count;
    }
    return 0;
}
