// The action log: time-stamped trace records that collect in the current profile's game
// state (TSaveLocation::m_PendingActionLog) and are appended, compressed, to the profile's
// ".actions" file after each successful save. Both are bounded: past their limits the
// oldest records go. A process killed while it appends loses at most that one record; the
// next append cuts it off. Game thread only.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

// The pending text never grows past this; the oldest records go first.
constexpr size_t kMaxPendingActionLogBytes = 256u * 1024u;
// The ".actions" file never grows past this; an append that would pass it rewrites the
// file with the newest records that fill half of it.
constexpr size_t kMaxActionLogFileBytes = 1024u * 1024u;

// Appends "<local date>.<time> <text>#" to the current profile's pending log; nothing while
// no profile exists.
void AddActionLog(const std::string& text);
// One record: `when` formatted with "%Y-%m-%d.%X ", then the text, then "#".
std::string FormatActionLogRecord(const std::tm& when, const std::string& text);
// Drops whole records ("...#") from the front of `pending` until it holds at most
// `limit` bytes; a record longer than the limit goes whole.
void TrimPendingActionLog(std::string& pending, size_t limit);
// Appends one entry (int32 compressed length, int32 plain length, the zlib-compressed bytes
// of `text`) to the file at `path` (UTF-8), made when missing. A cut-off entry at the end
// (a process killed while it appended) is cut away first; past kMaxActionLogFileBytes the
// oldest entries go. False when the text does not compress or the file cannot be written;
// the entries before stay.
bool AppendActionLogFile(const std::string& path, const std::string& text);
// The plain texts of the whole entries of an ".actions" image, oldest first, up to the
// first entry that is cut off or does not unpack; `wholeBytes` (may be null) gets the
// length of the image those entries fill.
std::vector<std::string> ReadActionLogEntries(const std::string& image, size_t* wholeBytes = nullptr);
