/*
 * Reads milliseconds from the installed clock or else the platform's, and measures delays from a
 * remembered start.
 */
#include "games/framework/MiniGameClock.h"

#include "platform/Clock.h"

namespace
{
MiniGameClockFn s_Clock = nullptr;
} // namespace

void SetMiniGameClock(MiniGameClockFn clock)
{
    s_Clock = clock;
}

uint32_t MiniGameNowMs()
{
    return s_Clock ? s_Clock() : PlatformTicksMs();
}

void TMiniGameDelay::Start(uint32_t delayMs)
{
    m_StartMs = MiniGameNowMs();
    m_DelayMs = delayMs;
    m_Running = true;
}

bool TMiniGameDelay::HasPassed() const
{
    return !m_Running || Elapsed() >= m_DelayMs;
}

uint32_t TMiniGameDelay::Elapsed() const
{
    // Started at 4294967290 and read at 10, the 32-bit difference is 16.
    return m_Running ? static_cast<uint32_t>(MiniGameNowMs() - m_StartMs) : 0u;
}
