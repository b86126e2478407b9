// The tint the kit's drawing gives the elements' looks.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// White with the alpha (clamped to 0..255) as an ARGB colour. Inline: the elements' loops ask it
// once per element drawn.
inline uint32_t WhiteWithAlpha(float alpha)
{
    // NaN reads as transparent rather than as whatever the conversion makes of it.
    const float a = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 255.0f);
    return (static_cast<uint32_t>(a) << 24) | 0xFFFFFFu;
}
