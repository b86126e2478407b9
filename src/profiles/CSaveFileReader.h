// CSaveFileReader: reads the bytes of a ".save" file (the layout CSaveFileWriter writes)
// into a game state. Every length and count is checked against the bytes that remain
// before anything is allocated or read, so a file that lies about its sizes fails as
// corrupt. Pure, no files, no globals.
#pragma once

#include "data/TSaveLocation.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class CSaveFileReader
{
public:
    // Results, as the profile manager's status word holds them.
    static constexpr int kOk = 0;
    static constexpr int kCorrupt = 1;      // sizes beyond the file, or bytes left over
    static constexpr int kBadVersion = 4;
    static constexpr int kBadChecksum = 5;

    // What the game flow is doing while the state loads: it decides where the records of
    // sub-games and of their parent games are placed.
    struct TPlacement
    {
        bool returningFromSubGame = false;
        bool enteringSubGame = false;
    };

    // Reads a whole file image into `record`, each member as the file order says (set,
    // clear, merge or insert). On any result but kOk the record is left as it was.
    static int ReadFile(std::span<const uint8_t> file, TSaveLocation& record, const TPlacement& placement);
    // The version text and the checksum of a file image alone: kOk, kBadVersion or
    // kBadChecksum, as ReadFile would find them.
    static int CheckFile(std::span<const uint8_t> file);

    CSaveFileReader(std::span<const uint8_t> bytes, size_t position) : m_Bytes(bytes), m_Pos(position) {}

    // False once any read ran past the end or met an impossible count; the record then
    // holds what was read so far.
    bool ReadLocation(TSaveLocation& record, const TPlacement& placement);
    bool ReadSubLocation(TSaveSubLocation& record);

    int32_t Int();
    bool Byte();
    float Float();
    std::string Text();
    // A count of elements that take at least `minBytes` each; 0 (and failure) when it is
    // negative or more than the remaining bytes could hold.
    size_t Count(size_t minBytes);

    bool Failed() const { return m_Failed; }
    size_t Remaining() const { return m_Bytes.size() - m_Pos; }

private:
    std::span<const uint8_t> m_Bytes;
    size_t m_Pos = 0;
    bool m_Failed = false;
};
