// The solver of the two-sided tiles, read through the test hook's "tiles" answer
// (src/app/TestHook.h): of the clicks that bring every item's count right (each click turns its
// tile and the tiles it names), the fewest, played one turn at a time.
#pragma once

#include "support/GameSolvers.h"

#include <string>

bool SolveTwoSidedTiles(IGameController& game, std::string* why);
