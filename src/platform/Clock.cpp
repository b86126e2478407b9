#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace
{
// Steady, so that a change of the wall clock never moves the frame timer; a
// function-local start so that callers from static initialisers see it set.
std::chrono::steady_clock::time_point ClockStart()
{
    static const auto start = std::chrono::steady_clock::now();
    return start;
}
}

uint32_t PlatformTicksMs()
{
    const auto start = ClockStart();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    return static_cast<uint32_t>(static_cast<uint64_t>(ms));
}

void PlatformSleepMs(uint32_t ms)
{
    if (ms == 0)
        std::this_thread::yield();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
