// Solvers of the steam networks: each reads the played game through the test hook's answer of
// its kind and plays it with the real pointer.
#pragma once

#include "support/GameSolvers.h"

// The steam network with valves (type 179): each one-shot valve turned once, then the other
// valves through their layouts, the first fastest, until the goal cup fills.
bool SolveSteamValves(IGameController& game, std::string* why);
// The steam routing (type 205): the current stage's switches turned through their positions, the
// first fastest, until the stage goes up; after its pause, the next stage the same way.
bool SolveSteamRouting(IGameController& game, std::string* why);
