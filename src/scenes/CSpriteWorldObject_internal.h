// What the sprite world object's own files (CSpriteWorldObject*.cpp) share.
#pragma once

#include <algorithm>
#include <cstdint>

// White at that alpha (0 to 255, clamped).
inline uint32_t White(float alpha)
{
    const float a = std::clamp(alpha, 0.0f, 255.0f);
    return (static_cast<uint32_t>(a) << 24) | 0x00FFFFFFu;
}
