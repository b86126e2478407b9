// Solvers of the ring shift, the place-and-turn swap, the chain exchange and the matching pairs
// dragged group by group: each reads the played game through its test hook answer and presses
// pieces with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveRingShift(IGameController& game, std::string* why);
bool SolveTurnSwap(IGameController& game, std::string* why);
bool SolveChainSwap(IGameController& game, std::string* why);
bool SolveSynonyms(IGameController& game, std::string* why);
