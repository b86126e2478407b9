// Solvers of the code-entry locks: each reads the played lock through the test hook's "pieces"
// answer (its elements, and the code, its progress and its phase after them) and presses the
// code's next element, one click at a time, each click waited for until the lock has taken it.
#pragma once

#include "support/GameSolvers.h"

bool SolveButtonCode(IGameController& game, std::string* why);
bool SolveMovieKeypad(IGameController& game, std::string* why);
bool SolveClipSequence(IGameController& game, std::string* why);
bool SolveChainedSequence(IGameController& game, std::string* why);
bool SolveOrderedPresses(IGameController& game, std::string* why);
bool SolveShownSequence(IGameController& game, std::string* why);
bool SolveLockpick(IGameController& game, std::string* why);
