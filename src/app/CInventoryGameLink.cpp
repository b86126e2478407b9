#include "app/CInventoryGameLink.h"

#include "app/CCursorTable.h"
#include "app/GlobalObjects.h"
#include "data/TGame.h"
#include "flow/CGameControlCenter.h"
#include "games/CBaseGame.h"
#include "scenes/CSceneManager.h"
#include "scenes/SceneGlobals.h"

namespace
{
CInventoryGameLink s_InventoryGameLink;
} // namespace

int CInventoryGameLink::GetGameType(IRunningGame* running)
{
    CBaseGame* const game = CBaseGame::From(running);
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
    return game ? CGameControlCenter::GetGameState(game->GetGameNumber()) : -1;
}

IFlowController* CInventoryGameLink::GetController()
{
    return g_SceneManager.GetGameControlCenter();
}

bool CInventoryGameLink::IsMiniWindowShown(IFlowController* controller)
{
    return (controller || GetController()) && g_AddlyGame != nullptr;
}

IRunningGame* CInventoryGameLink::GetMiniWindowGame(IFlowController* controller)
{
    return controller || GetController() ? g_AddlyGame : nullptr;
}

bool CInventoryGameLink::IsPlayingObjectMovie(IFlowController* controller)
{
    CGameControlCenter* centre = controller ? CGameControlCenter::From(controller) : CurrentGameControlCenter();
    return centre && centre->IsObjectMoviePlaying();
}

bool CInventoryGameLink::AreMiniGameButtonsEnabled(IFlowController*)
{
    return CGameControlCenter::AreMiniGameButtonsEnabled();
}

void CInventoryGameLink::EnableMiniGameButtons(IFlowController*, bool enable)
{
    CGameControlCenter::EnableMiniGameButtons(enable);
}

bool CInventoryGameLink::IsGetObjectPanelShown(IFlowController*)
{
    return CGameControlCenter::IsGetObjectPanelShown();
}

bool CInventoryGameLink::IsPauseDialogShown(IFlowController*)
{
    return CGameControlCenter::IsPauseDialogShown();
}

int CInventoryGameLink::GetPlayedGameType(IFlowController* controller)
{
    return controller || GetController() ? GetGameType(g_MainGame) : -1;
}

bool CInventoryGameLink::IsGameStarted()
{
    return g_GameStarted;
}

void CInventoryGameLink::RequestCursor(int index)
{
    // 0 asks for nothing beyond the cursor already chosen for the frame.
    if (index != 0)
        g_CursorTable.SetCurrentCursor(index);
}

void CInventoryGameLink::Install()
{
    IInventoryGame::Install(&s_InventoryGameLink);
}

void CInventoryGameLink::Uninstall()
{
    IInventoryGame::Install(nullptr);
}
