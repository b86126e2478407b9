// Solvers of the puzzle locks (wheels, pins, tile pairs, keypad, code wheels, bolts in order, dial
// groups): each reads the played lock through the test hook's "steps" answer (and
// "pieces" for where its elements are) and opens it with the clicks a player makes.
#pragma once

#include "support/GameSolvers.h"

bool SolveDialGroups(IGameController& game, std::string* why);
bool SolveCodeWheels(IGameController& game, std::string* why);
bool SolveMovingLocks(IGameController& game, std::string* why);
bool SolveKeypad(IGameController& game, std::string* why);
bool SolveWheelLock(IGameController& game, std::string* why);
bool SolvePairedTiles(IGameController& game, std::string* why);
bool SolvePickAndPin(IGameController& game, std::string* why);
