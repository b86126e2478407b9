// The standard way game code moves a number, a point or an angle toward a target at a speed,
// and the grid cell <-> index conversions. No state; single-precision throughout. Without an
// explicit step the frame step of engine timer 0 is used (0 while no engine exists).
#pragma once

#include "engine/engVector.h"

#include <optional>

// Moves `value` by speed * timer-0 step toward `target`. False once it has arrived (it then
// equals the target exactly): within 1 unit, or when the step passed the target.
bool MoveValueToward(float& value, float target, float speed);
// The same with an optional step; snaps within 0.01 before the step and within 1 after it.
bool MoveValueTowardWithStep(float& value, const float& target, float speed,
                             std::optional<float> step = std::nullopt);
// `speed` is in units of 333 pixels per second (1.0 covers 333 pixels a second).
bool MovePointToward(engVector& point, const engVector& target, float speed,
                     std::optional<float> step = std::nullopt);
// Radians per second, the shorter way round; the angle may leave 0..2pi on the way and always
// ends exactly on the target.
bool MoveAngleToward(float& angle, const float& target, float speed);

// An angle between -2pi and 2pi moved into 0..2pi (negative angles get 2pi added).
float WrapAngle(float angle);

struct GridCell
{
    int column = -1;
    int row = -1;
};

// row * columns + column, or -1 for a cell outside the grid.
int GridIndexFromCell(int column, int row, int columns, int rows);
// (index % columns, index / columns), or (-1, -1) for an index outside the grid.
GridCell GridCellFromIndex(int index, int columns, int rows);

// Frame step of engine timer 0, or 0 when no engine exists.
float TimerZeroStep();
