/*
 * Turns a wheel's count of updates into an angle per update, bringing odd counts into range first.
 */
#include "games/framework/WheelTurnStep.h"

#include "data/TSpriteStates.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/TLoadCheck.h"

#include <limits>

float HalfTurnStep(CTemplateMiniGame& game, TLoadCheck& check, bool speak, const TSpriteStates* wheel, const char* field)
{
    // Zero must leave here, before the division below.
    if (!wheel || wheel->need_delta_first_angle == 0)
        return std::numeric_limits<float>::infinity();
    float updates = static_cast<float>(wheel->need_delta_first_angle);
    if (updates < 0.0f)
        updates = check.PositiveOr(updates, -updates, field);
    if (updates > kMostHalfTurnUpdates)
    {
        if (speak)
            game.GameLog("the %s %.0f is past %.0f: taken as %.0f", field, static_cast<double>(updates),
                         static_cast<double>(kMostHalfTurnUpdates), static_cast<double>(kMostHalfTurnUpdates));
        updates = kMostHalfTurnUpdates;
    }
    // The count is positive by now: 60 gives pi/60, and -60 is taken as 60.
    return kPi / updates;
}
