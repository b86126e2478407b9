#include "games/mini/turning/DiscTurns.h"

#include "data/TSpriteStates.h"

float DiscTurnStep(float angle, float target)
{
    const float next = angle + kDiscTurnPerUpdate;
    return target > next && next > angle ? next : target;
}

float DiscFirstAngle(const TSpriteStates& disc)
{
    return static_cast<float>(disc.first_angle);
}
