// The scale effect every scene object embeds for its collect step: the sprite drawn at a
// percentage of its size, centred where it would stand at full size. Its first update finishes
// it, so the collect step lasts one frame.
#pragma once

#include "media/CSpriteEffect.h"

class CScaleEffect : public CSpriteEffect
{
public:
    static constexpr int kRunning = 0;
    static constexpr int kFinished = 3;

    // Finished, without a sprite.
    CScaleEffect();
    // Running from 0 percent.
    CScaleEffect(CSprite* sprite, float targetPercent, float speed);

    void Update(float dt) override;
    // The caller's scale and alpha are not used; the current percentage is.
    void Render(float x, float y, float rotation, TEffectRenderState* out, float scale, float alpha) override;
    bool IsFinished() const override { return state == kFinished; }
    void Stop() override {}

    int state = kFinished;
    float targetPercent = 0.0f;
    float currentPercent = 0.0f;
    float speed = 0.0f;
};
