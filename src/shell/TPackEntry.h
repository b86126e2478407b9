// One indexed entry of a ZIP pack: where its record sits in the archive's central
// directory and how large it is unpacked.
#pragma once

#include <cstdint>

struct TPackEntry
{
    uint32_t directoryOffset = 0; // byte offset of its central-directory record
    uint32_t entryNumber = 0;     // its number in the directory
    uint32_t uncompressedSize = 0;
};
