/*
 * Plugs free functions into the static hooks of two journal dialogs. Each function looks up the
 * running game or controller when called, so installing needs neither of them to exist yet.
 */
#include "app/CJournalGameLink.h"

#include "flow/CExtrasPlayStarter.h"
#include "flow/CGameControlCenter.h"
#include "games/CBaseGame.h"
#include "journal/CCollectionDialog.h"
#include "journal/dialogs/CShowAllGameDialog.h"
#include "scenes/CSceneManager.h"
#include "scenes/SceneGlobals.h"

namespace
{
void ReplayInGame(int game)
{
    // The game gets the address of this function's own parameter, which is valid only during the
    // call.
    if (g_MainGame)
        g_MainGame->OnGameStateChanged(&game);
}

void PlayReplayFromMenu()
{
    CExtrasPlayStarter::Instance().PlayWithoutSaving();
}

bool RequestGame(int game)
{
    if (!g_MainGame)
        return false;
    // This only records the wish; true means it was stored, not that the game has changed.
    g_MainGame->m_NextGame = game;
    return true;
}

bool PlayMiniGame(int game, TSubGameDesc* subGame)
{
    CGameControlCenter* controller = CurrentGameControlCenter();
    return controller && controller->PlayAddlyGame(game, subGame, false);
}
} // namespace

void CJournalGameLink::Install()
{
    CCollectionDialog::replayInGame = ReplayInGame;
    CCollectionDialog::playWithoutSaving = PlayReplayFromMenu;
    CShowAllGameDialog::THooks hooks;
    hooks.requestGame = RequestGame;
    hooks.playMiniGame = PlayMiniGame;
    CShowAllGameDialog::SetHooks(hooks);
}

void CJournalGameLink::Uninstall()
{
    CCollectionDialog::replayInGame = nullptr;
    CCollectionDialog::playWithoutSaving = nullptr;
    // Default-constructed hooks replace both functions at once.
    CShowAllGameDialog::SetHooks(CShowAllGameDialog::THooks());
}
