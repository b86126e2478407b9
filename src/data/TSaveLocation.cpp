/*
 * Implements the lookups and changes the game makes on a profile's state: notebook, resources,
 * inventories, and the level, game and state text of a sub-location. Level and game calls go
 * through FindSubLocation and then index by m_CurrentPlayer, so that field has to be set before
 * they are made. Resource text is cut up by two local helpers, and spending is announced through
 * the event dispatcher. The two comparisons written out here serve the defaulted equality of the
 * whole record.
 */
#include "data/TSaveLocation.h"

#include "engine/engParse.h"
#include "platform/SaturateCast.h"
#include "shell/CEventDispatcher.h"
#include "shell/GameEvents.h"

#include <algorithm>
#include <cstdint>

#include <utility>

NotebookSelectSectionFn g_NotebookSelectSection = nullptr;

namespace
{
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
            // A moved-from string has an unspecified value, so it is cleared before it collects
            // the next piece.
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
    // Text such as "-5" or "x3" ends here with 0 and does not reach the parser.
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return 0;
    const TEngParsedInt r = engParseInteger(text, 10, 0, INT32_MAX);
    return r.overflowed ? 0 : static_cast<int>(r.value);
}
} // namespace

// Equality compares this map too, so a player's list first inserted by a later lookup would make
// otherwise equal records differ.
TSaveLocation::TSaveLocation() { m_NotebookEntries = {{0, {}}, {1, {}}}; }

bool TInventoryRecord::operator==(const TInventoryRecord& o) const
{
    // Equal item counts are settled here, which lets the loop below use one index for both lists.
    if (m_Owner != o.m_Owner || m_ValueA != o.m_ValueA || m_ValueB != o.m_ValueB || m_ValueC != o.m_ValueC ||
        m_ValueD != o.m_ValueD || m_ValueE != o.m_ValueE || m_Items.items.size() != o.m_Items.items.size())
        return false;
    // Items are compared by position: the same items in another order make the records unequal.
    for (size_t i = 0; i < m_Items.items.size(); ++i)
    {
        const TInventoryItem& a = m_Items.items[i];
        const TInventoryItem& b = o.m_Items.items[i];
        if (a.name != b.name || a.count != b.count || a.value1 != b.value1 || a.extraCount != b.extraCount ||
            a.value2 != b.value2 || a.value != b.value || a.value3 != b.value3 || a.floatValue != b.floatValue ||
            a.value5 != b.value5 || a.extraValue != b.extraValue)
            return false;
    }
    return true;
}

bool TControlState::operator==(const TControlState& o) const
{
    // Just the name and two flags of m_Property take part; a difference in its other members goes
    // unnoticed.
    return m_Property.name == o.m_Property.name && m_Property.visible == o.m_Property.visible &&
           m_Property.enable == o.m_Property.enable && m_Value == o.m_Value && m_Names == o.m_Names;
}

void TSaveLocation::ResetForNextLocation()
{
    // Whatever is not handed over below falls back to its default, m_CurrentPlayer included, so a
    // new member that must survive a location change has to be added here.
    TSaveLocation fresh;
    // Moving out of the old members is fine because the last statement overwrites the whole
    // record.
    fresh.m_NotebookEntries = std::move(m_NotebookEntries);
    fresh.m_FoundGlobalObjects = std::move(m_FoundGlobalObjects);
    fresh.m_Achievements = std::move(m_Achievements);
    fresh.m_NameSetE = std::move(m_NameSetE);
    fresh.m_FlagF = m_FlagF;
    fresh.m_FreePlayOpen = m_FreePlayOpen;
    fresh.m_FlagE = m_FlagE;
    // Without it a save made before the next store would hand the profile a score of 0.
    fresh.m_Score = m_Score;
    fresh.m_PendingActionLog = std::move(m_PendingActionLog);
    *this = std::move(fresh);
}

TSaveSubLocation* TSaveLocation::FindSubLocation(int32_t subLocation)
{
    const auto it = m_SubLocations.find(subLocation);
    // The pointer leads into the map and stays valid while other entries are added, until this one
    // is erased or the record is replaced.
    return it == m_SubLocations.end() ? nullptr : &it->second;
}

bool TSaveLocation::GetGameState(int32_t subLocation, int32_t game, std::string* text) const
{
    if (!text)
        return false;
    // Clearing comes before the lookups so that a failure leaves no old text behind; a stored but
    // empty state still returns true.
    text->clear();
    const auto sub = m_SubLocations.find(subLocation);
    if (sub == m_SubLocations.end())
        return false;
    const auto state = sub->second.m_GameStates.find(game);
    if (state == sub->second.m_GameStates.end())
        return false;
    *text = state->second;
    return true;
}

