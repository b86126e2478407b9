#include "shell/CEventDispatcher.h"

#include <algorithm>

// Made before every other global object of the program and so destroyed after all of them:
// listeners that are global objects themselves (the extras and achievement managers, controls
// kept by global owners) leave it in their destructors at exit, whatever order the linker gives
// their files, also when the program ends without its shut-down (a quit that exits at once).
[[gnu::init_priority(101)]] CEventDispatcher g_EventDispatcher;

void CEventDispatcher::Subscribe(int32_t kind, int32_t id, uintptr_t source, void* listener, EventCallback callback, bool sceneScoped)
{
    if (source == 0)
        return;
    ListenerList& list = m_kinds[kind][EventKey(id, source)];
    if (!list)
        list = std::make_shared<std::vector<TEventListener>>();
    for (const TEventListener& e : *list)
    {
        if (!e.removed && e.callback == callback && e.listener == listener)
            return;
    }
    list->push_back(TEventListener{callback, listener, sceneScoped, false, m_nextSerial++});
}

void CEventDispatcher::Unsubscribe(int32_t kind, int32_t id, uintptr_t source, void* listener, EventCallback callback)
{
    m_pending.push_back(TEventRemoval{kind, id, source, listener, callback});
}

void CEventDispatcher::UnsubscribeEvent(int32_t kind, int32_t id, void* listener)
{
    m_pending.push_back(TEventRemoval{kind, id, 0, listener, nullptr});
}

void CEventDispatcher::RemoveListener(void* listener)
{
    // Keys left empty stay until the next scene change erases them; a walk may be on them.
    for (auto& [kind, events] : m_kinds)
    {
        for (auto& [key, list] : events)
        {
            DropEntries(*list, [listener](const TEventListener& e) { return e.listener == listener; });
        }
    }
}

template<class Pred>
size_t CEventDispatcher::DropEntries(std::vector<TEventListener>& list, Pred match)
{
    if (m_sendDepth == 0)
        return std::erase_if(list, [&match](const TEventListener& e) { return e.removed || match(e); });
    // A walk may be on this list: erasing would move later entries under its index.
    size_t count = 0;
    for (TEventListener& e : list)
    {
        if (!e.removed && match(e))
        {
            e.removed = true;
            ++count;
        }
    }
    if (count != 0)
        m_hasMarkedEntries = true;
    return count;
}

namespace
{
bool HasLiveEntry(const std::vector<TEventListener>& list)
{
    return std::any_of(list.begin(), list.end(), [](const TEventListener& e) { return !e.removed; });
}
} // namespace

void CEventDispatcher::EraseMarkedEntries()
{
    m_hasMarkedEntries = false;
    for (auto& [kind, events] : m_kinds)
    {
        for (auto it = events.begin(); it != events.end();)
        {
            std::vector<TEventListener>& list = *it->second;
            const size_t erased = std::erase_if(list, [](const TEventListener& e) { return e.removed; });
            if (erased != 0 && list.empty())
                it = events.erase(it);
            else
                ++it;
        }
    }
}

void CEventDispatcher::PushArgument(const std::string& text)
{
    m_arguments.push_back(text);
}

const char* CEventDispatcher::GetArgument(unsigned index) const
{
    if (index >= m_arguments.size())
        return nullptr;
    return m_arguments[index].c_str();
}

CEventDispatcher::ListenerList CEventDispatcher::FindList(int32_t kind, int32_t id, uintptr_t source) const
{
    auto k = m_kinds.find(kind);
    if (k == m_kinds.end())
        return nullptr;
    auto e = k->second.find(EventKey(id, source));
    if (e == k->second.end())
        return nullptr;
    return e->second;
}

void CEventDispatcher::Deliver(const ListenerList& list, int32_t kind, int32_t id, uintptr_t source, uint64_t sendSerial)
{
    if (!list)
        return;
    // Nothing is erased during a send, so indices stay put; entries may be appended (and
    // the vector moved), so each one is copied before its call.
    for (size_t i = 0; i < list->size(); ++i)
    {
        const TEventListener entry = (*list)[i];
        if (entry.serial >= sendSerial)
            break; // appended during this send, as is everything after it
        if (!entry.removed && entry.callback && !HasPendingRemoval(kind, id, source, entry.listener, entry.callback))
            entry.callback(source, entry.listener);
    }
}

