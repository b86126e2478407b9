// The solver of the hexagon duel ("board", kind hexagon, type 76), reading the played game
// through the test hook and playing it with clicks; and the move it would play, for the tests.
#pragma once

#include "support/GameSolvers.h"

#include <string>
#include <utility>
#include <vector>

bool SolveHexagonDuel(IGameController& game, std::string* why);
// Waits for the player's turn of the duel played now and plays the solver's move there (origin,
// then target), waiting until the move starts. False, with `why`, when the turn does not come
// or a click is not taken; true with `ended` when the game ended first.
bool PlayHexagonMove(IGameController& game, bool* ended, std::string* why);

namespace hexagon_solver {

// A board as the solver sees it: each cell's owner (0, 1 the player, 2 the computer), its
// neighbours and the cells two steps away.
struct TBoard
{
    std::vector<int> owners;
    std::vector<std::vector<int>> near;
    std::vector<std::vector<int>> far;
};

// The player's move (origin, target) that leaves the player furthest ahead after the computer's
// greedy answer, the worst of its equal answers assumed; (-1, -1) without a move.
std::pair<int, int> BestPlayerMove(const TBoard& board);
// The computer's answers of the highest score (a copy scores 1 more than the player's pieces it
// turns, a jump just those): (origin, target) pairs.
std::vector<std::pair<int, int>> ComputerAnswers(const TBoard& board);
// The board after side's move from `from` to `to`.
TBoard Played(TBoard board, int side, int from, int to);

} // namespace hexagon_solver
