/*
 * Passes the questions and requests of world objects on to the running game, the game-flow
 * controller or a global manager, and adds no state beyond two references it does not own. Calls
 * that name a running game convert it with CBaseGame::From and fall back to a neutral answer when
 * that gives null. Calls without a game argument choose between g_AddlyGame and g_MainGame
 * themselves, or go to the controller, the lookups, the notification queue, the tasks or the
 * achievements. The journal calls come in pairs: one asks whether a dialog or the notebook holds
 * an entry, the other shows it.
 */
#include "flow/CWorldObjectHost.h"

#include "extras/CAchievementManager.h"
#include "extras/CExtrasManager.h"
#include "flow/CGameControlCenter.h"
#include "flow/IGameLookup.h"
#include "games/CBaseGame.h"
#include "games/hidden/CFindObject.h"
#include "hud/notices/CNotificationQueue.h"
#include "hud/notices/CUniversalAchievementDialog.h"
#include "journal/CCollectionDialog.h"
#include "journal/CCollectionInfoDialog.h"
#include "journal/CGlobalHelpDialog.h"
#include "journal/CMechanismDialog.h"
#include "map/levels/GameTasks.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "media/CSpriteEffectCurveFly.h"

IRunningGame* CWorldObjectHost::CurrentGame()
{
    return g_MainGame;
}

IRunningGame* CWorldObjectHost::MiniWindowGame()
{
    return g_AddlyGame;
}

float CWorldObjectHost::GameScale(IRunningGame* running)
{
    CBaseGame* const game = CBaseGame::From(running);
    // Scale 1 leaves sizes unchanged when there is no game.
    return game ? game->m_Scale : 1.0f;
}

void CWorldObjectHost::ActionForObjects(IRunningGame* running, CWorldObject* object)
{
    CBaseGame* const game = CBaseGame::From(running);
    if (game)
        game->ActionForObjects(object);
}

bool CWorldObjectHost::IsFindObjectGame(IRunningGame* running)
{
    CBaseGame* const game = CBaseGame::From(running);
    // A dynamic_cast of a null pointer gives null, so no separate test for a missing game is
    // needed.
    return dynamic_cast<CFindObject*>(game) != nullptr;
}

bool CWorldObjectHost::HasFindList(IRunningGame* running)
{
    CBaseGame* const game = CBaseGame::From(running);
    return game && game->HasFindList();
}

void CWorldObjectHost::RefreshFindList(IRunningGame* running)
{
    CBaseGame* const game = CBaseGame::From(running);
    if (game)
        game->RefreshFindList();
}

bool CWorldObjectHost::GiveAchievement(IRunningGame* running, const std::string& name, int count)
{
    CBaseGame* const game = CBaseGame::From(running);
    // False means either that there is no game or that the game declined; the caller cannot tell
    // the two apart.
    return game && game->GiveAchievement(name, count);
}

void CWorldObjectHost::FadeOutHints(IRunningGame* running)
{
    CBaseGame* const game = CBaseGame::From(running);
    if (game)
        game->FadeOutHints(0.0f);
}

bool CWorldObjectHost::IsCursorOverGui(IRunningGame* running)
{
    CBaseGame* const game = CBaseGame::From(running);
    return game && game->IsCursorOverGui();
}

CWorldObject* CWorldObjectHost::ObjectUnderCursor(IRunningGame* running)
{
    CBaseGame* const game = CBaseGame::From(running);
    if (!game)
        return nullptr;
    CWorldObject* object = game->GetObjectUnderCursor();
    // The game's answer is passed on only if the registry still lists the object, so a caller must
    // expect null even when the game reports a hit.
    return object && g_WorldObjectRegistry.IsRegistered(object) ? object : nullptr;
}

CWorldObject* CWorldObjectHost::DraggedObject()
{
    // An open mini-window game hides the main game: if it drags nothing the answer is null, and
    // the main game is not asked.
    CBaseGame* game = g_AddlyGame ? g_AddlyGame : g_MainGame;
    return game ? game->GetDraggedObject() : nullptr;
}

void CWorldObjectHost::CancelPendingAction(IRunningGame* running)
{
    CBaseGame* const game = CBaseGame::From(running);
    if (game)
        game->CancelPendingAction();
}

void CWorldObjectHost::ResetIdleTimer(IRunningGame* running)
{
    CBaseGame* const game = CBaseGame::From(running);
    if (game)
        game->ResetIdleTimer();
}

