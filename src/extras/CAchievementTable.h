// The achievement table: the achievements of the game's table file (in file order, with their
// award counts and what the popup and the dialogs show of them) and the resource manager of
// their pictures, made from the file's "resources" script on the first ResolveSprites.
#pragma once

#include "extras/TAchievementEntry.h"

#include <string>
#include <vector>

class CResourceManager;

class CAchievementTable
{
public:
    // Counts the entries of the table file (root "Achievements"); false when it cannot be
    // read.
    bool LoadDefault();
    bool LoadFrom(const char* path);
    // The cheat key's "grant every achievement": does nothing, as there are no achievement
    // records to grant.
    void GrantAll();
    // Frees the resource manager (shut-down).
    void Release();

    // Counts one more award; true when the current profile does not hold it yet. False for a
    // name the table does not hold.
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

    std::string m_ResourceScript;

    int m_Count = 0;
    std::vector<TAchievementEntry> m_Entries;
    CResourceManager* m_Resources = nullptr;
};

extern CAchievementTable g_AchievementTable;

// True when a count line's format takes at most one integer ("%d" or "%i" with flags, and a
// width and precision of up to two digits) and otherwise only "%%".
bool IsCountFormat(const std::wstring& format);
// The format with the count; empty for an empty format or one that IsCountFormat refuses.
std::wstring FormatCount(const std::wstring& format, int count);
