// Solvers of the walking path games (the arrow program, the counted walk, the tokens on
// routes, the steered slider): each reads the played game through the test hook's answer of
// its kind and plays it with the clicks a player would make.
#pragma once

#include "support/GameSolvers.h"

bool SolveArrowWalk(IGameController& game, std::string* why);
bool SolveCountedWalk(IGameController& game, std::string* why);
bool SolveNodeTokens(IGameController& game, std::string* why);
bool SolveWindSlider(IGameController& game, std::string* why);
