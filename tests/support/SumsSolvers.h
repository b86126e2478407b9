// Solvers of the number rings, the sum discs, the lock gate and the clock: they read the played
// game through the test hook's answers and turn its rings, discs and hands with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveNumberRings(IGameController& game, std::string* why);
bool SolveSumDiscs(IGameController& game, std::string* why);
bool SolveLockGate(IGameController& game, std::string* why);
bool SolveClockHands(IGameController& game, std::string* why);
