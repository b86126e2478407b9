#include "app/CMapLevelsGameLink.h"

#include "flow/CGameControlCenter.h"
#include "games/CBaseGame.h"
#include "scenes/CSceneManager.h"
#include "scenes/SceneGlobals.h"
#include "gui/CMovieManager.h"

#include <cstdio>
#include <cstdlib>

namespace
{
CMapLevelsGameLink s_Link;
// More windows than the controller ever stacks; the loop ends even if one will not close.
constexpr int kMaxMiniWindows = 16;
} // namespace

int CMapLevelsGameLink::RunningGameNumber()
{
    return g_MainGame ? g_MainGame->GetGameNumber() : -1;
}

bool CMapLevelsGameLink::HasHintTarget(int game)
{
    return g_MainGame && g_MainGame->HasHintTarget(game);
}

void CMapLevelsGameLink::RequestGame(int game)
{
    if (!g_MainGame)
        return;
    g_MovieManager.StopAllPlaying();
    if (CGameControlCenter* controller = g_SceneManager.GetGameControlCenter())
        for (int i = 0; i < kMaxMiniWindows && g_AddlyGame; ++i)
            controller->CloseMiniWindow();
    if (reportRequests)
        std::fprintf(stderr, "level_map_report request game=%d from=%d\n", game, g_MainGame->GetGameNumber());
    g_MainGame->m_NextGame = game;
    g_BlackOnLeaveRequest = true;
}

void CMapLevelsGameLink::Install()
{
    s_Link.reportRequests = std::getenv("GAME_REPORT_LEVEL_MAP") != nullptr;
    SetMapLevelsGame(&s_Link);
}

void CMapLevelsGameLink::Uninstall()
{
    SetMapLevelsGame(nullptr);
}
