// One move, rotate or scale step of a movie layer at run time: when it starts (its own
// clock against "on_time"), how long it lasts ("coeff": seconds on the time line, a speed
// in the last-movie system), and the layer values it goes from and to. The movie builds
// and drives it; the step owns nothing.
#pragma once

#include "engine/engVector.h"

#include <string>

struct TAffineBehavior;
struct TLayerMovie;

struct TMovieBehavior
{
    // The step of "action" of the layer description; start values stay 0 until it starts.
    static TMovieBehavior Build(const TAffineBehavior& action, const TLayerMovie& layer);
    // Back to waiting: not running, not done, both clocks 0.
    void Reset();

    bool running = false;
    bool done = false;
    float onTime = 0.0f;
    float waitClock = 0.0f;
    std::string type; // "move", "rotate", "scale"; any other type does nothing
    float duration = 0.0f;
    float elapsed = 0.0f;
    engVector startPosition;
    engVector startFxPosition;
    engVector startAnimPosition;
    engVector targetPosition;
    engVector targetFxPosition;
    engVector targetAnimPosition;
    float startRotation = 0.0f;
    float startScale = 0.0f;
    float targetRotation = 0.0f;
    float targetScale = 0.0f;
};
