// Solvers of the barn gate and the locker: each reads the played game through the test hook's
// "pieces" answer (its elements, and the game's own words after them) and clicks one element at
// a time, each click waited for until the game has taken it and come to rest.
#pragma once

#include "support/GameSolvers.h"

bool SolveBarnGate(IGameController& game, std::string* why);
bool SolveLocker(IGameController& game, std::string* why);
