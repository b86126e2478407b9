// Solvers of the board games: each reads the played game through the test hook's "board"
// answer and plays it with clicks.
#pragma once

#include "support/GameSolvers.h"

bool SolveReversi(IGameController& game, std::string* why);
