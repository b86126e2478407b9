// Solvers of the relief and lever games: they read the played game through the test hook's
// answers and press its pieces and levers with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveBasRelief(IGameController& game, std::string* why);
bool SolveGameLevers(IGameController& game, std::string* why);
bool SolveBasRelief2(IGameController& game, std::string* why);
bool SolveGameBoxRotate(IGameController& game, std::string* why);
