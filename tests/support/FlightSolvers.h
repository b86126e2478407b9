// Solvers of the steered flight: it reads the played game through the test hook's "fly" answer
// and steers with the real pointer on the slider.
#pragma once

#include "support/GameSolvers.h"

bool SolveFlySprite(IGameController& game, std::string* why);
