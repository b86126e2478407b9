/*
 * Works out which parts of the window a light's picture leaves uncovered and paints them black.
 * ShadeBandsAround turns the picture's anchor and region size into edges and clips them to the
 * window; Band turns each pair of corners into a rectangle or an empty band. DrawShadeBands then
 * skips the empty bands and draws the others as blended quads.
 */
#include "games/framework/ShadeBands.h"

#include "engine/CSprite.h"
#include "engine/Engine.h"
#include "engine/EngineRef.h"
#include "games/TGameWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
// The band from (x0, y0) to (x1, y1); empty when it is turned inside out.
TShadeBand Band(float x0, float y0, float x1, float y1)
{
    // Negated comparisons, so that an edge that is not a number also gives an empty band.
    if (!(x1 > x0) || !(y1 > y0))
        return {};
    return {x0, y0, x1 - x0, y1 - y0};
}
} // namespace

TShadeBands ShadeBandsAround(const CSprite* light, const engVector& drawnAt, const TGameWindow& window)
{
    if (!light)
        return {};
    float hx = 0.0f;
    float hy = 0.0f;
    light->GetAnchor(hx, hy);
    const float left = drawnAt.x - hx;
    const float top = drawnAt.y - hy;
    const float right = left + light->GetRegionWidth();
    const float bottom = top + light->GetRegionHeight();
    const float wx0 = window.x;
    const float wy0 = window.y;
    const float wx1 = window.x + window.width;
    const float wy1 = window.y + window.height;
    // The picture's rows as far as they lie in the window.
    const float rowsFrom = std::clamp(top, wy0, wy1);
    // With a window from 100 to 500 and a picture from 50 to 300, the rows are 100 to 300: nothing
    // above, 300 to 500 below.
    const float rowsTo = std::clamp(bottom, wy0, wy1);
    return {{
        Band(wx0, wy0, wx1, rowsFrom),
        Band(wx0, rowsTo, wx1, wy1),
        Band(std::max(right, wx0), rowsFrom, wx1, rowsTo),
        Band(wx0, rowsFrom, std::min(left, wx1), rowsTo),
    }};
}

void DrawShadeBands(const TShadeBands& bands, float alpha)
{
    EngineRef engine;
    if (!engine)
        return;
    const float a = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 255.0f);
    // The colour bytes stay zero, which is black; the fraction is cut, so 127.9 gives 127.
    const uint32_t colour = static_cast<uint32_t>(a) << 24;
    for (const TShadeBand& band : bands)
    {
        if (band.w <= 0.0f || band.h <= 0.0f)
            continue;
        TEngineQuad quad;
        const float xs[4] = {band.x, band.x + band.w, band.x + band.w, band.x};
        const float ys[4] = {band.y, band.y, band.y + band.h, band.y + band.h};
        for (int k = 0; k < 4; ++k)
        {
            quad.v[k].x = xs[k];
            quad.v[k].y = ys[k];
            quad.v[k].z = 0.5f;
            quad.v[k].col = colour;
        }
        quad.blend = BLEND_ALPHABLEND;
        engine->Gfx_DrawTexturedQuad(&quad);
    }
}
