// Solvers of the dial games: they read the played game through the test hook's answers and turn
// its dials, cranks and gears with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveRotationAround11(IGameController& game, std::string* why);
bool SolveRotationAround12(IGameController& game, std::string* why);
bool SolveRotationAround13(IGameController& game, std::string* why);
