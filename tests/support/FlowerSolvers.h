// Solvers of the flower variants with swap buttons (game type 119) and with wheels (167), read
// through the test hook's "flower" and "wheels" answers. The variant with acceptance lists
// (141) is played by the flower's own solver.
#pragma once

#include "support/GameSolvers.h"

// Each swap button is pressed; one that leaves more petals off their rotors is pressed again
// (a swap undoes itself); when no button helps, a rotor turns a step.
bool SolveFlowerButtons(IGameController& game, std::string* why);
// The wheels turn until the swap button's two directions hold items that each belong on the
// other wheel, then the button swaps them.
bool SolveWheels(IGameController& game, std::string* why);
