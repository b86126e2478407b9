// Solvers of the games of linked states: the counter, the variant switches and the flood board.
// Each reads the played game through the test hook's answer and plays it with the clicks of the
// real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveLinkedCounter(IGameController& game, std::string* why);
bool SolveVariantSwitches(IGameController& game, std::string* why);
bool SolveFloodBoard(IGameController& game, std::string* why);
