// The bonus extras: the groups of the extras file and the extras dialogs waiting to open
// in the current scene. Its subscriptions are not scene-scoped.
#pragma once

#include <string>
#include <vector>

class CExtrasManager
{
public:
    CExtrasManager() = default;

    // Reads the extras file (root "ExtraGroups"); false when it cannot be read.
    bool LoadDefault();
    bool LoadFrom(const char* path);
    // Opens the pending extras dialogs of the current scene.
    void ProcessPendingOpenings(float dt);

    std::vector<std::string> m_GroupNames;
    std::vector<std::string> m_PendingOpenings;
};

extern CExtrasManager g_ExtrasManager;
