// Solvers of the pair wheels, the turntables and the spinning wheels (TablesSolvers.cpp).
#pragma once

#include "support/GameSolvers.h"

bool SolveRotationAround14(IGameController& game, std::string* why);
bool SolveRotationAround15(IGameController& game, std::string* why);
bool SolveRotationAround4(IGameController& game, std::string* why);
