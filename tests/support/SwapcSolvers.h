// Solvers of the shifting grids, each reading the played game through the test hook and pressing
// with the real pointer: the row and column shift ("shifts", its arrows), the magic rows
// ("square", its tiles) and the state swap ("states", its pieces).
#pragma once

#include "support/GameSolvers.h"

bool SolveRowShift(IGameController& game, std::string* why);
bool SolveMagicRows(IGameController& game, std::string* why);
bool SolveStateSwap(IGameController& game, std::string* why);
