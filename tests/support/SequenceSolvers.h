// Solvers of the games of keys, tunes, letters, beads and gears: each reads the played game
// through the test hook's "steps" answer (and "pieces" for where its elements are) and plays
// it with clicks.
#pragma once

#include "support/GameSolvers.h"

bool SolveAbacus(IGameController& game, std::string* why);
bool SolveAccordion(IGameController& game, std::string* why);
bool SolveCasket(IGameController& game, std::string* why);
bool SolveWordFrame(IGameController& game, std::string* why);
bool SolveGears(IGameController& game, std::string* why);
