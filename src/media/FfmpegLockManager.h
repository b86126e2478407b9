// FFmpeg's lock-manager callback over the game's lock class (CMutex): create, obtain,
// release and destroy one lock per call site. The FFmpeg this game loads is thread-safe
// by itself and has no lock-manager registration, and every clip decodes on the game
// thread, so nothing registers it today; the callback stays usable as it stands.
#pragma once

enum class FfmpegLockOp
{
    Create = 0,  // *mutex becomes a new, initialised lock
    Obtain = 1,  // takes *mutex
    Release = 2, // gives *mutex back
    Destroy = 3  // frees *mutex and sets it to null
};

// 0 on success, 1 on failure (null slot, no lock, a lock not held, an unknown operation).
int FfmpegLockManager(void** mutex, FfmpegLockOp op);
