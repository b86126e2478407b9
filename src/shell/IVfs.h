// The virtual file system's interface: the one road by which the program reads data
// files whole into memory. Loose files come from disk; ZIP packs under "Packs" are
// indexed at start-up, but reading from them stays switched off. Buffers end with one
// extra 0 byte and are given back with FreeFile. No lock: the pack index is built
// before any reader runs and is only looked up afterwards.
#pragma once

#include <cstdint>

class IVfs
{
public:
    // Reads a whole file (at most 4095 characters of path); null when missing.
    // `size` may be null; it is written only when a buffer comes back.
    virtual char* LoadFile(const char* path, uint32_t* size) = 0;
    // The same without copying the path: with packs on, the path is rewritten in place.
    virtual char* LoadFileInPlace(char* path, uint32_t* size) = 0;
    // Deletes the buffer and nulls the pointer; a null pointer is left alone.
    virtual void FreeFile(char** buffer) = 0;
    // Empties the pack index and indexes every ZIP file directly under "Packs".
    virtual void ScanPacks() = 0;
    // Reads from the indexed packs only; rewrites the path in place ('/' and upper case).
    virtual char* LoadFromPacks(char* path, uint32_t* size) = 0;
    virtual bool IsEnabled() = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // Kept for their places in the interface; they answer false and nothing calls them.
    virtual bool ReservedCheck1(const char* path);
    virtual bool ReservedCheck2(const char* path) = 0;
    virtual ~IVfs() = default;
};

inline bool IVfs::ReservedCheck1(const char*)
{
    return false;
}
