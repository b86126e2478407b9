/*
 * Forwards the solvers' calls to a running game session and converts where the two interfaces
 * differ: the values of an answer are copied over and float points become whole pixels.
 */
#include "support/SessionGameController.h"

#include "support/GameSession.h"

#include <chrono>
#include <cmath>

TSolverAnswer SessionGameController::Ask(const std::string& kind, const std::string& argument)
{
    TSolverAnswer answer;
    answer.values = game.Ask(kind, argument).values;
    return answer;
}

void SessionGameController::MoveTo(float x, float y)
{
    // Rounds to the nearest pixel, halves away from zero: 10.5 becomes 11, where a bare cast would
    // cut 10.9 to 10.
    game.MoveToDesign(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

void SessionGameController::Button(bool down)
{
    game.PressButton(down);
}

bool SessionGameController::WaitUntil(const std::string& step, const std::function<bool()>& done,
                                      const std::function<void()>& poke)
{
    return static_cast<bool>(game.WaitUntil(step, done, poke, std::chrono::milliseconds(300)));
}

void SessionGameController::Settle()
{
    // Each answer of the hook comes from a later frame than the one before it.
    game.Ask("state");
    game.Ask("state");
}

std::string SessionGameController::LastReport()
{
    return game.LastReportLine();
}
