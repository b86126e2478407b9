// The achievement table: the achievements of the game with their pictures' resource
// manager. First version: the table file is read and kept; granting joins with the
// profile's achievement records.
#pragma once

class CResourceManager;

class CAchievementTable
{
public:
    // Reads the table file (root "Achievements"); false when it cannot be read.
    bool LoadDefault();
    bool LoadFrom(const char* path);
    // Awards every achievement to the current profile.
    void GrantAll();
    // Frees the resource manager (shut-down).
    void Release();

    int m_Count = 0;
    CResourceManager* m_Resources = nullptr;
};

extern CAchievementTable g_AchievementTable;
