// The solver of the colour gun ("colorgun", type 91), reading the played game through the test
// hook and aiming and pressing with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveColorGun(IGameController& game, std::string* why);
