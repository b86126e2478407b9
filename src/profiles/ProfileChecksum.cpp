#include "profiles/ProfileChecksum.h"

#include "shell/PathHash.h"

#include <array>

namespace
{
// PathHash eight bytes at a time. Its byte step is the reflected CRC-32 step with the
// constant folded in after it, and the CRC step is linear: eight steps are the CRC of the
// eight bytes (slicing by eight) with the eight folded constants combined into one.
struct TSlicedTables
{
    std::array<std::array<uint32_t, 256>, 8> table{};
    uint32_t constantOfEight = 0;
};

const TSlicedTables& SlicedTables()
{
    static const TSlicedTables tables = [] {
        TSlicedTables t;
        TPathHashState state;
        InitPathHash(state);
        for (int i = 0; i < 256; ++i)
            t.table[0][static_cast<size_t>(i)] = state.table[i];
        for (size_t k = 1; k < 8; ++k)
            for (size_t i = 0; i < 256; ++i)
            {
                const uint32_t before = t.table[k - 1][i];
                t.table[k][i] = (before >> 8) ^ t.table[0][before & 0xFFu];
            }
        // The constants of eight steps over zero bytes.
        for (int step = 0; step < 8; ++step)
            t.constantOfEight = (t.constantOfEight >> 8) ^ t.table[0][t.constantOfEight & 0xFFu] ^ kPathHashConstant;
        return t;
    }();
    return tables;
}

uint32_t LittleEndianWord(const unsigned char* at)
{
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
           static_cast<uint32_t>(at[3]) << 24;
}
} // namespace

uint32_t ProfileChecksum(const void* bytes, size_t size)
{
    if (!bytes)
        return 0;
    const TSlicedTables& t = SlicedTables();
    const auto& T = t.table;
    const unsigned char* at = static_cast<const unsigned char*>(bytes);
    uint32_t value = 0;
    for (; size >= 8; size -= 8, at += 8)
    {
        const uint32_t low = LittleEndianWord(at) ^ value;
        const uint32_t high = LittleEndianWord(at + 4);
        value = T[7][low & 0xFFu] ^ T[6][(low >> 8) & 0xFFu] ^ T[5][(low >> 16) & 0xFFu] ^ T[4][low >> 24] ^
                T[3][high & 0xFFu] ^ T[2][(high >> 8) & 0xFFu] ^ T[1][(high >> 16) & 0xFFu] ^ T[0][high >> 24] ^
                t.constantOfEight;
    }
    for (; size > 0; --size, ++at)
        value = (value >> 8) ^ T[0][(*at ^ value) & 0xFFu] ^ kPathHashConstant;
    return value;
}

uint32_t ProfileChecksumOfTail(const std::string& image)
{
    if (image.size() < kProfileChecksumOffset)
        return 0;
    return ProfileChecksum(image.data() + kProfileChecksumOffset, image.size() - kProfileChecksumOffset);
}
