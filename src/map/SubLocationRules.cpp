/*
 * Decides whether a sub-location is open, from text conditions in the location data and the
 * player's save. BuildSubLocationDependencies parses the conditions into a table keyed by
 * sub-location number and then by kind, and it must run for a location before IsSubLocationEnabled
 * is asked about it. IsSubLocationEnabled requires every condition to hold and leaves each single
 * test to CheckSubLocationDependency. IsAtLastGameOfSubLocation stands apart from the table and
 * compares a save record with the current location's game list.
 */
#include "map/SubLocationRules.h"

#include "engine/engParse.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/SceneGlobals.h"
#include "data/TLocation.h"
#include "data/TSaveLocation.h"


SubLocationConditionTable g_SubLocationDependencies;

namespace
{
// The position in this array is the condition kind, so the order must match the kind constants.
const char* const kKeywords[kConditionKindCount] = {"subloc", "game", "sub", "window",
                                                    "finish_window", "min_emotion", "max_emotion"};

// The decimal reading: leading blanks and a sign, 0 without digits, held within int.
int Number(const std::string& text)
{
    return engParseInt<int>(text.c_str());
}

// The current player's level in a record; a missing entry reads as 0.
int CurrentLevelOf(const TSaveSubLocation& record)
{
    const auto it = record.m_CurrentLevel.find(g_CurrentPlayer);
    return it == record.m_CurrentLevel.end() ? 0 : it->second;
}

// The current player's emotion, without adding an inventory record for a player who has none.
int CurrentEmotion(const TSaveLocation& save)
{
    const auto it = save.m_Inventories.find(g_CurrentPlayer);
    // A player without a record gets the emotion that a newly made record starts with.
    return it == save.m_Inventories.end() ? TInventoryRecord().m_ValueD : it->second.m_ValueD;
}
} // namespace

const char* SubLocationConditionKeyword(int kind)
{
    return kind >= 0 && kind < kConditionKindCount ? kKeywords[kind] : nullptr;
}

std::string ExtractDependencyValue(const char* keyword, const std::string& entry)
{
    if (!keyword || !*keyword)
        return std::string();
    // The keyword may stand anywhere in the entry, so "subloc:5" is also found by "sub", and
    // "finish_window:x" also by "window".
    const size_t at = entry.find(keyword);
    if (at == std::string::npos)
        return std::string();
    // The colon is sought from the keyword onwards, so a keyword that occurs only in the value
    // yields nothing unless another colon follows it.
    const size_t colon = entry.find(':', at);
    if (colon == std::string::npos)
        return std::string();
    return entry.substr(colon + 1);
}

bool SplitDependencyValue(int kind, const std::string& value, std::string* first, std::string* second)
{
    if (!first || !second)
        return false;
    if (kind == kConditionGame || kind == kConditionSub)
    {
        // Only the first bar splits: "3|2" gives "3" and "2", and "a|b|c" gives "a" and "b|c".
        const size_t bar = value.find('|');
        if (bar == std::string::npos)
            return false;
        *first = value.substr(0, bar);
        *second = value.substr(bar + 1);
        return true;
    }
    *first = value;
    second->clear();
    return true;
}

void BuildSubLocationDependencies(const TLocation& location)
{
    g_SubLocationDependencies.clear();
    for (const TSubLocation& sub : location.Location)
    {
        for (const std::string& entry : sub.enable_work_dependes)
        {
            // Each entry is tried against all kinds. "subloc:5" gives a value for "sub" too, but
            // without a bar the split refuses it. "finish_window:x" adds a "window" condition as
            // well, which holds whenever the finish condition does.
            for (int kind = 0; kind < kConditionKindCount; ++kind)
            {
                const std::string value = ExtractDependencyValue(kKeywords[kind], entry);
                if (value.empty())
                    continue;
                SubLocationCondition condition;
                if (!SplitDependencyValue(kind, value, &condition.first, &condition.second))
                    continue;
                // The brackets create the table entry only once there is a condition to store, so
                // a number missing from the table means that no condition applies.
                g_SubLocationDependencies[sub.n][kind].push_back(std::move(condition));
            }
        }
    }
}

