// What the world objects and their registry ask of the games and of the game-flow controller,
// which live in the layers above. The layer of the controller installs one host; until then the
// default host answers as if no game ran: no current or mini-window game, scale 1, no find
// list, no flights, no movie playing, and every request does nothing.
#pragma once

#include "engine/engVector.h"

#include <string>

class IRunningGame;
class CBaseGui;
class CBaseListBox;
class CSpriteEffectCurveFly;
class CWorldObject;
struct THidingObjectDesc;

// The open sub-sub-location dialog of a drawing pass: its objects carry its sub-object number
// and are drawn in screen coordinates relative to its position, with its scale and alpha.
struct TSubSubDialogView
{
    int subObject = 0;
    engVector position;
    float width = 0.0f;
    float height = 0.0f;
    float scale = 1.0f;
    float alpha = 255.0f;
};

class IWorldObjectHost
{
public:
    virtual ~IWorldObjectHost() = default;

    // The running games: the current game of the controller and the game of the open mini window.
    virtual IRunningGame* CurrentGame() { return nullptr; }
    virtual IRunningGame* MiniWindowGame() { return nullptr; }

    // The game's drawing scale, copied into the objects of its fields before they draw.
    virtual float GameScale(IRunningGame*) { return 1.0f; }
    // The game performs the object's current-state action (nothing for a null game).
    virtual void ActionForObjects(IRunningGame*, CWorldObject*) {}
    // True when the game is a hidden-object game (of the find-object family).
    virtual bool IsFindObjectGame(IRunningGame*) { return false; }
    virtual bool HasFindList(IRunningGame*) { return false; }
    virtual void RefreshFindList(IRunningGame*) {}
    // True when the achievement is new for the game.
    virtual bool GiveAchievement(IRunningGame*, const std::string&, int) { return false; }
    // Fades the game's hints out at once and hides its point effects.
    virtual void FadeOutHints(IRunningGame*) {}
    virtual bool IsCursorOverGui(IRunningGame*) { return false; }
    // The object the game took as the one under the cursor in its last update.
    virtual CWorldObject* ObjectUnderCursor(IRunningGame*) { return nullptr; }
    // The object being dragged in the current game, null when none.
    virtual CWorldObject* DraggedObject() { return nullptr; }
    // The game drops the object it is dragging and any action it has pending.
    virtual void CancelPendingAction(IRunningGame*) {}
    virtual void ResetIdleTimer(IRunningGame*) {}
    // The game's list of flying objects: empty when every flight has landed.
    virtual bool FlightsEmpty(IRunningGame*) { return true; }
    // Hands a flight to the game, which advances, draws and deletes it; without a game the
    // default host deletes it at once.
    virtual void AddFlight(IRunningGame*, CSpriteEffectCurveFly* flight);
    // Completes at once the game's pending flight of that name, if any.
    virtual void CompletePendingFlight(IRunningGame*, const std::string&) {}
    // True while the mini window shows the game's mini-game view.
    virtual bool IsShowingMiniGameView(IRunningGame*) { return false; }
    // True for a game drawn on a board (the match-3 family), which the scene panning follows.
    virtual bool UsesBoardLayout(IRunningGame*) { return false; }
    // The game may write a pan step (design pixels) and answer true; false leaves it alone.
    virtual bool GetScrollSnap(IRunningGame*, engVector*) { return false; }
    // True when the game wants the object now (it would take a click on it).
    virtual bool WantsObject(IRunningGame*, CWorldObject*) { return false; }
    // True when the game shows the description on the shown part of its find list.
    virtual bool IsShownOnFindList(IRunningGame*, const THidingObjectDesc*) { return false; }
    // True when the object is on the current game's find list.
    virtual bool IsObjectOnCurrentFindList(CWorldObject*) { return false; }
    // The toolbar's list of objects to find ("list_game"); null when there is none.
    virtual CBaseListBox* FindListBox() { return nullptr; }
    // The open sub-sub-location dialog of this drawing pass; false when none is open.
    virtual bool OpenSubSubDialog(TSubSubDialogView*) { return false; }
    // The game's drawing alpha 0..255 (its fade), used for a mini-window game's objects.
    virtual float GameAlpha(IRunningGame*) { return 255.0f; }
    // True while the objects of a mini-window game are being drawn.
    virtual bool RenderingWindowObjects() { return false; }
    // The developer switch that highlights every object a click would act on.
    virtual bool ShowActiveObjects() { return false; }

