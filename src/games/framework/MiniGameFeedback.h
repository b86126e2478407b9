// What the mini-games play and tint alike: a sound named by a description (nothing for an
// empty name) and the white colour of a given alpha that their sprites are drawn in.
#pragma once

#include <cstdint>
#include <string>

// Plays the sound once, unless its name is empty.
void PlaySoundIfNamed(const std::string& sound);
// 0xAAFFFFFF with AA the alpha clamped to 0..255.
uint32_t WhiteWithAlpha(float alpha);
