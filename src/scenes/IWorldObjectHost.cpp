/*
 * Routes calls to the host installed last, or to a static default while none is set; that default
 * frees each flight it gets.
 */
#include "scenes/IWorldObjectHost.h"

#include "media/CSpriteEffectCurveFly.h"

namespace
{
IWorldObjectHost s_DefaultHost;
IWorldObjectHost* s_Host = nullptr;
} // namespace

void IWorldObjectHost::AddFlight(IRunningGame*, CSpriteEffectCurveFly* flight)
{
    delete flight;
}

IWorldObjectHost& WorldObjectHost()
{
    return s_Host ? *s_Host : s_DefaultHost;
}

void SetWorldObjectHost(IWorldObjectHost* host)
{
    s_Host = host;
}
