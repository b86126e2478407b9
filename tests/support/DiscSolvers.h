// Solvers of the disc games: each reads the played game through the test hook's "discs" answer
// and plays it with clicks of the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolvePuzzleDisc(IGameController& game, std::string* why);
