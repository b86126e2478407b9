// The solver of the air jets ("vents", type 88), reading the played game through the test hook
// and carrying its deflectors with the real pointer.
#pragma once

#include "support/GameSolvers.h"

bool SolveAirJets(IGameController& game, std::string* why);
