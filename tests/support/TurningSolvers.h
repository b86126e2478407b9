// Solvers of the turning games: each reads the played game through the test hook's "laser"
// answer and plays it with drags of the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveLaser(IGameController& game, std::string* why);
