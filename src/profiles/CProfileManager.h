// The profile manager: every loaded profile by name and which one is current. Nearly
// the whole game reaches the player's data through GetCurrentProfile. First version:
// the profile map, the current name and the lookups; loading, saving, the rank table
// and the profile folder's files join later. Game thread only.
#pragma once

#include "profiles/CProfile.h"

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

    std::map<std::wstring, CProfile> m_Profiles;
    std::wstring m_CurrentName;
};

// The one profile manager of the process.
extern CProfileManager g_ProfileManager;
