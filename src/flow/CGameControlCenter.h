// The game-flow controller of the hidden-object scene. Today it plays one location: Create
// loads the global objects, opens the profile's saved location (or the first of the location
// list) and plays a game of its first sub-location; Update drives that game, the world-object
// registry and the controller's own blender; Escape fades to black, stores the running game into
// the profile and goes back to the main menu. It owns the world-object host while it exists
// (Create installs it, Release removes it). There are no screens between games, mini windows or
// HUD bindings. Game thread only.
#pragma once

#include "media/CBlackBlender.h"

#include <cstdint>
#include <string>

class CResourceManager;
class CWorldObject;
class CWorldObjectHost;

class CGameControlCenter : public CBlackBlender
{
public:
    CGameControlCenter();
    // Calls Release when Create ran without it.
    ~CGameControlCenter() override;
    CGameControlCenter(const CGameControlCenter&) = delete;
    CGameControlCenter& operator=(const CGameControlCenter&) = delete;

    // Sets g_ControllerActive, installs the host, loads the global objects, opens the location
    // and plays its first game. A location that cannot be opened sends the player back to the
    // main menu; no location at all leaves the controller without a game.
    void Create();
    // Stores the running game (unless leaving to the menu stored it already), destroys it, frees
    // the registry's fields and object data and the location's resources, removes the host.
    void Release();
    // Per-frame flow; dt in seconds.
    void Update(float dt);

    // Enters a game of a sub-location, replacing the running one (stored first). Game -1 takes
    // the player's current game of that sub-location from the save, else player block 0's start
    // game, else the sub-location's first game. Nothing while g_ControllerActive is clear; the
    // call stops (leaving no game) at a sub-location or game that does not exist or a game type
    // the factory does not know. resume, replay, keepPrevious and returning do nothing today.
    void Play(int subLocation, int game, bool resume, bool replay, bool keepPrevious, bool returning);

    // Render passes of the hidden-object scene: the current game with its world objects (back),
    // its flights (front); the overlay pass draws nothing (the scene draws the blender).
    void RenderGames();
    void RenderFront();
    void RenderOverlay();
    // While leaving to the menu the frame's black level follows the blender.
    void UpdateCursorOverGui();

    // Loads the named location into g_CurrentLocation (LoadLocation mode 3, "-1", game 0) and
    // makes its resource manager from the location's "Resources"; false, with no manager, when
    // the loader fails.
    bool OpenLocation(const std::string& name);
    // Writes the running game into the current profile's game state; nothing without a profile,
    // a sub-location or a game description.
    void StoreRunningGame(bool returnState);
    // Resets the registry's per-game state, destroys the current game and clears the
    // controller-wide game state.
    void DestroyGames();
    // Starts the fade to black that ends in the main menu; the running game is stored on the way.
    void LeaveToMenu();

    // The world object whose state movie plays; another object's end leaves the record.
    void SetObjectMovie(CWorldObject* object, bool playing);
    // True while a blocking scripted movie or a world object's state movie plays.
    bool IsMoviePlaying() const;

    bool m_MoviePlaying = false;
    CWorldObject* m_MovieObject = nullptr;
    // 0 opening, 2 running, 4 won (the game is finished and stays shown).
    int m_FlowState = 0;
    bool m_LeftButtonWasHeld = false;
    // The location's own resource manager (its "Resources" script); null when none is open.
    CResourceManager* m_LocationResources = nullptr;

private:
    // The blender's "black": carries out the leave mode.
    void OnBlackBlenderBlack();
    static void OnBlackEvent(uintptr_t source, void* listener);
    // The game number that Play uses for -1.
    int ChooseGame(int subLocation);

    CWorldObjectHost* m_Host = nullptr;
    bool m_Created = false;
    // Leaving to the menu has stored the running game already.
    bool m_StoredOnLeave = false;
};
