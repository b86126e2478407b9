/*
 * Answers the inventory's questions about running games, the flow controller, the tutorial and the
 * saved items. Methods that take a running game convert it through CBaseGame::From and return -1,
 * 0, false, null or an empty string when there is none. Methods that take a controller often use
 * it only as a sign that play is under way, or ignore it, and read the answer from globals such as
 * g_AddlyGame and g_MainGame. Install registers the single file-local instance and Uninstall
 * registers null.
 */
#include "app/CInventoryGameLink.h"

#include "app/CCursorTable.h"
#include "app/GlobalObjects.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "flow/CGameControlCenter.h"
#include "flow/CGameHud.h"
#include "flow/CPlaySettings.h"
#include "games/CBaseGame.h"
#include "games/hidden/tutorial/CTutorialManager.h"
#include "gui/CMovieManager.h"
#include "profiles/CProfileManager.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/CSceneManager.h"
#include "scenes/SceneGlobals.h"

namespace
{
CInventoryGameLink s_InventoryGameLink;
} // namespace

int CInventoryGameLink::GetGameType(IRunningGame* running)
{
    CBaseGame* const game = CBaseGame::From(running);
    // A missing game and a game without a description both give -1.
    return game && game->m_Desc ? game->m_Desc->game_type : -1;
}

int CInventoryGameLink::GetInventoryKind(IRunningGame* running)
{
    CBaseGame* const game = CBaseGame::From(running);
    return game ? game->GetInventoryKind() : 0;
}

int CInventoryGameLink::GetGameNumber(IRunningGame* running)
{
    CBaseGame* const game = CBaseGame::From(running);
    return game ? game->GetGameNumber() : -1;
}

bool CInventoryGameLink::UsesBoardLayout(IRunningGame* running)
{
    CBaseGame* const game = CBaseGame::From(running);
    return game && game->UsesBoardLayout();
}

bool CInventoryGameLink::ConsumesClick(IRunningGame* running)
{
    CBaseGame* const game = CBaseGame::From(running);
    return game && game->ConsumesClick();
}

int CInventoryGameLink::GetFlightCount(IRunningGame* running)
{
    CBaseGame* const game = CBaseGame::From(running);
    return game ? static_cast<int>(game->m_Flights.size()) : 0;
}

void CInventoryGameLink::StartSubGame(IRunningGame* running, int gameNumber)
{
    CBaseGame* const game = CBaseGame::From(running);
    // StartSubGame receives the address of this method's own copy, so a change made through the
    // pointer does not reach the caller.
    if (game)
        game->StartSubGame(&gameNumber);
}

bool CInventoryGameLink::HasActionForGame(IRunningGame* running, int gameNumber)
{
    CBaseGame* const game = CBaseGame::From(running);
    return game && game->HasActionForGame(gameNumber);
}

bool CInventoryGameLink::HasFindList(IRunningGame* running)
{
    CBaseGame* const game = CBaseGame::From(running);
    return game && game->HasFindList();
}

std::string CInventoryGameLink::GetGameParam(IRunningGame* running, const std::string& name)
{
    CBaseGame* const game = CBaseGame::From(running);
    return game ? game->GetGameParam(name) : std::string();
}

TGame* CInventoryGameLink::GetDescription(IRunningGame* running)
{
    CBaseGame* const game = CBaseGame::From(running);
    return game ? game->m_Desc : nullptr;
}

int CInventoryGameLink::GetRecordedGameState(IRunningGame* running)
{
    CBaseGame* const game = CBaseGame::From(running);
    // The state is looked up by game number in the control center's records, not read from the
    // running game object.
    return game ? CGameControlCenter::GetGameState(game->GetGameNumber()) : -1;
}

IFlowController* CInventoryGameLink::GetController()
{
    return g_SceneManager.GetGameControlCenter();
}

bool CInventoryGameLink::IsMiniWindowShown(IFlowController* controller)
{
    // A null controller is replaced by the scene manager's current one. Which controller it is
    // does not matter, only that one exists; the mini window itself is known by g_AddlyGame.
    return (controller || GetController()) && g_AddlyGame != nullptr;
}

IRunningGame* CInventoryGameLink::GetMiniWindowGame(IFlowController* controller)
{
    // The conditional operator binds last, so this reads as (controller || GetController()) ?
    // g_AddlyGame : nullptr.
    return controller || GetController() ? g_AddlyGame : nullptr;
}

bool CInventoryGameLink::IsPlayingObjectMovie(IFlowController* controller)
{
    // Here the given controller is the one that is asked; only a null argument falls back to the
    // current one.
    CGameControlCenter* centre = controller ? CGameControlCenter::From(controller) : CurrentGameControlCenter();
    return centre && centre->IsObjectMoviePlaying();
}

bool CInventoryGameLink::AreMiniGameButtonsEnabled(IFlowController*)
{
    return CGameHud::AreMiniGameButtonsEnabled();
}

void CInventoryGameLink::EnableMiniGameButtons(IFlowController*, bool enable)
{
    CGameHud::EnableMiniGameButtons(enable);
}

