// Solvers of the bubble shooters (game types 197 and 208), read through the test hook's
// "bubbles" answer.
#pragma once

#include "support/GameSolvers.h"

// Shot by shot: of the aims across the field, the one whose flight (simulated from the shot's
// speed and fall, bouncing off the walls) lands the loaded colour where it makes the largest
// group, three or more popping.
bool SolveBubbles(IGameController& game, std::string* why);
