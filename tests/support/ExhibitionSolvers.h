// The solver of the staged exhibition: it reads the played game through the test hook's "steps"
// answer and carries each exhibit of the stage onto its own place with two clicks, as a player
// would.
#pragma once

#include "support/GameSolvers.h"

bool SolveExhibition(IGameController& game, std::string* why);
