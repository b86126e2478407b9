/*
 * Answers the achievement code's questions by forwarding them to the game-flow globals, the HUD
 * and the notification queue. The class keeps no state, so one file-local instance is enough;
 * Install registers its address and Uninstall registers null instead.
 */
#include "app/CAchievementHost.h"

#include "flow/CGameControlCenter.h"
#include "flow/CGameHud.h"
#include "games/CBaseGame.h"
#include "hud/notices/CNotificationQueue.h"
#include "scenes/SceneGlobals.h"

namespace
{
CAchievementHost s_AchievementHost;
} // namespace

int CAchievementHost::RunningGame()
{
    // The pointer is tested on each call because there may be no current game; -1 then stands for
    // none.
    return g_MainGame ? g_MainGame->GetGameNumber() : -1;
}

int CAchievementHost::RunningGameSecondsLeft()
{
    return g_MainGame ? g_MainGame->GetSecondsLeft() : 0;
}

bool CAchievementHost::GiveAchievement(const std::string& name)
{
    // Without a current game nothing is given and the answer is false.
    return g_MainGame && g_MainGame->GiveAchievement(name, 0);
}

void CAchievementHost::PostAchievementPopup(const std::string& name)
{
    g_NotificationQueue.PostAchievement(name);
}

int CAchievementHost::MiniWindowGame()
{
    return g_AddlyGame ? g_AddlyGame->GetGameNumber() : -1;
}

bool CAchievementHost::MiniWindowGameCanSkip()
{
    return g_AddlyGame && g_AddlyGame->CanSkip();
}

const TGame* CAchievementHost::FindGame(int game)
{
    return CGameControlCenter::FindGame(game);
}

bool CAchievementHost::HasFindList(const TGame& desc)
{
    return DescHasFindList(&desc);
}

int CAchievementHost::GameState(int game)
{
    return CGameControlCenter::GetGameState(game);
}

CBaseGui* CAchievementHost::FindGameGui(const std::string& name)
{
    return CGameHud::FindGameGui(name);
}

void CAchievementHost::Install()
{
    SetAchievementHost(&s_AchievementHost);
}

void CAchievementHost::Uninstall()
{
    SetAchievementHost(nullptr);
}
