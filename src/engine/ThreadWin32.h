// The thread object on standard C++ threads.
#pragma once

#include "engine/Thread.h"

#include <memory>
#include <thread>

class CSignalState;

class ThreadWin32 final : public Thread
{
public:
    ThreadWin32() = default;
    ~ThreadWin32() override;
    bool Start(ThreadRoutine routine, void* parameter, uint32_t flags) override;
    bool Join() override;
    bool IsSuspended() override;
    bool Resume() override;

    // What the held thread's trampoline reads; shared with it so that it stays valid
    // even when the object goes away first.
    struct StartRecord
    {
        ThreadRoutine routine = nullptr;
        void* parameter = nullptr;
        std::unique_ptr<CSignalState> startEvent;
        bool cancelled = false; // written before the event is signalled
    };

private:
    bool m_started = false;
    std::thread m_thread;
    bool m_waitingForResume = false;
    std::shared_ptr<StartRecord> m_startRecord;
};
