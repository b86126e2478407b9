// Delivery order, duplicate and null subscriptions, removals during delivery, text
// arguments and scene changes of the event dispatcher.
#include "shell/CEventDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace event_dispatcher_test {

namespace
{
struct Listener
{
    std::string name;
    std::vector<std::string>* log = nullptr;
    std::function<void(uintptr_t)> action;
};

void Record(uintptr_t source, void* p)
{
    auto* l = static_cast<Listener*>(p);
    l->log->push_back(l->name + "@" + (source == EVENT_ANY_SOURCE ? std::string("any") : std::to_string(source)));
    if (l->action)
        l->action(source);
}

void RecordOther(uintptr_t source, void* p)
{
    Record(source, p);
}

class EventDispatcherTest : public ::testing::Test
{
protected:
    Listener Make(const std::string& name) { return Listener{name, &log, nullptr}; }

    CEventDispatcher d;
    std::vector<std::string> log;
};
} // namespace

TEST_F(EventDispatcherTest, ExactSourceFirstThenAnySourceInSubscriptionOrder)
{
    Listener a = Make("a"), b = Make("b"), c = Make("c"), x = Make("x");
    const uintptr_t control = 0x1000;
    d.Subscribe(0, 1, EVENT_ANY_SOURCE, &a, Record, true);
    d.Subscribe(0, 1, control, &b, Record, true);
    d.Subscribe(0, 1, EVENT_ANY_SOURCE, &c, Record, true);
    d.Subscribe(0, 1, 0x2000, &x, Record, true); // another sender: never reached here
    d.Subscribe(1, 1, control, &x, Record, true); // another kind

    d.Send(0, 1, control);
    EXPECT_EQ(log, (std::vector<std::string>{"b@4096", "a@4096", "c@4096"}));

    log.clear();
    d.Send(0, 1, EVENT_ANY_SOURCE); // a broadcast reaches only the any-source listeners
    EXPECT_EQ(log, (std::vector<std::string>{"a@any", "c@any"}));

    log.clear();
    d.Send(5, 1, control); // unknown kind
    EXPECT_TRUE(log.empty());
}

TEST_F(EventDispatcherTest, DuplicateAndNullSourceSubscriptions)
{
    Listener a = Make("a"), b = Make("b");
    d.Subscribe(1, 8, EVENT_ANY_SOURCE, &a, Record, true);
    d.Subscribe(1, 8, EVENT_ANY_SOURCE, &a, Record, false); // same pair: kept once
    d.Subscribe(1, 8, EVENT_ANY_SOURCE, &b, Record, true);  // another listener
    d.Subscribe(1, 8, EVENT_ANY_SOURCE, &a, RecordOther, true); // another callback
    d.Subscribe(1, 8, 0, &b, Record, true);                     // source 0: ignored
    d.Send(1, 8, EVENT_ANY_SOURCE);
    EXPECT_EQ(log, (std::vector<std::string>{"a@any", "b@any", "a@any"}));
    EXPECT_FALSE(d.HasListener(1, 8, 0));

    // The first subscription kept its scene-scoped flag: a scene change drops it.
    d.RemoveSceneSubscriptions();
    EXPECT_FALSE(d.HasListener(1, 8, EVENT_ANY_SOURCE));
}

TEST_F(EventDispatcherTest, UnsubscribeInsideDeliveryHoldsBackUntilUpdate)
{
    const uintptr_t button = 0x3000;
    Listener exact = Make("exact"), byEvent = Make("byEvent");
    exact.action = [&](uintptr_t) { d.Unsubscribe(0, 1, button, &exact, Record); };
    byEvent.action = [&](uintptr_t) { d.UnsubscribeEvent(0, 1, &byEvent); };
    d.Subscribe(0, 1, button, &exact, Record, true);
    d.Subscribe(0, 1, button, &byEvent, Record, true);

    d.Send(0, 1, button);
    d.Send(0, 1, button);
    // The exact removal is pending at once; the any-source one (source 0) does not hold
    // back delivery before it is applied.
    EXPECT_EQ(log, (std::vector<std::string>{"exact@12288", "byEvent@12288", "byEvent@12288"}));
    EXPECT_TRUE(d.HasListener(0, 1, button));

    d.Update(0.016f);
    log.clear();
    d.Send(0, 1, button);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(d.HasListener(0, 1, button));
}

