// Solvers of the column swap and the neighbour swap: each reads the played game through the test hook and plays it
// with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveSwapColumns(IGameController& game, std::string* why);
bool SolveNeighbourSwaps(IGameController& game, std::string* why);
