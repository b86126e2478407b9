/*
 * Turns groups of elements step by step toward their target angles and passes the hover from one
 * element to the next.
 */
#include "games/mini/collect/TurningGroups.h"

#include "data/TSpriteStates.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameAngles.h"

#include <cmath>

namespace
{
constexpr float kDegree = kPi / 180.0f;
constexpr float kEndTolerance = kPi / 36.0f;
} // namespace

float TurningGroupsSpeed(float step)
{
    return std::isfinite(step) && step > 0.0f ? step : 1.0f;
}

bool TurnGroupsStep(std::vector<TSpriteStates>& elements, bool (*turns)(const TSpriteStates&), float speed, float dt)
{
    bool turning = false;
    // Speed 1 with a dt of 0.1 turns by 1 degree.
    const float step = speed * kDegree * dt * 10.0f;
    for (TSpriteStates& e : elements)
    {
        if (!turns(e))
            continue;
        // Angles only grow, so a target below the angle counts as passed.
        if (AreAnglesEqual(e.angle, e.spareAngle, kEndTolerance) || e.spareAngle < e.angle)
        {
            e.angle = e.spareAngle;
        }
        else
        {
            e.angle += step;
            turning = true;
        }
    }
    if (turning)
        return true;
    // Wrapped only once the whole group rests: wrapping a target midway could put it below its
    // angle and end the turn early.
    for (TSpriteStates& e : elements)
        if (turns(e))
            e.angle = e.spareAngle = WrapToTwoPi(e.angle);
    return false;
}

void LetGoOfHover(CTemplateMiniGame& game, int* hovered, int under)
{
    TSpriteStates* before = game.ElementAt(*hovered);
    if (before && *hovered != under && before->currentState < 3)
        game.SetElementState(before, 1);
    *hovered = under;
}
