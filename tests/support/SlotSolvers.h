// Solvers of the slot games, each reading the played game through the test hook and pressing
// with the real pointer: the web of coloured slots ("web": each piece picked with a press and put
// with another on a free slot of its colour, a piece moved aside first where no such slot is
// free) and the garden door ("garden": each loose piece dragged onto a slot whose picture is
// still wanted, a picture shown too often dragged onto one that is wanting).
#pragma once

#include "support/GameSolvers.h"

bool SolveColorWeb(IGameController& game, std::string* why);
bool SolveDoorGarden(IGameController& game, std::string* why);
