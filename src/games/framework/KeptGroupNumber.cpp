/*
 * Passes the group on screen through the state keeper as a list of none or one, and checks a
 * number read back against the elements.
 */
#include "games/framework/KeptGroupNumber.h"

#include "data/TSpriteStates.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <climits>

std::optional<int> KeepGroupNumber(TStateKeeper& keep, bool hasGroup, int groupNumber,
                                   const std::vector<TSpriteStates>& elements, bool* savedNone)
{
    std::vector<int> group;
    if (hasGroup)
        group.push_back(groupNumber);
    // One call serves both directions: it writes the list, or replaces it with the saved one.
    keep.List<int>(group, [](int& value, TKeptItem& item) { return item.Int(value, INT_MIN, INT_MAX, "group"); });
    if (!keep.Reading())
        return std::nullopt;
    *savedNone = group.empty();
    // Nothing is also returned for a number no element has; *savedNone, true only here, tells the
    // two apart.
    if (group.empty())
        return std::nullopt;
    const int saved = group.front();
    if (std::none_of(elements.begin(), elements.end(), [saved](const TSpriteStates& e) { return e.sequence == saved; }))
    {
        keep.Log("the saved group %d names no element; the game starts on group %d", saved, groupNumber);
        return std::nullopt;
    }
    return saved;
}
