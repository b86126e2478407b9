/*
 * Holds the installed services and falls back to a plain base-class instance.
 */
#include "games/IGameServices.h"

namespace
{
IGameServices g_EmptyServices;
IGameServices* g_Services = nullptr;
} // namespace

IGameServices& GameServices()
{
    return g_Services ? *g_Services : g_EmptyServices;
}

void SetGameServices(IGameServices* services)
{
    g_Services = services;
}