TEST_F(EventDispatcherTest, PendingAnySourceRemovalHoldsBackOnlyBroadcasts)
{
    Listener a = Make("a");
    d.Subscribe(1, 4, EVENT_ANY_SOURCE, &a, Record, true);
    d.Unsubscribe(1, 4, EVENT_ANY_SOURCE, &a, Record);
    d.Send(1, 4, EVENT_ANY_SOURCE);
    d.Send(1, 4, 0x77);
    EXPECT_EQ(log, (std::vector<std::string>{"a@119"}));
    EXPECT_FALSE(d.HasListener(1, 4, EVENT_ANY_SOURCE));
    d.Update(0.0f);
    d.Send(1, 4, 0x77);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(EventDispatcherTest, RemovalsDuringDeliverySkipNobodyAndCallNobodyRemoved)
{
    Listener a = Make("a"), b = Make("b"), c = Make("c"), e = Make("e"), any = Make("any");
    a.action = [&](uintptr_t) { d.RemoveListener(&a); };   // itself
    b.action = [&](uintptr_t) { d.RemoveListener(&c); };   // the next one
    e.action = [&](uintptr_t) { d.RemoveListener(&any); }; // one on the any-source key
    d.Subscribe(1, 2, 5, &a, Record, true);
    d.Subscribe(1, 2, 5, &b, Record, true);
    d.Subscribe(1, 2, 5, &c, Record, true);
    d.Subscribe(1, 2, 5, &e, Record, true);
    d.Subscribe(1, 2, EVENT_ANY_SOURCE, &any, Record, true);
    d.Send(1, 2, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"a@5", "b@5", "e@5"}));

    log.clear();
    d.Send(1, 2, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"b@5", "e@5"}));
}

TEST_F(EventDispatcherTest, RemovalsAppliedInsideANestedSendWaitForTheOuterWalk)
{
    Listener a = Make("a"), b = Make("b"), c = Make("c"), inner = Make("inner");
    // The nested send's listener removes a and b at once while the outer walk is on b.
    inner.action = [&](uintptr_t) {
        d.Unsubscribe(1, 3, 9, &a, Record);
        d.Unsubscribe(1, 3, 9, &b, Record);
        d.ApplyPendingRemovals();
    };
    b.action = [&](uintptr_t) { d.Send(1, 4, EVENT_ANY_SOURCE); };
    d.Subscribe(1, 3, 9, &a, Record, true);
    d.Subscribe(1, 3, 9, &b, Record, true);
    d.Subscribe(1, 3, 9, &c, Record, true);
    d.Subscribe(1, 4, EVENT_ANY_SOURCE, &inner, Record, true);
    d.Send(1, 3, 9);
    EXPECT_EQ(log, (std::vector<std::string>{"a@9", "b@9", "inner@any", "c@9"}));
    log.clear();
    d.Send(1, 3, 9);
    EXPECT_EQ(log, (std::vector<std::string>{"c@9"}));
}

TEST_F(EventDispatcherTest, SubscriptionsDuringASendWaitForTheNextSend)
{
    Listener a = Make("a"), b = Make("b"), late = Make("late"), any = Make("any");
    bool aDone = false, bDone = false;
    a.action = [&](uintptr_t) {
        if (std::exchange(aDone, true))
            return;
        d.Subscribe(1, 2, 5, &late, Record, true);             // the key being walked
        d.Subscribe(1, 2, EVENT_ANY_SOURCE, &any, Record, true); // the key walked next
        d.RemoveListener(&a);
        d.Subscribe(1, 2, 5, &a, Record, true); // back at once, behind late
    };
    b.action = [&](uintptr_t) {
        if (!std::exchange(bDone, true))
            d.Send(1, 2, 5); // a send begun after the subscriptions calls them
    };
    d.Subscribe(1, 2, 5, &a, Record, true);
    d.Subscribe(1, 2, 5, &b, Record, true);
    d.Send(1, 2, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"a@5", "b@5", "b@5", "late@5", "a@5", "any@5"}));

    log.clear();
    d.Send(1, 2, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"b@5", "late@5", "a@5", "any@5"}));
}

TEST_F(EventDispatcherTest, ApplyingRemovalsInsideACallbackKeepsTheWalkValid)
{
    Listener a = Make("a"), b = Make("b");
    // Both leave at once from inside the walk: their key is erased while it is walked.
    a.action = [&](uintptr_t) {
        d.Unsubscribe(1, 3, EVENT_ANY_SOURCE, &a, Record);
        d.Unsubscribe(1, 3, EVENT_ANY_SOURCE, &b, Record);
        d.ApplyPendingRemovals();
        d.RemoveSceneSubscriptions();
    };
    d.Subscribe(1, 3, EVENT_ANY_SOURCE, &a, Record, true);
    d.Subscribe(1, 3, EVENT_ANY_SOURCE, &b, Record, true);
    d.Send(1, 3, EVENT_ANY_SOURCE);
    EXPECT_EQ(log, (std::vector<std::string>{"a@any"}));
    log.clear();
    d.Send(1, 3, EVENT_ANY_SOURCE);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventDispatcherTest, TextArgumentsLiveUntilTheEndOfTheSend)
{
    Listener reader = Make("reader"), inner = Make("inner");
    std::vector<std::string> seen;
    reader.action = [&](uintptr_t) {
        seen.push_back(d.GetArgument(0));
        seen.push_back(d.GetArgument(1));
        seen.push_back(d.GetArgument(2) ? "extra" : "null");
        d.Send(1, 99, EVENT_ANY_SOURCE); // a nested send empties them
        seen.push_back(d.GetArgument(0) ? "kept" : "cleared");
    };
    d.Subscribe(1, 21, EVENT_ANY_SOURCE, &reader, Record, false);
    d.Subscribe(1, 99, EVENT_ANY_SOURCE, &inner, Record, false);
    d.PushArgument("movie_intro");
    d.PushArgument("second");
    d.Send(1, 21, EVENT_ANY_SOURCE);
    EXPECT_EQ(seen, (std::vector<std::string>{"movie_intro", "second", "null", "cleared"}));
    EXPECT_EQ(d.GetArgument(0), nullptr);

    d.PushArgument("nobody listens");
    d.Send(1, 50, EVENT_ANY_SOURCE);
    EXPECT_EQ(d.GetArgument(0), nullptr);
}

