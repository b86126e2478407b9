// TInventoryList: a player's inventory, an ordered list of items with unique
// names. Adding an existing name counts it up; removing the last one of a name
// erases the entry and sends the game event 28 with the name.
#pragma once

#include "data/TInventoryItem.h"

#include <string>
#include <vector>

struct TInventoryList
{
    std::vector<TInventoryItem> items;

    // The first entry of exactly that name, or null.
    TInventoryItem* FindItem(const std::string& name);
    // An existing name only counts up by one; otherwise a new item (count -1 means
    // 1) is inserted at `index`, or appended when the index is not a valid place.
    void AddItem(const std::string& name, int index, int count, int value, int extraValue);
    void RemoveItem(const std::string& name, bool removeAll);
    // Overwrites the entry of `oldName` in place; false when it is absent.
    bool ReplaceItem(const std::string& oldName, const std::string& newName, int count, int value, int extraValue);
};
