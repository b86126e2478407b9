// Solvers of the stones slid along lines and the painted picture: they read the played game
// through the test hook's answers and drag its stones and brush with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveStoneLines(IGameController& game, std::string* why);
bool SolvePaintBrush(IGameController& game, std::string* why);
