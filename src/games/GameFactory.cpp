#include "games/GameFactory.h"

#include "games/hidden/CFindObject.h"
#include "engine/EngineRef.h"

namespace
{
template <class T>
CBaseGame* Make()
{
    return new T();
}

struct TGameType
{
    int type;
    CBaseGame* (*make)();
};

// One line per game class.
constexpr TGameType kGameTypes[] = {
    {0, &Make<CFindObject>},
};
} // namespace

CBaseGame* CreateGameByType(int gameType)
{
    for (const TGameType& entry : kGameTypes)
    {
        if (entry.type == gameType)
            return entry.make();
    }
    EngineLog("CreateGameByType: no game of type %d", gameType);
    return nullptr;
}
