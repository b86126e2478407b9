// Solvers of the boards of strips, switches and lamp tiles, each reading the played game through
// the test hook and pressing with the real pointer: the film strips ("film", their buttons), the
// switch combinations ("combos", their switches) and the lamp tiles with turned picture pieces
// ("picture", its tiles and pieces).
#pragma once

#include "support/GameSolvers.h"

bool SolveScheduleFilm(IGameController& game, std::string* why);
bool SolveSetCombinations(IGameController& game, std::string* why);
bool SolveSwitchPicture(IGameController& game, std::string* why);
