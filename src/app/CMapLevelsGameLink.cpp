/*
 * Answers the level map from the running game and the current controller, both looked up anew at
 * each call and both allowed to be absent. A game change is only prepared here: playback and mini
 * windows are cleared away first, then the next game is recorded for the running game to pick up.
 */
#include "app/CMapLevelsGameLink.h"

#include "flow/CGameControlCenter.h"
#include "games/CBaseGame.h"
#include "gui/CInterface.h"
#include "journal/story/CComicsDialog.h"
#include "map/GlobalMapRoom.h"
#include "scenes/CSceneManager.h"
#include "scenes/SceneGlobals.h"
#include "gui/CMovieManager.h"

#include <cstdio>
#include <cstdlib>

namespace
{
CMapLevelsGameLink s_MapLevelsGameLink;

// The pages from the map's group; where it declares none of them, from the comics' own screen.
void SetMapComicsPages(CBaseGui* dialog, const std::vector<std::string>& pages, CResourceManager* resources)
{
    auto* comics = dynamic_cast<CComicsDialog*>(dialog);
    if (!comics)
        return;
    comics->SetPages(pages, resources);
    CInterface* screen = comics->GetChildInterface();
    // The screen's resources are tried only after the first attempt gave no page at all.
    if (comics->PageCount() == 0 && screen && screen->resources)
        comics->SetPages(pages, screen->resources);
}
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

bool CMapLevelsGameLink::HasExtraFor(int game, int subLocation)
{
    CGameControlCenter* controller = CurrentGameControlCenter();
    return controller && controller->HasPendingTasks(game, subLocation);
}

void CMapLevelsGameLink::RequestGame(int game)
{
    if (!g_MainGame)
        return;
    g_MovieManager.StopAllPlaying();
    // g_AddlyGame tells whether a mini window is still open. With three windows open and each call
    // closing one, the loop ends after three calls; the limit of 16 matters only when one stays.
    if (CGameControlCenter* controller = CurrentGameControlCenter())
        for (int i = 0; i < kMaxMiniWindows && g_AddlyGame; ++i)
            controller->CloseMiniWindow();
    if (reportRequests)
        std::fprintf(stderr, "level_map_report request game=%d from=%d\n", game, g_MainGame->GetGameNumber());
    g_MainGame->m_NextGame = game;
    g_BlackOnLeaveRequest = true;
}

void CMapLevelsGameLink::Install()
{
    // The variable is read only here, and even an empty value turns the report on.
    s_MapLevelsGameLink.reportRequests = std::getenv("GAME_REPORT_LEVEL_MAP") != nullptr;
    SetMapLevelsGame(&s_MapLevelsGameLink);
    g_MapComicsPagesSetter = &SetMapComicsPages;
}

void CMapLevelsGameLink::Uninstall()
{
    SetMapLevelsGame(nullptr);
    g_MapComicsPagesSetter = nullptr;
}
