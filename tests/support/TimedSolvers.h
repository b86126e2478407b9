// Solvers of the timed games, each reading the played game through the test hook and pressing
// with the real pointer: the slalom ("slalom": the runner steered off every path an obstacle
// comes down) and the chained gauges ("gauges": the lever settings worked out from the gauges'
// fill speeds and chains, set, and the machine started).
#pragma once

#include "support/GameSolvers.h"

#include <string>

bool SolveSlalom(IGameController& game, std::string* why);
bool SolveSpeedControl(IGameController& game, std::string* why);
