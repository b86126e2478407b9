// Solvers of the two pipe games: each reads the water network through the test hook's "water"
// answer, finds the shapes that bring water to every goal or target, and gives them to the
// pieces with the real pointer.
#pragma once

#include "support/GameSolvers.h"

// The swapped pipes (type 181): the arrangement of the pieces' shapes that fills every goal,
// reached by swaps, then the goals' fill awaited.
bool SolveWaterFlow(IGameController& game, std::string* why);
// The turned pipes (type 192): the shape of every piece that brings water to every target, each
// piece turned to it, then the water awaited.
bool SolveWaterFlow2(IGameController& game, std::string* why);