    // The controller.
    virtual void SetObjectMovie(CWorldObject*, bool) {}
    virtual bool IsAnyMoviePlaying() { return false; }
    virtual void StartEarthquake(float) {}
    // True while an earthquake shakes the scene offset; the panning leaves the offset alone then.
    virtual bool IsEarthquakeActive() { return false; }
    virtual void StoreProgress() {}
    virtual void BeginNextLocation(bool) {}
    virtual void SetBlackoutAlpha(int) {}
    virtual void RefreshMoveLocationButton() {}
    // Raises the tutorial's notebook flag (read by its step conditions).
    virtual void SetTutorialNotebookFlag() {}
    // A notebook entry was added: the controller's notebook emitter and popup, the notepad
    // dialog's first section.
    virtual void NotebookEntryAdded(int /*iterateNotebook*/) {}
    // The hidden-object scene's zoom, switched off and on around screen-space drawing.
    virtual void ResetZoomTransform() {}
    virtual void ApplyZoomTransform() {}

    // The registry.
    // The open sub-sub-location dialog: its sub-object number and screen position; false when none.
    virtual bool FindOpenSubSubLocationDialog(int* /*subObject*/, engVector* /*position*/) { return false; }
    // True when a click on the object enters a sub-game of the running game.
    virtual bool IsSubGameClickObject(CWorldObject*) { return false; }
    // True for the two games the controller keeps while it switches between games of one scene.
    virtual bool IsKeptForSceneSwitch(IRunningGame*) { return false; }
    // The pending hand-over of a scene field from one game to another; false unless both are set.
    virtual bool PendingFieldHandOver(IRunningGame** /*from*/, IRunningGame** /*to*/) { return false; }
    // The running game (mini-window game first) drops the object it drags.
    virtual void DropDraggedObject() {}
    // The game's scene offset added to the positions of a loaded scene; (0, 0) without a game.
    virtual engVector SceneOffset(IRunningGame*) { return engVector(); }
    // The game draws its own layered elements of the layers in (fromLayer, toLayer].
    virtual void RenderLayerRange(IRunningGame*, int /*fromLayer*/, int /*toLayer*/) {}

    // What a state hands out when it is entered or left: journal tasks, extras, achievement
    // rules and the notification queue.
    virtual void AddGameTask(const std::string&) {}
    virtual void DeleteGameTask(const std::string&) {}
    // Opens the extras content of that name with the count.
    virtual void OpenExtraContent(const std::string&, int /*count*/) {}
    // The achievement rules see an "add_resource" text.
    virtual void ReportResources(const std::string&) {}
    virtual void PostPetNotification(const std::string&) {}
    virtual void PostResourceNotification(const std::string&, int /*count*/) {}
    // True when the item is one of the universal-notification items.
    virtual bool IsUniversalNotificationItem(const std::string&) { return false; }
    virtual void PostUniversalNotification(int /*kind*/, const std::string&) {}
    // The dialogs that present obtained items (pets, dossier, collections, mechanisms), found
    // by name on GUI layer 2: whether the dialog holds an entry of that name, and showing it.
    virtual bool DialogHoldsEntry(CBaseGui*, const std::string&) { return false; }
    virtual void DialogShowEntry(CBaseGui*, const std::string&) {}
    // True when the collection dialog presents each found item ("show_get_dialog").
    virtual bool DialogPresentsFoundItems(CBaseGui*) { return false; }
    // The notepad's section that holds the entry: 1 a note, 3 a clue, 0 neither.
    virtual int NotepadEntrySection(CBaseGui*, const std::string&) { return 0; }
    // Switches the notepad to the section and selects the entry.
    virtual void NotepadSelectEntry(CBaseGui*, int /*section*/, const std::string&) {}
};

// The installed host, or the default one; never null.
IWorldObjectHost& WorldObjectHost();
// Installs a host (null: the default one again). The host is not owned.
void SetWorldObjectHost(IWorldObjectHost* host);
