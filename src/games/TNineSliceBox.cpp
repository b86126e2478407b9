/*
 * Draws a box either as nine textured quads or as one sprite. SetTexture writes the texture
 * coordinates, while RebuildQuads writes positions and colour and is put off until Render finds
 * dirty set. A texture takes precedence over a sprite, and with neither Render draws nothing.
 */
#include "games/TNineSliceBox.h"

#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"

#include <cstdint>

namespace
{
// The comparison keeps a setter called with an unchanged value from forcing a rebuild. The flag is
// only raised here; Render lowers it.
template <class T>
void SetMarking(T& field, T value, bool& dirty)
{
    if (field != value)
    {
        field = value;
        dirty = true;
    }
}
} // namespace

TNineSliceBox::TNineSliceBox(TEngineTexture* frameTexture)
{
    SetTexture(frameTexture);
}

void TNineSliceBox::SetPosition(float px, float py)
{
    SetMarking(x, px, dirty);
    SetMarking(y, py, dirty);
}

void TNineSliceBox::SetWidth(float value)
{
    SetMarking(width, value, dirty);
}

void TNineSliceBox::SetHeight(float value)
{
    SetMarking(height, value, dirty);
}

void TNineSliceBox::SetScale(float value)
{
    SetMarking(scale, value, dirty);
}

void TNineSliceBox::SetAlpha(int value)
{
    SetMarking(alpha, value < 0 ? 0 : (value > 255 ? 255 : value), dirty);
}

void TNineSliceBox::SetTexture(TEngineTexture* frameTexture)
{
    texture = frameTexture;
    if (!frameTexture)
        return;
    EngineRef engine;
    const float tw = engine ? static_cast<float>(engine->Texture_Width(&frameTexture, false)) : 0.0f;
    const float th = engine ? static_cast<float>(engine->Texture_Height(&frameTexture, false)) : 0.0f;
    if (tw <= 0.0f || th <= 0.0f)
        return;
    // The inner cuts lie one texel either side of the middle, so a texture 64 wide gives a corner
    // of 31 and u values 0, 31/64, 33/64 and 1.
    corner_width = tw / 2.0f - 1.0f;
    corner_height = th / 2.0f - 1.0f;
    const float us[4] = {0.0f, (tw / 2.0f - 1.0f) / tw, (tw / 2.0f + 1.0f) / tw, 1.0f};
    const float vs[4] = {0.0f, (th / 2.0f - 1.0f) / th, (th / 2.0f + 1.0f) / th, 1.0f};
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            TEngineQuad& quad = quads[row * 3 + column];
            quad.tex = frameTexture;
            quad.blend = BLEND_ALPHABLEND;
            const float u[4] = {us[column], us[column + 1], us[column + 1], us[column]};
            const float v[4] = {vs[row], vs[row], vs[row + 1], vs[row + 1]};
            for (int i = 0; i < 4; ++i)
            {
                quad.v[i].tx = u[i];
                quad.v[i].ty = v[i];
                quad.v[i].z = 0.5f;
                quad.v[i].col = 0xFFFFFFFFu;
            }
        }
    }
    // The corner size may have changed, so the positions must be computed again before the next
    // draw.
    dirty = true;
}

void TNineSliceBox::RebuildQuads()
{
    if (!texture)
        return;
    const uint32_t color = (static_cast<uint32_t>(alpha) << 24) | 0x00FFFFFFu;
    // Scale multiplies the corners too, while width only moves the right-hand lines: with x 0,
    // width 200 and corner 31 the lines are 0, 31, 169 and 200, and at scale 2 they are 0, 62, 338
    // and 400.
    const float xs[4] = {x, x + scale * corner_width, x + scale * (width - corner_width), x + scale * width};
    const float ys[4] = {y, y + scale * corner_height, y + scale * (height - corner_height), y + scale * height};
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            TEngineQuad& quad = quads[row * 3 + column];
            const float px[4] = {xs[column], xs[column + 1], xs[column + 1], xs[column]};
            const float py[4] = {ys[row], ys[row], ys[row + 1], ys[row + 1]};
            for (int i = 0; i < 4; ++i)
            {
                quad.v[i].x = px[i];
                quad.v[i].y = py[i];
                quad.v[i].col = color;
            }
        }
    }
}

void TNineSliceBox::Render()
{
    if (dirty)
    {
        RebuildQuads();
        dirty = false;
    }
    if (texture)
    {
        for (const TEngineQuad& quad : quads)
            DrawQuadInScene(quad);
        return;
    }
    if (!sprite)
        return;
    // The sprite takes its place, scale and alpha straight from the fields; width and height have
    // no effect on it.
    const uint32_t color = (static_cast<uint32_t>(alpha) << 24) | 0x00FFFFFFu;
    DrawSpriteTinted(sprite, x, y, 0.0f, scale, 0.0f, color);
}
