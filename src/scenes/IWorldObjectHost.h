// What the world objects and their registry ask of the games and of the game-flow controller,
// which live in the layers above. The layer of the controller installs one host; until then the
// default host answers as if no game ran: no current or mini-window game, scale 1, no find
// list, no flights, no movie playing, and every request does nothing.
#pragma once

#include <string>

class CBaseGame;
class CSpriteEffectCurveFly;
class CWorldObject;

class IWorldObjectHost
{
public:
    virtual ~IWorldObjectHost() = default;

    // The running games: the current game of the controller and the game of the open mini window.
    virtual CBaseGame* CurrentGame() { return nullptr; }
    virtual CBaseGame* MiniWindowGame() { return nullptr; }

    // The game's drawing scale, copied into the objects of its fields before they draw.
    virtual float GameScale(CBaseGame*) { return 1.0f; }
    // The game performs the object's current-state action (nothing for a null game).
    virtual void ActionForObjects(CBaseGame*, CWorldObject*) {}
    // True when the game is a hidden-object game (of the find-object family).
    virtual bool IsFindObjectGame(CBaseGame*) { return false; }
    virtual bool HasFindList(CBaseGame*) { return false; }
    virtual void RefreshFindList(CBaseGame*) {}
    // True when the achievement is new for the game.
    virtual bool GiveAchievement(CBaseGame*, const std::string&, int) { return false; }
    // Fades the game's hints out at once and hides its point effects.
    virtual void FadeOutHints(CBaseGame*) {}
    virtual bool IsCursorOverGui(CBaseGame*) { return false; }
    // The object the game took as the one under the cursor in its last update.
    virtual CWorldObject* ObjectUnderCursor(CBaseGame*) { return nullptr; }
    // The object being dragged in the current game, null when none.
    virtual CWorldObject* DraggedObject() { return nullptr; }
    // The game drops the object it is dragging and any action it has pending.
    virtual void CancelPendingAction(CBaseGame*) {}
    virtual void ResetIdleTimer(CBaseGame*) {}
    // The game's list of flying objects: empty when every flight has landed.
    virtual bool FlightsEmpty(CBaseGame*) { return true; }
    // Hands a flight to the game, which advances, draws and deletes it; without a game the
    // default host deletes it at once.
    virtual void AddFlight(CBaseGame*, CSpriteEffectCurveFly* flight);
    // Completes at once the game's pending flight of that name, if any.
    virtual void CompletePendingFlight(CBaseGame*, const std::string&) {}
    // True while the mini window shows the game's mini-game view.
    virtual bool IsShowingMiniGameView(CBaseGame*) { return false; }

    // The controller.
    virtual void SetObjectMovie(CWorldObject*, bool) {}
    virtual bool IsAnyMoviePlaying() { return false; }
    virtual void StartEarthquake(float) {}
    virtual void StoreProgress() {}
    virtual void BeginNextLocation(bool) {}
    virtual void SetBlackoutAlpha(int) {}
    virtual void RefreshMoveLocationButton() {}
    // The hidden-object scene's zoom, switched off and on around screen-space drawing.
    virtual void ResetZoomTransform() {}
    virtual void ApplyZoomTransform() {}
};

// The installed host, or the default one; never null.
IWorldObjectHost& WorldObjectHost();
// Installs a host (null: the default one again). The host is not owned.
void SetWorldObjectHost(IWorldObjectHost* host);
