// Solver of the knights' board: it reads the cells and the pieces' moves through the test hook's
// "knights" answer, searches a placing of the pieces on distinct cells that lights every cell by
// the game's rule, and carries each piece there with two clicks.
#pragma once

#include "support/GameSolvers.h"

bool SolveKnightsBoard(IGameController& game, std::string* why);
