// Threads, the recursive lock and the auto-reset event.
#include "engine/CMutex.h"
#include "engine/CSignalState.h"
#include "engine/Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace threads_test {

namespace
{
using namespace std::chrono_literals;

// The parameter must point to an atomic counter that stays alive until the routine has run.
uint32_t CountRun(void* parameter)
{
    static_cast<std::atomic<int>*>(parameter)->fetch_add(1);
    return 7;
}

// Polls for a condition for up to a few seconds; the waits here are for other threads.
template <class F>
bool Eventually(F condition)
{
    for (int i = 0; i < 2000; ++i)
    {
        if (condition())
            return true;
        std::this_thread::sleep_for(1ms);
    }
    // One last check, for a condition that came true during the final sleep.
    return condition();
}

TEST(EngineThread, StartsOnceUntilJoinedAndCanStartAgain)
{
    std::unique_ptr<Thread> t(CreateThreadObject());
    ASSERT_NE(t, nullptr);
    std::atomic<int> runs{0};
    EXPECT_FALSE(t->Join());
    ASSERT_TRUE(t->Start(CountRun, &runs, 0));
    // Refused until Join, even if the routine has already finished by now.
    EXPECT_FALSE(t->Start(CountRun, &runs, 0));
    EXPECT_FALSE(t->IsSuspended());
    EXPECT_FALSE(t->Resume());
    EXPECT_TRUE(t->Join());
    EXPECT_EQ(runs.load(), 1);
    EXPECT_FALSE(t->Join());

    ASSERT_TRUE(t->Start(CountRun, &runs, 0));
    EXPECT_TRUE(t->Join());
    EXPECT_EQ(runs.load(), 2);
}

TEST(EngineThread, HeldThreadRunsOnlyAfterResume)
{
    std::unique_ptr<Thread> t(CreateThreadObject());
    std::atomic<int> runs{0};
    ASSERT_TRUE(t->Start(CountRun, &runs, THREAD_CREATE_SUSPENDED));
    EXPECT_TRUE(t->IsSuspended());
    // Gives a thread that wrongly started time to show itself in the counter.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(runs.load(), 0);
    EXPECT_TRUE(t->Resume());
    EXPECT_FALSE(t->IsSuspended());
    EXPECT_FALSE(t->Resume());
    // Waits for the run before joining, so that Resume alone is seen to let the routine go.
    EXPECT_TRUE(Eventually([&] { return runs.load() == 1; }));
    EXPECT_TRUE(t->Join());
    EXPECT_EQ(runs.load(), 1);

    // Joined while held: the routine never runs.
    ASSERT_TRUE(t->Start(CountRun, &runs, THREAD_CREATE_SUSPENDED));
    // Joining a held thread succeeds without a Resume and does not wait for one; the thread is no
    // longer held afterwards.
    EXPECT_TRUE(t->Join());
    EXPECT_FALSE(t->IsSuspended());
    EXPECT_EQ(runs.load(), 1);
}

TEST(EngineThread, AHeldThreadLeftUnjoinedNeverRunsAndDoesNotAbort)
{
    // Declared outside the block so that the counter outlives the thread object, which is
    // destroyed while its thread is still held.
    std::atomic<int> runs{0};
    {
        std::unique_ptr<Thread> t(CreateThreadObject());
        ASSERT_TRUE(t->Start(CountRun, &runs, THREAD_CREATE_SUSPENDED));
    }
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(runs.load(), 0);
}

TEST(EngineLock, FailsOutsideItsLifetime)
{
    std::unique_ptr<CMutex> m(CreateLock());
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->Lock());
    EXPECT_FALSE(m->Unlock());
    EXPECT_FALSE(m->Destroy());
    EXPECT_TRUE(m->Init());
    // A second Init without a Destroy in between is refused, and after Destroy the lock fails as
    // it did before the first Init.
    EXPECT_FALSE(m->Init());
    EXPECT_TRUE(m->Destroy());
    EXPECT_FALSE(m->Lock());
    EXPECT_TRUE(m->Init()); // may be initialised again
    EXPECT_TRUE(m->Lock());
    EXPECT_TRUE(m->Unlock());
}

