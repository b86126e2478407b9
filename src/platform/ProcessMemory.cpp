/*
 * Scans files under /proc/self line by line for a key and reads the number behind it. The figures
 * land in a struct cleared beforehand, and the first two decide success.
 */
#include "platform/ProcessMemory.h"

#include <cstdio>
#include <cstring>

namespace {

// The figure of the first line of the file that starts with `key` (e.g. "VmRSS:").
bool ReadField(const char* path, const char* key, uint64_t* out)
{
    std::FILE* f = std::fopen(path, "r");
    if (!f)
        return false;
    char line[256];
    bool found = false;
    const size_t length = std::strlen(key);
    while (!found && std::fgets(line, sizeof line, f)) {
        unsigned long long value = 0;
        // The %llu skips the blanks and stops before the unit: "VmRSS:   5120 kB" gives 5120.
        if (std::strncmp(line, key, length) == 0 && std::sscanf(line + length, "%llu", &value) == 1) {
            *out = value;
            found = true;
        }
    }
    std::fclose(f);
    return found;
}

} // namespace

bool ReadProcessMemory(TProcessMemory* out)
{
    if (!out)
        return false;
    *out = TProcessMemory();
    const bool status = ReadField("/proc/self/status", "VmRSS:", &out->residentKib) &&
                        ReadField("/proc/self/status", "RssAnon:", &out->anonymousKib);
    // A failure here leaves the field at 0 and does not change the result.
    ReadField("/proc/self/smaps_rollup", "Pss:", &out->proportionalKib);
    return status;
}
