// Solvers of the sliding boards and the turning board, each reading the played game through the
// test hook: the sliding tiles ("tiles") and blocks ("blocks") by the shortest run of clicks to
// their targets, the turning board ("tabletop") by the board turns that roll its ball from rest
// to rest to the goal, clear of the hole.
#pragma once

#include "support/GameSolvers.h"

bool SolveSlidingTiles(IGameController& game, std::string* why);
bool SolveSlidingBlocks(IGameController& game, std::string* why);
bool SolveTurningBoard(IGameController& game, std::string* why);
