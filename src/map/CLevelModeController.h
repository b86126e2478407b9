// The level-mode controller of the level-mode scene. No level mode exists: it keeps the scene's
// resource group and a state that nothing changes (0), and every step does nothing.
#pragma once

class CResourceManager;

class CLevelModeController
{
public:
    CLevelModeController() = default;

    // The resource group of the scene; not owned.
    void SetResources(CResourceManager* resources);
    // Binds the help-dialog buttons and starts the current level: nothing to bind or start.
    void Start();
    void Update(float dt);
    void Render();
    // Forgets the resource group; there is no level to save.
    void Release();
    // 1 while the level's shade is wanted; 0 today.
    int GetState() const { return m_State; }

    CResourceManager* m_Resources = nullptr;
    int m_State = 0;
};
