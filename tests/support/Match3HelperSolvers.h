// The solver of the helper board beside a scene (game type 65): it reads the board through the
// test hook's "match3helper" answer and swaps the two chips of a move that makes a line, one
// clearing the most cells under a layer first, until the board is solved or another game is
// played.
#pragma once

#include "support/GameSolvers.h"

#include <functional>

bool SolveMatch3Helper(IGameController& game, std::string* why);
// The same play until `enough` holds for the board's answer (or the board is solved or left).
bool PlayMatch3HelperUntil(IGameController& game, std::string* why, const std::function<bool(const TSolverAnswer&)>& enough);
