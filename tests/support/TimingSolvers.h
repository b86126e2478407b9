// Solvers of the timing games, read through the test hook's "timing" answer
// (src/app/TestHook.h) and played by the presses a player makes at the right moment: each
// token's button released while the token passes the zone of its number, the runner pressed
// on while it crosses the middle of its zone or rectangle.
#pragma once

#include "support/GameSolvers.h"

#include <string>

bool SolveCatchNumber(IGameController& game, std::string* why);
bool SolveCatchRunner(IGameController& game, std::string* why);
