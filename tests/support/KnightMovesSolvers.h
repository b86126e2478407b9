// Solvers of the boards of moved pieces. The knights changing sides: it reads the grid and the pieces through the test hook's
// "knightmoves" answer, searches the shortest run of knight moves that brings every piece onto
// one of its goals (breadth first, from the board as it stands), and plays its first move with
// two clicks, a piece and then its cell, looking again after each move.
#pragma once

#include "support/GameSolvers.h"

bool SolveKnightMoves(IGameController& game, std::string* why);
// Solver of the pieces gliding between linked cells: it reads the cells and pieces through the
// "motion" answer, searches the shortest run of presses home (each press sends a piece to the
// first free cell its cell links to, in the cells' order) and presses the first piece of it,
// looking again once the glide has ended.
bool SolveLinkedCells(IGameController& game, std::string* why);
// Solver of the pieces walked along linked places (the turning rule set): it reads places and
// pieces through the "places" answer, searches the shortest run of moves (a piece to a free
// place it reaches through free places; a turner turning the others a quarter turn) that leaves
// every piece on a place at that place's angle, and plays its first move, a piece and a place,
// looking again once the move has ended.
bool SolveLinkedPlaces(IGameController& game, std::string* why);
// Solver of the pieces dropped onto sliding figures: it reads the figures' patterns and cells
// and the queue through the "tetris" answer, searches where each queued piece is to land (a
// figure's column whose next row wants that kind, reached with the other figure parked at its
// far end), drags the figure there, presses the drop button, and looks again once it landed.
bool SolveFallingPieces(IGameController& game, std::string* why);
