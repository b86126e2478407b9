/*
 * Keeps the installed host, falling back to a static neutral object for null.
 */
#include "profiles/ISaveGameHost.h"

namespace
{
ISaveGameHost s_Neutral;
ISaveGameHost* s_Host = &s_Neutral;
} // namespace

ISaveGameHost& SaveGameHost() { return *s_Host; }

void SetSaveGameHost(ISaveGameHost* host) { s_Host = host ? host : &s_Neutral; }
