// Solvers of the ring games (the beads' rings, the rotors, the pivots): they read the played game through
// the test hook's answers, search the shortest row of presses that brings every goal piece
// onto a goal (each press moves the pieces of one ring to their neighbours' places) and press
// the first, reading the board again after each shift.
#pragma once

#include "support/GameSolvers.h"

bool SolveRotationAround16(IGameController& game, std::string* why);
bool SolveRotationAround6(IGameController& game, std::string* why);
bool SolveGameRotationAround(IGameController& game, std::string* why);
