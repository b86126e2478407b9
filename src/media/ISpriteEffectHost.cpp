/*
 * Keeps one global host pointer and falls back to a default object while it is null.
 */
#include "media/ISpriteEffectHost.h"

namespace
{
ISpriteEffectHost g_NoHost;
ISpriteEffectHost* g_Host = nullptr;
} // namespace

ISpriteEffectHost& ISpriteEffectHost::Current()
{
    return g_Host ? *g_Host : g_NoHost;
}

void ISpriteEffectHost::Install(ISpriteEffectHost* host)
{
    g_Host = host;
}
