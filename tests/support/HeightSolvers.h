// Solvers of the linked and the upright sliders: each reads the played game through the test
// hook's "sliders" answer and drags each slider with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveHeightControl(IGameController& game, std::string* why);
