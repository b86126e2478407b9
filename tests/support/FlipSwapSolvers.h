// Solver of the track flip: it reads the played game through the test hook's "flips" answer and
// presses pieces with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveFlipSwap(IGameController& game, std::string* why);
