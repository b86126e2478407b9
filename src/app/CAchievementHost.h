// CAchievementHost: the achievement rules' and the score counter's view of the program: the
// game flow's current and mini-window games, the current sub-location's descriptions and
// states, the HUD controls and the notification queue. Install puts it in place at start-up,
// Uninstall takes it away.
#pragma once

#include "extras/IAchievementHost.h"

class CAchievementHost final : public IAchievementHost
{
public:
    int RunningGame() override;
    int RunningGameSecondsLeft() override;
    bool GiveAchievement(const std::string& name) override;
    void PostAchievementPopup(const std::string& name) override;
    int MiniWindowGame() override;
    bool MiniWindowGameCanSkip() override;
    const TGame* FindGame(int game) override;
    bool HasFindList(const TGame& desc) override;
    int GameState(int game) override;
    CBaseGui* FindGameGui(const std::string& name) override;

    static void Install();
    static void Uninstall();
};
