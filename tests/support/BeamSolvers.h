// Solvers of the beam games: each reads the played game through the test hook and plays it with
// the pointer as a player does, following the plan its description gives its pieces.
#pragma once

#include "support/GameSolvers.h"

bool SolveBeamGrid(IGameController& game, std::string* why);
bool SolveMirrorBeam(IGameController& game, std::string* why);
