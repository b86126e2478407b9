#include "games/framework/ShownElements.h"

#include <algorithm>
#include <cmath>

uint32_t WhiteWithAlpha(float alpha)
{
    // NaN reads as transparent rather than as whatever the conversion makes of it.
    const float a = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 255.0f);
    return (static_cast<uint32_t>(a) << 24) | 0xFFFFFFu;
}
