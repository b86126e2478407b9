// The loop of the solvers that play a board by moves of one or more releases (a trade of two
// pieces, a turn button, a press): wait until the board takes a move, let a pick left over go,
// make the next move the solver plans from the board as it stands, until the game is won.
#pragma once

#include "support/GameSolvers.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// What the loop reads of the board before each move.
struct TMovesBoard
{
    // It takes a move now (open, nothing moving).
    bool idle = false;
    bool solved = false;
    // A first pick is held; a release at (dropX, dropY) lets it go (or trades it: planned anew).
    bool picked = false;
    float dropX = 0.0f;
    float dropY = 0.0f;
};

struct TMovesPlayer
{
    // `what` names the board in the failures ("the hub").
    std::string what;
    std::function<TMovesBoard()> look;
    // The design points of the next move's releases; none when no move is left (the game must
    // then be won). Asked while the board is idle.
    std::function<std::vector<std::pair<float, float>>()> next;
    int most = 64;

    bool Play(IGameController& game, std::string* why) const;
};
