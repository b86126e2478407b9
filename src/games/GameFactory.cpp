#include "games/GameFactory.h"

#include "engine/EngineRef.h"

#include <map>

namespace
{
// The table's stand-in for a class above games/: reached only while its creator is not installed.
template <int gameType>
CBaseGame* CreateNotInstalled()
{
    EngineLog("CreateGameByType: the game of type %d is not installed", gameType);
    return nullptr;
}
} // namespace

// Each class's creator, defined in the class's own file (DEFINE_GAME_CREATOR). The rows' other
// columns are the tests' and tools' own.
#define GAME_CLASS(cls, gameType, ...) CBaseGame* CreateGameOfClass_##cls();
#define GAME_CLASS_ABOVE(cls, gameType, ...)
#include "games/GameClasses.inc"
#undef GAME_CLASS_ABOVE
#undef GAME_CLASS

const TGameClass GameClasses[] = {
#define GAME_CLASS(cls, gameType, ...) {#cls, gameType, &CreateGameOfClass_##cls},
#define GAME_CLASS_ABOVE(cls, gameType, ...) {#cls, gameType, &CreateNotInstalled<gameType>},
#include "games/GameClasses.inc"
#undef GAME_CLASS_ABOVE
#undef GAME_CLASS
};
const int GameClassCount = static_cast<int>(sizeof(GameClasses) / sizeof(GameClasses[0]));

namespace
{
std::map<int, GameCreator>& AddedCreators()
{
    static std::map<int, GameCreator> creators;
    return creators;
}
} // namespace

void SetGameCreator(int gameType, GameCreator create)
{
    if (create)
        AddedCreators()[gameType] = create;
    else
        AddedCreators().erase(gameType);
}

CBaseGame* CreateGameByType(int gameType)
{
    const auto added = AddedCreators().find(gameType);
    if (added != AddedCreators().end())
        return added->second();
    for (const TGameClass& entry : GameClasses)
    {
        if (entry.gameType == gameType)
            return entry.create();
    }
    EngineLog("CreateGameByType: no game of type %d", gameType);
    return nullptr;
}
