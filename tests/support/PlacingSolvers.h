// Solvers of the games where pieces are placed on points. The switch points: read through the
// test hook's "switch" answer, each indicator that shows another group than it wants gets the
// piece put on a point whose rule switches it to that group (a pick-up click on the piece, a
// click on the point).
#pragma once

#include "support/GameSolvers.h"

bool SolveSwitchPoints(IGameController& game, std::string* why);
