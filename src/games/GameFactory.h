// The game factory: the one place that turns a description's "game_type" into a new game
// object. The caller owns the game and gives it its description next.
#pragma once

class CBaseGame;

// A new game of the class the type maps to (today: 0, the hidden-object game CFindObject);
// null, with a log line, for any other type.
CBaseGame* CreateGameByType(int gameType);
