// The solver of the rainbow ball run ("rainbow", type 84), reading the played game through the
// test hook and turning bars and pressing the start button with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveRainbow(IGameController& game, std::string* why);
