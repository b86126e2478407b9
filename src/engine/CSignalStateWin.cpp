/*
 * Builds an auto-reset event from a flag, a mutex and a condition variable kept in one shared
 * block. Signal sets the flag and wakes one waiter, and Wait clears it again.
 */
#include "engine/CSignalStateWin.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>

struct CSignalStateWin::Event
{
    std::mutex mutex;
    std::condition_variable cv;
    bool signalled = false;
};

CSignalState* CreateSignal()
{
    return new (std::nothrow) CSignalStateWin();
}

bool CSignalStateWin::Create()
{
    if (m_created)
        return false;
    m_event = std::make_shared<Event>();
    m_created = true;
    return true;
}

bool CSignalStateWin::Close()
{
    if (!m_created || !m_event)
        return false;
    // m_created stays true, so after a Close, Wait returns true at once and Create is refused.
    m_event.reset();
    return true;
}

bool CSignalStateWin::Signal()
{
    const std::shared_ptr<Event> event = m_event;
    if (!m_created || !event)
        return false;
    {
        std::lock_guard<std::mutex> lock(event->mutex);
        event->signalled = true;
    }
    event->cv.notify_one();
    return true;
}

bool CSignalStateWin::Wait(int milliseconds)
{
    if (!m_created)
        return false;
    // This copy keeps the block alive during the wait if Close drops the member meanwhile.
    const std::shared_ptr<Event> event = m_event;
    if (!event || milliseconds < -1)
        return true;
    std::unique_lock<std::mutex> lock(event->mutex);
    // Testing the flag catches a signal sent before the wait began and ignores spurious wake-ups.
    if (milliseconds == -1)
        event->cv.wait(lock, [&] { return event->signalled; });
    else
        event->cv.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return event->signalled; });
    // Auto-reset: the one waiter that saw the signal takes it.
    event->signalled = false;
    return true;
}
