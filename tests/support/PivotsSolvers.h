// Solvers of the pivot games (the click-turned rings): they read the played game through the
// test hook's answers and click its rings with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveSphere(IGameController& game, std::string* why);
