// Solvers of the dragged discs (types 92 and 60) and the door lock of discs (type 42): they read
// the played game through the test hook's answers and turn its discs by dragging the real
// pointer round their middles, or choose two wheels to exchange.
#pragma once

#include "support/GameSolvers.h"

bool SolveDraggedDiscs(IGameController& game, std::string* why);
bool SolveRotateDiscs(IGameController& game, std::string* why);
bool SolveDoorDiscs(IGameController& game, std::string* why);
// One move of the linked discs (type 92) toward the win; `ended` set when the game ended.
bool PlayDraggedDiscsMove(IGameController& game, bool* ended, std::string* why);
