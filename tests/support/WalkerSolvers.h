// Solvers of the walker games: each reads the labyrinth's grid of free places through the test
// hook's answer, finds the way from the token to the exit round the walls and the trap, and
// walks it with the real pointer: clicks where the figure is to go, or a button held until the
// token is there.
#pragma once

#include "support/GameSolvers.h"

bool SolveDarkLabyrinth(IGameController& game, std::string* why);
bool SolveButtonMaze(IGameController& game, std::string* why);
// The safe step crossing: only the stones that hold are stepped on, a check spent on each that
// waits for one.
bool SolveFindStep(IGameController& game, std::string* why);
