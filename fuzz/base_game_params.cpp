// A game's own parameters from arbitrary bytes: each line is one "name:value" parameter. The
// base game reads them as Init does ("find_count", "money", "promts", "achievements"), parses
// the "finds" grammar against a list box, fires the prompt triggers and evaluates every kind
// of game achievement, with a current profile.
#include "games/CBaseGame.h"
#include "gui/CBaseListBox.h"
#include "profiles/CProfileManager.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> params;
    size_t start = 0;
    while (start <= input.size())
    {
        const size_t end = input.find('\n', start);
        params.push_back(input.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    g_ProfileManager.m_Profiles.clear();
    g_ProfileManager.m_Profiles[L"Fuzz"];
    g_ProfileManager.m_CurrentName = L"Fuzz";
    {
        CBaseGame game;
        CBaseListBox box;
        game.SetParams(params);
        game.m_FindCount = game.GetGameParamInt("find_count");
        game.m_Money = game.GetGameParamInt("money");
        game.ParsePromptTriggers(game.GetGameParam("promts"));
        game.ParseAchievementConditions(game.GetGameParam("achievements"));
        game.m_ListBox = &box;
        game.ParseFindList(game.GetGameParam("finds"));
        game.m_QuickFinds = static_cast<int>(size % 13);
        game.m_GameTime = static_cast<float>(size % 97);
        for (const auto& entry : game.m_PlainFinds)
            game.m_FoundCounts[entry.name] = entry.count;
        game.RefreshFindList();
        game.GetDoneCount();
        for (int seconds : {0, 5, 60, 100000})
            game.OnTimePrompt(seconds);
        game.OnCountPrompt(static_cast<int>(size));
        game.OnFindPrompt(params.front());
        for (int kind = 0; kind < 7; ++kind)
            game.CheckGameAchievements(kind);
        game.m_ListBox = nullptr;
    }
    g_ProfileManager.m_Profiles.clear();
    g_ProfileManager.m_CurrentName.clear();
    return 0;
}
