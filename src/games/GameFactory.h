// The game factory: the one place that turns a description's "game_type" into a new game
// object. The caller owns the game and gives it its description next.
#pragma once

class CBaseGame;

using GameCreator = CBaseGame* (*)();

// A new game of the class the type maps to (GameClasses.inc, or a creator added with
// SetGameCreator); null, with a log line, for any other type.
CBaseGame* CreateGameByType(int gameType);

// The registered classes, in table order, for tools and tests.
struct TGameClass
{
    const char* className;
    int gameType;
    GameCreator create;
};
extern const TGameClass GameClasses[];
extern const int GameClassCount;

// The factory's creator of a game class, written once in the class's own .cpp (its line of
// GameClasses.inc names the class): DEFINE_GAME_CREATOR(CMyGame).
#define DEFINE_GAME_CREATOR(cls)                                                                   \
    CBaseGame* CreateGameOfClass_##cls()                                                           \
    {                                                                                              \
        return new cls();                                                                          \
    }

// Adds a creator for a type (tests add their scripted games this way); it is asked before the
// table, so it also stands in for a listed type. Null removes the added creator of that type.
void SetGameCreator(int gameType, GameCreator create);
