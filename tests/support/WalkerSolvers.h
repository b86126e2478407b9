// Solvers of the walker games: each reads the labyrinth's grid of free places through the test
// hook's answer, finds the way from the token to the exit round the walls and the trap, and
// walks it with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveDarkLabyrinth(IGameController& game, std::string* why);