TEST(EngineLock, RecursiveForItsHolderAndExclusiveForOthers)
{
    std::unique_ptr<CMutex> m(CreateLock());
    ASSERT_TRUE(m->Init());
    ASSERT_TRUE(m->Lock());
    ASSERT_TRUE(m->Lock()); // the holder takes it again

    std::atomic<bool> otherHas{false};
    // Starts as true, so only a refused Unlock in the other thread can turn it false.
    std::atomic<bool> strayUnlock{true};
    std::thread other([&] {
        strayUnlock = m->Unlock(); // not the holder: refused
        // Blocks here until the main thread has undone both of its locks; the first Unlock alone
        // is not enough.
        m->Lock();
        otherHas = true;
        m->Unlock();
    });
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(otherHas.load());
    EXPECT_TRUE(m->Unlock());
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(otherHas.load()); // still held once
    EXPECT_TRUE(m->Unlock());
    other.join();
    EXPECT_TRUE(otherHas.load());
    EXPECT_FALSE(strayUnlock.load());
    EXPECT_FALSE(m->Unlock()); // nobody holds it now
}

TEST(EngineSignal, FailsOutsideItsLifetime)
{
    std::unique_ptr<CSignalState> s(CreateSignal());
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->Signal());
    // Before the first Create a wait fails, unlike the wait on the closed event at the end.
    EXPECT_FALSE(s->Wait(0));
    EXPECT_FALSE(s->Close());
    EXPECT_TRUE(s->Create());
    EXPECT_FALSE(s->Create());
    EXPECT_TRUE(s->Close());
    EXPECT_FALSE(s->Close());
    EXPECT_FALSE(s->Signal());
    EXPECT_TRUE(s->Wait(5)); // created once: a wait answers true even on a closed event
}

TEST(EngineSignal, TimedWaitsReturnTrueWhetherSignalledOrNot)
{
    std::unique_ptr<CSignalState> s(CreateSignal());
    ASSERT_TRUE(s->Create());
    const auto start = std::chrono::steady_clock::now();
    // The result is true on a timeout as well, so it does not tell whether a signal came; only the
    // time spent does.
    EXPECT_TRUE(s->Wait(10));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 9ms);
    EXPECT_TRUE(s->Wait(-5)); // other negative values do not wait
    EXPECT_TRUE(s->Wait(0));

    // Sent while nobody waits, the signal stays pending, so the unlimited wait that follows
    // returns instead of blocking.
    EXPECT_TRUE(s->Signal());
    EXPECT_TRUE(s->Wait(-1)); // taken at once
}

TEST(EngineSignal, EachSignalReleasesOneWaiter)
{
    std::unique_ptr<CSignalState> s(CreateSignal());
    ASSERT_TRUE(s->Create());
    std::atomic<int> released{0};
    std::thread a([&] {
        s->Wait(-1);
        ++released;
    });
    std::thread b([&] {
        s->Wait(-1);
        ++released;
    });
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(released.load(), 0);
    ASSERT_TRUE(s->Signal());
    EXPECT_TRUE(Eventually([&] { return released.load() == 1; }));
    // Time for the second waiter to come through wrongly on the same signal.
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(released.load(), 1);
    // Each waiter needs a signal of its own; without this one a join below would never return.
    ASSERT_TRUE(s->Signal());
    EXPECT_TRUE(Eventually([&] { return released.load() == 2; }));
    a.join();
    b.join();

    // The signal resets itself: a later wait does not see an old one.
    ASSERT_TRUE(s->Signal());
    EXPECT_TRUE(s->Wait(-1));
    const auto start = std::chrono::steady_clock::now();
    // The wait before this one used up the signal, so this one has to run to its 15 ms limit,
    // which the elapsed time proves.
    EXPECT_TRUE(s->Wait(15));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 14ms);
}
}

} // namespace threads_test
