// The achievement table: the number of achievements in the game's table file and the
// resource manager of their pictures (which nothing loads today). No achievement is
// granted or stored yet.
#pragma once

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

    int m_Count = 0;
    CResourceManager* m_Resources = nullptr;
};

extern CAchievementTable g_AchievementTable;
