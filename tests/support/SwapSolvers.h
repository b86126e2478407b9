// Solvers of the swapping and turning games: each reads the played game through the test
// hook's answer of its kind and plays it with the real pointer.
#pragma once

#include "support/GameSolvers.h"

// The rings with tokens (type 95): one move towards the goals, a ring turned or two tokens
// swapped; `ended` says the game has ended (won, or another game played). False when the move
// did not happen.
bool PlayRingTokensMove(IGameController& game, bool* ended, std::string* why);
bool SolveRingTokens(IGameController& game, std::string* why);
// The connector tiles (type 100).
bool SolveConnectorTiles(IGameController& game, std::string* why);
// The pieces about a centre (type 114).
bool SolveHalfSwap(IGameController& game, std::string* why);
// The fresco (type 129).
bool SolveFresco(IGameController& game, std::string* why);
