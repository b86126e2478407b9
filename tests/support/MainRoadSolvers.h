// Solvers of the main road's bolt lock, tower of Hanoi and rope board: each reads the played
// game through the test hook's "steps" answer, plans its moves by the game's own rule (a search
// over the bolts' places, over the towers, or the ring of ropes laid round the anchors) and
// plays them with clicks and drags.
#pragma once

#include "support/GameSolvers.h"

bool SolveBoltLock(IGameController& game, std::string* why);
bool SolveHanoiTower(IGameController& game, std::string* why);
bool SolveRopeBoard(IGameController& game, std::string* why);
