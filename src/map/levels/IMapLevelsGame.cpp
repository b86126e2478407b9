/*
 * Hands out the installed link, or an empty one, so callers need no null check.
 */
#include "map/levels/IMapLevelsGame.h"

namespace
{
IMapLevelsGame s_EmptyLink;
IMapLevelsGame* s_Link = nullptr;
} // namespace

void SetMapLevelsGame(IMapLevelsGame* link)
{
    s_Link = link;
}

IMapLevelsGame& MapLevelsGame()
{
    return s_Link ? *s_Link : s_EmptyLink;
}
