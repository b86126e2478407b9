/*
 * Holds the installed link and falls back to a plain base-class instance.
 */
#include "games/IGameFlowLink.h"

namespace
{
IGameFlowLink g_EmptyLink;
IGameFlowLink* g_Link = nullptr;
} // namespace

IGameFlowLink& GameFlowLink()
{
    return g_Link ? *g_Link : g_EmptyLink;
}

void SetGameFlowLink(IGameFlowLink* link)
{
    g_Link = link;
}
