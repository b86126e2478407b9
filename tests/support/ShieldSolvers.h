// Solver of the sliding pieces behind a window: it reads the played game through the test
// hook's answers and slides its pieces with the real pointer, by held arrow buttons and drags.
#pragma once

#include "support/GameSolvers.h"

bool SolveShield(IGameController& game, std::string* why);
