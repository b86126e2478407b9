// Solvers of the linked sliders: it reads the played game through the test hook's "sliders"
// answer and drags each slider with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveHeightControl(IGameController& game, std::string* why);
