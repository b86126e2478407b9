// The named sounds of the mini-games' descriptions that must not play over themselves: an
// empty name plays nothing (PlayNamedSound of MiniGameElements.h plays over itself).
#pragma once

#include <string>

// Plays the named sound once unless it is playing already.
void PlayNamedSoundUnlessPlaying(const std::string& name);
// A game's win: `solved` set, the win's sound played on the step that first sets it.
void SolveWithSound(bool& solved, const std::string& winSound);
