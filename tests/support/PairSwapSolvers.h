// Solver of the linked-pair swap: it reads the played game through the test hook's "pairs"
// answer and trades pieces with releases of the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolvePairSwap(IGameController& game, std::string* why);
