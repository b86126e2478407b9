// Solvers of the colour and state swaps: they read the played game through the test hook's
// "swap" answer and exchange pieces with releases of the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveColorSwaps(IGameController& game, std::string* why);
