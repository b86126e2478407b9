// A played game read through the test hook's "steps" answer, for the solvers that play it one
// click at a time: waits that end early once the game has ended, clicks on its elements (by
// index or by id, where the "pieces" answer puts them) and the failure each names.
#pragma once

#include "support/GameSolvers.h"

#include <functional>
#include <string>
#include <vector>

class TStepsPlayer
{
public:
    // `what` names the game in the steps that fail ("the <what> ready", "the end of the <what>").
    TStepsPlayer(IGameController& game, std::string* why, std::string what);

    TSolverAnswer Steps() { return m_Game.Ask("steps"); }
    bool Ended() { return GameEnded(m_Game, m_Played); }
    // Until `done` holds for the steps answer, or the game has ended.
    bool Wait(const std::string& step, const std::function<bool(const TSolverAnswer&)>& done);
    // Until the game takes clicks (in the phase).
    bool WaitReady();
    bool WaitReady(int phase);
    // A click on the element at that index of the pieces list, or on the one of that id; then
    // the wait for `done`.
    bool Click(int index, const std::string& step, const std::function<bool(const TSolverAnswer&)>& done);
    bool ClickId(int id, const std::string& step, const std::function<bool(const TSolverAnswer&)>& done);
    // False, `why` naming the step.
    bool Fail(const std::string& step);
    // Until the game has ended.
    bool End();

private:
    // Where a click reaches the pieces list's row, on the design screen; false for no such row.
    static bool PointOfRow(const std::vector<std::string>& row, float* x, float* y);
    bool ClickAt(float x, float y, const std::string& step, const std::function<bool(const TSolverAnswer&)>& done);

    IGameController& m_Game;
    std::string* m_Why;
    std::string m_What;
    int m_Played;
};
