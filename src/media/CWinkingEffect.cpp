/*
 * Moves the alpha toward one target, flips the phase once that move ends, and writes the alpha
 * into the sprite's vertex colour.
 */
#include "media/CWinkingEffect.h"

#include "engine/CSprite.h"
#include "engine/engMotion.h"

#include <algorithm>

CWinkingEffect::CWinkingEffect(CSprite* s, float first, float second, float alphaSpeed)
    : CSpriteEffect(s), firstAlpha(first), secondAlpha(second), speed(alphaSpeed)
{
}

void CWinkingEffect::Update(float)
{
    if (!sprite)
        return;
    if (phase == 0)
    {
        // A false result ends this leg, and the next update heads for the second alpha.
        if (!MoveValueTowardWithStep(currentAlpha, firstAlpha, speed))
            phase = 1;
    }
    else if (!MoveValueTowardWithStep(currentAlpha, secondAlpha, speed))
    {
        phase = 0;
    }
    // Alphas from data outside 0..255 would spill into the colour bits.
    const float alpha = std::clamp(currentAlpha, 0.0f, 255.0f);
    // Only the top byte changes: alpha 128 over 0xFF336699 gives 0x80336699.
    sprite->SetVertexColor((static_cast<uint32_t>(alpha) << 24) | (sprite->GetColor() & 0xFFFFFFu));
}
