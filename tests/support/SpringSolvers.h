// Solver of the springs and weights: it reads the played game through the test hook's "springs"
// answer and presses springs and the check button with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveSprings(IGameController& game, std::string* why);
