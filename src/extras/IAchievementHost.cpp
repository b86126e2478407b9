/*
 * Falls back to a static do-nothing host, so callers need no null check.
 */
#include "extras/IAchievementHost.h"

namespace
{
IAchievementHost g_EmptyHost;
IAchievementHost* g_Host = nullptr;
} // namespace

IAchievementHost& AchievementHost()
{
    return g_Host ? *g_Host : g_EmptyHost;
}

void SetAchievementHost(IAchievementHost* host)
{
    g_Host = host;
}
