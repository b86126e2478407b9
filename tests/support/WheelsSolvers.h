// Solvers of the wheel games: they read the played game through the test hook's answers and
// carry and turn its pieces with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveRotateObjects(IGameController& game, std::string* why);
bool SolveRotationAroud10(IGameController& game, std::string* why);