int32_t TSaveLocation::GetCurrentLevel(int32_t subLocation)
{
    TSaveSubLocation* sub = FindSubLocation(subLocation);
    // The sub-location starts with -1 for players 0 and 1, so -1 can mean either no record or no
    // level entered yet.
    return sub ? sub->m_CurrentLevel[m_CurrentPlayer] : -1;
}

int32_t TSaveLocation::GetCurrentGame(int32_t subLocation)
{
    TSaveSubLocation* sub = FindSubLocation(subLocation);
    return sub ? sub->m_CurrentGame[m_CurrentPlayer] : -1;
}

bool TSaveLocation::SetCurrentGame(int32_t subLocation, int32_t game)
{
    TSaveSubLocation* sub = FindSubLocation(subLocation);
    // An unknown sub-location is not created; nothing changes.
    if (!sub)
        return false;
    sub->m_CurrentGame[m_CurrentPlayer] = game;
    return true;
}

// The reference stays with the player current at the call; a later change of m_CurrentPlayer does
// not redirect it.
std::vector<int32_t>& TSaveLocation::GetNotebookEntries() { return m_NotebookEntries[m_CurrentPlayer]; }

void TSaveLocation::AddNotebookEntry(int32_t entry)
{
    std::vector<int32_t>& entries = GetNotebookEntries();
    for (const int32_t present : entries)
    {
        // A duplicate also skips the journal call below.
        if (present == entry)
            return;
    }
    entries.push_back(entry);
    if (g_NotebookSelectSection)
        g_NotebookSelectSection(0);
}

int32_t TSaveLocation::GetResourceCount(const std::string& name) const
{
    const auto it = m_Resources.find(name);
    // The empty name counts as 0 even if the map holds an entry for it.
    return name.empty() || it == m_Resources.end() ? 0 : it->second.m_Count;
}

TResourceCount* TSaveLocation::FindResource(const std::string& name)
{
    const auto it = m_Resources.find(name);
    return it == m_Resources.end() ? nullptr : &it->second;
}

int32_t TSaveLocation::GetResourceTotal(const std::string& name) const
{
    const auto it = m_Resources.find(name);
    return it == m_Resources.end() ? 0 : it->second.m_Total;
}

bool TSaveLocation::SpendResource(const std::string& name, int32_t amount)
{
    TResourceCount* resource = name.empty() ? nullptr : FindResource(name);
    if (!resource || resource->m_Count < amount)
        return false;
    // With a count of 5, spending 3 leaves 2 and spending 5 leaves 0; the entry stays in the map
    // either way.
    resource->m_Count -= amount;
    // Send is given just the address of this record, so the name is pushed first as the event's
    // argument.
    g_EventDispatcher.PushArgument(name);
    g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_RESOURCE_SPENT, reinterpret_cast<uintptr_t>(this));
    return true;
}

void TSaveLocation::AddResources(const std::string& text)
{
    // White space is dropped inside names as well: "gold coin:2" adds to "goldcoin".
    std::string compact;
    for (const char c : text)
    {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f')
            compact += c;
    }
    // For "gem:3||key" the items are "gem:3" and "key", so gem gains 3 and key gains 1.
    for (const std::string& item : SplitSkippingEmpty(compact, '|'))
    {
        const std::vector<std::string> pieces = SplitSkippingEmpty(item, ':');
        if (pieces.empty())
            continue;
        // "gem:" splits into a single piece and counts as 1, while "gem:x" gives 0 and still
        // creates the entry.
        const int amount = pieces.size() > 1 ? LeadingDigits(pieces[1]) : 1;
        auto it = m_Resources.find(pieces[0]);
        if (it == m_Resources.end())
        {
            m_Resources[pieces[0]] = TResourceCount{amount, amount, 0};
        }
        else
        {
            it->second.m_Count = SaturatingAdd(it->second.m_Count, amount);
            it->second.m_Total = SaturatingAdd(it->second.m_Total, amount);
        }
    }
}

TInventoryRecord& TSaveLocation::GetInventory(int32_t player)
{
    auto it = m_Inventories.find(player);
    if (it == m_Inventories.end())
    {
        // The key and m_Owner are given the same number here, so a record found by owner also
        // names that owner.
        TInventoryRecord fresh;
        fresh.m_Owner = player;
        it = m_Inventories.emplace(player, std::move(fresh)).first;
    }
    return it->second;
}
