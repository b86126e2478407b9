// Solvers of the carried-piece games, each reading the played game through the test hook and
// pressing with the real pointer: the mosaic ("placing": each piece not in place turned by a
// press that picks it up and another where it was picked up until its angle is 0, then picked
// up and put down on its place).
#pragma once

#include "support/GameSolvers.h"

bool SolveMosaic(IGameController& game, std::string* why);
