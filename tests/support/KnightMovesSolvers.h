// Solver of the knights changing sides: it reads the grid and the pieces through the test hook's
// "knightmoves" answer, searches the shortest run of knight moves that brings every piece onto
// one of its goals (breadth first, from the board as it stands), and plays its first move with
// two clicks, a piece and then its cell, looking again after each move.
#pragma once

#include "support/GameSolvers.h"

bool SolveKnightMoves(IGameController& game, std::string* why);
