// Solvers of the carried-piece games, each reading the played game through the test hook and
// pressing with the real pointer: the mosaic ("placing": each piece not in place turned by a
// press that picks it up and another where it was picked up until its angle is 0, then picked
// up and put down on its place) and the padlock (below).
#pragma once

#include "support/GameSolvers.h"

bool SolveMosaic(IGameController& game, std::string* why);
// The padlock ("lock": a piece of another group in a slot taken out first, then each loose
// piece of the group that can fill every slot picked up with a press and put down with
// another over a free slot).
bool SolveSlotLock(IGameController& game, std::string* why);
// The door of crossed bars ("bars": two bars, each dragged onto the crossing of two lines that
// together pass over every pin, then clicked until it lies along its line).
bool SolveCrossBars(IGameController& game, std::string* why);