bool CWorldObjectHost::FlightsEmpty(IRunningGame* running)
{
    CBaseGame* const game = CBaseGame::From(running);
    // No game counts as no flights, so the default is true here, unlike the other yes-or-no
    // answers. Code that waits for the flights to end is not held up by a missing game.
    return !game || game->FlightsEmpty();
}

// Ownership passes to this call in both branches, so the caller must not delete the flight
// afterwards. The delete needs the complete type, which is why the header of CSpriteEffectCurveFly
// is included.
void CWorldObjectHost::AddFlight(IRunningGame* running, CSpriteEffectCurveFly* flight)
{
    CBaseGame* const game = CBaseGame::From(running);
    if (game)
        game->AddFlight(flight);
    else
        delete flight;
}

void CWorldObjectHost::CompletePendingFlight(IRunningGame* running, const std::string& name)
{
    CBaseGame* const game = CBaseGame::From(running);
    if (game)
        game->CompletePendingFlight(name);
}

bool CWorldObjectHost::IsShowingMiniGameView(IRunningGame* running)
{
    CBaseGame* const game = CBaseGame::From(running);
    return game && game->IsShowingMiniGameView();
}

bool CWorldObjectHost::UsesBoardLayout(IRunningGame* running)
{
    CBaseGame* const game = CBaseGame::From(running);
    return game && game->UsesBoardLayout();
}

bool CWorldObjectHost::GetScrollSnap(IRunningGame* running, engVector* step)
{
    CBaseGame* const game = CBaseGame::From(running);
    // The game writes both coordinates of the step.
    float snap[2] = {0.0f, 0.0f};
    // The step is written only on success; on false the caller's vector keeps its old values. The
    // short-circuit order also keeps the game from being asked when there is no step to fill.
    if (!game || !step || !game->GetScrollSnap(snap))
        return false;
    step->x = snap[0];
    step->y = snap[1];
    return true;
}

bool CWorldObjectHost::IsObjectOnCurrentFindList(CWorldObject* object)
{
    // Looks at the main game alone, even while a mini window is open. A null or different kind of
    // game fails the cast and gives false; an index of -1 means the object is not on the list.
    auto* game = dynamic_cast<CFindObject*>(g_MainGame);
    return game && game->FindListIndex(object) != -1;
}

bool CWorldObjectHost::WantsObject(IRunningGame* running, CWorldObject* object)
{
    CBaseGame* const game = CBaseGame::From(running);
    // The match goes by the object's description, so the object must be non-null before GetDesc is
    // called.
    return game && object && game->IsInFinds(object->GetDesc());
}

bool CWorldObjectHost::IsShownOnFindList(IRunningGame* running, const THidingObjectDesc* desc)
{
    CBaseGame* const game = CBaseGame::From(running);
    // The cast only fits the parameter type of IsInListBox; the description is not changed here.
    return game && desc && game->IsInListBox(const_cast<THidingObjectDesc*>(desc));
}

void CWorldObjectHost::DropDraggedObject()
{
    // Chooses the game in the same order as DraggedObject, so the cancel reaches the game whose
    // object was reported as dragged. If the two orders differed, the object could stay on the
    // cursor.
    if (CBaseGame* game = g_AddlyGame ? g_AddlyGame : g_MainGame)
        game->CancelPendingAction();
}

void CWorldObjectHost::RenderLayerRange(IRunningGame* running, int fromLayer, int toLayer)
{
    CBaseGame* const game = CBaseGame::From(running);
    if (game)
        game->RenderLayerRange(fromLayer, toLayer);
}

float CWorldObjectHost::GameAlpha(IRunningGame* running)
{
    CBaseGame* const game = CBaseGame::From(running);
    // Without a game the answer is 255, the upper end of the range that SetBlackoutAlpha clamps
    // to.
    return game ? game->m_Alpha : 255.0f;
}

void CWorldObjectHost::SetObjectMovie(CWorldObject* object, bool playing)
{
    m_Controller.SetObjectMovie(object, playing);
}

bool CWorldObjectHost::IsAnyMoviePlaying()
{
    return m_Controller.IsMoviePlaying();
}

void CWorldObjectHost::StoreProgress()
{
    m_Controller.StoreProgress();
}

void CWorldObjectHost::SetBlackoutAlpha(int alpha)
{
    // Limits the value to 0..255 before it reaches the controller's fade: -20 becomes 0, 300
    // becomes 255 and 128 stays 128.
    m_Controller.alpha = static_cast<float>(alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha));
}

