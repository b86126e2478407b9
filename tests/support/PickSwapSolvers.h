// Solvers of the column swap: each reads the played game through the test hook and plays it
// with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveSwapColumns(IGameController& game, std::string* why);