bool CInventoryGameLink::IsGetObjectPanelShown(IFlowController*)
{
    return CGameHud::IsGetObjectPanelShown();
}

bool CInventoryGameLink::IsPauseDialogShown(IFlowController*)
{
    return CPlaySettings::IsPauseDialogShown();
}

int CInventoryGameLink::GetPlayedGameType(IFlowController* controller)
{
    // The type is that of the main game even while a mini window game is open.
    return controller || GetController() ? GetGameType(g_MainGame) : -1;
}

std::string CInventoryGameLink::GetActiveTutorialCloseType()
{
    TStepHint* step = g_TutorialManager.GetCurrentStep();
    // The step must also be active here. GetCurrentTutorialCloseType returns the close type of the
    // current step whether or not it is active, so the two differ while a step is current but not
    // yet or no longer active.
    return step && g_TutorialManager.IsActive(*step) ? step->close_type : std::string();
}

std::string CInventoryGameLink::GetCurrentTutorialCloseType()
{
    TStepHint* step = g_TutorialManager.GetCurrentStep();
    return step ? step->close_type : std::string();
}

bool CInventoryGameLink::IsTutorialGating()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    // Needs a profile, the tutorial switched on in its save, and a current step; the step does not
    // have to be active.
    return profile && profile->m_SaveLocation.m_TutorialOn && g_TutorialManager.GetCurrentStep();
}

std::string CInventoryGameLink::GetTutorialStepParam(int index)
{
    const TStepHint* step = g_TutorialManager.GetCurrentStep();
    if (!step)
        return std::string();
    // The index counts from 1: 1 gives param1 and 7 gives param7, while 0 or 8 gives an empty
    // string, the same as an empty parameter.
    switch (index)
    {
    case 1: return step->param1;
    case 2: return step->param2;
    case 3: return step->param3;
    case 4: return step->param4;
    case 5: return step->param5;
    case 6: return step->param6;
    case 7: return step->param7;
    default: return std::string();
    }
}

std::string CInventoryGameLink::GetInventoryCastObject(const std::string& objectName)
{
    if (objectName.empty())
        return std::string();
    // The mini window's game first, then the scene's.
    for (CBaseGame* game : {g_AddlyGame, g_MainGame})
    {
        if (!game)
            continue;
        CWorldObject* object = g_WorldObjectRegistry.FindObjectByName(objectName, game);
        if (!object)
            continue;
        const TStateHidingObjDesc* state = object->GetCurrentStateDesc();
        // The first game that has the object decides. If the mini window's object has no state or
        // no cast object, the result is empty and the main game's object of the same name is not
        // tried.
        return state ? state->inventory_cast_obj : std::string();
    }
    return std::string();
}

bool CInventoryGameLink::TutorialTargetAcceptsInventory()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    const TStepHint* step = g_TutorialManager.GetCurrentStep();
    // param2 of the step is used below as the type of the target object, so an empty one leaves
    // nothing to look for.
    if (!profile || !step || !g_MainGame || step->param2.empty())
        return false;
    // The search covers the main game alone, unlike GetInventoryCastObject, which also looks in
    // the mini window's game.
    CWorldObject* target = g_WorldObjectRegistry.FindObjectByType(step->param2, g_MainGame);
    const TStateHidingObjDesc* state = target ? target->GetCurrentStateDesc() : nullptr;
    if (!state)
        return false;
    TSaveLocation& save = profile->m_SaveLocation;
    // References avoid copying the save; the list read is that of the save's current player.
    TInventoryList& items = save.GetInventory(save.m_CurrentPlayer).m_Items;
    for (const TItemUse& use : state->itemUses)
    {
        // An item type without a description in the registry is skipped, even if the player holds
        // it.
        if (!g_WorldObjectRegistry.FindDescByType(use.item))
            continue;
        const TInventoryItem* held = items.FindItem(use.item);
        // One usable item is enough, and an entry with count 0 does not count: for uses "key" (0
        // held) and "rope" (2 held) the loop passes over the first and returns true at the second.
        if (held && held->count > 0)
            return true;
    }
    return false;
}

bool CInventoryGameLink::IsBlockingMovieRunning()
{
    return g_MovieManager.IsInputBlockedByMovie();
}

bool CInventoryGameLink::IsGameStarted()
{
    return g_GameStarted;
}

// Index 0 is a valid cursor for the table but cannot be chosen through this method. -1 is passed
// on and selects no cursor.
void CInventoryGameLink::RequestCursor(int index)
{
    // 0 asks for nothing beyond the cursor already chosen for the frame.
    if (index != 0)
        g_CursorTable.SetCurrentCursor(index);
}

void CInventoryGameLink::Install()
{
    // The qualified name selects the IInventoryGame function that takes a pointer; a plain Install
    // would name this class's own function without parameters.
    IInventoryGame::Install(&s_InventoryGameLink);
}

void CInventoryGameLink::Uninstall()
{
    IInventoryGame::Install(nullptr);
}
