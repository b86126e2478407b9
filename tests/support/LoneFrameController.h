// The controller of a game played alone on the null backends (tests/support/LoneGame.h): its
// pointer as events of the null window, time as frames stepped here, each followed by
// AfterFrame, which a sweep overrides to look at the play or at what was drawn.
#pragma once

#include "support/GameSolvers.h"
#include "support/LoneGame.h"

#include <functional>
#include <string>

class LoneFrameController : public IGameController
{
public:
    static constexpr int kWaitFrames = 25 * 20; // one wait: 20 s of game time

    TSolverAnswer Ask(const std::string& kind, const std::string& argument) override;
    void MoveTo(float x, float y) override;
    void Button(bool down) override;
    bool WaitUntil(const std::string& step, const std::function<bool()>& done,
                   const std::function<void()>& poke) override;
    void Settle() override;
    std::string LastReport() override;

    // One frame of the program, then AfterFrame.
    void Step();

    int frames = 0;
    bool held = false; // the left button is down
    TNullWindowPointer pointer;

protected:
    virtual void AfterFrame() {}
};
