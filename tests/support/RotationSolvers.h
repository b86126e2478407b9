// Solvers of the step-turning games: they read the played game through the test hook's answers
// and turn its pieces with presses of the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveRotateObject(IGameController& game, std::string* why);