void CEventDispatcher::Send(int32_t kind, int32_t id, uintptr_t source)
{
    if (m_kinds.count(kind) != 0)
    {
        struct SendScope
        {
            CEventDispatcher& d;
            explicit SendScope(CEventDispatcher& owner) : d(owner) { ++d.m_sendDepth; }
            ~SendScope()
            {
                if (--d.m_sendDepth == 0 && d.m_hasMarkedEntries)
                    d.EraseMarkedEntries();
            }
        } scope(*this);
        const uint64_t sendSerial = m_nextSerial;
        if (source != EVENT_ANY_SOURCE)
            Deliver(FindList(kind, id, source), kind, id, source, sendSerial);
        // Looked up again: the exact walk may have changed the maps.
        Deliver(FindList(kind, id, EVENT_ANY_SOURCE), kind, id, source, sendSerial);
    }
    m_arguments.clear();
}

bool CEventDispatcher::HasListener(int32_t kind, int32_t id, uintptr_t source) const
{
    ListenerList list = FindList(kind, id, source);
    if (!list)
        return false;
    for (const TEventListener& e : *list)
    {
        if (!e.removed && e.callback && !HasPendingRemoval(kind, id, source, e.listener, e.callback))
            return true;
    }
    return false;
}

std::vector<TEventSubscription> CEventDispatcher::Subscriptions() const
{
    std::vector<TEventSubscription> live;
    for (const auto& [kind, events] : m_kinds)
    {
        for (const auto& [key, list] : events)
        {
            for (const TEventListener& e : *list)
            {
                if (!e.removed && !HasPendingRemoval(kind, key.first, key.second, e.listener, e.callback))
                    live.push_back(TEventSubscription{kind, key.first, key.second, e.listener, e.callback, e.sceneScoped});
            }
        }
    }
    return live;
}

bool CEventDispatcher::HasPendingRemoval(int32_t kind, int32_t id, uintptr_t source, void* listener, EventCallback callback) const
{
    for (const TEventRemoval& r : m_pending)
    {
        if (r.kind == kind && r.id == id && r.source == source && r.listener == listener &&
            (r.callback == callback || r.callback == nullptr))
            return true;
    }
    return false;
}

bool CEventDispatcher::RemoveMatching(const TEventRemoval& removal)
{
    auto k = m_kinds.find(removal.kind);
    if (k == m_kinds.end())
        return false;
    bool removedAny = false;
    EventMap& events = k->second;
    for (auto it = events.begin(); it != events.end();)
    {
        const EventKey& key = it->first;
        if (key.first != removal.id || (removal.source != 0 && key.second != removal.source))
        {
            ++it;
            continue;
        }
        std::vector<TEventListener>& list = *it->second;
        const size_t removed = DropEntries(list, [&removal](const TEventListener& e) {
            return e.listener == removal.listener && (removal.callback == nullptr || e.callback == removal.callback);
        });
        if (removed != 0)
            removedAny = true;
        // The shared vector survives a walk in progress; only the map forgets it.
        if (removed != 0 && !HasLiveEntry(list))
            it = events.erase(it);
        else
            ++it;
    }
    return removedAny;
}

void CEventDispatcher::ApplyPendingRemovals()
{
    // A callback called from here could queue more; take them in the order queued.
    while (!m_pending.empty())
    {
        TEventRemoval front = m_pending.front();
        RemoveMatching(front);
        m_pending.erase(m_pending.begin());
    }
}

void CEventDispatcher::Update(float /*frameTime*/)
{
    ApplyPendingRemovals();
}

void CEventDispatcher::RemoveSceneSubscriptions()
{
    // Removals queued for long-lived listeners must not be lost with the scene.
    ApplyPendingRemovals();
    for (auto k = m_kinds.begin(); k != m_kinds.end();)
    {
        EventMap& events = k->second;
        for (auto it = events.begin(); it != events.end();)
        {
            std::vector<TEventListener>& list = *it->second;
            DropEntries(list, [](const TEventListener& e) { return e.sceneScoped; });
            if (!HasLiveEntry(list))
                it = events.erase(it);
            else
                ++it;
        }
        if (events.empty())
            k = m_kinds.erase(k);
        else
            ++k;
    }
}
