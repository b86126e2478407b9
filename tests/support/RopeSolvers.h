// Solvers of the knot games: each reads the played game through the test hook's "steps"
// answer and carries knots onto anchors with drags, as a player would.
#pragma once

#include "support/GameSolvers.h"

// The knots laid onto anchors where no two ropes cross (the knots' rule: parallel ropes cross).
bool SolveKnotUntangle(IGameController& game, std::string* why);
// Each knot onto an anchor that is one of its own places.
bool SolveKnotPlaces(IGameController& game, std::string* why);
