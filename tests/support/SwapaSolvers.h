// Solvers of the value swap with flying pieces, the delivery with advancing runners and the
// same-group swap: each reads the played game through the test hook and plays it with the real
// pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveFlyingValues(IGameController& game, std::string* why);
bool SolveRunnerDeliveries(IGameController& game, std::string* why);
bool SolveSameGroupSwaps(IGameController& game, std::string* why);
