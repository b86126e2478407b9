/*
 * Each mover takes one step per call and returns true while there is further to go, so a caller
 * repeats it until it returns false. A finished move copies the target itself, leaving no rounding
 * error. Nothing is remembered between calls; time comes from the argument or from engine timer 0.
 */
#include "engine/engMotion.h"

#include "engine/Engine_Impl.h"

#include <cmath>

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kPi = 3.1415927f;

float StepOr(std::optional<float> step)
{
    return step ? *step : TimerZeroStep();
}

} // namespace

bool MoveValueToward(float& value, float target, float speed)
{
    const float d = target - value;
    const float distance = std::fabs(d);
    if (distance < 1.0f) {
        value = target;
        return false;
    }
    // k is the fraction of the gap covered by this step; the early return above keeps the divisor
    // from being zero. Gap 10, speed 50 and step 0.1 give 0.5.
    const float k = speed * TimerZeroStep() / distance;
    value = value + d * k;
    if (d * (target - value) < 0.0f) {
        value = target;
        return false;
    }
    return true;
}

bool MoveValueTowardWithStep(float& value, const float& target, float speed, std::optional<float> step)
{
    const float dt = StepOr(step);
    const float d = value - target;
    const float sign = d > 0.0f ? 1.0f : -1.0f;
    const float a = std::fabs(d);
    if (a < 0.01f) {
        value = target;
        return false;
    }
    const float k = speed * dt / a;
    value = value + (target - value) * k;
    const float e = value - target;
    // The side before the step is compared with the side after it. A value 0.5 away snaps here
    // even with a zero step.
    if (std::fabs(e) < 1.0f || (e > 0.0f && sign < 0.0f) || (e < 0.0f && sign > 0.0f)) {
        value = target;
        return false;
    }
    return true;
}

bool MovePointToward(engVector& point, const engVector& target, float speed, std::optional<float> step)
{
    const float dt = StepOr(step);
    const float dx = target.x - point.x;
    const float dy = target.y - point.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance < 1.0f) {
        point = target;
        return false;
    }
    const float k = speed * 333.0f * dt / distance;
    point.x = point.x + dx * k;
    point.y = point.y + dy * k;
    // The dot product of the old and new directions to the target turns negative once the point
    // has passed it.
    if (dx * (target.x - point.x) + dy * (target.y - point.y) < 0.0f) {
        point = target;
        return false;
    }
    return true;
}

bool MoveAngleToward(float& angle, const float& target, float speed)
{
    const float dt = TimerZeroStep();
    const float d = angle - target;
    const float sign = d > 0.0f ? 1.0f : -1.0f;
    const float a = std::fabs(d);
    if (a < 0.01f) {
        angle = target;
        return false;
    }
    const float k = speed * dt / a;
    const float delta = (target - angle) * k;
    // Beyond half a turn the angle steps away from the target's number until the gap is a full
    // turn, then 2pi is taken off or added. From 6.0 toward 0.2 it climbs to about 6.48, then
    // drops to about 0.2.
    if (a > kPi) {
        angle = angle - delta;
        if (a >= kTwoPi) {
            if (angle >= kTwoPi)
                angle -= kTwoPi;
            else
                angle += kTwoPi;
        }
        return true;
    }
    angle = angle + delta;
    const float e = angle - target;
    if (std::fabs(e) < 0.01f || (e > 0.0f && sign < 0.0f) || (e < 0.0f && sign > 0.0f)) {
        angle = target;
        return false;
    }
    return true;
}

float WrapAngle(float angle)
{
    return angle < 0.0f ? angle + kTwoPi : angle;
}

int GridIndexFromCell(int column, int row, int columns, int rows)
{
    // Without the column check, column 4 of row 0 in a grid 4 wide would give index 4, the first
    // cell of row 1.
    if (column < 0 || row < 0 || column >= columns || row >= rows)
        return -1;
    return row * columns + column;
}

GridCell GridCellFromIndex(int index, int columns, int rows)
{
    if (index < 0 || columns <= 0 || index >= columns * rows)
        return {};
    return {index % columns, index / columns};
}

float TimerZeroStep()
{
    return g_EngineImpl ? g_EngineImpl->Timer_GetStep(0) : 0.0f;
}
