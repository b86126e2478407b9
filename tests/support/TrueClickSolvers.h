// Solvers of the group-by-group click games, each reading the played game through the test hook
// and pressing with the real pointer: the matching pairs ("pairs", the current group's pieces by
// their paint) and the watched sequence ("repeat", the piece to press next once it is the
// player's turn).
#pragma once

#include "support/GameSolvers.h"

bool SolveTruePairs(IGameController& game, std::string* why);
bool SolveRepeatSequence(IGameController& game, std::string* why);
