// Solvers of the picture tile puzzles, each reading the played game through the test hook: the
// sliding picture ("tiles") and the sliding cells ("cells") by a planned run of slides that brings
// every tile home, planned again whenever the board is not the one the plan expects; the swapped
// picture ("swaps") by trading the first tile away from home with the tile whose home it is.
#pragma once

#include "support/GameSolvers.h"

#include <vector>

// The cells to click, one slide each, that take the board home: `order` gives the tile on each
// cell of a columns x rows grid of at most sixteen cells (tile t's home is cell t), `gap` the
// empty tile. Empty when the board is home, larger, or no run was found.
std::vector<int> PlanSlides(const std::vector<int>& order, int columns, int rows, int gap);

bool SolveSlidingPicture(IGameController& game, std::string* why);
bool SolveSlidingCells(IGameController& game, std::string* why);
bool SolveSwappedPicture(IGameController& game, std::string* why);
