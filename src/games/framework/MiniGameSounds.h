// The named sounds of the mini-games' descriptions that must not play over themselves: an
// empty name plays nothing (PlayNamedSound of MiniGameElements.h plays over itself).
#pragma once

#include <cstdint>
#include <string>

// Plays the named sound once unless it is playing already.
void PlayNamedSoundUnlessPlaying(const std::string& name);
// The same, holding the channel it started in `channel` (unchanged when nothing started), so
// that the game can stop it.
void PlayNamedSoundUnlessPlaying(const std::string& name, uint32_t& channel);
// Stops the sound of a held channel, if any; the channel is then 0.
void StopHeldSound(uint32_t& channel);
// A game's win: `solved` set, the win's sound played on the step that first sets it.
void SolveWithSound(bool& solved, const std::string& winSound);
