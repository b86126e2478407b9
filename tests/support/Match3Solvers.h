// The solver of the match-3 boards (game types 14 and 51), through the test hook's "match3"
// answer: under each rule set the play screen's boxes offer it makes one move that scores (a
// click on a group, a path drawn over equal stones, a row or column dragged into a line), then
// under the board's own rules it plays on to the level's end (the swap its hint shows).
#pragma once

#include "support/GameSolvers.h"

bool SolveMatch3(IGameController& game, std::string* why);
