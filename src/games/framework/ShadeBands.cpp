#include "games/framework/ShadeBands.h"

#include "engine/CSprite.h"
#include "engine/Engine.h"
#include "engine/EngineRef.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

TShadeBands ShadeBandsAround(const CSprite* light, const engVector& drawnAt)
{
    if (!light)
        return {};
    float hx = 0.0f;
    float hy = 0.0f;
    light->GetAnchor(hx, hy);
    const float left = drawnAt.x - hx;
    const float top = drawnAt.y - hy;
    const float w = light->GetRegionWidth();
    const float h = light->GetRegionHeight();
    return {{
        {left, top - 800.0f, 1600.0f, 800.0f},
        {left, top + h, 1600.0f, 800.0f},
        {left + w, top, 1280.0f, h},
        {left - 1280.0f, top - 800.0f, 1280.0f, 2200.0f},
    }};
}

void DrawShadeBands(const TShadeBands& bands, float alpha)
{
    EngineRef engine;
    if (!engine)
        return;
    const float a = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 255.0f);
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
