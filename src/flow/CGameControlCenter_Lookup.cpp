#include "flow/CGameControlCenter.h"

#include "scenes/SceneGlobals.h"
#include "data/TLocation.h"

TSubLocation* CGameControlCenter::FindSubLocation(int number)
{
    for (TSubLocation& sub : g_CurrentLocation.Location)
    {
        if (sub.n == number)
            return &sub;
    }
    return nullptr;
}

TPlayerBlockDesc* CGameControlCenter::FindPlayerBlock(int player)
{
    for (TPlayerBlockDesc& block : g_CurrentLocation.Players_Desc_Blocks)
    {
        if (block.player_index == player)
            return &block;
    }
    return nullptr;
}
