/*
 * Finds which elements a disc holds, adds up their values, and steps the disc's angle toward a
 * target. The functions keep no state of their own. A captured list holds indices, so it stays
 * meaningful only while the element list keeps its order.
 */
#include "games/framework/DiscCapture.h"

#include "data/TSpriteStates.h"
#include "games/framework/MiniGameAngles.h"
#include "platform/SaturateCast.h"

#include <cmath>

bool IsHeldByDisc(const TSpriteStates& element, int index, const TDiscCapture& disc)
{
    if (index == disc.disc || element.mutex == 0 || element.mutex < disc.lowMutex || element.mutex > disc.highMutex)
        return false;
    const engVector offset = element.position - disc.centre;
    return offset.Length() < disc.radius;
}

std::vector<int> CapturePiecesAroundDisc(const std::vector<TSpriteStates>& elements, const TDiscCapture& disc)
{
    std::vector<int> held;
    for (size_t i = 0; i < elements.size(); ++i)
        if (IsHeldByDisc(elements[i], static_cast<int>(i), disc))
            held.push_back(static_cast<int>(i));
    return held;
}

engVector PointAroundDisc(const engVector& centre, float angle, float radius)
{
    return {centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius};
}

bool TurnDiscAngleToward(float& angle, float target, float speed, float dt)
{
    // A NaN fails every comparison below, so without this test the turn would never report its
    // end.
    if (!std::isfinite(angle) || !std::isfinite(target))
    {
        angle = target;
        return false;
    }
    const float d = angle - target;
    const float sign = d > 0.0f ? 1.0f : -1.0f;
    const float a = std::fabs(d);
    if (a < 0.01f)
    {
        angle = target;
        return false;
    }
    const float delta = (target - angle) * (speed * dt / a);
    if (a > kPi)
    {
        // More than half a turn apart, the angle moves away from the target and wraps once the gap
        // has reached a full turn. From 0.1 to 6.0 by 0.1 a frame it falls to about -0.4, gains
        // 2pi and closes on 6.0 from about 5.88.
        angle -= delta;
        if (a >= kTwoPi)
            angle += angle >= kTwoPi ? -kTwoPi : kTwoPi;
        return true;
    }
    angle += delta;
    const float e = angle - target;
    // A step longer than the 0.01 window can pass the target; the gap then changes sign, and the
    // angle is put back on it.
    if (std::fabs(e) < 0.01f || (e > 0.0f && sign < 0.0f) || (e < 0.0f && sign > 0.0f))
    {
        angle = target;
        return false;
    }
    return true;
}

int SumOfHeldValues(const std::vector<TSpriteStates>& elements, const std::vector<int>& held)
{
    int sum = 0;
    for (int index : held)
        if (index >= 0 && static_cast<size_t>(index) < elements.size())
            sum = SaturatingAdd(sum, elements[static_cast<size_t>(index)].need_state);
    return sum;
}
