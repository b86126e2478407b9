// The solver of the ball-chain duel ("zumma", its chain balls), reading the played game through
// the test hook and pressing with the real pointer; it closes the loss dialog ("LoseDialog") by
// its OK and plays the restarted duel on.
#pragma once

#include "support/GameSolvers.h"

bool SolveZumma(IGameController& game, std::string* why);
