// Solvers of the conveyor matching game and the bubble popper, read through the test hook's
// "timing" and "bubbles" answers (src/app/TestHook.h): each plate pressed while the fruit of its
// kind sits in the catch ring; the launcher aimed at one bubble after another.
#pragma once

#include "support/GameSolvers.h"

#include <string>

bool SolveMatchAndClick(IGameController& game, std::string* why);
bool SolvePopBubbles(IGameController& game, std::string* why);
