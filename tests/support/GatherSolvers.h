// Solvers of the gathering games: each reads the played game through the test hook's "pieces"
// answer and plays it with clicks, as a player would.
#pragma once

#include "support/GameSolvers.h"

// The groups under covers: every closed cover opened, then the objects of one group after
// another picked until each group has flown to its places.
bool SolveFindSameObjects(IGameController& game, std::string* why);
// The panels: each object not done opened, the items of its panel clicked, the bar's pages
// turned on to each, until every object is done.
bool SolveFindSameObjects2(IGameController& game, std::string* why);
// The sockets: a piece standing on another's place sent home first, then each piece carried
// onto its place.
bool SolveLinkedObjects(IGameController& game, std::string* why);
