// The base of the sprite effects: the effect's name and the sprite settings that a
// copy carries over. The effects that move and fade sprites derive from it.
#pragma once

#include <cstdint>
#include <string>

class CSpriteEffect
{
public:
    CSpriteEffect() = default;
    // Takes the name and the sprite settings only; a copy starts without the
    // source's run-time state.
    CSpriteEffect(const CSpriteEffect& other);
    CSpriteEffect& operator=(const CSpriteEffect& other) = default;
    virtual ~CSpriteEffect() = default;

    std::string name;
    bool spriteFlags[2] = {false, false};
    int32_t spriteSettings[4] = {0, 0, 0, 0};
};
