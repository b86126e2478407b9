/*
 * Draws a sprite at whatever percentage the field holds, about a fixed centre; Update only marks
 * the effect finished.
 */
#include "media/CScaleEffect.h"

#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"

CScaleEffect::CScaleEffect() = default;

CScaleEffect::CScaleEffect(CSprite* s, float target, float rate)
    : CSpriteEffect(s), state(kRunning), targetPercent(target), speed(rate)
{
}

void CScaleEffect::Update(float)
{
    state = kFinished;
}

void CScaleEffect::Render(float px, float py, float rotation, TEffectRenderState* out, float, float)
{
    if (!sprite)
        return;
    const float s = currentPercent / 100.0f;
    // At 50 percent a sprite 100 wide shifts right by 0.5 * 100 / 2 = 25, which keeps its centre
    // still.
    const float drawX = px + (1.0f - s) * sprite->regionW / 2.0f;
    const float drawY = py + (1.0f - s) * sprite->regionH / 2.0f;
    DrawSpriteInScene(sprite, drawX, drawY, rotation, s, s);
    if (out)
    {
        out->x = drawX;
        out->y = drawY;
        out->rotation = rotation;
    }
}
