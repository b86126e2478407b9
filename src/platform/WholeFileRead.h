// Reading a whole small file in one piece, telling a file that is not there (or is no
// regular file, or is too large) from a read that failed on the way: a short read, an I/O
// error, or a file that grew while it was read. Saves and settings are read this way, so
// that a passing failure is never taken for a broken file.
#pragma once

#include <cstddef>
#include <string>

enum class EWholeFileRead
{
    kRead,     // the whole file is in `out`
    kMissing,  // no such file
    kNotAFile, // a folder, a device, or a link where links are not followed
    kTooLarge, // larger than the limit; nothing was read
    kFailed,   // it could not be read whole; `why` says how
};

// Reads the regular file at `path` (UTF-8) into `out` when it holds at most `maxBytes`.
// With `followLinks` false a link in the file's place counts as kNotAFile. On any answer
// but kRead `out` is left as it was and `why` (may be null) gets a short reason.
EWholeFileRead ReadWholeFile(const std::string& path, size_t maxBytes, bool followLinks, std::string* out,
                             std::string* why = nullptr);

// Test hook: the `n`th call to ReadWholeFile from now (1 = the next one) fails as a short
// read would; 0 clears it. Counts calls from every thread.
void FailWholeFileReadForTest(int n);
