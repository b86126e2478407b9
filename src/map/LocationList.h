// The level list and the level maps that start-up reads from the location list file,
// with the global-map locations of the game.
#pragma once

#include "data/TGlobalMapDesc.h"

#include <string>
#include <vector>

struct TLevelDesc
{
    std::string name;
    std::string path;
};

// The level maps read by RunGame: the maps of the levels and the global-map room.
extern std::vector<TGlobalMapDesc> g_LevelMaps;
extern TGlobalMapDesc g_GlobalMapLocations;
// The level list of the level mode.
extern std::vector<TLevelDesc> g_LevelList;

// Reads the level list (root "Levels", one "Level" element per level with "name" and
// "path" children) and the global-map locations; false when the list cannot be read.
bool LoadLocationList(const char* path);
