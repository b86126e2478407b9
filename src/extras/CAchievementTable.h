// The achievement table: the achievements of the game's table file (their names, in file order,
// with their award counts) and the resource manager of their pictures (which nothing loads
// today).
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

    int m_Count = 0;
    std::vector<TAchievementEntry> m_Entries;
    CResourceManager* m_Resources = nullptr;
};

extern CAchievementTable g_AchievementTable;
