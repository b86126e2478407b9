/*
 * Moves an angle up by one fixed step, landing on the target.
 */
#include "games/mini/turning/DiscTurns.h"

float DiscTurnStep(float angle, float target)
{
    const float next = angle + kDiscTurnPerUpdate;
    return target > next && next > angle ? next : target;
}
