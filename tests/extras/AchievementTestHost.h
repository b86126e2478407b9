// A scripted achievement host for the tests of the rules and the score: which games run, their
// descriptions and states, and what was granted and shown. A grant goes through the table and
// into the current profile as the running game's grant does; a shown popup tells the manager,
// as the notification queue does.
#pragma once

#include "extras/CAchievementManager.h"
#include "extras/CAchievementTable.h"
#include "extras/IAchievementHost.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "data/TGame.h"

#include <map>
#include <string>
#include <vector>

class AchievementTestHost final : public IAchievementHost
{
public:
    AchievementTestHost() { SetAchievementHost(this); }
    ~AchievementTestHost() override { SetAchievementHost(nullptr); }

    int RunningGame() override { return running; }
    int RunningGameSecondsLeft() override { return secondsLeft; }
    bool GiveAchievement(const std::string& name) override
    {
        if (!g_AchievementTable.RegisterAchievement(name))
            return false;
        if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
            profile->m_SaveLocation.m_Achievements[name] = g_AchievementTable.GetAchievementCount(name);
        given.push_back(name);
        PostAchievementPopup(name);
        return true;
    }
    void PostAchievementPopup(const std::string& name) override
    {
        shown.push_back(name);
        // A popup that keeps granting would never end: the test stops it.
        if (manager && shown.size() < 50)
            manager->OnAchievementPosted();
    }
    int MiniWindowGame() override { return mini; }
    bool MiniWindowGameCanSkip() override { return canSkip; }
    const TGame* FindGame(int game) override
    {
        const auto found = games.find(game);
        return found == games.end() ? nullptr : &found->second;
    }
    bool HasFindList(const TGame& desc) override { return !desc.Location && desc.game_type == 0; }
    int GameState(int) override { return state; }
    CBaseGui* FindGameGui(const std::string& name) override
    {
        const auto found = controls.find(name);
        return found == controls.end() ? nullptr : found->second;
    }

    // A hidden-object game (type 0) and a mini-game (type 7, showing its reset information).
    void AddHiddenGame(int n)
    {
        TGame game;
        game.n = n;
        game.game_type = 0;
        games[n] = game;
    }
    void AddMiniGame(int n, int type = 7)
    {
        TGame game;
        game.n = n;
        game.game_type = type;
        game.show_reset_info = true;
        games[n] = game;
    }

    CAchievementManager* manager = nullptr;
    int running = -1;
    int secondsLeft = 0;
    int mini = -1;
    bool canSkip = false;
    int state = -1;
    std::map<int, TGame> games;
    std::map<std::string, CBaseGui*> controls;
    std::vector<std::string> given;
    std::vector<std::string> shown;
};
