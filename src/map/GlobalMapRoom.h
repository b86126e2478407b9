// The room of the global map that the map panels show, shared by both panels: the room
// record with its places and transitions, its index in the player's room list, the resource
// group its sprites come from, and the level-dependent decorations of
// "Data/Scripts/Game/GlobalMap.xml". Also the place queries that need no panel: the level
// lookups, whether a match-3 place's start game was played, and the hit box. Game thread only.
#pragma once

#include "data/TGlobalMapAdvanced.h"
#include "data/TGlobalMapDesc.h"
#include "engine/engVector.h"

#include <string>
#include <vector>

class CBaseGui;
class CResourceManager;
class CSprite;
struct TGlobalMapSub;
struct TPlayerBlockDesc;
struct TLocation;

// The room shown; an empty room (room_id -1) while none is loaded.
extern TGlobalMapDesc g_GlobalMapRoom;
extern int g_GlobalMapRoomIndex;
// Not owned; the group handed to the last room load.
extern CResourceManager* g_GlobalMapRoomResources;
extern TGlobalMapAdvanced g_GlobalMapAdvanced;
// The developer toggle that opens every place of the map panels.
extern bool g_DebugOpenAllPlaces;

// Gives "comics_dialog" the pages named, as sprites of `resources`; installed by app/ (the
// comics dialog is the journal's). Null: the dialog keeps the pages it has.
using MapComicsPagesSetter = void (*)(CBaseGui* comics, const std::vector<std::string>& pages,
                                      CResourceManager* resources);
extern MapComicsPagesSetter g_MapComicsPagesSetter;

// Empties the room, its index (-1) and its resource group.
void ResetGlobalMapRoom();
// Empties the room as above when its sprites come from `resources`, which are about to go.
void ForgetGlobalMapRoomOf(const CResourceManager* resources);

// The block of `location` whose player_index is the current player; null when none.
const TPlayerBlockDesc* FindCurrentPlayerBlock(const TLocation& location);
// The current player's room index from the game state (0 when the record is new); 0
// without a profile. The setter does nothing without a profile.
int GetPlayerRoomIndex();
void SetPlayerRoomIndex(int index);

// The current level of the game state's current sub-location; false (level untouched)
// without a profile or without a record for it.
bool GetMapCurrentLevel(int* level);

// The level-range lookups: the first element whose range holds the current level; the
// first element when the game state has no record for its current sub-location; the default
// without a profile, for an empty list or when no range holds the level.
// Default: the room's background sprite (also without a resource group).
CSprite* GetMapBackgroundSprite();
// Default (-1000, -1000).
engVector GetMapArrowPos();
// Default empty; also empty while a game runs that does not use the board layout.
std::wstring GetMapLevelText();
// Default empty.
std::string GetMapMovieName();

// A match-3 place's start game is in both start-game sets of its sub-location's record;
// false without a profile or a record.
bool IsPlaceStartGamePlayed(const TGlobalMapSub& place);
// The hit box: top-left at the position minus the anchor of the state_general sprite,
// rect.right wide and rect.bottom high, every edge inside.
bool PlaceContainsPoint(const TGlobalMapSub& place, float x, float y);
