// Solvers of the assembly games (the figure in stages, the rose of turned petals, the dice in
// partner pairs, the four words, the bishops), from the test hook's "assembly" answer.
#pragma once

#include "support/GameSolvers.h"

#include <string>

bool SolveFigure(IGameController& game, std::string* why);
bool SolveTurnedPieces(IGameController& game, std::string* why);
bool SolvePartnerPairs(IGameController& game, std::string* why);
bool SolveLetters(IGameController& game, std::string* why);
bool SolveBishops(IGameController& game, std::string* why);
