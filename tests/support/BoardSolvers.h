// Solvers of the board games: each reads the played game through the test hook's "board"
// answer and plays it with clicks.
#pragma once

#include "support/GameSolvers.h"

bool SolveReversi(IGameController& game, std::string* why);
// Waits for the player's turn of the reversi played now and clicks the first move of a line that
// wins against the computer's answers, then waits until its stone stands. False, with `why`,
// when none shows or the turn does not come; true with `ended` when the game ended first.
bool PlayReversiMove(IGameController& game, bool* ended, std::string* why);
