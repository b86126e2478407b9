#include "games/framework/MiniGameAngles.h"

#include "platform/SaturateCast.h"

#include <algorithm>
#include <cmath>

float WrapToTwoPi(float angle)
{
    if (!std::isfinite(angle))
        return 0.0f;
    float wrapped = std::fmod(angle, kTwoPi);
    if (wrapped < 0.0f)
        wrapped += kTwoPi;
    return wrapped >= kTwoPi ? 0.0f : wrapped;
}

bool AreAnglesEqual(float a, float b, float tolerance)
{
    a = WrapToTwoPi(a);
    b = WrapToTwoPi(b);
    if (a < tolerance)
        a += kTwoPi;
    if (b < tolerance)
        b += kTwoPi;
    return std::fabs(a - b) < tolerance;
}

float GetAngleBetweenVectors(const engVector& a, const engVector& b)
{
    const float lengths = std::max(a.Length() * b.Length(), 1e-6f);
    const float cosine = std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.0f, 1.0f);
    return std::acos(cosine);
}

float GetAngularDistance(float a, float b)
{
    a = WrapToTwoPi(a);
    b = WrapToTwoPi(b);
    const float low = std::min(a, b);
    const float high = std::max(a, b);
    return std::min(high - low, low + (kTwoPi - high));
}

engVector ReflectVector(const engVector& v, const engVector& n)
{
    const float dot = v.x * n.x + v.y * n.y;
    return engVector(v.x - 2.0f * dot * n.x, v.y - 2.0f * dot * n.y);
}

float ClampFloat(float value, float low, float high)
{
    if (low > high || value < low)
        return low;
    return value > high ? high : value;
}

int AngleStepIndex(float angle, int steps)
{
    steps = std::max(steps, 1);
    const float step = kTwoPi / static_cast<float>(steps);
    const int index = SaturateCast<int>(std::round(WrapToTwoPi(angle) / step));
    return index % steps;
}

float StepAngle(int index, int steps)
{
    steps = std::max(steps, 1);
    const int wrapped = ((index % steps) + steps) % steps;
    return static_cast<float>(wrapped) * (kTwoPi / static_cast<float>(steps));
}

float SnapAngleToStep(float angle, int steps)
{
    return StepAngle(AngleStepIndex(angle, steps), steps);
}

int NextStepIndex(int index, int delta, int steps)
{
    steps = std::max(steps, 1);
    return (((index + delta) % steps) + steps) % steps;
}

float DegreesToRadians(float degrees)
{
    return WrapToTwoPi(degrees * (kTwoPi / 360.0f));
}
