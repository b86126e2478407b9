// Solvers of the locks opened by a code of presses: each reads the played lock through the test
// hook's "pieces" answer (its elements, then the code and how far the entry has come) and
// presses the element the code asks for next, one click at a time, each waited for until the
// lock has taken it and is at rest again.
#pragma once

#include "support/GameSolvers.h"

bool SolveCombinationLock(IGameController& game, std::string* why);
bool SolveSequenceLock(IGameController& game, std::string* why);
bool SolveKeyOrder(IGameController& game, std::string* why);
