// Writing and reading a profile's game state as a ".save" file (also "data.record" and the
// save points' "point.save"). The file is built in memory and replaces the old one
// atomically, so an interrupted save leaves the previous file; the file it replaces stays
// beside it as the previous generation, and a read whose file is missing or broken takes
// that one. A read takes the state only when the whole file is sound. Game thread only.
#pragma once

#include "data/TSaveLocation.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Files above this size are refused as corrupt before they are read.
constexpr size_t kMaxSaveFileBytes = 64u * 1024u * 1024u;

// load true reads `path` into `record` (LoadSaveGenerations), false writes `record` to
// `path`. True on success. Leaves the reason in g_ProfileManager.SaveStatus (ESaveStatus):
// 0 success; a load: 1 a corrupt file, 4 wrong version text, 5 checksum mismatch, 6 no
// file, 7 the read failed on the way; a save: 6 no folder or a folder in the file's place,
// 8 the write failed (the file before stays). A failed read leaves the record as it was.
// After a successful write the pending inventory counts are committed into the counts,
// the file that was replaced is the previous generation when it was a sound one, and the
// pending action log, when not empty, is appended to RemoveExtension(path) + ".actions"
// and emptied.
bool SaveLoadTSaveLocation(const std::wstring& path, TSaveLocation& record, bool load);

// The previous generation of a game-state file: "<path>.previous".
std::wstring PreviousGenerationPath(const std::wstring& path);

// What a load found in the two generations of a file.
struct TSaveGenerations
{
    int32_t newest = 0;        // status of the newest generation, `path` itself
    int32_t previous = -1;     // status of the previous generation; -1 when it was not read
    bool fromPrevious = false; // the record came from the previous generation
};

// Loads the newest generation of `path`; when that is missing or broken (not when its read
// failed on the way), the previous one. True when one of them loaded (SaveStatus 0).
// Otherwise SaveStatus is 7 when either read failed on the way, else the newest one's
// status, or the previous one's when the newest is missing. `found` may be null.
bool LoadSaveGenerations(const std::wstring& path, TSaveLocation& record, TSaveGenerations* found);

// The path cut before its last "."; empty when it is empty or holds no ".".
std::wstring RemoveExtension(const std::wstring& path);