bool CheckSubLocationDependency(int kind, const SubLocationCondition& condition, bool* shown)
{
    // Set before the profile test, so without a profile the answer is "closed but shown".
    if (shown)
        *shown = true;
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return false;
    const TSaveLocation& save = profile->m_SaveLocation;
    switch (kind)
    {
    case kConditionSubLoc:
    {
        const auto it = save.m_SubLocations.find(Number(condition.first));
        return it != save.m_SubLocations.end() && it->second.Completed();
    }
    case kConditionGame:
    {
        const auto it = save.m_SubLocations.find(Number(condition.first));
        if (it == save.m_SubLocations.end())
            return false;
        // The level must be past the one named: "3|2" holds at level 3 of sub-location 3 but not
        // at level 2, unless that sub-location is completed.
        return CurrentLevelOf(it->second) > Number(condition.second) || it->second.Completed();
    }
    case kConditionSub:
    {
        // An empty number would read as 0 and could match a 0 in some record's set, so it is
        // skipped.
        if (!condition.second.empty())
        {
            const int x = Number(condition.second);
            for (const auto& [number, record] : save.m_SubLocations)
            {
                // The number may be in the set of any sub-location; failing that, the name alone
                // can satisfy the condition.
                if (record.m_NumberSet.count(x) != 0)
                    return true;
            }
        }
        return save.m_NameSetA.count(condition.first) != 0;
    }
    case kConditionWindow:
        // Being recorded is enough here, whatever the flag's value; the finish kind below also
        // needs the flag to be true.
        return save.m_FlagsByName.count(condition.first) != 0;
    case kConditionFinishWindow:
    {
        const auto it = save.m_FlagsByName.find(condition.first);
        return it != save.m_FlagsByName.end() && it->second;
    }
    case kConditionMinEmotion:
    case kConditionMaxEmotion:
    {
        const int emotion = CurrentEmotion(save);
        const int bound = Number(condition.first);
        // Both bounds are inclusive, so a minimum of 3 with a maximum of 5 accepts 3, 4 and 5.
        const bool holds = kind == kConditionMinEmotion ? emotion >= bound : emotion <= bound;
        // Only the emotion kinds can hide a sub-location; the other kinds close it but leave it
        // shown.
        if (!holds && shown)
            *shown = false;
        return holds;
    }
    default:
        return false;
    }
}

bool IsSubLocationEnabled(int n, const TLocation& location, bool* shown)
{
    bool found = false;
    for (const TSubLocation& sub : location.Location)
    {
        if (sub.n == n)
        {
            found = true;
            break;
        }
    }
    // This exit and the one for a number without conditions leave `shown` untouched, so the caller
    // must set it beforehand.
    if (!found)
        return false;
    const auto entry = g_SubLocationDependencies.find(n);
    if (entry == g_SubLocationDependencies.end())
        return true;
    for (int kind = 0; kind < kConditionKindCount; ++kind)
    {
        const auto conditions = entry->second.find(kind);
        if (conditions == entry->second.end())
            continue;
        for (const SubLocationCondition& condition : conditions->second)
        {
            bool ownShown = true;
            // Each check resets `shown`, and the first failure ends the search, so the flag
            // describes the condition that failed. Emotion comes last in the kind order and cannot
            // hide a place that an earlier kind has already closed.
            if (!CheckSubLocationDependency(kind, condition, shown ? shown : &ownShown))
                return false;
        }
    }
    return true;
}

bool IsAtLastGameOfSubLocation(int n, const TSaveSubLocation& record)
{
    if (!record.Finished() && !record.Completed())
        return false;
    const int level = CurrentLevelOf(record);
    for (const TSubLocation& sub : g_CurrentLocation.Location)
    {
        if (sub.n != n || sub.Games.empty())
            continue;
        for (size_t i = 0; i < sub.Games.size(); ++i)
        {
            if (sub.Games[i].n == level)
            {
                // With games numbered 1, 2 and 5, level 5 is the last and level 2 is not. The
                // game's place in the list counts, not the size of its number.
                if (i + 1 == sub.Games.size())
                    return true;
                break;
            }
        }
    }
    return false;
}
