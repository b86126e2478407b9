// A sprite's region of its texture in texture pixels, cut to the texture's far edges: an atlas
// holds many sprites side by side. Its near edges may lie before the texture (x0 or y0 below 0).
#pragma once

#include "engine/CSprite.h"
#include "platform/SaturateCast.h"

#include <algorithm>

// Lines [first, end) of a column or row.
struct TLineSpan
{
    int first = 0, end = 0;
};

struct TRegionCell
{
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    static TRegionCell Of(const CSprite& sprite, int textureWidth, int textureHeight)
    {
        const int x = SaturateCast<int>(sprite.regionX);
        const int y = SaturateCast<int>(sprite.regionY);
        const long long right = static_cast<long long>(x) + SaturateCast<int>(sprite.GetRegionWidth());
        const long long bottom = static_cast<long long>(y) + SaturateCast<int>(sprite.GetRegionHeight());
        return {x, y, static_cast<int>(right < textureWidth ? right : textureWidth),
                static_cast<int>(bottom < textureHeight ? bottom : textureHeight)};
    }
    // The part on the texture.
    TRegionCell Box() const { return {std::max(x0, 0), std::max(y0, 0), x1, y1}; }
    bool Empty() const { return std::max(x0, 0) >= x1 || std::max(y0, 0) >= y1; }
};
