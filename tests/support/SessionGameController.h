// The solvers' controller over the real program in its window (tests/support/GameSession.h):
// the hook's answers, the real X pointer moved and pressed as a player would, waits on the
// session's one limit. A failed wait names its step and the game's last report line.
#pragma once

#include "support/GameSolvers.h"

class GameSession;

class SessionGameController : public IGameController
{
public:
    explicit SessionGameController(GameSession& session) : game(session) {}

    TSolverAnswer Ask(const std::string& kind, const std::string& argument) override;
    void MoveTo(float x, float y) override;
    void Button(bool down) override;
    bool WaitUntil(const std::string& step, const std::function<bool()>& done,
                   const std::function<void()>& poke) override;
    void Settle() override;
    std::string LastReport() override;

private:
    GameSession& game;
};
