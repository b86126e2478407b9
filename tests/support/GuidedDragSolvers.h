// Solver of the guided table: it reads the played game through the test hook's "table" answer
// and pushes the piece with the real pointer along the board's way ("route"), a short move at a
// time, each from where the game put the pointer back on the piece.
#pragma once

#include "support/GameSolvers.h"

bool SolveGuidedTable(IGameController& game, std::string* why);
