// What the process holds in memory now, as the kernel counts it (/proc/self): all resident
// pages, the anonymous ones among them (heap, driver buffers), and the proportional set size,
// where each shared page counts divided among the processes that map it.
#pragma once

#include <cstdint>

struct TProcessMemory
{
    uint64_t residentKib = 0;  // VmRSS
    uint64_t anonymousKib = 0; // RssAnon
    uint64_t proportionalKib = 0; // Pss of smaps_rollup (0 where the kernel has none)
};

// False when the figures cannot be read.
bool ReadProcessMemory(TProcessMemory* out);

