// Solvers of the rays: it reads the played game through the test hook's "rays" answer and drags
// each source with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveIntersecRays(IGameController& game, std::string* why);
