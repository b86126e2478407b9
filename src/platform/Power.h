// The power status the engine reports: on mains, the battery's charge, or
// unknown. Read from SDL, which asks the system each time.
#pragma once

enum : int
{
    PLATFORM_POWER_MAINS = -1,
    PLATFORM_POWER_UNKNOWN = -2,
    PLATFORM_POWER_PERCENT_UNKNOWN = 255,  // on battery, charge not known
};

// -1 on mains power, 0 to 100 (or 255) battery percent when on battery, -2 when
// the system does not say.
int PlatformPowerStatus();

// The mapping of one SDL_PowerState value and its percentage (-1 unknown).
int PowerStatusFromSdl(int sdlPowerState, int percent);
