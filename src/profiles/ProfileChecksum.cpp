#include "profiles/ProfileChecksum.h"

#include "shell/PathHash.h"

#include <climits>

uint32_t ProfileChecksum(const void* bytes, size_t size)
{
    TPathHashState state;
    InitPathHash(state);
    const char* at = static_cast<const char*>(bytes);
    // PathHash takes an int count: longer runs go in pieces, which hash the same.
    while (at && size > 0)
    {
        const size_t piece = size < static_cast<size_t>(INT_MAX) ? size : static_cast<size_t>(INT_MAX);
        PathHash(state, at, static_cast<int>(piece));
        at += piece;
        size -= piece;
    }
    return state.value;
}

uint32_t ProfileChecksumOfTail(const std::string& image)
{
    if (image.size() < kProfileChecksumOffset)
        return 0;
    return ProfileChecksum(image.data() + kProfileChecksumOffset, image.size() - kProfileChecksumOffset);
}
