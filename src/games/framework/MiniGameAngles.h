// Angle helpers of the mini-games. Angles are radians; a game's description gives whole
// degrees, converted once at load.
#pragma once

#include "engine/engVector.h"

constexpr float kPi = 3.14159265f;
constexpr float kTwoPi = 6.2831855f;

// The angle brought into [0, 2pi).
float WrapToTwoPi(float angle);
// Both angles in [0, 2pi); an angle below the tolerance is raised by 2pi; true when they differ
// by strictly less than the tolerance.
bool AreAnglesEqual(float a, float b, float tolerance);
// The unsigned angle between two vectors (0..pi); the product of the lengths is raised to 1e-6
// when smaller and the cosine is clamped to [-1, 1], so zero vectors give pi/2, never NaN.
float GetAngleBetweenVectors(const engVector& a, const engVector& b);
// v - 2 (v . n) n for a unit normal n.
engVector ReflectVector(const engVector& v, const engVector& n);
// The smaller angle between two directions, in [0, pi]: both brought into [0, 2pi) first (so
// negative angles and angles past a turn give the true distance too), then the smaller of the
// two ways round.
float GetAngularDistance(float a, float b);
// The value limited to [low, high]; low when low exceeds high.
float ClampFloat(float value, float low, float high);

// Steps of a turning part that has `steps` positions round the circle (steps < 1 counts as 1).
// The step index nearest to the angle, in 0..steps-1.
int AngleStepIndex(float angle, int steps);
// The angle of a step index (any integer; wrapped into the circle).
float StepAngle(int index, int steps);
// The angle snapped to its nearest step.
float SnapAngleToStep(float angle, int steps);
// The index one step on (+1) or back (-1), wrapped.
int NextStepIndex(int index, int delta, int steps);
// Degrees of a description to radians in [0, 2pi).
float DegreesToRadians(float degrees);

// Turning parts dragged about a centre and settled on notches.
// How a fraction of a notch is rounded: Nearest goes up from one half (floor(x + 0.5));
// FirstDecimal reads the fraction's first decimal digit and goes one notch away from zero from 5.
enum class ENotchRounding
{
    Nearest,
    FirstDecimal,
};
// The turn of the pointer about `centre` from `previous` to `mouse` (each direction in [0, 2pi)),
// across the 0 / 2pi seam without a full turn's jump.
float SweepAngle(const engVector& centre, const engVector& mouse, const engVector& previous);
// The notch of 2pi / notches that the angle rounds to, not wrapped (a full turn is `notches`).
int NotchIndex(float angle, int notches, ENotchRounding rounding);
// The angle of that notch: the index's notch within the circle (`StepAngle`) plus its whole
// turns, so that a full turn is exactly 2pi for every count. Unchanged for fewer than one notch.
float SnapAngle(float angle, int notches, ENotchRounding rounding);
// Into [0, 2pi) by whole turns of 2pi toward zero; with `hundredths` first cut toward zero to two
// decimals. Not finite: 0.
float WrapAngle(float angle, bool hundredths);
// Moves `angle` by `step` toward `target` and true while on the way; false when it is there or
// when no more than a step remains (the angle then stays), and false with the angle on the target
// when the step reaches or passes it. `applied` gets the signed step moved (0 when none).
bool StepAngleToward(float& angle, float target, float step, float* applied = nullptr);
