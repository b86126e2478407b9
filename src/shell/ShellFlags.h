// The shell's start-up switches that the GUI, the profiles and the scenes read. The shell
// owns the flags below; where the program keeps one elsewhere it points the link at it at
// start-up, and an unset link falls back to the global of that name.
#pragma once

extern bool g_AdvancedLog;     // "log_adv" on the command line
extern bool g_CheatMode;       // set from the profile name
extern bool g_CheatModeForced; // "cheats_on" on the command line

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
