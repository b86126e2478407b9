/*
 * Registers CMatch3Mini with the game factory so it can be created.
 */
#include "games/match3/CMatch3Mini.h"

#include "games/GameFactory.h"

DEFINE_GAME_CREATOR(CMatch3Mini)