TEST_F(EventDispatcherTest, HasListenerIgnoresPendingAndNullCallbacks)
{
    Listener a = Make("a");
    d.Subscribe(1, 6, 0x10, &a, nullptr, true);
    EXPECT_FALSE(d.HasListener(1, 6, 0x10));
    d.Subscribe(1, 7, 0x10, &a, Record, true);
    EXPECT_TRUE(d.HasListener(1, 7, 0x10));
    EXPECT_FALSE(d.HasListener(1, 7, EVENT_ANY_SOURCE)); // only the key given is looked at
    d.Unsubscribe(1, 7, 0x10, &a, nullptr); // a null callback matches every callback
    EXPECT_FALSE(d.HasListener(1, 7, 0x10));
    d.Send(1, 6, 0x10); // the null callback is never called
    EXPECT_TRUE(log.empty());
}

TEST_F(EventDispatcherTest, SceneChangeKeepsManagersAndAppliesTheirQueuedRemovals)
{
    Listener manager = Make("manager"), other = Make("other"), dialog = Make("dialog");
    d.Subscribe(1, 9, EVENT_ANY_SOURCE, &manager, Record, false);
    d.Subscribe(1, 9, EVENT_ANY_SOURCE, &other, Record, false);
    d.Subscribe(1, 9, EVENT_ANY_SOURCE, &dialog, Record, true);
    // Queued before the scene change: must still take effect.
    d.Unsubscribe(1, 9, EVENT_ANY_SOURCE, &other, Record);
    d.RemoveSceneSubscriptions();

    d.Send(1, 9, EVENT_ANY_SOURCE);
    EXPECT_EQ(log, (std::vector<std::string>{"manager@any"}));
    d.Update(0.0f);
    log.clear();
    d.Send(1, 9, EVENT_ANY_SOURCE);
    EXPECT_EQ(log, (std::vector<std::string>{"manager@any"}));
}

TEST_F(EventDispatcherTest, UnsubscribeEventRemovesEveryCallbackFromEverySource)
{
    Listener a = Make("a"), keep = Make("keep");
    d.Subscribe(0, 1, 0x1, &a, Record, true);
    d.Subscribe(0, 1, 0x2, &a, RecordOther, true);
    d.Subscribe(0, 1, 0x2, &keep, Record, true);
    d.Subscribe(0, 2, 0x1, &a, Record, true); // another id stays
    d.UnsubscribeEvent(0, 1, &a);
    d.Update(0.0f);
    d.Send(0, 1, 0x1);
    d.Send(0, 1, 0x2);
    d.Send(0, 2, 0x1);
    EXPECT_EQ(log, (std::vector<std::string>{"keep@2", "a@1"}));
}

// The list a leak check compares: live entries, scene-scoped ones too, without those whose
// removal is queued or that a removal during a send marked.
TEST_F(EventDispatcherTest, SubscriptionsListOnlyLiveEntries)
{
    Listener a = Make("a"), b = Make("b"), c = Make("c");
    const uintptr_t control = 0x1000;
    d.Subscribe(0, 1, control, &a, Record, true);
    d.Subscribe(0, 1, control, &b, Record, false);
    d.Subscribe(1, 2, EVENT_ANY_SOURCE, &c, RecordOther, false);
    EXPECT_EQ(d.Subscriptions(), (std::vector<TEventSubscription>{{0, 1, control, &a, Record, true},
                                                                  {0, 1, control, &b, Record, false},
                                                                  {1, 2, EVENT_ANY_SOURCE, &c, RecordOther, false}}));

    d.Unsubscribe(0, 1, control, &b, Record); // queued: already gone from the list
    EXPECT_EQ(d.Subscriptions(), (std::vector<TEventSubscription>{{0, 1, control, &a, Record, true},
                                                                  {1, 2, EVENT_ANY_SOURCE, &c, RecordOther, false}}));

    std::vector<TEventSubscription> during;
    a.action = [&](uintptr_t) {
        d.RemoveListener(&c); // only marked while the send walks
        during = d.Subscriptions();
    };
    d.Send(0, 1, control);
    EXPECT_EQ(during, (std::vector<TEventSubscription>{{0, 1, control, &a, Record, true}}));

    d.RemoveSceneSubscriptions();
    EXPECT_TRUE(d.Subscriptions().empty());
}

} // namespace event_dispatcher_test
