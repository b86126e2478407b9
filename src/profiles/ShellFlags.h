// The shell's start-up switches that the profiles and scenes read. The shell owns the
// flags; where it keeps one outside its globals it points the link at it at start-up,
// and an unset link falls back to the shell's global of that name.
#pragma once

struct TShellFlagLinks
{
    bool* cheatMode = nullptr;             // the cheat mode, set from the profile name
    const bool* cheatModeForced = nullptr; // "cheats_on" on the command line
    const bool* advancedLog = nullptr;     // "log_adv" on the command line
    const int* advertiserType = nullptr;   // the distribution variant
};

extern TShellFlagLinks g_ShellFlags;

bool IsCheatModeOn();
void SetCheatMode(bool on);
bool IsCheatModeForced();
bool IsAdvancedLogOn();
