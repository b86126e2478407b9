// The profile manager: every loaded profile by name and which one is current. Nearly
// the whole game reaches the player's data through GetCurrentProfile. It makes the
// per-user game folder; it reads and writes no profile files, rank table or options
// file. Game thread only.
#pragma once

#include "profiles/CProfile.h"
#include "shell/CSoundManager.h"

#include <cstdint>
#include <map>
#include <string>

class CProfileManager
{
public:
    // The current profile, or null only while no profile exists. When the current name
    // names no profile, the first profile (smallest name) becomes current. Keep the
    // pointer for one operation only: deleting or renaming a profile destroys it.
    CProfile* GetCurrentProfile();
    // Makes the profile of exactly that name current; with no such profile none is
    // current (and GetCurrentProfile falls back to the first).
    void SetCurrentProfile(std::wstring name);
    // Profile whose name equals the argument ignoring the case of A to Z, else the
    // exact match, else null.
    CProfile* FindProfile(const std::wstring& name);
    // Number of profiles whose names do not end in ".extra".
    int32_t CountProfiles() const;
    // Creates the game folder and its "Profiles" folder; false, creating nothing, when
    // there is no game path or the game parameters name no game (game_tech_name).
    bool Init();
    // The cheat mode from a profile name (the cheat profile, while the game parameters
    // allow it), unless the command line forced it.
    void UpdateCheatMode(const std::wstring& name);
    // Adds a profile of that name with the new-profile settings; null for a name that is
    // not a safe folder name or that exists already (ignoring the case of A to Z).
    CProfile* AddProfile(const std::wstring& name);

    // Status of the last save-file read or write: 0 success, 1 in progress or a failed read,
    // 4 wrong version text, 5 checksum mismatch, 6 cannot open.
    int32_t SaveStatus = 0;
    std::map<std::wstring, CProfile> m_Profiles;
    std::wstring m_CurrentName;
};

// The per-user game folder: the application-data folder with the publisher, company and
// technical game name of the game parameters; computed once. Empty when a part is not a
// safe folder name.
std::wstring GetGamePath();
// Forgets the cached game path (tests that change the environment).
void ResetGamePath();

// The one profile manager of the process.
extern CProfileManager g_ProfileManager;

// The current profile's name of g_ProfileManager; false while no profile is current.
bool CurrentProfileName(std::wstring* name);
// The current profile's volumes by sound category (the sound manager's profile source);
// false while no profile is current.
bool CurrentProfileSoundVolumes(TSoundVolumes* out);
