// Solvers of the shooting gallery ("range": its targets and knobs), the telescope ("telescope":
// its stars and pan buttons) and the plates ("plates"), each reading the played game through the
// test hook and pressing with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveShootingRange(IGameController& game, std::string* why);
bool SolveTelescope(IGameController& game, std::string* why);
bool SolvePlates(IGameController& game, std::string* why);
