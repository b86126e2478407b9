// Solvers of the pair wheels, the turntables and the spinning wheels (TablesSolvers.cpp).
#pragma once

#include "support/GameSolvers.h"

bool SolveRotationAround14(IGameController& game, std::string* why);
