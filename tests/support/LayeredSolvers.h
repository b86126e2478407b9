// Solvers of the layered picture games, each playing the game to its end through the test
// hook's "layers" answer and the pointer (see GameSolvers.h).
#pragma once

#include "support/GameSolvers.h"

#include <string>

bool SolveLayerSwaps(IGameController& game, std::string* why);
bool SolveLayerWheels(IGameController& game, std::string* why);
bool SolveLayerSlots(IGameController& game, std::string* why);
bool SolveLayerRows(IGameController& game, std::string* why);
bool SolveLayerPopup(IGameController& game, std::string* why);
bool SolveLayerFlying(IGameController& game, std::string* why);
bool SolveLayerJump(IGameController& game, std::string* why);
