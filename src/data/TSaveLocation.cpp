#include "data/TSaveLocation.h"

#include "engine/engParse.h"
#include "shell/CEventDispatcher.h"

#include <cstdint>

#include <utility>

NotebookSelectSectionFn g_NotebookSelectSection = nullptr;

namespace
{
constexpr int kGameEvent = 1;
constexpr int kResourceSpent = 20;

// Pieces between separators, empty ones skipped.
std::vector<std::string> SplitSkippingEmpty(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::string piece;
    for (const char c : text)
    {
        if (c == separator)
        {
            if (!piece.empty())
                pieces.push_back(std::move(piece));
            piece.clear();
        }
        else
        {
            piece += c;
        }
    }
    if (!piece.empty())
        pieces.push_back(std::move(piece));
    return pieces;
}

// Leading digits; 0 without any (and for numbers beyond int).
int LeadingDigits(const std::string& text)
{
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return 0;
    const TEngParsedInt r = engParseInteger(text, 10, 0, INT32_MAX);
    return r.overflowed ? 0 : static_cast<int>(r.value);
}
} // namespace

void TSaveLocation::ResetForNextLocation()
{
    TSaveLocation fresh;
    fresh.notebookEntries = std::move(notebookEntries);
    fresh.globalObjectsFound = std::move(globalObjectsFound);
    fresh.achievementCounts = std::move(achievementCounts);
    fresh.achievementNames = std::move(achievementNames);
    fresh.playerByte = playerByte;
    fresh.keptByte1 = keptByte1;
    fresh.keptByte2 = keptByte2;
    fresh.keptValue = keptValue;
    *this = std::move(fresh);
}

TSaveSubLocation* TSaveLocation::FindSubLocation(int subLocation)
{
    const auto it = subLocations.find(subLocation);
    return it == subLocations.end() ? nullptr : &it->second;
}

bool TSaveLocation::GetGameState(int subLocation, int game, std::string* text) const
{
    if (!text)
        return false;
    text->clear();
    const auto sub = subLocations.find(subLocation);
    if (sub == subLocations.end())
        return false;
    const auto state = sub->second.gameStates.find(game);
    if (state == sub->second.gameStates.end())
        return false;
    *text = state->second;
    return true;
}

int TSaveLocation::GetCurrentLevel(int subLocation)
{
    TSaveSubLocation* sub = FindSubLocation(subLocation);
    return sub ? sub->currentLevel[currentPlayer] : -1;
}

int TSaveLocation::GetCurrentGame(int subLocation)
{
    TSaveSubLocation* sub = FindSubLocation(subLocation);
    return sub ? sub->currentGame[currentPlayer] : -1;
}

bool TSaveLocation::SetCurrentGame(int subLocation, int game)
{
    TSaveSubLocation* sub = FindSubLocation(subLocation);
    if (!sub)
        return false;
    sub->currentGame[currentPlayer] = game;
    return true;
}

std::vector<int>& TSaveLocation::GetNotebookEntries() { return notebookEntries[currentPlayer]; }

void TSaveLocation::AddNotebookEntry(int entry)
{
    std::vector<int>& entries = GetNotebookEntries();
    for (const int present : entries)
    {
        if (present == entry)
            return;
    }
    entries.push_back(entry);
    if (g_NotebookSelectSection)
        g_NotebookSelectSection(0);
}

int TSaveLocation::GetResourceCount(const std::string& name) const
{
    const auto it = resources.find(name);
    return name.empty() || it == resources.end() ? 0 : it->second.count;
}

TSaveResource* TSaveLocation::FindResource(const std::string& name)
{
    const auto it = resources.find(name);
    return it == resources.end() ? nullptr : &it->second;
}

int TSaveLocation::GetResourceTotal(const std::string& name) const
{
    const auto it = resources.find(name);
    return it == resources.end() ? 0 : it->second.total;
}

bool TSaveLocation::SpendResource(const std::string& name, int amount)
{
    TSaveResource* resource = name.empty() ? nullptr : FindResource(name);
    if (!resource || resource->count < amount)
        return false;
    resource->count -= amount;
    g_EventDispatcher.PushArgument(name);
    g_EventDispatcher.Send(kGameEvent, kResourceSpent, reinterpret_cast<uintptr_t>(this));
    return true;
}

void TSaveLocation::AddResources(const std::string& text)
{
    std::string compact;
    for (const char c : text)
    {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f')
            compact += c;
    }
    for (const std::string& item : SplitSkippingEmpty(compact, '|'))
    {
        const std::vector<std::string> pieces = SplitSkippingEmpty(item, ':');
        if (pieces.empty())
            continue;
        const int amount = pieces.size() > 1 ? LeadingDigits(pieces[1]) : 1;
        auto it = resources.find(pieces[0]);
        if (it == resources.end())
        {
            resources[pieces[0]] = TSaveResource{amount, amount, 0};
        }
        else
        {
            it->second.count += amount;
            it->second.total += amount;
        }
    }
}

TSavePlayer& TSaveLocation::GetInventory(int player)
{
    auto it = players.find(player);
    if (it == players.end())
    {
        TSavePlayer fresh;
        fresh.number = player;
        it = players.emplace(player, std::move(fresh)).first;
    }
    return it->second;
}
