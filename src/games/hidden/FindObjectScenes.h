// Scene descriptions of games that are not running, read without creating world objects: from
// the current profile's saved scene text when there is one, else from the game's scene file
// through a cache of parsed files kept for the whole run (a file is parsed at most once).
// Also the completion of an object together with the objects linked to it. Game thread only.
#pragma once

#include "data/TWorldField.h"

#include <vector>

class CBaseGame;
class CWorldObject;
struct TGame;
struct THOScene;

// The saved scene of the game in the current profile (its main store, else its second store);
// false when neither holds a readable "Scene".
bool LoadSavedGameScene(const TGame* game, THOScene* out);
// The fields of the game's scene file (or, for a word game or an unstarted type-3000 game, of
// its path_top scene); false, with out unchanged, when none can be read.
bool LoadGameScene(const TGame* game, std::vector<TWorldField>* out);
// For every game numbered n in the current sub-location: its saved scene, else its scene file.
// False when such a game can be loaded in neither way.
bool LoadLocationGameScene(int n, std::vector<TWorldField>* out);
// Forgets every cached scene file (tests that rewrite a file).
void ClearGameSceneCache();
// Advances the object one state with its current state's linked objects (and the objects its
// item uses name) completed first. Each object is completed at most once per call, so links that
// form a cycle end.
void CompleteLinkedObjects(CWorldObject* object, CBaseGame* game);
