// The program's one publish/subscribe bus. Listeners subscribe a plain callback and a
// listener pointer for an event kind, an event id and a source (the sender's address, or
// EVENT_ANY_SOURCE for every sender); senders push optional text arguments and send.
// Removals asked for during play are queued and applied once per frame, so a listener may
// unsubscribe while its own event is being delivered. Removals made at once during a send
// (RemoveListener, applied removals, a scene change) only mark entries, which the outermost
// send then erases: no listener is skipped, and none is called after its removal. A
// subscription made during a send is first called by the next send (a nested send made
// after it included). Game thread only; no lock.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Called on delivery with the source given to Send and the subscription's listener.
using EventCallback = void (*)(uintptr_t source, void* listener);

// The source value that stands for no particular sender (-1).
constexpr uintptr_t EVENT_ANY_SOURCE = ~static_cast<uintptr_t>(0);

// Event kinds in use: control events (the control is the source) and game events.
constexpr int32_t EVENT_KIND_CONTROL = 0;
constexpr int32_t EVENT_KIND_GAME = 1;

struct TEventListener
{
    EventCallback callback = nullptr;
    void* listener = nullptr;
    bool sceneScoped = false;
    // Set by a removal during a send; the entry is erased when the outermost send ends.
    bool removed = false;
    // Order of subscription: a send calls only entries older than itself.
    uint64_t serial = 0;
};

// A queued removal. Applied: source 0 matches every source and a null callback every
// callback. Tested during delivery: the source must be equal.
struct TEventRemoval
{
    int32_t kind = 0;
    int32_t id = 0;
    uintptr_t source = 0;
    void* listener = nullptr;
    EventCallback callback = nullptr;
};

// A live subscription as Subscriptions lists it.
struct TEventSubscription
{
    int32_t kind = 0;
    int32_t id = 0;
    uintptr_t source = 0;
    void* listener = nullptr;
    EventCallback callback = nullptr;
    bool sceneScoped = false;
    bool operator==(const TEventSubscription&) const = default;
};

class CEventDispatcher
{
public:
    // Adds a subscription; ignored for source 0 and for a (callback, listener) pair that
    // the key already holds (the existing entry keeps its scene-scoped flag).
    void Subscribe(int32_t kind, int32_t id, uintptr_t source, void* listener, EventCallback callback, bool sceneScoped);
    // Queues the removal of exactly this subscription (applied by the next Update).
    void Unsubscribe(int32_t kind, int32_t id, uintptr_t source, void* listener, EventCallback callback);
    // Queues the removal of every subscription of the listener to (kind, id), any source
    // and any callback.
    void UnsubscribeEvent(int32_t kind, int32_t id, void* listener);
    // Removes at once every subscription of the listener (destructors call it).
    void RemoveListener(void* listener);

    // Appends a copy of a text argument for the next Send.
    void PushArgument(const std::string& text);
    // The index-th argument of the event being delivered, or null beyond the count.
    const char* GetArgument(unsigned index) const;

    // Calls the live listeners of (kind, id, source), then those of (kind, id, any source),
    // each with `source`; a send with EVENT_ANY_SOURCE reaches only the latter. The text
    // arguments are emptied afterwards.
    void Send(int32_t kind, int32_t id, uintptr_t source);

    // True when exactly (kind, id, source) holds a live entry with a callback.
    bool HasListener(int32_t kind, int32_t id, uintptr_t source) const;
    // Every live subscription (those with a queued removal left out), by kind, id and source,
    // each key's in the order subscribed.
    std::vector<TEventSubscription> Subscriptions() const;

    // Once per frame: applies the queued removals. The frame time is not used.
    void Update(float frameTime);
    void ApplyPendingRemovals();

    // Called when a new scene is created: applies the queued removals, then drops every
    // scene-scoped subscription and the keys and kinds left empty.
    void RemoveSceneSubscriptions();

    bool HasPendingRemoval(int32_t kind, int32_t id, uintptr_t source, void* listener, EventCallback callback) const;
    bool RemoveMatching(const TEventRemoval& removal);

private:
    using EventKey = std::pair<int32_t, uintptr_t>; // (id, source): id first, then source
    // Shared so that a walk in progress keeps its vector alive when the key is erased.
    using ListenerList = std::shared_ptr<std::vector<TEventListener>>;
    using EventMap = std::map<EventKey, ListenerList>;

    void Deliver(const ListenerList& list, int32_t kind, int32_t id, uintptr_t source, uint64_t sendSerial);
    ListenerList FindList(int32_t kind, int32_t id, uintptr_t source) const;
    // Erases (or, during a send, marks) the entries of the list that match; returns the count.
    template<class Pred>
    size_t DropEntries(std::vector<TEventListener>& list, Pred match);
    // Erases the marked entries and the keys they leave empty.
    void EraseMarkedEntries();

    std::map<int32_t, EventMap> m_kinds;
    std::vector<TEventRemoval> m_pending;
    std::vector<std::string> m_arguments;
    uint64_t m_nextSerial = 1;
    int m_sendDepth = 0;
    bool m_hasMarkedEntries = false;
};

// The program's dispatcher: the first global object made and the last destroyed, so that any
// global listener may leave it in its destructor.
extern CEventDispatcher g_EventDispatcher;
