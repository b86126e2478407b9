/*
 * Builds its lookup table in the caller's state, then hashes bytes through it, so a text may be
 * fed in several pieces with the same result.
 */
#include "shell/PathHash.h"

void InitPathHash(TPathHashState& state)
{
    for (uint32_t i = 0; i < 256; ++i)
    {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : (c >> 1);
        state.table[i] = c;
    }
    state.value = 0;
}

void PathHash(TPathHashState& state, const char* bytes, int count)
{
    if (!bytes)
        return;
    uint32_t value = state.value;
    for (int i = 0; i < count; ++i)
    {
        const uint32_t b = static_cast<unsigned char>(bytes[i]);
        // From value 0, a zero byte gives exactly kPathHashConstant, since table[0] is 0.
        value = (value >> 8) ^ state.table[(b ^ value) & 0xFFu] ^ kPathHashConstant;
    }
    state.value = value;
}
