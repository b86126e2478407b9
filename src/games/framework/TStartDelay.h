// The start delay of a template game in game time: the frames' dt summed while the game is not
// frozen, in whole microseconds so that a run of equal frames reaches a limit exactly (ten
// frames of 0.05 s are 500 ms, not a hair more). Started at a load (and, by the game's row, at a
// Reset); until then it stands open.
#pragma once

#include "games/framework/TMiniGameRow.h"

#include <cstdint>

class TStartDelay
{
public:
    // Starts counting from 0 with the rule and the limit (milliseconds).
    void Start(EStartDelay rule, uint32_t limitMs);
    // One frame's time, seconds; negative or non-finite counts as 0.
    void Advance(float dt)
    {
        // Nearly every frame finds the delay behind it (or none): no call then.
        if (!IsOpen())
            Count(dt);
    }
    // Input is open: no delay, or the rule's limit is behind.
    bool IsOpen() const
    {
        switch (m_Rule)
        {
        case EStartDelay::MoreThan:
            return m_ElapsedUs > m_LimitUs;
        case EStartDelay::FewerThan:
            return m_ElapsedUs >= m_LimitUs;
        case EStartDelay::None:
            break;
        }
        return true;
    }
    // Started once and open since: the delay has run its course.
    bool HasPassed() const { return m_Started && IsOpen(); }
    // Milliseconds counted since Start, rounded down.
    uint32_t ElapsedMs() const { return static_cast<uint32_t>(m_ElapsedUs / 1000); }

private:
    void Count(float dt);

    bool m_Started = false;
    EStartDelay m_Rule = EStartDelay::None;
    int64_t m_LimitUs = 0;
    int64_t m_ElapsedUs = 0;
};
