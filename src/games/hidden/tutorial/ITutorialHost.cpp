/*
 * Keeps one global host pointer with a do-nothing fallback, so callers need no null check.
 */
#include "games/hidden/tutorial/ITutorialHost.h"

namespace
{
ITutorialHost s_EmptyHost;
ITutorialHost* s_Host = &s_EmptyHost;
} // namespace

ITutorialHost& TutorialHost()
{
    return *s_Host;
}

void SetTutorialHost(ITutorialHost* host)
{
    s_Host = host ? host : &s_EmptyHost;
}
