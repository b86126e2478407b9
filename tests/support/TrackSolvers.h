// Solvers of the track games, read through the test hook's answers and played with the real
// pointer: each piece held, slid along its track onto its target and let go there.
#pragma once

#include "support/GameSolvers.h"

#include <string>

bool SolveCollectorPuzzle(IGameController& game, std::string* why);
