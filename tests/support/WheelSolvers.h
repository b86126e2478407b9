// Solvers of the dragged wheel games: they read the played game through the test hook's answers
// and drag its wheel and hold its pieces with the real pointer.
#pragma once

#include "support/GameSolvers.h"

// The slotted wheel (type 177): the shortest play to every piece on its goal is searched over
// the seats' and sockets' contents and the wheel's allowed angles, and its first move made for
// real: a piece held a moment (it goes to the slot it faces), or the wheel pressed where nothing
// lies on it and dragged round its middle to the allowed angle (it settles there when let go).
bool SolveRotationAround8(IGameController& game, std::string* why);
// One such move, once the wheel is at rest; `ended` once the game has ended.
bool PlaySlotWheelMove(IGameController& game, bool* ended, std::string* why);
// The wheel dragged by `turn` radians (clockwise on the screen) from where it rests, and at rest.
bool DragSlotWheel(IGameController& game, float turn, std::string* why);
// The sector wheel (type 184): the waiting piece clicked where the wheel stands at its angle,
// else the wheel turned on; with none waiting, the carousel moved on.
bool SolveRotationAroud9(IGameController& game, std::string* why);
// The limited dials (type 150): the shortest run of clicks to every dial on its goal, searched
// by turning the dials as the game does, its first click made and the search made again.
bool SolveRotationAround5(IGameController& game, std::string* why);
