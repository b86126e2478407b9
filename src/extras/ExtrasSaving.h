// Copies of bonus extras that the player keeps outside the game: a concept-art picture,
// a wallpaper (also made the desktop's wallpaper) or a music track is copied byte for byte
// into "<documents>/<game_tech_name>/" under its element's "save_filename". Names from the
// data that are not plain file names are refused. Every failure is logged and answered
// false, so that the caller can show it. Game thread only.
#pragma once

#include <string>

class CResourceManager;
struct TExtraElement;

// "<documents>/<game_tech_name>" without a trailing '/'; empty (logged) when there is no
// documents folder or game_tech_name is not a plain folder name. An empty game_tech_name
// gives the documents folder itself.
std::string ExtrasTargetFolder();
// The target folder and the element's save_filename; empty (logged) when either is
// unusable. Used for the music confirmation's text.
std::string ExtrasTargetPath(const TExtraElement& element);

// The concept-art element at that position of the state group (kind 2), copied from the
// texture file of its spt_name in `resources`. True once the whole copy is in place.
bool SaveExtraImageToDocuments(int position, CResourceManager* resources);
// The same for the wallpaper group (kind 1); then asks the desktop to show the copy as its
// wallpaper (logged when no desktop setting is known). True when the copy is in place.
bool SetExtraAsWallpaper(int position, CResourceManager* resources);
// The track named by the element's "music_name", copied from its sound file. Null gives
// false. The music player finds the element of its button (by id) and passes it here.
bool SaveExtraMusicToDocuments(const TExtraElement* element);
