// Solvers of the path games: each reads the played game through the test hook's answer and
// plays it with the clicks and drags of the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveBallMaze(IGameController& game, std::string* why);
