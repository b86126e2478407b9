// Solvers of the lenses: it reads the played game through the test hook's "lenses" answer and
// exchanges lenses with presses of the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveLenses(IGameController& game, std::string* why);
