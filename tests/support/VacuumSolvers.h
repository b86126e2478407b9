// The solver of the vacuum gun ("vacuum", type 97), reading the played game through the test
// hook and aiming and pressing with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveVacuumGun(IGameController& game, std::string* why);
