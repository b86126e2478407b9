// What the disc games share of a turn: a disc turns 6 degrees an update toward its target angle
// (a target behind it is taken at once).
#pragma once

#include "games/framework/MiniGameAngles.h"

// 6 degrees in radians.
constexpr float kDiscTurnPerUpdate = kPi / 30.0f;

// The angle after one update of a turn toward `target`: 6 degrees on, or the target once it is
// nearer than that, behind the angle, or too far out for a step to move the angle at all.
float DiscTurnStep(float angle, float target);
