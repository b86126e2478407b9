// Solvers of the cups, the scales and the typed slots, each reading the played game through the
// test hook and clicking or dragging with the real pointer: the cups ("cups", the cup that holds
// the piece), the balance ("scales", its weights and pans) and the turning pieces ("slots", its
// pieces and slots).
#pragma once

#include "support/GameSolvers.h"

bool SolveCups(IGameController& game, std::string* why);
bool SolveScales(IGameController& game, std::string* why);
bool SolveTypedSlots(IGameController& game, std::string* why);