void CWorldObjectHost::PostPetNotification(const std::string& name)
{
    g_NotificationQueue.PostPet(name);
}

void CWorldObjectHost::PostResourceNotification(const std::string& name, int count)
{
    g_NotificationQueue.PostResource(name, count);
}

bool CWorldObjectHost::IsUniversalNotificationItem(const std::string& name)
{
    return IsUniversalNotice(name);
}

void CWorldObjectHost::PostUniversalNotification(int kind, const std::string& name)
{
    // The queue takes the name first and the kind second, the reverse of this method's order.
    g_NotificationQueue.PostUniversal(name, kind);
}

void CWorldObjectHost::BeginNextLocation(bool immediate)
{
    m_Controller.BeginNextLocation(immediate);
}

// The leading :: is needed. Without it the name would find this member first, and the call would
// recurse without end.
void CWorldObjectHost::AddGameTask(const std::string& text)
{
    ::AddGameTask(text);
}

// Calls the free function through :: for the same reason as AddGameTask.
void CWorldObjectHost::DeleteGameTask(const std::string& text)
{
    ::DeleteGameTask(text);
}

void CWorldObjectHost::ReportResources(const std::string& text)
{
    g_AchievementManager.OnItemsHandedOver(text);
}

void CWorldObjectHost::NotebookEntryAdded(int /*iterateNotebook*/)
{
    // The argument is ignored; each call passes the event on to the controller's HUD.
    m_Controller.Hud().OnNotebookEntryAdded();
}

// ---- The bonus extras ----

void CWorldObjectHost::OpenExtraContent(const std::string& kindName, int id)
{
    g_ExtrasManager.OpenElementByKindName(kindName, id);
}

// The dialog's type decides which list is searched. A null dialog or one of another type fails all
// the casts and holds nothing.
bool CWorldObjectHost::DialogHoldsEntry(CBaseGui* dialog, const std::string& name)
{
    // The mechanism dialog is a dossier dialog over another file.
    if (auto* sheets = dynamic_cast<CDossierDialog*>(dialog))
        return sheets->HasDossier(name);
    if (auto* collections = dynamic_cast<CCollectionDialog*>(dialog))
        return collections->HasCollection(name);
    if (auto* board = dynamic_cast<CCollectionInfoDialog*>(dialog))
        return board->HasObject(name);
    return false;
}

// Nothing happens for a CCollectionInfoDialog, although DialogHoldsEntry can answer true for it:
// it has no branch here.
void CWorldObjectHost::DialogShowEntry(CBaseGui* dialog, const std::string& name)
{
    if (auto* sheets = dynamic_cast<CDossierDialog*>(dialog))
        sheets->ShowDossier(name);
    else if (auto* collections = dynamic_cast<CCollectionDialog*>(dialog))
        collections->ShowCollection(name.c_str());
}

bool CWorldObjectHost::DialogPresentsFoundItems(CBaseGui* dialog)
{
    auto* collections = dynamic_cast<CCollectionDialog*>(dialog);
    return collections && collections->ShowsGetDialog();
}

// Returns the section number that NotepadSelectEntry expects: 1 for a dossier, 3 for a mechanism,
// 0 when the notebook lacks the entry, the name is empty or the control is no notebook. A name
// present in both is reported as a dossier, since that is tested first.
int CWorldObjectHost::NotepadEntrySection(CBaseGui* notepad, const std::string& name)
{
    auto* notebook = dynamic_cast<CGlobalHelpDialog*>(notepad);
    if (!notebook || name.empty())
        return 0;
    if (notebook->HasDossier(name))
        return 1;
    return notebook->HasMechanism(name) ? 3 : 0;
}

void CWorldObjectHost::NotepadSelectEntry(CBaseGui* notepad, int section, const std::string& name)
{
    auto* notebook = dynamic_cast<CGlobalHelpDialog*>(notepad);
    if (!notebook)
        return;
    // The section is switched before the entry is picked in it. A section other than 1 or 3 is
    // still passed on, but no entry is selected, so a caller should test for the 0 of
    // NotepadEntrySection first.
    notebook->SelectSection(section);
    if (section == 1)
        notebook->SelectDossier(name);
    else if (section == 3)
        notebook->SelectMechanism(name);
}

bool CWorldObjectHost::IsSubGameClickObject(CWorldObject* object)
{
    // Goes to the lookups rather than to a game, because the answer depends on the sub-games of
    // the current game and the object's present state.
    return m_Games.OpensSubGameOnClick(object);
}
