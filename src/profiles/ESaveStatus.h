// The status words that the profile manager's SaveStatus holds after a read or write of a
// profile's files. Content faults (1 to 5) make a file broken; the others say that the file
// was not there, or that the disk failed this time, and leave the file as it is.
#pragma once

#include <cstdint>

enum ESaveStatus : int32_t
{
    kSaveStatusOk = 0,
    // While a read or write runs, and after a read whose file lies about its sizes.
    kSaveStatusCorrupt = 1,
    kSaveStatusSettingsVersion = 2,  // ".prf": another version text
    kSaveStatusSettingsChecksum = 3, // ".prf": checksum mismatch
    kSaveStatusVersion = 4,          // game state: another version text
    kSaveStatusChecksum = 5,         // game state: checksum mismatch
    kSaveStatusCannotOpen = 6,       // no such file, no folder for it, or not a regular file
    kSaveStatusReadFailed = 7,       // the file could not be read whole (I/O error, short read, it grew)
    kSaveStatusWriteFailed = 8,      // a write, sync or rename failed; the file before it is kept
    kSaveStatusSaveRefused = 9,      // the profile's saved game was not read this run; a save could replace it
    kSaveStatusSavingDisabled = 10,  // saving is off (a replay without saving)
};

// True for the statuses of a file whose content is broken.
inline bool IsBrokenFileStatus(int32_t status)
{
    return status >= kSaveStatusCorrupt && status <= kSaveStatusChecksum;
}
