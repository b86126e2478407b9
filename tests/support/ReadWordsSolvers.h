// Solver of the unscrambled words: it reads the rows through the test hook's "letters" answer
// and, on the first row shown that does not spell its word yet, clicks the first letter out of
// place and then a letter of the same row that belongs there, until no row is left.
#pragma once

#include "support/GameSolvers.h"

bool SolveReadWords(IGameController& game, std::string* why);
