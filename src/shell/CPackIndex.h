// The index of the ZIP packs: which archives exist and where each entry sits, read
// once through minizip. Entries are found by the path hash of their normalised name.
// Only the archive indexed last is searched: each newly indexed archive replaces the
// one list of archives.
#pragma once

#include "shell/TPackArchive.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CPackIndex
{
public:
    // Drops every archive of an earlier scan.
    void Clear();
    // Indexes one ZIP file; false (and nothing kept) when it does not open as ZIP.
    // Encrypted entries are skipped. Sizes and offsets given by an entry's ZIP64 field are
    // applied. Entries that do not open, or whose sizes or offsets need 64 bits or reach past
    // the end of the file, are refused with a log line.
    bool IndexArchive(const std::string& path);
    // Reads the entry with that key from the searched archives; null when absent,
    // empty, damaged, unreadable or no longer backed by the file (its sizes are checked
    // again). `size` is set to 0 when any archive is indexed.
    char* Read(uint32_t key, uint32_t* size) const;

    bool Empty() const;
    // The keys of the searched archives' entries (for diagnostics and tests).
    std::vector<uint32_t> EntryKeys() const;

    // Rewrites a zero-ended name in place into the spelling that keys are made from:
    // '\\' becomes '/' and the letters a-z are upper-cased.
    static void NormaliseEntryName(char* name);
    // The key of a stored name or of a looked-up path: the path hash of its normalised form.
    static uint32_t KeyOfEntryName(const std::string& name);

private:
    std::map<uint32_t, std::vector<std::unique_ptr<TPackArchive>>> m_packs;
};
