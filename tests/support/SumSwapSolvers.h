// Solver of the paired-sum swap: it reads the played game through the test hook's "sums" answer
// and trades stones with releases of the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveSumSwap(IGameController& game, std::string* why);
