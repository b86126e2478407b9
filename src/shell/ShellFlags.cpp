/*
 * Reads and sets the start-up switches: a linked cheat-mode flag takes precedence over its global
 * and setting writes both, while the other two switches are on when either source is.
 */
#include "shell/ShellFlags.h"

bool g_AdvancedLog = false;
bool g_CheatMode = false;
bool g_CheatModeForced = false;
TShellFlagLinks g_ShellFlags;

bool IsCheatModeOn()
{
    return g_ShellFlags.cheatMode ? *g_ShellFlags.cheatMode : g_CheatMode;
}

void SetCheatMode(bool on)
{
    if (g_ShellFlags.cheatMode)
        *g_ShellFlags.cheatMode = on;
    g_CheatMode = on;
}

bool IsCheatModeForced()
{
    return g_CheatModeForced || (g_ShellFlags.cheatModeForced && *g_ShellFlags.cheatModeForced);
}

bool IsAdvancedLogOn()
{
    return g_AdvancedLog || (g_ShellFlags.advancedLog && *g_ShellFlags.advancedLog);
}
