// Solvers of the link chain, the turning board, the two-sided mirrors and the pots: each reads
// the played game through the test hook's answer of its kind and plays it with the real
// pointer.
#pragma once

#include "support/GameSolvers.h"

// The link chain (type 174): the pieces turned through their layouts, the first piece fastest,
// until the flow reaches the sink.
bool SolveLinkChain(IGameController& game, std::string* why);
// The turning board (type 99): while a ball rests, the button whose turn the game foresees
// taking it, else one that lets it rest again.
bool SolveFallingBalls(IGameController& game, std::string* why);
// The two-sided mirrors (type 105): the fewest mirrors whose turns, partners and all, bring
// every side right, turned one after the other.
bool SolveMirrors(IGameController& game, std::string* why);
// The pots (type 103): each pot off its place swapped with the one standing there, then the
// pour button pressed.
bool SolvePots(IGameController& game, std::string* why);
