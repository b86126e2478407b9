// Solvers of the column swap, the neighbour swap and the swapped counters: each reads the played game through the test hook and plays it
// with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveSwapColumns(IGameController& game, std::string* why);
bool SolveNeighbourSwaps(IGameController& game, std::string* why);
bool SolveSwapCounters(IGameController& game, std::string* why);
