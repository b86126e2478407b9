// The scale-and-fade sprite effect: a sprite (or emitter) that grows and fades along
// two points. The base of the particle effect and part of each laboratory object;
// finished once its state reaches 9.
#pragma once

#include "engine/engVector.h"
#include "media/CSpriteEffect.h"

#include <cstdint>
#include <vector>

class CSprite;

class CScaleFadeEffect : public CSpriteEffect
{
public:
    static constexpr int32_t kFinishedState = 9;

    CScaleFadeEffect();
    CScaleFadeEffect(const CScaleFadeEffect& other) = default;
    CScaleFadeEffect& operator=(const CScaleFadeEffect& other) = default;
    ~CScaleFadeEffect() override = default;

    bool IsFinished() const { return state == kFinishedState; }

    int32_t state = 0;
    CSprite* sprite = nullptr; // not owned
    void* emitter = nullptr;   // not owned
    // The float settings in their stored order.
    float settings[7] = {150.0f, 0.5f, 1.0f, 100.0f, 50.0f, 3.0f, 999999.0f};
    engVector startPoint = engVector(-60.0f, 680.0f);
    engVector endPoint = engVector(-60.0f, 680.0f);
    int32_t values[2] = {-1, -1};
    float time = 0.0f;
    bool active = false;
    bool enabled = true;
    std::vector<engVector> points;
};
