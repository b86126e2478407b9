// The achievement table: the achievements of the game's table file (in file order, with their
// award counts and what the popup and the dialogs show of them) and the resource manager of
// their pictures, made from the file's "Resources" script on the first ResolveSprites. It
// decides whether a grant is new; the caller stores it in the profile and shows it.
#pragma once

#include "extras/TAchievementEntry.h"

#include <cstddef>
#include <string>
#include <vector>

class CResourceManager;
class TiXmlDocument;

class CAchievementTable
{
public:
    // Load of "Data/Scripts/Game/Achievements/main.xml".
    bool LoadDefault();
    // Empties the entries and reads the table: root "Achievements" with the text of its
    // "Resources" (the pictures' script) and its "achievement" elements, each value the text
    // of a child element. False, with a line in the log and no entries, when the file cannot
    // be read or lacks the root or the script.
    bool Load(const char* path);
    // The same from a text of `length` bytes (text[length] readable); `name` is for the log.
    bool LoadFromText(const char* text, size_t length, const char* name);
    // The cheat key's "grant every achievement": each name the table holds is registered once
    // and a new grant stored in the current profile with its count. Nothing without a profile.
    void GrantAll();
    // Frees the resource manager (shut-down).
    void Release();

    // Counts one more award (from 0 when the current profile does not hold it yet); true when
    // the grant is new: the profile does not hold it, or the entry is repeatable (its
    // text_parts is not empty). False for a name the table does not hold and without a
    // profile.
    bool RegisterAchievement(const std::string& name);
    // How often it has been awarded; 0 when it is not in the table.
    int GetAchievementCount(const std::string& name) const;
    // The entry of that name, or null.
    TAchievementEntry* FindAchievement(const std::string& name);

    // Presentation of the achievement popup and dialogs.
    // Copies the current profile's award counts into the entries of the same names (nothing
    // without a profile); entries the profile does not hold keep their count.
    void SyncCountsFromProfile();
    // Makes the resource manager from the "resources" script once and resolves every entry's
    // sprites; nothing without a script. Needs the engine for the pictures.
    void ResolveSprites();

    bool ReadTable(const TiXmlDocument& doc, const char* path);

    std::string m_ResourceScript;

    std::vector<TAchievementEntry> m_Entries;
    CResourceManager* m_Resources = nullptr;
};

extern CAchievementTable g_AchievementTable;

// True when a count line's format takes at most one integer ("%d" or "%i" with flags, and a
// width and precision of up to two digits) and otherwise only "%%".
bool IsCountFormat(const std::wstring& format);
// The format with the count; empty for an empty format or one that IsCountFormat refuses.
std::wstring FormatCount(const std::wstring& format, int count);
