// Solver of the gear train on pegs: it reads the played game through the test hook's answers
// and carries its gears with the real pointer, a release to pick one up and one to let it go.
#pragma once

#include "support/GameSolvers.h"

bool SolvePegGears(IGameController& game, std::string* why);
