// Solvers of the games of pieces walked over nets of cells and nodes: each reads the played game
// through the test hook's answer and plays it with the clicks of the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveGatherColumn(IGameController& game, std::string* why);
bool SolveLabyrinth(IGameController& game, std::string* why);
bool SolveNodeMaze(IGameController& game, std::string* why);
bool SolveBalance(IGameController& game, std::string* why);
