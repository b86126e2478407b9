// Solvers of the ring and shift disc games: they read the played game through the test hook's
// answers and turn its discs and choose its pieces with clicks of the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveRotationAround2(IGameController& game, std::string* why);
bool SolveRotationAround3(IGameController& game, std::string* why);
bool SolveRotationAround7(IGameController& game, std::string* why);
