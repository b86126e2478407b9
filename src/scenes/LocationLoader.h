// The location loader: reads a location's description from "data/Maps/<name>/" and, by mode,
// prepares the location's objects and texts (play, no sub-location), one game of one of its
// sub-locations (play, a sub-location selected) or only fills the record. It owns the edit
// resource manager, made when a game of a selected sub-location is prepared. Game thread only.
#pragma once

#include <string>
#include <vector>

class CResourceManager;
class CSprite;
struct TGame;
struct TLocation;

// mode 3 (play): every game's playPath copies its "path". With the sub-location whose "n" is
// the leading number of subLocation: the edit resources are rebuilt from "Resources", the game
// numbered `gameNumber` gets its backgrounds, scene size and scene file; false when it has no
// such game.
// Without one: the registry loads "Objects.xml"/"Objects.res" and the localisation table
// "Localization.xml"; true (and the record given to `out`) only for the text "-1".
// Other modes: "Resources" becomes the folder's "main.res"; the record goes to `out`; true.
// A missing "main.xml" still gives a record with "TechName". False, with nothing read or
// changed, for a name that is not one safe folder name.
bool LoadLocation(int mode, const std::string& name, const std::string& subLocation, int gameNumber, TLocation* out);

// Refills `out` with the sprites of the game's "Backgrounds" that `resources` declares, in order,
// and sets the game's winSprite from "sprite_win" when that is not empty (null when undeclared).
// Nothing without a resource manager or an output list.
void CollectGameBackgrounds(TGame& game, CResourceManager* resources, std::vector<CSprite*>* out);

// Destroys the edit resource manager, if any.
void ReleaseEditResources();

// The edit resource manager (null when none); tests and the scene edit mode read it.
CResourceManager* GetEditResources();
