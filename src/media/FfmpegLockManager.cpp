/*
 * Serves one lock per slot: Create fills the slot, Obtain and Release work on its lock, and
 * Destroy frees it and empties the slot.
 */
#include "media/FfmpegLockManager.h"

#include "engine/CMutex.h"

int FfmpegLockManager(void** mutex, FfmpegLockOp op)
{
    if (!mutex)
        return 1;
    auto* lock = static_cast<CMutex*>(*mutex);
    switch (op) {
    case FfmpegLockOp::Create: {
        CMutex* made = CreateLock();
        if (!made || !made->Init()) {
            // Also reached with a null pointer, which delete accepts; with the slot nulled, later
            // operations on it fail.
            delete made;
            *mutex = nullptr;
            return 1;
        }
        *mutex = made;
        return 0;
    }
    case FfmpegLockOp::Obtain:
        return lock && lock->Lock() ? 0 : 1;
    case FfmpegLockOp::Release:
        return lock && lock->Unlock() ? 0 : 1;
    case FfmpegLockOp::Destroy:
        if (!lock)
            return 1;
        lock->Destroy();
        delete lock;
        *mutex = nullptr;
        return 0;
    }
    return 1;
}
