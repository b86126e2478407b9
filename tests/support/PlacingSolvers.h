// Solvers of the games where pieces are placed on points. The switch points: read through the
// test hook's "switch" answer, each indicator that shows another group than it wants gets the
// piece put on a point whose rule switches it to that group (a pick-up click on the piece, a
// click on the point).
#pragma once

#include "support/GameSolvers.h"

bool SolveSwitchPoints(IGameController& game, std::string* why);
// The drag to points: read through the "drag" answer, each point that holds no right piece gets
// one of the shapes it wants carried onto it (a click on the piece, a click where the piece's
// corner meets the point's); a piece handed back from an occupied point goes to a point that
// wants it, or is dropped below the points to fly home.
bool SolveDragPoints(IGameController& game, std::string* why);
// The river crossing: read through the "river" answer, a breadth-first search over who stands
// where and the boat's side, by the game's rules (a seat for each boarding, nobody left alone in
// the boat, a rower to cross, no rower on a bank without its guard), from the board as it is
// now; its first move made (a click on the passenger or the boat), then searched again. The win
// is judged after a click on a passenger, so a crossing that ends it is followed by one.
bool SolveRiverCrossing(IGameController& game, std::string* why);
