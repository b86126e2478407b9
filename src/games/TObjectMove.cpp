/*
 * Moves a point from start to target over repeated Step calls and draws a sprite there.
 * ComputeTrajectory prepares the curve that Step follows, so it has to run again after mode, start
 * or target changes; SetTarget does this for the target. On arrival Step calls Finish, and once
 * done is set further steps do nothing.
 */
#include "games/TObjectMove.h"

#include "engine/engDrawHelpers.h"

#include <cmath>

namespace
{
constexpr float kPixelsPerSpeedUnit = 333.0f;

// Moves `value` toward `target` by at most `step`; true once it is there.
bool StepToward(float& value, float target, float step)
{
    // Snapping within one step keeps the value from swinging back and forth across the target.
    if (std::fabs(target - value) <= step)
    {
        value = target;
        return true;
    }
    value += target > value ? step : -step;
    return false;
}
} // namespace

engVector CubicBezierPoint(float t, const engVector& p0, const engVector& p1, const engVector& p2, const engVector& p3)
{
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * t * u * u) + p2 * (3.0f * t * t * u) + p3 * (t * t * t);
}

bool IsNearlyEqual(float a, float b)
{
    return std::fabs(a - b) < 0.000001f;
}

TObjectMove::TObjectMove(const std::string& objectName, const engVector& from, const engVector& to, CSprite* picture)
    : name(objectName), start(from), target(to), current(from), sprite(picture)
{
    ComputeTrajectory();
}

void TObjectMove::ComputeTrajectory(float screenWidth, float screenHeight)
{
    if (mode == 0)
    {
        // Three points: start, the target moved by 0.01 in x (so that equal x values still give a
        // curve) and the apex between them.
        const float x1 = start.x, y1 = start.y;
        const float x2 = target.x + 0.01f, y2 = target.y;
        const float x3 = (start.x + target.x) * 0.5f;
        // A start at y 500 puts the apex at 116; one at y 300 would give -84, so 10 is used.
        float y3 = start.y - screenHeight * 0.5f;
        if (y3 < 0.0f)
            y3 = 10.0f;
        const float d = (x1 - x2) * (x1 - x3) * (x2 - x3);
        // Two equal x values allow no parabola and would divide by zero, so the curve becomes the
        // level line at the target's y.
        if (d == 0.0f)
        {
            a = 0.0f;
            b = 0.0f;
            c = y2;
            return;
        }
        a = (x3 * (y2 - y1) + x2 * (y1 - y3) + x1 * (y3 - y2)) / d;
        b = (x3 * x3 * (y1 - y2) + x2 * x2 * (y3 - y1) + x1 * x1 * (y2 - y3)) / d;
        c = (x2 * x3 * (x2 - x3) * y1 + x3 * x1 * (x3 - x1) * y2 + x1 * x2 * (x1 - x2) * y3) / d;
    }
    else if (mode == 2)
    {
        // Both control points share an x, one at the start's height and one at the target's, so
        // the curve leaves and arrives horizontally. On a screen 1024 wide a target at x 800 puts
        // them at 900.
        const float side = target.x > screenWidth * 0.5f ? 100.0f : -100.0f;
        control1 = engVector(target.x + side, start.y);
        control2 = engVector(target.x + side, target.y);
    }
}

void TObjectMove::Step(float dt)
{
    if (done)
        return;
    const float seconds = dt > 0.0f ? dt : 0.0f;
    const float step = speed * kPixelsPerSpeedUnit * seconds;
    if (mode == 2)
    {
        if (StepToward(t, 1.0f, speed * 0.2f * seconds))
        {
            Finish();
            return;
        }
        current = CubicBezierPoint(t, start, control1, control2, target);
        return;
    }
    if (mode == 0)
    {
        StepToward(current.x, target.x, step);
        current.y = a * current.x * current.x + b * current.x + c;
    }
    const engVector toTarget = target - current;
    const float distance = toTarget.Length();
    // Arrival is tested before the division by distance, which can be zero here.
    if (distance < 1.0f || step >= distance)
    {
        Finish();
        return;
    }
    current += toTarget * (step / distance);
    // The small addend keeps the division defined when start equals target. Bezier moves return
    // earlier and keep their scale.
    if (!IsNearlyEqual(startScale, endScale))
        scale = startScale + (endScale - startScale) * (current - start).Length() / ((target - start).Length() + 0.0001f);
}

void TObjectMove::Render()
{
    if (sprite)
        DrawSpriteTinted(sprite, current.x, current.y, 0.0f, scale, 0.0f);
}

void TObjectMove::Finish()
{
    current = target;
    done = true;
}
