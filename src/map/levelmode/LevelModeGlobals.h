// The choice of the mini-game dialog that the level mode reads: the group (1 to 6, -1 when the
// level mode was not entered through that dialog) and the chosen level of the level list (null
// for none). The group shares its storage with g_ReplayedLevel, the name the profiles and the
// scenes use for "one group replayed alone". Game thread only.
#pragma once

#include "scenes/SceneGlobals.h"

#include <string>

struct TLevelDesc;

inline int& SelectedMiniGameGroup = g_ReplayedLevel;
extern TLevelDesc* SelectedMiniGameLevel;

// Both back to "not entered through the mini-game dialog".
void ResetMiniGameSelection();

// The level list of the level mode.
inline constexpr const char* kLevelListFile = "Data/Scripts/Game/Levels.xml";
// Reads kLevelListFile into g_Levels when the list is empty (the level-mode scene and the
// mini-game dialog of the main menu both need it).
void LoadLevelListWhenEmpty();
// True when the file can be read on disk or through the file system, as the levels' files and
// the games' descriptions are read.
bool IsReadableFile(const std::string& path);

// The level list cut into five parts of c = (ordinary levels) / 5 each. For the ordinary index
// `index` (mini-game levels not counted) the part is the largest n of 0 to 4 with n * c <= index;
// 0 when c is 0 or the index is negative.
int LevelPartOf(int index, int perPart);
// The levels per part of the global level list: its ordinary levels / 5.
int LevelsPerPart();
