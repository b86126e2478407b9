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

int CInventoryGameLink::GetGameType(CBaseGame* game)
{
    return game && game->m_Desc ? game->m_Desc->game_type : -1;
}

int CInventoryGameLink::GetInventoryKind(CBaseGame* game)
{
    return game ? game->GetInventoryKind() : 0;
}

int CInventoryGameLink::GetGameNumber(CBaseGame* game)
{
    return game ? game->GetGameNumber() : -1;
}

bool CInventoryGameLink::UsesBoardLayout(CBaseGame* game)
{
    return game && game->UsesBoardLayout();
}

bool CInventoryGameLink::ConsumesClick(CBaseGame* game)
{
    return game && game->ConsumesClick();
}

int CInventoryGameLink::GetFlightCount(CBaseGame* game)
{
    return game ? static_cast<int>(game->m_Flights.size()) : 0;
}

void CInventoryGameLink::StartSubGame(CBaseGame* game, int gameNumber)
{
    if (game)
        game->StartSubGame(&gameNumber);
}

bool CInventoryGameLink::HasActionForGame(CBaseGame* game, int gameNumber)
{
    return game && game->HasActionForGame(gameNumber);
}

bool CInventoryGameLink::HasFindList(CBaseGame* game)
{
    return game && game->HasFindList();
}

std::string CInventoryGameLink::GetGameParam(CBaseGame* game, const std::string& name)
{
    return game ? game->GetGameParam(name) : std::string();
}

TGame* CInventoryGameLink::GetDescription(CBaseGame* game)
{
    return game ? game->m_Desc : nullptr;
}

int CInventoryGameLink::GetRecordedGameState(CBaseGame* game)
{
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

CBaseGame* CInventoryGameLink::GetMiniWindowGame(IFlowController* controller)
{
    return controller || GetController() ? g_AddlyGame : nullptr;
}

bool CInventoryGameLink::IsPlayingObjectMovie(IFlowController* controller)
{
    CGameControlCenter* centre =
        controller ? static_cast<CGameControlCenter*>(controller) : CurrentGameControlCenter();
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
