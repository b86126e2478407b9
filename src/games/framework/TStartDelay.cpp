#include "games/framework/TStartDelay.h"

#include <algorithm>
#include <cmath>

namespace
{
// A stalled frame longer than this counts as this: the sum must never overflow.
constexpr double kLongestFrameUs = 3600.0e6;
} // namespace

void TStartDelay::Start(EStartDelay rule, uint32_t limitMs)
{
    m_Started = true;
    m_Rule = rule;
    m_LimitUs = static_cast<int64_t>(limitMs) * 1000;
    m_ElapsedUs = 0;
}

void TStartDelay::Count(float dt)
{
    if (!std::isfinite(dt) || dt <= 0.0f)
        return;
    const double us = std::min(std::round(static_cast<double>(dt) * 1.0e6), kLongestFrameUs);
    m_ElapsedUs += static_cast<int64_t>(us);
}
