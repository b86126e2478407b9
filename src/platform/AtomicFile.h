// Whole-file replacement that never leaves a half-written file behind: the bytes go to a
// temporary file in the same folder, are flushed to disk, and the temporary file is renamed
// over the old one. Does not create folders and does not lock against other writers.
#pragma once

#include <cstddef>
#include <string>

// Writes `size` bytes at `data` (may be null when `size` is 0) as the whole content of
// `path`. True once the new content is on disk under `path`. On any failure (folder missing
// or not writable, short write, flush, sync, close or rename failing) the temporary file is
// removed, the old file at `path` is left as it was, and the answer is false.
bool WriteFileAtomically(const std::string& path, const void* data, size_t size);
bool WriteFileAtomically(const std::string& path, const std::string& content);
// The same, unless the regular file at `path` already holds exactly `content`: then nothing
// is written or synced, and the answer is true. For files rewritten with mostly the same bytes.
bool WriteFileAtomicallyIfChanged(const std::string& path, const std::string& content);
// The same, and the file that `path` held (when there was one) is kept as `previousPath`,
// replacing what that held: both renames come after the new bytes are on disk, and one sync
// of the folder makes them durable. A process killed between the two renames leaves the
// old file as `previousPath` and none at `path`. False as above; a failed second rename
// leaves the old file as `previousPath` and the new one gone.
bool WriteFileAtomicallyKeepingPrevious(const std::string& path, const std::string& previousPath,
                                        const void* data, size_t size);

// Test hook: the `n`th call to WriteFileAtomically from now (1 = the next one) fails at its
// write step as a full disk would; 0 clears it. Counts calls from every thread.
void FailAtomicWriteForTest(int n);
