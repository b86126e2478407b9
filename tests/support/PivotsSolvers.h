// Solvers of the pivot games (the click-turned rings, the turning parts with their tokens): they
// read the played game through the test hook's answers and click or drag with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveSphere(IGameController& game, std::string* why);
bool SolveTurnParts(IGameController& game, std::string* why);
