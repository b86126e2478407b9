// Solvers of the linked discs: it reads the played game through the test hook's "linked_discs"
// answer, finds the shortest run of presses to exactly five right discs, and presses them with
// the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveLinkedDiscs(IGameController& game, std::string* why);
