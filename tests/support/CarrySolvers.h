// Solvers of the carried-piece games: each reads the played game through the test hook's
// "steps" answer and plays it with clicks, as a player would.
#pragma once

#include "support/GameSolvers.h"

// The key: each slot's wanted piece carried into it, each slot's depth chosen, then the test.
bool SolveMakeTheKey(IGameController& game, std::string* why);
