/*
 * Folds SDL's power state and battery charge into one number, a percentage only while running on
 * battery.
 */
#include "platform/Power.h"

#include <SDL2/SDL_power.h>

int PowerStatusFromSdl(int sdlPowerState, int percent)
{
    switch (sdlPowerState)
    {
    // A machine without a battery runs on mains, as Windows reports it.
    case SDL_POWERSTATE_NO_BATTERY:
    case SDL_POWERSTATE_CHARGING:
    case SDL_POWERSTATE_CHARGED: return PLATFORM_POWER_MAINS;
    case SDL_POWERSTATE_ON_BATTERY:
        return percent >= 0 && percent <= 100 ? percent : PLATFORM_POWER_PERCENT_UNKNOWN;
    default: return PLATFORM_POWER_UNKNOWN;
    }
}

int PlatformPowerStatus()
{
    // If SDL leaves this at -1, the range check turns it into the unknown-percent value on
    // battery.
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    return PowerStatusFromSdl(state, percent);
}
