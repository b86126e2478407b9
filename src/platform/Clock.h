// The 32-bit millisecond clock and sleep of the platform layer.
// Only the platform reads the system clock; the engine asks here. The counter
// wraps after about 49.7 days: compare ticks only through their unsigned
// difference (PlatformTicksSince), never with < or >.
#pragma once

#include <cstdint>

// Milliseconds since the first call into the platform clock; wraps at 2^32.
uint32_t PlatformTicksMs();

// Milliseconds from `earlier` to `later`, correct across one wrap of the counter.
inline uint32_t PlatformTicksSince(uint32_t later, uint32_t earlier)
{
    return later - earlier;
}

// Blocks the calling thread for at least `ms` milliseconds; 0 yields the processor.
void PlatformSleepMs(uint32_t ms);
