// The solver of the jigsaw beside a scene (game types 64 and 641): it reads the tray through the
// test hook's "helperpuzzle" answer, takes the first piece a press reaches in the tray, carries
// it by the pointer to its place and drops it there, until the puzzle is solved or another game
// is played. A piece found carried (a restore, a Reset) is taken home first.
#pragma once

#include "support/GameSolvers.h"

#include <functional>

bool SolveHelperPuzzle(IGameController& game, std::string* why);
// The same play until `enough` holds for the puzzle's answer (or it is solved or left).
bool PlayHelperPuzzleUntil(IGameController& game, std::string* why, const std::function<bool(const TSolverAnswer&)>& enough);
