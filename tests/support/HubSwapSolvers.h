// Solver of the path swap round a turning hub: it reads the played game through the test hook's
// "hub" answer and picks stones and turns the hub with releases of the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveHubSwap(IGameController& game, std::string* why);
