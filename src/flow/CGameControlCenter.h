// The game-flow controller of the hidden-object scene. Today it plays one location: Create
// loads the global objects, opens the profile's saved location (or the first of the location
// list) and plays the first game of its first sub-location; Update drives that game, the
// world-object registry and the controller's own blender; Escape fades to black, stores the
// running game into the profile and goes back to the main menu. It owns the world-object host
// while it exists (Create installs it, Release removes it).
#pragma once

#include "media/CBlackBlender.h"

#include <cstdint>
#include <string>

class CBaseGame;
class CResourceManager;
class CWorldObjectHost;

class CGameControlCenter : public CBlackBlender
{
public:
    CGameControlCenter();
    ~CGameControlCenter() override;
    CGameControlCenter(const CGameControlCenter&) = delete;
    CGameControlCenter& operator=(const CGameControlCenter&) = delete;

    // Loads the global objects, opens the location and plays its first game. A location that
    // cannot be opened sends the player back to the main menu.
    void Create();
    // Stores the running game, destroys it and frees the registry's fields and objects.
    void Release();
    void Update(float dt);

    // Enters a game of a sub-location (game -1: the one the save names, else the start game).
    void Play(int subLocation, int game, bool resume, bool replay, bool keepPrevious, bool returning);

    // Render passes of the hidden-object scene.
    void RenderGames();
    void RenderFront();
    void RenderOverlay();
    void UpdateCursorOverGui();

    // Loads the named location into g_CurrentLocation and makes its resource manager.
    bool OpenLocation(const std::string& name);
    // Writes the running game into the current profile's game state.
    void StoreRunningGame(bool returnState);
    // Destroys the current game and clears the controller-wide game state.
    void DestroyGames();

    // True while a blocking scripted movie plays.
    bool IsMoviePlaying() const { return m_MoviePlaying; }

    bool m_MoviePlaying = false;
    int m_FlowState = 0;
    bool m_LeftButtonWasHeld = false;
    // The location's own resource manager (its "Resources" script); null when none is open.
    CResourceManager* m_LocationResources = nullptr;

private:
    void OnBlackBlenderBlack();
    static void OnBlackEvent(uintptr_t source, void* listener);

    CWorldObjectHost* m_Host = nullptr;
    bool m_Created = false;
};
