// Fixed update steps for the games whose motion would otherwise depend on the frame rate (they
// move a fixed amount per update or square the frame time): the frame time is cut into steps
// of 1/60 s and the remainder carries to the next frame, so a game plays the same at 144 Hz as
// at 60 Hz. A very long frame is cut to kMaxSteps steps so that a stall does not snowball.
#pragma once

#include <functional>

class TFixedStep
{
public:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr int kMaxSteps = 8;

    // Runs `step` (with kStep) as many whole steps as the carried time and dt hold; returns how
    // many ran. A negative or non-finite dt counts as 0.
    int Advance(float dt, const std::function<void(float)>& step);
    float Carried() const { return static_cast<float>(m_Carried); }
    void Reset() { m_Carried = 0.0; }

private:
    double m_Carried = 0.0;
};
