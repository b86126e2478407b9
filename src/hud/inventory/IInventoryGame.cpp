/*
 * Answers through the installed link, or a static base object while s_Link is null.
 */
#include "hud/inventory/IInventoryGame.h"

namespace
{
IInventoryGame s_Base;
IInventoryGame* s_Link = nullptr;
} // namespace

IInventoryGame& IInventoryGame::Current()
{
    return s_Link ? *s_Link : s_Base;
}

void IInventoryGame::Install(IInventoryGame* link)
{
    s_Link = link;
}
