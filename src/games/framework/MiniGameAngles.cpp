/*
 * Plain arithmetic on radians, with no state kept between calls. The step functions wrap an angle
 * into one turn, round it to an index and turn the index back into an angle. The notch functions
 * keep whole turns instead, so a part dragged beyond a full turn settles on the turn it has
 * reached.
 */
#include "games/framework/MiniGameAngles.h"

#include "platform/SaturateCast.h"

#include <algorithm>
#include <cmath>

float WrapToTwoPi(float angle)
{
    if (!std::isfinite(angle))
        return 0.0f;
    float wrapped = std::fmod(angle, kTwoPi);
    // fmod keeps the sign of the angle, so -1 stays -1 here and becomes about 5.283.
    if (wrapped < 0.0f)
        wrapped += kTwoPi;
    // A tiny negative such as -1e-9 plus 2pi rounds to 2pi itself, which lies outside the range.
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
    // Rounding can give `steps` itself: with 4 steps, 6.0 / 1.5708 = 3.82 rounds to 4, which is
    // step 0 again.
    return index % steps;
}

float StepAngle(int index, int steps)
{
    steps = std::max(steps, 1);
    // The remainder of a negative index is negative, hence the added `steps`: -1 of 4 gives -1,
    // then 3.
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

float SweepAngle(const engVector& centre, const engVector& mouse, const engVector& previous)
{
    const auto direction = [&](const engVector& at) {
        const engVector v = at - centre;
        const float a = std::atan2(v.y, v.x);
        return a < 0.0f ? a + kTwoPi : a;
    };
    constexpr float kHalfPi = kPi / 2.0f;
    constexpr float kThreeHalvesPi = 1.5f * kPi;
    const float now = direction(mouse);
    float before = direction(previous);
    // Seam crossed backwards: from 0.1 to 6.2, `before` becomes 6.383 and the sweep is -0.183. The
    // next test handles the forward crossing, 6.2 to 0.1, as +0.183.
    if (before < kHalfPi && now > kThreeHalvesPi)
        before += kTwoPi;
    if (now < kHalfPi && before > kThreeHalvesPi)
        return now + kTwoPi - before;
    return now - before;
}

int NotchIndex(float angle, int notches, ENotchRounding rounding)
{
    if (notches < 1 || !std::isfinite(angle))
        return 0;
    const float b = angle / (kTwoPi / static_cast<float>(notches));
    if (rounding == ENotchRounding::Nearest)
        return SaturateCast<int>(std::floor(b + 0.5f));
    float whole = std::trunc(b);
    // A fraction of 0.47 has the digit 4 and stays, 0.5 moves on. At -2.5 this gives -3, where
    // Nearest gives -2.
    if (std::trunc(std::fabs((b - whole) * 10.0f)) > 4.0f)
        whole += b < 0.0f ? -1.0f : 1.0f;
    return SaturateCast<int>(whole);
}

float SnapAngle(float angle, int notches, ENotchRounding rounding)
{
    if (notches < 1)
        return angle;
    const int index = NotchIndex(angle, notches, rounding);
    // Division cuts toward zero, so a negative remainder takes one more turn off: -1 of 4 is 3
    // notches less a full turn, a quarter turn back.
    const int turns = index / notches - (index % notches < 0 ? 1 : 0);
    return StepAngle(index, notches) + static_cast<float>(turns) * kTwoPi;
}

float WrapAngle(float angle, bool hundredths)
{
    if (!std::isfinite(angle))
        return 0.0f;
    float a = angle - std::trunc(angle / kTwoPi) * 2.0f * kPi;
    // The cut must come before the raise by 2pi: -0.126 becomes -0.12 and then 6.163, whereas
    // cutting afterwards would give 6.15.
    if (hundredths)
        a = std::trunc(a * 100.0f) / 100.0f;
    if (a < 0.0f)
        a += kTwoPi;
    return a >= kTwoPi ? 0.0f : a;
}

bool StepAngleToward(float& angle, float target, float step, float* applied)
{
    if (applied)
        *applied = 0.0f;
    if (angle == target || std::fabs(target - angle) <= step)
        return false;
    const float before = angle;
    const float signedStep = target > angle ? step : -step;
    angle += signedStep;
    if (applied)
        *applied = signedStep;
    // The distances before and after the step have the same sign until the target is reached or
    // passed.
    if ((target - angle) * (target - before) <= 0.0f)
    {
        angle = target;
        return false;
    }
    return true;
}
