// Solvers of the ring shift, the place-and-turn swap and the chain exchange: each reads the
// played game through its test hook answer and presses pieces with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveRingShift(IGameController& game, std::string* why);
bool SolveTurnSwap(IGameController& game, std::string* why);
bool SolveChainSwap(IGameController& game, std::string* why);
