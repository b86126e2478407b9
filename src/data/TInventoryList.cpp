/*
 * Keeps an ordered item list in which the name is the key for adding, removing and replacing.
 * Items are built in one helper, and a second helper reports a name that leaves the list through
 * the global event dispatcher. Handlers of that event may change the same list, so no iterator or
 * item pointer is used after sending.
 */
#include "data/TInventoryList.h"

#include "shell/CEventDispatcher.h"
#include "shell/GameEvents.h"

namespace
{
void SendItemGone(const void* sender, const std::string& name)
{
    // The name is pushed before Send so that it is there for this event; the list's address
    // travels as the integer parameter.
    g_EventDispatcher.PushArgument(name);
    g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_INVENTORY_ITEM_GONE, reinterpret_cast<uintptr_t>(sender));
}

TInventoryItem MakeItem(const std::string& name, int count, int value, int extraValue)
{
    TInventoryItem item;
    item.name = name;
    // Only -1 is replaced by 1; a count of 0 is stored as 0.
    item.count = count == -1 ? 1 : count;
    item.value = value;
    item.extraValue = extraValue;
    return item;
}
} // namespace

TInventoryItem* TInventoryList::FindItem(const std::string& name)
{
    for (TInventoryItem& item : items)
    {
        if (item.name == name)
            return &item;
    }
    return nullptr;
}

void TInventoryList::AddItem(const std::string& name, int index, int count, int value, int extraValue)
{
    if (TInventoryItem* existing = FindItem(name))
    {
        // For a known name the other arguments are ignored: with 2 held, adding with count 5 gives
        // 3.
        ++existing->count;
        return;
    }
    TInventoryItem item = MakeItem(name, count, value, extraValue);
    // With three items, index 2 inserts before the last one, while -1 and 3 both append.
    if (index < 0 || static_cast<size_t>(index) >= items.size())
        items.push_back(std::move(item));
    else
        items.insert(items.begin() + index, std::move(item));
}

void TInventoryList::RemoveItem(const std::string& name, bool removeAll)
{
    for (auto it = items.begin(); it != items.end(); ++it)
    {
        if (it->name != name)
            continue;
        // With count 1 and extraCount 2, two calls use up the extras and the third erases the
        // entry.
        if (it->extraCount > 0)
        {
            --it->extraCount;
            return;
        }
        --it->count;
        if (it->count <= 0 || removeAll)
        {
            // Copied first, because erase destroys the entry's string and `name` may refer to that
            // very string.
            const std::string gone = it->name;
            items.erase(it);
            SendItemGone(this, gone);
        }
        return;
    }
}

bool TInventoryList::ReplaceItem(const std::string& oldName, const std::string& newName, int count, int value,
                                 int extraValue)
{
    TInventoryItem* item = FindItem(oldName);
    if (!item)
        return false;
    // The caller may pass the entry's own name by reference, which a handler or the overwrite
    // below could change.
    const std::string old = oldName;
    SendItemGone(this, old);
    // The dispatcher may have changed the list; look the entry up again.
    item = FindItem(old);
    if (item)
        *item = MakeItem(newName, count, value, extraValue);
    // True means the old name was found at the start, even if a handler has since removed the
    // entry.
    return true;
}
