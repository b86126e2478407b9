// The winking effect: blinks a sprite's alpha between two values forever (the match-3 prompt
// cell, the inventory's hint sprite). It reports finished from the start; its owners drive it
// themselves and replace it by assignment.
#pragma once

#include "media/CSpriteEffect.h"

class CWinkingEffect : public CSpriteEffect
{
public:
    CWinkingEffect() = default;
    // Alphas 0..255; speed in alpha units per second.
    CWinkingEffect(CSprite* sprite, float firstAlpha, float secondAlpha, float speed);

    // One blink step at the frame step of engine timer 0 (dt is not used); the sprite's alpha
    // byte follows. Nothing without a sprite.
    void Update(float dt) override;

    float firstAlpha = 0.0f;
    float secondAlpha = 0.0f;
    float currentAlpha = 0.0f;
    float speed = 0.0f;
    int phase = 0; // 0 moving to the first alpha, 1 to the second
};
