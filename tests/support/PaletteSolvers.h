// Solvers of the painting games: each takes the palette's brush, dips it into a paint and paints
// the parts in the order the game reports, with the clicks of the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolvePaintedFlower(IGameController& game, std::string* why);
// The palette flower: the layer's brush dipped in its paint, then each layer's petals pressed in
// the order the game's sequence gives.
bool SolvePaletteFlower(IGameController& game, std::string* why);
