// The game's lock: a recursive lock within one process (the thread that holds it
// may take it again and must give it back as often). Users: the process lock of the
// loading progress, the sound lock, the video frame queue and the codec lock manager.
#pragma once

class CMutex
{
public:
    virtual ~CMutex() = default;
    // False when already initialised.
    virtual bool Init() = 0;
    // False when not initialised; the lock must not be held.
    virtual bool Destroy() = 0;
    // False (and nothing taken) when not initialised.
    virtual bool Lock() = 0;
    // False when not initialised or when the calling thread does not hold the lock.
    virtual bool Unlock() = 0;
};

// A new lock, not initialised.
CMutex* CreateLock();
