// Solvers of the collecting games, read through the test hook's "collect" answer
// (src/app/TestHook.h) and played by the clicks a player makes: catching each object as it
// passes the collector of its kind, carrying the pieces of the mode shown home and switching
// for the rest, turning and swapping tiles along a searched shortest way, and turning the wheel
// and the target until a shot lands.
#pragma once

#include "support/GameSolvers.h"

#include <string>

bool SolveCollectObject(IGameController& game, std::string* why);
bool SolveCollectorPuzzle2(IGameController& game, std::string* why);
bool SolveCollectSprites(IGameController& game, std::string* why);
bool SolveCollectSprites2(IGameController& game, std::string* why);
