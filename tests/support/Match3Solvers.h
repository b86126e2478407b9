// The solver of the match-3 boards (game types 14 and 51): it plays the move the board's own
// hint shows, read through the test hook's "match3" answer, until the level ends.
#pragma once

#include "support/GameSolvers.h"

bool SolveMatch3(IGameController& game, std::string* why);
