/*
 * Turns uneven frame times into whole steps of kStep, passed to the callback, and keeps the
 * remainder for the next call.
 */
#include "games/framework/TFixedStep.h"

#include <cmath>

int TFixedStep::Advance(float dt, const std::function<void(float)>& step)
{
    if (!std::isfinite(dt) || dt < 0.0f)
        dt = 0.0f;
    // Summed in double so that 144 short frames make one second without drift.
    double carried = m_Carried + static_cast<double>(dt);
    int steps = 0;
    while (carried + 1e-6 >= static_cast<double>(kStep))
    {
        if (steps == kMaxSteps)
        {
            // A ninth step would be due, so the whole backlog goes, remainder included.
            carried = 0.0;
            break;
        }
        carried -= static_cast<double>(kStep);
        ++steps;
        if (step)
            step(kStep);
    }
    m_Carried = carried > 0.0 ? carried : 0.0;
    return steps;
}
