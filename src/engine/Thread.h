// The game's thread object: starts one routine on its own thread, optionally held
// until Resume, and joins it. Users: the scene loader, the music loader, the video
// decoder. Every operation answers false in the wrong state instead of misbehaving.
#pragma once

#include <cstdint>

// A thread routine: one pointer-sized parameter, a 32-bit result (not passed on).
using ThreadRoutine = uint32_t (*)(void* parameter);

// Start flag: the routine waits until Resume (or never runs when joined first).
constexpr uint32_t THREAD_CREATE_SUSPENDED = 4;

class Thread
{
public:
    // Join before destroying a started thread; an unjoined one is let go, not waited for.
    virtual ~Thread() = default;
    // False when already started or when the thread cannot be made.
    virtual bool Start(ThreadRoutine routine, void* parameter, uint32_t flags) = 0;
    // Waits for the thread to end (a held thread ends without running its routine).
    // False when not started. The object may be started again afterwards.
    virtual bool Join() = 0;
    // True while the thread waits for Resume.
    virtual bool IsSuspended() = 0;
    // Lets a held thread run its routine; false unless it is held.
    virtual bool Resume() = 0;
};

// A new thread object, not started; null when memory is short.
Thread* CreateThreadObject();
