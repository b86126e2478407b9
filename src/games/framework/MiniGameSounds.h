// The named sounds of the mini-games' descriptions: an empty name plays nothing.
#pragma once

#include <string>

// Plays the named sound once (also over itself when it still plays).
void PlayNamedSound(const std::string& name);
// Plays the named sound once unless it is playing already.
void PlayNamedSoundUnlessPlaying(const std::string& name);
