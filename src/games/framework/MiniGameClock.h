// The millisecond clock of the mini-games' start and input delays. The platform's 32-bit tick
// counter by default; tests install a clock of their own. Ticks wrap at 2^32 and are compared
// only through unsigned differences, so a delay that spans the wrap still ends on time.
#pragma once

#include <cstdint>

using MiniGameClockFn = uint32_t (*)();

// Null puts the platform clock back.
void SetMiniGameClock(MiniGameClockFn clock);
uint32_t MiniGameNowMs();

// A delay of some milliseconds from the moment it is started; not started it has passed.
class TMiniGameDelay
{
public:
    void Start(uint32_t delayMs);
    void Clear() { m_Running = false; }
    bool IsRunning() const { return m_Running; }
    // The delay is over (or was never started).
    bool HasPassed() const;
    // Milliseconds since Start; 0 when not started.
    uint32_t Elapsed() const;

private:
    uint32_t m_StartMs = 0;
    uint32_t m_DelayMs = 0;
    bool m_Running = false;
};
