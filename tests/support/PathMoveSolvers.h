// Solvers of the path-moving games: each reads the played game through the test hook's answer
// of its kind and plays it with the clicks a player would make.
#pragma once

#include "support/GameSolvers.h"

bool SolveSlotCycles(IGameController& game, std::string* why);
bool SolveHandleSliders(IGameController& game, std::string* why);
