// The action log: time-stamped trace records that collect in the current profile's game
// state (TSaveLocation::m_PendingActionLog) and are appended, compressed, to the profile's
// ".actions" file after each successful save. Game thread only.
#pragma once

#include <ctime>
#include <string>

// Appends "<local date>.<time> <text>#" to the current profile's pending log; nothing while
// no profile exists.
void AddActionLog(const std::string& text);
// One record: `when` formatted with "%Y-%m-%d.%X ", then the text, then "#".
std::string FormatActionLogRecord(const std::tm& when, const std::string& text);
// Appends int32 compressed length, int32 plain length and the zlib-compressed bytes of
// `text` to the file at `path` (UTF-8), replacing the file atomically. False when the
// text does not compress or the file cannot be read or replaced; the old file then stays.
bool AppendActionLogFile(const std::string& path, const std::string& text);
