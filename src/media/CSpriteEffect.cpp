/*
 * Draws a sprite as it is and reports the result, the plain behaviour that subclasses replace.
 */
#include "media/CSpriteEffect.h"

#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"

CSpriteEffect::CSpriteEffect(CSprite* s) : sprite(s) {}

void CSpriteEffect::Update(float) {}

void CSpriteEffect::Render(float px, float py, float rotation, TEffectRenderState* out, float scale, float alpha)
{
    if (!sprite)
        return;
    const uint32_t color = sprite->GetColor();
    // Out-of-range alphas (NaN too) leave the sprite alone.
    if (alpha >= 0.0f && alpha < static_cast<float>(color >> 24))
        sprite->SetVertexColor((static_cast<uint32_t>(alpha) << 24) | (color & 0xFFFFFFu));
    DrawSpriteInScene(sprite, px, py, rotation, scale, 0.0f);
    if (out)
    {
        out->x = px;
        out->y = py;
        out->rotation = rotation;
        // Read again because the alpha may have been lowered above.
        out->color = sprite->GetColor();
    }
}

bool CSpriteEffect::IsFinished() const
{
    return true;
}

void CSpriteEffect::Stop() {}
