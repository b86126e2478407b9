// Writing and reading a profile's game state as a ".save" file (also "data.record" and the
// save points' "point.save"). The file is built in memory and replaces the old one
// atomically, so an interrupted save leaves the previous file; a read takes the state
// only when the whole file is sound. Game thread only.
#pragma once

#include "data/TSaveLocation.h"

#include <cstddef>
#include <string>

// Files above this size are refused as corrupt before they are read.
constexpr size_t kMaxSaveFileBytes = 64u * 1024u * 1024u;

// load true reads `path` into `record`, false writes `record` to `path`. True on success.
// Leaves the reason in g_ProfileManager.SaveStatus: 0 success, 1 a failed write or a
// corrupt file, 4 wrong version text, 5 checksum mismatch, 6 cannot open (no such file,
// or not a regular file). A failed read leaves the record as it was. After a successful
// write the pending inventory counts are committed into the counts, and the pending
// action log, when not empty, is appended to RemoveExtension(path) + ".actions" and emptied.
bool SaveLoadTSaveLocation(const std::wstring& path, TSaveLocation& record, bool load);

// The path cut before its last "."; empty when it is empty or holds no ".".
std::wstring RemoveExtension(const std::wstring& path);
