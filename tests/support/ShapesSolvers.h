// Solvers of the polygons fitted onto points ("shapes": each loose polygon's centre dragged to
// the middle of free targets that make its shape, then its first corner onto one of them) and
// the lift ("lift": the handle taken and led corner by corner along its track's route, a few
// units an update, until it stands above its height).
#pragma once

#include "support/GameSolvers.h"

bool SolveShapePoints(IGameController& game, std::string* why);
bool SolveLift(IGameController& game, std::string* why);
