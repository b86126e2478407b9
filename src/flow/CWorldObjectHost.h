// The world-object host of the running game-flow controller: answers the world objects and the
// registry from the controller's current game (g_MainGame), the controller itself and its game
// lookups (IGameLookup). The controller makes and installs it in Create and removes it in
// Release. A null game gets the default answers. Game thread only.
#pragma once

#include "scenes/IWorldObjectHost.h"

class CGameControlCenter;
class IGameLookup;

class CWorldObjectHost final : public IWorldObjectHost
{
public:
    CWorldObjectHost(CGameControlCenter& controller, IGameLookup& games) : m_Controller(controller), m_Games(games) {}

    IRunningGame* CurrentGame() override;
    IRunningGame* MiniWindowGame() override;
    float GameScale(IRunningGame* game) override;
    void ActionForObjects(IRunningGame* game, CWorldObject* object) override;
    bool IsFindObjectGame(IRunningGame* game) override;
    bool HasFindList(IRunningGame* game) override;
    void RefreshFindList(IRunningGame* game) override;
    bool GiveAchievement(IRunningGame* game, const std::string& name, int count) override;
    void FadeOutHints(IRunningGame* game) override;
    bool IsCursorOverGui(IRunningGame* game) override;
    bool IsSubGameClickObject(CWorldObject* object) override;
    // Null once the object has left the registry's fields.
    CWorldObject* ObjectUnderCursor(IRunningGame* game) override;
    CWorldObject* DraggedObject() override;
    void CancelPendingAction(IRunningGame* game) override;
    void ResetIdleTimer(IRunningGame* game) override;
    bool FlightsEmpty(IRunningGame* game) override;
    // The game takes the flight; without a game it is deleted.
    void AddFlight(IRunningGame* game, CSpriteEffectCurveFly* flight) override;
    void CompletePendingFlight(IRunningGame* game, const std::string& name) override;
    bool IsShowingMiniGameView(IRunningGame* game) override;
    bool UsesBoardLayout(IRunningGame* game) override;
    // The game's snap step goes into the x of the pan step.
    bool GetScrollSnap(IRunningGame* game, engVector* step) override;
    bool IsObjectOnCurrentFindList(CWorldObject* object) override;
    bool WantsObject(IRunningGame* game, CWorldObject* object) override;
    bool IsShownOnFindList(IRunningGame* game, const THidingObjectDesc* desc) override;
    // The mini-window game first, else the current game.
    void DropDraggedObject() override;
    void RenderLayerRange(IRunningGame* game, int fromLayer, int toLayer) override;
    float GameAlpha(IRunningGame* game) override;

    void SetObjectMovie(CWorldObject* object, bool playing) override;
    bool IsAnyMoviePlaying() override;
    void StoreProgress() override;
    void SetBlackoutAlpha(int alpha) override;

    // The notices of what a state hands out go to the notification queue.
    void PostPetNotification(const std::string& name) override;
    void PostResourceNotification(const std::string& name, int count) override;
    bool IsUniversalNotificationItem(const std::string& name) override;
    void PostUniversalNotification(int kind, const std::string& name) override;

    // The game tasks of the current profile.
    void AddGameTask(const std::string& text) override;
    void BeginNextLocation(bool immediate) override;
    void DeleteGameTask(const std::string& text) override;
    // The achievement rules see the items a state handed over.
    void ReportResources(const std::string& text) override;

    // The journal's dialogs that present obtained items: the dossier, mechanism, collection and
    // collection-info dialogs, and the notebook's dossier and mechanism cards.
    bool DialogHoldsEntry(CBaseGui* dialog, const std::string& name) override;
    void DialogShowEntry(CBaseGui* dialog, const std::string& name) override;
    bool DialogPresentsFoundItems(CBaseGui* dialog) override;
    int NotepadEntrySection(CBaseGui* notepad, const std::string& name) override;
    void NotepadSelectEntry(CBaseGui* notepad, int section, const std::string& name) override;

    // A page came into the notebook: the controller's notepad-button animation.
    void NotebookEntryAdded(int iterateNotebook) override;

    // The bonus extras: a state's "extra_content_open" item opens an element.
    void OpenExtraContent(const std::string& kindName, int id) override;

private:
    CGameControlCenter& m_Controller;
    IGameLookup& m_Games;
};
