// Solvers of the games of toggled looks (the doll, the eyes, the pushed lamps): they read the
// played game through the test hook's answers and click with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveDoll(IGameController& game, std::string* why);
bool SolveEyes(IGameController& game, std::string* why);
bool SolvePushNeighbor(IGameController& game, std::string* why);
