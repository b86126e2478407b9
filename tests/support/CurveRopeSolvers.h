// The solver of the ropes along a curve ("ropes", type 72), reading the played game through the
// test hook and sliding the knots with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveCurveRopes(IGameController& game, std::string* why);
