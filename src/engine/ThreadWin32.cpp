/*
 * Runs a routine on a std::thread, either directly or through a trampoline that blocks on an event
 * until Resume, Join or the destructor signals it. The new thread touches only the shared
 * StartRecord, never the object's own flags. Those flags have no lock, so calls on one object must
 * not overlap.
 */
#include "engine/ThreadWin32.h"

#include "engine/CSignalState.h"

#include <new>
#include <system_error>

namespace
{
// Takes the shared pointer by value, so the record and its event outlive a detached owner.
void StartTrampoline(std::shared_ptr<ThreadWin32::StartRecord> record)
{
    record->startEvent->Wait(-1);
    if (!record->cancelled)
        record->routine(record->parameter);
}
}

Thread* CreateThreadObject()
{
    return new (std::nothrow) ThreadWin32();
}

ThreadWin32::~ThreadWin32()
{
    if (!m_started)
        return;
    // A caller error: never run a held routine after its owner is gone, and never
    // take the process down with a joinable std::thread.
    if (m_waitingForResume && m_startRecord)
    {
        m_startRecord->cancelled = true;
        m_startRecord->startEvent->Signal();
    }
    if (m_thread.joinable())
        m_thread.detach();
}

bool ThreadWin32::Start(ThreadRoutine routine, void* parameter, uint32_t flags)
{
    // Assigning to a std::thread that is still joinable terminates the process, so a second Start
    // is refused until Join has cleared m_started.
    if (m_started || !routine)
        return false;
    try
    {
        if ((flags & THREAD_CREATE_SUSPENDED) == 0)
        {
            m_thread = std::thread([routine, parameter] { routine(parameter); });
        }
        else
        {
            auto record = std::make_shared<StartRecord>();
            record->routine = routine;
            record->parameter = parameter;
            record->startEvent.reset(CreateSignal());
            if (!record->startEvent || !record->startEvent->Create())
                return false;
            m_startRecord = record;
            m_waitingForResume = true;
            m_thread = std::thread(StartTrampoline, record);
        }
    }
    catch (const std::system_error&)
    {
        // Undoes the held state set before the thread was made; otherwise IsSuspended would report
        // a thread that does not exist.
        m_startRecord.reset();
        m_waitingForResume = false;
        return false;
    }
    m_started = true;
    return true;
}

bool ThreadWin32::Resume()
{
    if (!m_waitingForResume || !m_started)
        return false;
    if (!m_startRecord->startEvent->Signal())
        return false;
    m_waitingForResume = false;
    return true;
}

bool ThreadWin32::IsSuspended()
{
    return m_waitingForResume;
}

bool ThreadWin32::Join()
{
    if (!m_started)
        return false;
    if (m_waitingForResume)
    {
        // The cancel flag must be set before the signal, since the trampoline reads it as soon as
        // it wakes. Without the signal, join would wait forever on a held thread.
        m_waitingForResume = false;
        m_startRecord->cancelled = true;
        m_startRecord->startEvent->Signal();
    }
    if (m_thread.joinable())
        m_thread.join();
    m_startRecord.reset();
    m_started = false;
    return true;
}
