// Solver of the pushing game: reads the played game through the test hook's "push" answer and
// steers each item into the target with the bare pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveMoveSptToField(IGameController& game, std::string* why);
