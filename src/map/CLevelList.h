// The level list of the level mode: one record per level, read from a level-list file and
// the level file of each level, in file order, with the current level (set by the level
// mode). One global object; game thread only. The records live in the list: pointers to
// them stay valid until the list is loaded again or cleared.
#pragma once

#include "data/TLevelDesc.h"

#include <vector>

class TiXmlElement;

class CLevelList
{
public:
    CLevelList() = default;
    CLevelList(const CLevelList&) = delete;
    CLevelList& operator=(const CLevelList&) = delete;

    // Empties the list (and the current level), then reads the level-list file (root
    // "Levels", "Level" children with "name" the level file's path, "n", "mini_game",
    // "level") and each accepted entry's level file. Entries without "name" or "n", with a
    // bad number or an unreadable level file are left out; each problem is logged. False
    // when the list file cannot be read or has no root "Levels".
    bool LoadLevelList(const char* path);
    // The entries of a parsed list root; `source` names the file in log lines.
    void ReadEntries(const TiXmlElement* root, const char* source);

    // The level's position counted from 0; with `skipMiniGames` minus the mini-game levels
    // at positions up to and including its own. -1 for null or a record not in the list.
    int GetLevelIndex(const TLevelDesc* level, bool skipMiniGames) const;
    // With group -1 the level after `level`; otherwise the first later mini-game level whose
    // "n" is the group. Null when there is none or `level` is not in the list.
    TLevelDesc* FindNextLevel(const TLevelDesc* level, int group);
    TLevelDesc* GetFirstLevel();
    // Empties `out`, then appends every mini-game level in list order.
    void CollectMiniGameLevels(std::vector<TLevelDesc*>* out);

    // Frees the level's resources, then builds them anew from its resource script; with
    // `loadMap` loads its scene file into the current scene; time_left = GameTime.
    // Nothing for null.
    void LoadLevelResources(TLevelDesc* level, bool loadMap);
    // Frees the level's resources, if any. Nothing for null.
    void ReleaseLevelResources(TLevelDesc* level);
    // The level-mode scene calls these on release and every frame; they do nothing.
    void Release() {}
    void Update(float) {}

    std::vector<TLevelDesc>& GetLevels() { return m_Levels; }
    const std::vector<TLevelDesc>& GetLevels() const { return m_Levels; }
    // Empties the list and the current level.
    void Clear();

    // The level being played; null when none. Points into the list.
    TLevelDesc* m_CurrentLevel = nullptr;

private:
    std::vector<TLevelDesc> m_Levels;
};

extern CLevelList g_Levels;
