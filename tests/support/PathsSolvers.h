// Solvers of the path games: each reads the played game through the test hook's answer and
// plays it with the clicks and drags of the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveBallMaze(IGameController& game, std::string* why);
// The first `arrows` arrows of the ball maze's way to its goal put on their junctions and
// turned, the ball not started.
bool PlaceBallMazeArrows(IGameController& game, size_t arrows, std::string* why);
bool SolveRouting(IGameController& game, std::string* why);
bool SolveMaze(IGameController& game, std::string* why);
